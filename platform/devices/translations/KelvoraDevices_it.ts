<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Kelvora::Devices::ConfigUtilities</name>
    <message>
        <location filename="../ConfigUtilities.cpp" line="+29"/>
        <location line="+59"/>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+59"/>
        <source>Area %1</source>
        <translation>Ambiente %1</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>Group %1</source>
        <translation>Gruppo %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Source %1</source>
        <translation>Sorgente %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Private riser</source>
        <translation>Montante privato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local bus</source>
        <translation>Bus locale</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>True</source>
        <translation>Vero</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>False</source>
        <translation>Falso</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Enabled</source>
        <translation>Abilitato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Disabled</source>
        <translation>Disabilitato</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Scenario %1</source>
        <translation>Scenario %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enable</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disable</source>
        <translation>Disabilita</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No commands</source>
        <translation>Nessun comando</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Multichannel</source>
        <translation>Multicanale</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Basic</source>
        <translation>Base</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Dynamic (UPnP)</source>
        <translation>Dinamico (UPnP)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Static</source>
        <translation>Statico</translation>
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
        <translation>l&apos;ID %1 non è un numero positivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the id %1 is used twice</source>
        <translation>l&apos;ID %1 è usato due volte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the gateway %1 does not exist</source>
        <translation>il gateway %1 non esiste</translation>
    </message>
</context>
<context>
    <name>Kelvora::Devices::Serialization::SafeFileWriter</name>
    <message>
        <location filename="../Serialization/SafeFileWriter.cpp" line="+27"/>
        <source>No file name was given.</source>
        <translation>Non è stato indicato alcun nome di file.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is a folder.</source>
        <translation>&quot;%1&quot; è una cartella.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not create the folder &quot;%1&quot;.</source>
        <translation>Impossibile creare la cartella &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Could not open &quot;%1&quot; for writing: %2</source>
        <translation>Impossibile aprire &quot;%1&quot; in scrittura: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Could not write &quot;%1&quot;: only %2 of %3 bytes were written (%4).</source>
        <translation>Impossibile scrivere &quot;%1&quot;: sono stati scritti solo %2 byte su %3 (%4).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Could not write &quot;%1&quot;: %2</source>
        <translation>Impossibile scrivere &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>Kelvora::Devices::Serialization::UserConfigurationXmlSerializer</name>
    <message>
        <location filename="../Serialization/UserConfigurationXmlSerializer.cpp" line="+65"/>
        <source>is neither true nor false</source>
        <translation>non è né true né false</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>is missing</source>
        <translation>manca</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>is not a number from %1 to %2</source>
        <translation>non è un numero da %1 a %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Element &lt;%1&gt;, line %2: attribute &quot;%3&quot; %4.</source>
        <translation>Elemento &lt;%1&gt;, riga %2: l&apos;attributo &quot;%3&quot; %4.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Element &lt;%1&gt;, line %2: attribute &quot;%3&quot; is not an id.</source>
        <translation>Elemento &lt;%1&gt;, riga %2: l&apos;attributo &quot;%3&quot; non è un ID.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Element &lt;%1&gt;, line %2: &quot;%3&quot; is not a number.</source>
        <translation>Elemento &lt;%1&gt;, riga %2: &quot;%3&quot; non è un numero.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Il file &quot;%1&quot; non esiste.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a valid XML file (line %2, column %3: %4).</source>
        <translation>&quot;%1&quot; non è un file XML valido (riga %2, colonna %3: %4).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Element &lt;%1&gt;, line %2: not a user settings file.</source>
        <translation>Elemento &lt;%1&gt;, riga %2: non è un file di impostazioni utente.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Element &lt;%1&gt;, line %2: unknown format version &quot;%3&quot;.</source>
        <translation>Elemento &lt;%1&gt;, riga %2: versione di formato sconosciuta &quot;%3&quot;.</translation>
    </message>
