<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Kelvora::Gadgets::CommandControl</name>
    <message>
        <location filename="../CommandControl.cpp" line="+366"/>
        <source>Commands</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Commands: %1</source>
        <translation>Comandi: %1</translation>
    </message>
    <message>
        <source>Switch on</source>
        <translation>Accendi</translation>
    </message>
    <message>
        <source>Switch off</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disabilita</translation>
    </message>
    <message>
        <source>Next track or station</source>
        <translation>Brano o stazione successivi</translation>
    </message>
    <message>
        <source>Previous track or station</source>
        <translation>Brano o stazione precedenti</translation>
    </message>
    <message>
        <source>Force the load on</source>
        <translation>Forza il carico</translation>
    </message>
    <message>
        <source>End the forcing</source>
        <translation>Termina la forzatura</translation>
    </message>
    <message>
        <source>Show the data</source>
        <translation>Mostra i dati</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Velocità del ventilatore</translation>
    </message>
    <message>
        <source>Low fan speed</source>
        <translation>Ventilazione bassa</translation>
    </message>
    <message>
        <source>Medium fan speed</source>
        <translation>Ventilazione media</translation>
    </message>
    <message>
        <source>High fan speed</source>
        <translation>Ventilazione alta</translation>
    </message>
    <message>
        <source>Silent fan speed</source>
        <translation>Ventilazione silenziosa</translation>
    </message>
    <message>
        <source>Automatic fan speed</source>
        <translation>Ventilazione automatica</translation>
    </message>
    <message>
        <source>Operating mode</source>
        <translation>Modalità di funzionamento</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Riscaldamento</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Raffrescamento</translation>
    </message>
    <message>
        <source>Fan only</source>
        <translation>Solo ventilazione</translation>
    </message>
    <message>
        <source>Dehumidify</source>
        <translation>Deumidificazione</translation>
    </message>
    <message>
        <source>Automatic mode</source>
        <translation>Modalità automatica</translation>
    </message>
    <message>
        <source>Zone mode</source>
        <translation>Modalità della zona</translation>
    </message>
    <message>
        <source>Frost protection</source>
        <translation>Protezione antigelo</translation>
    </message>
    <message>
        <source>Switch the zone off</source>
        <translation>Spegni la zona</translation>
    </message>
    <message>
        <source>Manual set-point</source>
        <translation>Setpoint manuale</translation>
    </message>
    <message>
        <source>Automatic programme</source>
        <translation>Programma automatico</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Oscillazione</translation>
    </message>
    <message>
        <source>Swing on</source>
        <translation>Oscillazione attiva</translation>
    </message>
    <message>
        <source>Swing off</source>
        <translation>Oscillazione disattivata</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::EnergyDataContainer</name>
    <message>
        <location filename="../EnergyDataContainer.cpp" line="+61"/>
        <location line="+111"/>
        <source>Tariffs</source>
        <translation>Tariffe</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::EnergyDataTariffControl</name>
    <message>
        <location filename="../EnergyDataTariffControl.cpp" line="+304"/>
        <source>No meter with economic evaluation</source>
        <translation>Nessun contatore con valutazione economica</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::EnergyDataViewControl</name>
    <message>
        <location filename="../EnergyDataViewControl.cpp" line="+158"/>
        <location line="+3"/>
        <source>Hour</source>
        <translation>Ora</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+328"/>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <location line="-325"/>
        <location line="+327"/>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Last 12 months</source>
        <translation>Ultimi 12 mesi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Previous 12 months</source>
        <translation>12 mesi precedenti</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Money</source>
        <translation>Costo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Per hour</source>
        <translation>All&apos;ora</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Per day</source>
        <translation>Al giorno</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Table</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chart</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Instant</source>
        <translation>Istantaneo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last updated</source>
        <translation>Ultimo aggiornamento</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Tariffs</source>
        <translation>Tariffe</translation>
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
        <translation>comandi aperti</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::LoadManagementDataControl</name>
    <message>
        <location filename="../LoadManagementDataControl.cpp" line="+65"/>
        <source>Reset %1</source>
        <translation>Azzera %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Refresh the counters</source>
        <translation>Aggiorna i contatori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset counter 1</source>
        <translation>Azzera il contatore 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset counter 2</source>
        <translation>Azzera il contatore 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show energy or money</source>
        <translation>Mostra energia o costo</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Instant power</source>
        <translation>Potenza istantanea</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Counter %1</source>
        <translation>Contatore %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Since</source>
        <translation>Dal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last update</source>
        <translation>Ultimo aggiornamento</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::Models::EnergyDataTariffModel</name>
    <message>
        <location filename="../Models/EnergyDataTariffModel.cpp" line="+177"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Family</source>
        <translation>Famiglia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tariff</source>
        <translation>Tariffa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::NavigationControl</name>
    <message>
        <location filename="../NavigationControl.cpp" line="+684"/>
        <source>Navigation wheel</source>
        <translation>Ruota di navigazione</translation>
    </message>
    <message>
        <source>Drag to resize the gadget</source>
        <translation>Trascina per ridimensionare il gadget</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Navigation wheel, %n items</source>
        <translation>
            <numerusform>Ruota di navigazione, %n elemento</numerusform>
            <numerusform>Ruota di navigazione, %n elementi</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no status</source>
        <translation>nessuno stato</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>off</source>
        <translation>spento</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>disabled</source>
        <translation>disabilitato</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 di %3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>page %1 of %2</source>
        <translation>pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::NavigationLabels</name>
    <message>
        <location filename="../NavigationLabels.cpp" line="+684"/>
        <source>Refresh %1</source>
        <translation>Aggiorna %1</translation>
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
        <translation>Unità di temperatura</translation>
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
        <translation>%1%</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Language:</source>
        <translation>&amp;Lingua:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gadget &amp;size:</source>
        <translation>&amp;Dimensione del gadget:</translation>
    </message>
    <message>
        <source>This screen is too small for this size: it shows the gadget smaller.</source>
        <translation>Questo schermo è troppo piccolo per questa dimensione: mostra il gadget più piccolo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Transparency:</source>
        <translation>&amp;Trasparenza:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Hide labels after:</source>
        <translation>&amp;Nascondi le etichette dopo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back to &amp;home page after:</source>
        <translation>Torna alla pagina &amp;iniziale dopo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;kin:</source>
        <translation>&amp;Tema:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature &amp;unit:</source>
        <translation>&amp;Unità di temperatura:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start at &amp;login:</source>
        <translation>Avvia all&apos;&amp;accesso:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Project:</source>
        <translation>&amp;Progetto:</translation>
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
        <translation>Mai</translation>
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
        <translation>Avvia il gadget quando accedo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Choose...</source>
        <translation>&amp;Scegli...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Default</source>
        <translation>&amp;Predefinito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gadget size</source>
        <translation>Dimensione del gadget</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Default project</source>
        <translation>Progetto predefinito</translation>
    </message>
</context>
<context>
    <name>Kelvora::Gadgets::WebServerDataControl</name>
    <message numerus="yes">
        <location filename="../WebServerDataControl.cpp" line="+169"/>
        <source>%n day(s) %1</source>
        <translation>
            <numerusform>%n giorno %1</numerusform>
            <numerusform>%n giorni %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Device type</source>
        <translation>Tipo di dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address type</source>
        <translation>Tipo di indirizzo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dynamic</source>
        <translation>Dinamico</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Static</source>
        <translation>Statico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IP address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subnet mask</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MAC address</source>
        <translation>Indirizzo MAC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uptime</source>
        <translation>Tempo di attività</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Univocal code</source>
        <translation>Codice univoco</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
</TS>
