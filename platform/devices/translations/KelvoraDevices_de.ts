<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Kelvora::Devices::ConfigUtilities</name>
    <message>
        <location filename="../ConfigUtilities.cpp" line="+29"/>
        <location line="+59"/>
        <source>General</source>
        <translation>Generell</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+59"/>
        <source>Area %1</source>
        <translation>Bereich %1</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Source %1</source>
        <translation>Quelle %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Private riser</source>
        <translation>Private Steigleitung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local bus</source>
        <translation>Lokaler Bus</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>True</source>
        <translation>Wahr</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>False</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Scenario %1</source>
        <translation>Szenario %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No commands</source>
        <translation>Keine Befehle</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Multichannel</source>
        <translation>Mehrkanal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Basic</source>
        <translation>Basis</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Dynamic (UPnP)</source>
        <translation>Dynamisch (UPnP)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Static</source>
        <translation>Statisch</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
</context>
<context>
    <name>Kelvora::Devices::Configuration</name>
    <message>
        <location filename="../Configuration.cpp" line="+316"/>
        <source>the id %1 is not a positive number</source>
        <translation>die ID %1 ist keine positive Zahl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the id %1 is used twice</source>
        <translation>die ID %1 ist doppelt vergeben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the gateway %1 does not exist</source>
        <translation>das Gateway %1 existiert nicht</translation>
    </message>
</context>
<context>
    <name>Kelvora::Devices::Serialization::SafeFileWriter</name>
    <message>
        <location filename="../Serialization/SafeFileWriter.cpp" line="+27"/>
        <source>No file name was given.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>„%1“ ist ein Ordner.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not create the folder &quot;%1&quot;.</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not open &quot;%1&quot; for writing: %2</source>
        <translation>„%1“ konnte nicht zum Schreiben geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Could not write &quot;%1&quot;: only %2 of %3 bytes were written (%4).</source>
        <translation>„%1“ konnte nicht geschrieben werden: nur %2 von %3 Bytes wurden geschrieben (%4).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>Kelvora::Devices::Serialization::UserConfigurationXmlSerializer</name>
    <message>
        <location filename="../Serialization/UserConfigurationXmlSerializer.cpp" line="+65"/>
        <source>is neither true nor false</source>
        <translation>ist weder true noch false</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>is missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>is not a number from %1 to %2</source>
        <translation>ist keine Zahl von %1 bis %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Element &lt;%1&gt;, line %2: attribute &quot;%3&quot; %4.</source>
        <translation>Element &lt;%1&gt;, Zeile %2: Attribut „%3“ %4.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Element &lt;%1&gt;, line %2: attribute &quot;%3&quot; is not an id.</source>
        <translation>Element &lt;%1&gt;, Zeile %2: Attribut „%3“ ist keine ID.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Element &lt;%1&gt;, line %2: &quot;%3&quot; is not a number.</source>
        <translation>Element &lt;%1&gt;, Zeile %2: „%3“ ist keine Zahl.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a valid XML file (line %2, column %3: %4).</source>
        <translation>„%1“ ist keine gültige XML-Datei (Zeile %2, Spalte %3: %4).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Element &lt;%1&gt;, line %2: not a user settings file.</source>
        <translation>Element &lt;%1&gt;, Zeile %2: keine Datei mit Benutzereinstellungen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Element &lt;%1&gt;, line %2: unknown format version &quot;%3&quot;.</source>
        <translation>Element &lt;%1&gt;, Zeile %2: unbekannte Formatversion „%3“.</translation>
    </message>
