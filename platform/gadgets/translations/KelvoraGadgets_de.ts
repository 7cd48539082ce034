<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Kelvora::Gadgets::CommandControl</name>
    <message>
        <location filename="../CommandControl.cpp" line="+366"/>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Commands: %1</source>
        <translation>Befehle: %1</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Next track or station</source>
        <translation>Nächster Titel oder Sender</translation>
    </message>
    <message>
        <source>Previous track or station</source>
        <translation>Vorheriger Titel oder Sender</translation>
    </message>
    <message>
        <source>Force the load on</source>
        <translation>Last zwangseinschalten</translation>
    </message>
    <message>
        <source>End the forcing</source>
        <translation>Zwangsschaltung beenden</translation>
    </message>
    <message>
        <source>Show the data</source>
        <translation>Daten anzeigen</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Lüfterstufe</translation>
    </message>
    <message>
        <source>Low fan speed</source>
        <translation>Niedrige Lüfterstufe</translation>
    </message>
    <message>
        <source>Medium fan speed</source>
        <translation>Mittlere Lüfterstufe</translation>
    </message>
    <message>
        <source>High fan speed</source>
        <translation>Hohe Lüfterstufe</translation>
    </message>
    <message>
        <source>Silent fan speed</source>
        <translation>Leise Lüfterstufe</translation>
    </message>
    <message>
        <source>Automatic fan speed</source>
        <translation>Automatische Lüfterstufe</translation>
    </message>
    <message>
        <source>Operating mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Heizen</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Kühlen</translation>
    </message>
    <message>
        <source>Fan only</source>
        <translation>Nur Lüfter</translation>
    </message>
    <message>
        <source>Dehumidify</source>
        <translation>Entfeuchten</translation>
    </message>
    <message>
        <source>Automatic mode</source>
        <translation>Automatikbetrieb</translation>
    </message>
    <message>
        <source>Zone mode</source>
        <translation>Betriebsart der Zone</translation>
    </message>
    <message>
        <source>Frost protection</source>
        <translation>Frostschutz</translation>
    </message>
    <message>
        <source>Switch the zone off</source>
        <translation>Zone ausschalten</translation>
    </message>
    <message>
        <source>Manual set-point</source>
        <translation>Manueller Sollwert</translation>
    </message>
    <message>
        <source>Automatic programme</source>
        <translation>Automatisches Programm</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Lamellenschwenk</translation>
    </message>
    <message>
        <source>Swing on</source>
        <translation>Lamellenschwenk ein</translation>
    </message>
    <message>
        <source>Swing off</source>
        <translation>Lamellenschwenk aus</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::EnergyDataContainer</name>
    <message>
        <location filename="../EnergyDataContainer.cpp" line="+61"/>
        <location line="+111"/>
        <source>Tariffs</source>
        <translation>Tarife</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::EnergyDataTariffControl</name>
    <message>
        <location filename="../EnergyDataTariffControl.cpp" line="+304"/>
        <source>No meter with economic evaluation</source>
        <translation>Kein Zähler mit Kostenauswertung</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::EnergyDataViewControl</name>
    <message>
        <location filename="../EnergyDataViewControl.cpp" line="+158"/>
        <location line="+3"/>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+328"/>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="-325"/>
        <location line="+327"/>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Last 12 months</source>
        <translation>Letzte 12 Monate</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous 12 months</source>
        <translation>Vorherige 12 Monate</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Money</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Per hour</source>
        <translation>Pro Stunde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Per day</source>
        <translation>Pro Tag</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instant</source>
        <translation>Momentan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last updated</source>
        <translation>Zuletzt aktualisiert</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Tariffs</source>
        <translation>Tarife</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::FavoriteControl</name>
    <message>
        <location filename="../FavoriteControl.cpp" line="+452"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>commands open</source>
        <translation>Befehle geöffnet</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::LoadManagementDataControl</name>
    <message>
        <location filename="../LoadManagementDataControl.cpp" line="+65"/>
        <source>Reset %1</source>
        <translation>Rücks. %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Refresh the counters</source>
        <translation>Zähler aktualisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset counter 1</source>
        <translation>Zähler 1 zurücksetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset counter 2</source>
        <translation>Zähler 2 zurücksetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show energy or money</source>
        <translation>Energie oder Kosten zeigen</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Instant power</source>
        <translation>Momentanleistung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Counter %1</source>
        <translation>Zähler %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Since</source>
        <translation>Seit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last update</source>
        <translation>Letzte Aktualisierung</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::Models::EnergyDataTariffModel</name>
    <message>
        <location filename="../Models/EnergyDataTariffModel.cpp" line="+177"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tariff</source>
        <translation>Tarif</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::NavigationControl</name>
    <message>
        <location filename="../NavigationControl.cpp" line="+684"/>
        <source>Navigation wheel</source>
        <translation>Navigationsrad</translation>
    </message>
    <message>
        <source>Drag to resize the gadget</source>
        <translation>Ziehen, um die Größe des Gadgets zu ändern</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Navigation wheel, %n items</source>
        <translation>
            <numerusform>Navigationsrad, %n Eintrag</numerusform>
            <numerusform>Navigationsrad, %n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no status</source>
        <translation>kein Status</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>disabled</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 von %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::NavigationLabels</name>
    <message>
        <location filename="../NavigationLabels.cpp" line="+684"/>
        <source>Refresh %1</source>
        <translation>%1 aktualisieren</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::TemperatureUnitComboBox</name>
    <message>
        <location filename="../TemperatureUnitComboBox.cpp" line="+8"/>
        <source>Celsius (°C)</source>
        <translation>Celsius (°C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fahrenheit (°F)</source>
        <translation>Fahrenheit (°F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature unit</source>
        <translation>Temperatureinheit</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::UserConfigurationAreaDialog</name>
    <message>
        <location filename="../UserConfigurationAreaDialog.cpp" line="+119"/>
        <location line="+4"/>
        <location line="+9"/>
        <location line="+1"/>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gadget &amp;size:</source>
        <translation>Gadget-&amp;Größe:</translation>
    </message>
    <message>
        <source>This screen is too small for this size: it shows the gadget smaller.</source>
        <translation>Dieser Bildschirm ist für diese Größe zu klein: Er zeigt das Gadget kleiner.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Transparency:</source>
        <translation>&amp;Transparenz:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Hide labels after:</source>
        <translation>Beschriftungen &amp;ausblenden nach:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back to &amp;home page after:</source>
        <translation>Zurück zur &amp;Startseite nach:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;kin:</source>
        <translation>&amp;Design:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature &amp;unit:</source>
        <translation>Temperatur&amp;einheit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start at &amp;login:</source>
        <translation>Beim &amp;Anmelden starten:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Project:</source>
        <translation>&amp;Projekt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celsius (°C)</source>
        <translation>Celsius (°C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fahrenheit (°F)</source>
        <translation>Fahrenheit (°F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start the gadget when I log in</source>
        <translation>Gadget beim Anmelden starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Choose...</source>
        <translation>&amp;Auswählen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gadget size</source>
        <translation>Gadget-Größe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Default project</source>
        <translation>Standardprojekt</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::WebServerDataControl</name>
    <message numerus="yes">
        <location filename="../WebServerDataControl.cpp" line="+169"/>
        <source>%n day(s) %1</source>
        <translation>
            <numerusform>%n Tag %1</numerusform>
            <numerusform>%n Tage %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Device type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address type</source>
        <translation>Adresstyp</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dynamic</source>
        <translation>Dynamisch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Static</source>
        <translation>Statisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subnet mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAC address</source>
        <translation>MAC-Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uptime</source>
        <translation>Betriebszeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Univocal code</source>
        <translation>Eindeutiger Code</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
</TS>