</context>
<context>
    <name>Kelvora::Devices::Serialization::XmlSerializer</name>
    <message>
        <location filename="../Serialization/XmlSerializer.cpp" line="+97"/>
        <source>%1: element &lt;%2&gt;, line %3: %4</source>
        <translation>%1: elemento &lt;%2&gt;, riga %3: %4</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>attribute &quot;%1&quot; %2</source>
        <translation>l&apos;attributo &quot;%1&quot; %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+34"/>
        <location line="+19"/>
        <source>is missing</source>
        <translation>manca</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>is %1, out of the range %2 to %3</source>
        <translation>vale %1, fuori dall&apos;intervallo da %2 a %3</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>is neither true nor false</source>
        <translation>non è né true né false</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>holds &quot;%1&quot;, not a number from %2 to %3</source>
        <translation>contiene &quot;%1&quot;, non un numero da %2 a %3</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>is %1, not a type of this family</source>
        <translation>vale %1, non è un tipo di questa famiglia</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+187"/>
        <location line="+81"/>
        <source>unexpected element</source>
        <translation>elemento inatteso</translation>
    </message>
    <message>
        <location line="-237"/>
        <location line="+248"/>
        <source>the command id %1 is used twice</source>
        <translation>l&apos;ID di comando %1 è usato due volte</translation>
    </message>
    <message>
        <location line="-240"/>
        <source>the id %1 is used twice</source>
        <translation>l&apos;ID %1 è usato due volte</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>is %1, not a page type</source>
        <translation>vale %1, non è un tipo di pagina</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>%1 is used twice</source>
        <translation>%1 è usato due volte</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>is &quot;%1&quot;, not a known role</source>
        <translation>vale &quot;%1&quot;, non è un ruolo noto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is given twice</source>
        <translation>&quot;%1&quot; è indicato due volte</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>the OFF command is given twice</source>
        <translation>il comando SPENTO è indicato due volte</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>more than %1 commands</source>
        <translation>più di %1 comandi</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>%1: line %2: not a project file (%3)</source>
        <translation>%1: riga %2: non è un file di progetto (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>no element</source>
        <translation>nessun elemento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not a project file</source>
        <translation>non è un file di progetto</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>is %1: the file was written by a newer version of the program</source>
        <translation>vale %1: il file è stato scritto da una versione più recente del programma</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>is %1, an unknown format</source>
        <translation>vale %1, un formato sconosciuto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>is not a project id</source>
        <translation>non è un ID di progetto</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>given twice</source>
        <translation>indicato due volte</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>unknown element</source>
        <translation>elemento sconosciuto</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>unexpected element after the project</source>
        <translation>elemento inatteso dopo il progetto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: line %2, column %3: the file is not well-formed XML (%4)</source>
        <translation>%1: riga %2, colonna %3: il file non è un XML ben formato (%4)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: line %2: the file could not be read</source>
        <translation>%1: riga %2: impossibile leggere il file</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>%1: the file is %2 MB, larger than a project file can be (at most %3 MB).</source>
        <translation>%1: il file è di %2 MB, più grande di quanto possa essere un file di progetto (al massimo %3 MB).</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Could not open &quot;%1&quot;: it is a link that leads to no file (its target is missing, or the links form a loop).</source>
        <translation>Impossibile aprire &quot;%1&quot;: è un collegamento che non porta ad alcun file (la destinazione manca o i collegamenti formano un ciclo).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Could not open &quot;%1&quot;: it is a folder, not a project file.</source>
        <translation>Impossibile aprire &quot;%1&quot;: è una cartella, non un file di progetto.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not open &quot;%1&quot;: it is not a regular file.</source>
        <translation>Impossibile aprire &quot;%1&quot;: non è un file normale.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Il file &quot;%1&quot; non esiste.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Could not read &quot;%1&quot;: %2</source>
        <translation>Impossibile leggere &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>project</source>
        <translation>progetto</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: line %2, column %3: the text is not valid UTF-8 (byte 0x%4), which a project file must be</source>
        <translation>%1: riga %2, colonna %3: il testo non è UTF-8 valido (byte 0x%4), come deve essere un file di progetto</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>No project to write.</source>
        <translation>Nessun progetto da scrivere.</translation>
    </message>
</context>
<context>
    <name>Kelvora::Devices::StringConsts</name>
    <message>
        <location filename="../StringConsts.cpp" line="+24"/>
        <source>Scenario module</source>
        <translation>Modulo scenari</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scenario PLUS</source>
        <translation>Scenario PLUS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimmer 100 steps</source>
        <translation>Dimmer 100 livelli</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimmer 10 steps</source>
        <translation>Dimmer 10 livelli</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On/off actuator</source>
        <translation>Attuatore on/off</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dimmer</source>
        <translation>Dimmer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shutter</source>
        <translation>Tapparella</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Motor</source>
        <translation>Motore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Air conditioner (basic)</source>
        <translation>Condizionatore (base)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Air conditioner (advanced)</source>
        <translation>Condizionatore (avanzato)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Electricity meter</source>
        <translation>Contatore elettrico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Water meter</source>
        <translation>Contatore dell&apos;acqua</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gas meter</source>
        <translation>Contatore del gas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Domestic hot water meter</source>
        <translation>Contatore acqua calda sanitaria</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heating/cooling meter</source>
        <translation>Contatore riscaldamento/raffrescamento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>External probe</source>
        <translation>Sonda esterna</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Probe</source>
        <translation>Sonda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zone (99 zones unit)</source>
        <translation>Zona (centrale 99 zone)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zone (4 zones unit)</source>
        <translation>Zona (centrale 4 zone)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scheduled scenario</source>
        <translation>Scenario programmato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load</source>
        <translation>Carico</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load with economic evaluation</source>
        <translation>Carico con valutazione economica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Light sensor</source>
        <translation>Sensore di luminosità</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presence sensor</source>
        <translation>Sensore di presenza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presence and light sensor</source>
        <translation>Sensore di presenza e luminosità</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Radio tuner</source>
        <translation>Sintonizzatore radio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Player</source>
        <translation>Lettore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Amplifier</source>
        <translation>Amplificatore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Auxiliary source</source>
        <translation>Sorgente ausiliaria</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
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
        <translation>gal (USA)</translation>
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
        <translation>Produzione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Consumption</source>
        <translation>Consumo</translation>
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
        <translation>Elettricità</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Water</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Domestic hot water</source>
        <translation>Acqua calda sanitaria</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heating/cooling</source>
        <translation>Riscaldamento/raffrescamento</translation>
    </message>
</context>
<context>
    <name>Kelvora::Devices::ThermoregulationDevice</name>
    <message>
        <location filename="../ThermoregulationDevice.cpp" line="+213"/>
        <source>OFF</source>
        <translation>SPENTO</translation>
    </message>
</context>
<context>
    <name>Kelvora::Devices::Validation::ConfigurationValidator</name>
    <message>
        <location filename="../Validation/ConfigurationValidator.cpp" line="+46"/>
        <source>lights</source>
        <translation>luci</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>shutters</source>
        <translation>tapparelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>scenarios</source>
        <translation>scenari</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>thermoregulation devices</source>
        <translation>dispositivi di termoregolazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sensors</source>
        <translation>sensori</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>gateways</source>
        <translation>gateway</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sound sources</source>
        <translation>sorgenti audio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>amplifiers</source>
        <translation>amplificatori</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>energy meters</source>
        <translation>contatori di energia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>loads</source>
        <translation>carichi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>devices</source>
        <translation>dispositivi</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The project has no gateway.</source>
        <translation>Il progetto non ha alcun gateway.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Gateway %1 is found by discovery but has no univocal code.</source>
        <translation>Il gateway %1 viene trovato con la ricerca ma non ha un codice univoco.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gateway %1 has no valid IP address.</source>
        <translation>Il gateway %1 non ha un indirizzo IP valido.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The password of gateway %1 must be 5 to 9 digits.</source>
        <translation>La password del gateway %1 deve avere da 5 a 9 cifre.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 gateways use the IP address %2.</source>
        <translation>%1 gateway usano l&apos;indirizzo IP %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 gateways use the univocal code %2.</source>
        <translation>%1 gateway usano il codice univoco %2.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Device %1 has an address or settings that its type does not allow.</source>
        <translation>Il dispositivo %1 ha un indirizzo o impostazioni che il suo tipo non consente.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Device %1 has no description.</source>
        <translation>Il dispositivo %1 non ha una descrizione.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A command of %1 has the id %2, which is already used.</source>
        <translation>Un comando di %1 ha l&apos;ID %2, già in uso.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Air conditioner %1 has no command.</source>
        <translation>Il condizionatore %1 non ha alcun comando.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>These devices share one address: %1.</source>
        <translation>Questi dispositivi condividono un indirizzo: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 devices share one address: %2 and %3 others.</source>
        <translation>Un indirizzo è condiviso da %1 dispositivi: %2 e altri %3.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The project has %1 %2; at most %3 are allowed.</source>
        <translation>Il progetto ha %1 %2; ne sono consentiti al massimo %3.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Gateway %1 has %2 sound sources; its sound system takes %3.</source>
        <translation>Il gateway %1 ha %2 sorgenti audio; il suo impianto audio ne accetta %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Gateway %1 has no devices.</source>
        <translation>Il gateway %1 non ha dispositivi.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The configuration has errors. Please correct them with the configurator and activate it again.</source>
        <translation>La configurazione contiene errori. Correggerli con il configuratore e attivarla di nuovo.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../ConfigPage.cpp" line="+47"/>
        <source>Lights</source>
        <translation>Luci</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scenarios</source>
        <translation>Scenari</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shutters</source>
        <translation>Tapparelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Presence sensors</source>
        <translation>Sensori di presenza</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Light sensors</source>
        <translation>Sensori di luminosità</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Thermoregulation</source>
        <translation>Termoregolazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gateways</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sound system</source>
        <translation>Diffusione sonora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Load management</source>
        <translation>Gestione carichi</translation>
    </message>
</context>
</TS>