</context>
<context>
    <name>Kelvora::Devices::Serialization::XmlSerializer</name>
    <message>
        <location filename="../Serialization/XmlSerializer.cpp" line="+97"/>
        <source>%1: element &lt;%2&gt;, line %3: %4</source>
        <translation>%1: Element &lt;%2&gt;, Zeile %3: %4</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>attribute &quot;%1&quot; %2</source>
        <translation>Attribut „%1“ %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+34"/>
        <location line="+19"/>
        <source>is missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>is %1, out of the range %2 to %3</source>
        <translation>ist %1, außerhalb des Bereichs %2 bis %3</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>is neither true nor false</source>
        <translation>ist weder true noch false</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>holds &quot;%1&quot;, not a number from %2 to %3</source>
        <translation>enthält „%1“, keine Zahl von %2 bis %3</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>is %1, not a type of this family</source>
        <translation>ist %1, kein Typ dieser Familie</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+187"/>
        <location line="+81"/>
        <source>unexpected element</source>
        <translation>unerwartetes Element</translation>
    </message>
    <message>
        <location line="-237"/>
        <location line="+248"/>
        <source>the command id %1 is used twice</source>
        <translation>die Befehls-ID %1 ist doppelt vergeben</translation>
    </message>
    <message>
        <location line="-240"/>
        <source>the id %1 is used twice</source>
        <translation>die ID %1 ist doppelt vergeben</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>is %1, not a page type</source>
        <translation>ist %1, kein Seitentyp</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>%1 is used twice</source>
        <translation>%1 ist doppelt vergeben</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>is &quot;%1&quot;, not a known role</source>
        <translation>ist „%1“, keine bekannte Rolle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is given twice</source>
        <translation>„%1“ ist doppelt angegeben</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>the OFF command is given twice</source>
        <translation>der AUS-Befehl ist doppelt angegeben</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>more than %1 commands</source>
        <translation>mehr als %1 Befehle</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>%1: line %2: not a project file (%3)</source>
        <translation>%1: Zeile %2: keine Projektdatei (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no element</source>
        <translation>kein Element</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not a project file</source>
        <translation>keine Projektdatei</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>is %1: the file was written by a newer version of the program</source>
        <translation>ist %1: die Datei wurde von einer neueren Programmversion geschrieben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>is %1, an unknown format</source>
        <translation>ist %1, ein unbekanntes Format</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>is not a project id</source>
        <translation>ist keine Projekt-ID</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>given twice</source>
        <translation>doppelt angegeben</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>unknown element</source>
        <translation>unbekanntes Element</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>unexpected element after the project</source>
        <translation>unerwartetes Element nach dem Projekt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: line %2, column %3: the file is not well-formed XML (%4)</source>
        <translation>%1: Zeile %2, Spalte %3: die Datei ist kein wohlgeformtes XML (%4)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: line %2: the file could not be read</source>
        <translation>%1: Zeile %2: die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>%1: the file is %2 MB, larger than a project file can be (at most %3 MB).</source>
        <translation>%1: Die Datei ist %2 MB groß, größer als eine Projektdatei sein darf (höchstens %3 MB).</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Could not open &quot;%1&quot;: it is a link that leads to no file (its target is missing, or the links form a loop).</source>
        <translation>„%1“ konnte nicht geöffnet werden: Es ist eine Verknüpfung, die zu keiner Datei führt (ihr Ziel fehlt oder die Verknüpfungen bilden eine Schleife).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not open &quot;%1&quot;: it is a folder, not a project file.</source>
        <translation>„%1“ konnte nicht geöffnet werden: Es ist ein Ordner, keine Projektdatei.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not open &quot;%1&quot;: it is not a regular file.</source>
        <translation>„%1“ konnte nicht geöffnet werden: Es ist keine normale Datei.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>„%1“ konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: line %2, column %3: the text is not valid UTF-8 (byte 0x%4), which a project file must be</source>
        <translation>%1: Zeile %2, Spalte %3: Der Text ist kein gültiges UTF-8 (Byte 0x%4), was eine Projektdatei sein muss</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>No project to write.</source>
        <translation>Kein Projekt zum Schreiben.</translation>
    </message>
</context>
<context>
    <name>Kelvora::Devices::StringConsts</name>
    <message>
        <location filename="../StringConsts.cpp" line="+24"/>
        <source>Scenario module</source>
        <translation>Szenariomodul</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scenario PLUS</source>
        <translation>Szenario PLUS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimmer 100 steps</source>
        <translation>Dimmer 100 Stufen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimmer 10 steps</source>
        <translation>Dimmer 10 Stufen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On/off actuator</source>
        <translation>Schaltaktor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimmer</source>
        <translation>Dimmer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shutter</source>
        <translation>Rollladen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Air conditioner (basic)</source>
        <translation>Klimagerät (Basis)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Air conditioner (advanced)</source>
        <translation>Klimagerät (erweitert)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Electricity meter</source>
        <translation>Stromzähler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Water meter</source>
        <translation>Wasserzähler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gas meter</source>
        <translation>Gaszähler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Domestic hot water meter</source>
        <translation>Warmwasserzähler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heating/cooling meter</source>
        <translation>Wärme-/Kältezähler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>External probe</source>
        <translation>Außenfühler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Probe</source>
        <translation>Fühler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zone (99 zones unit)</source>
        <translation>Zone (Zentrale 99 Zonen)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zone (4 zones unit)</source>
        <translation>Zone (Zentrale 4 Zonen)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scheduled scenario</source>
        <translation>Zeitgesteuertes Szenario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load</source>
        <translation>Verbraucher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load with economic evaluation</source>
        <translation>Verbraucher mit Kostenauswertung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Light sensor</source>
        <translation>Helligkeitssensor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presence sensor</source>
        <translation>Präsenzmelder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presence and light sensor</source>
        <translation>Präsenz- und Helligkeitssensor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Radio tuner</source>
        <translation>Radiotuner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Amplifier</source>
        <translation>Verstärker</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auxiliary source</source>
        <translation>Zusatzquelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>kWh</source>
        <translation>kWh</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>m³</source>
        <translation>m³</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>l</source>
        <translation>l</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>dal</source>
        <translation>dal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hl</source>
        <translation>hl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ft³</source>
        <translation>ft³</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>yd³</source>
        <translation>yd³</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>gal (US)</source>
        <translation>gal (US)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>gal (UK)</source>
        <translation>gal (UK)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Production</source>
        <translation>Erzeugung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Consumption</source>
        <translation>Verbrauch</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>EUR</source>
        <translation>EUR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>USD</source>
        <translation>USD</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>GBP</source>
        <translation>GBP</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CHF</source>
        <translation>CHF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>JPY</source>
        <translation>JPY</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CNY</source>
        <translation>CNY</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RUB</source>
        <translation>RUB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PLN</source>
        <translation>PLN</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CZK</source>
        <translation>CZK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>HUF</source>
        <translation>HUF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SEK</source>
        <translation>SEK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>NOK</source>
        <translation>NOK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TRY</source>
        <translation>TRY</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>INR</source>
        <translation>INR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BRL</source>
        <translation>BRL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AED</source>
        <translation>AED</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ZAR</source>
        <translation>ZAR</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Electricity</source>
        <translation>Strom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Domestic hot water</source>
        <translation>Warmwasser</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heating/cooling</source>
        <translation>Heizung/Kühlung</translation>
    </message>
</context>
<context>
    <name>Kelvora::Devices::ThermoregulationDevice</name>
    <message>
        <location filename="../ThermoregulationDevice.cpp" line="+213"/>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
</context>
<context>
    <name>Kelvora::Devices::Validation::ConfigurationValidator</name>
    <message>
        <location filename="../Validation/ConfigurationValidator.cpp" line="+46"/>
        <source>lights</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>shutters</source>
        <translation>Rollläden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>scenarios</source>
        <translation>Szenarien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>thermoregulation devices</source>
        <translation>Geräte der Temperaturregelung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>gateways</source>
        <translation>Gateways</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sound sources</source>
        <translation>Audioquellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>amplifiers</source>
        <translation>Verstärker</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>energy meters</source>
        <translation>Energiezähler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>loads</source>
        <translation>Verbraucher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The project has no gateway.</source>
        <translation>Das Projekt hat kein Gateway.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Gateway %1 is found by discovery but has no univocal code.</source>
        <translation>Gateway %1 wird per Suche gefunden, hat aber keinen eindeutigen Code.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway %1 has no valid IP address.</source>
        <translation>Gateway %1 hat keine gültige IP-Adresse.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The password of gateway %1 must be 5 to 9 digits.</source>
        <translation>Das Passwort von Gateway %1 muss 5 bis 9 Ziffern haben.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 gateways use the IP address %2.</source>
        <translation>%1 Gateways verwenden die IP-Adresse %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 gateways use the univocal code %2.</source>
        <translation>%1 Gateways verwenden den eindeutigen Code %2.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Device %1 has an address or settings that its type does not allow.</source>
        <translation>Gerät %1 hat eine Adresse oder Einstellungen, die sein Typ nicht zulässt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device %1 has no description.</source>
        <translation>Gerät %1 hat keine Beschreibung.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A command of %1 has the id %2, which is already used.</source>
        <translation>Ein Befehl von %1 hat die ID %2, die bereits vergeben ist.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Air conditioner %1 has no command.</source>
        <translation>Klimagerät %1 hat keinen Befehl.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>These devices share one address: %1.</source>
        <translation>Diese Geräte teilen sich eine Adresse: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 devices share one address: %2 and %3 others.</source>
        <translation>%1 Geräte teilen sich eine Adresse: %2 und %3 weitere.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The project has %1 %2; at most %3 are allowed.</source>
        <translation>Das Projekt hat %1 %2; höchstens %3 sind erlaubt.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Gateway %1 has %2 sound sources; its sound system takes %3.</source>
        <translation>Gateway %1 hat %2 Audioquellen; sein Audiosystem nimmt %3 auf.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Gateway %1 has no devices.</source>
        <translation>Gateway %1 hat keine Geräte.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The configuration has errors. Please correct them with the configurator and activate it again.</source>
        <translation>Die Konfiguration enthält Fehler. Bitte korrigieren Sie sie im Konfigurator und aktivieren Sie sie erneut.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../ConfigPage.cpp" line="+47"/>
        <source>Lights</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scenarios</source>
        <translation>Szenarien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shutters</source>
        <translation>Rollläden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presence sensors</source>
        <translation>Präsenzmelder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Light sensors</source>
        <translation>Helligkeitssensoren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thermoregulation</source>
        <translation>Temperaturregelung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gateways</source>
        <translation>Gateways</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sound system</source>
        <translation>Audiosystem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load management</source>
        <translation>Lastmanagement</translation>
    </message>
</context>
</TS>
