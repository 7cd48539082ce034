<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Kelvora::Configurator::AdminConfigurator</name>
    <message>
        <location filename="../shell/AdminConfigurator.cpp" line="+146"/>
        <location line="+438"/>
        <source>Devices table</source>
        <translation>Gerätetabelle</translation>
    </message>
    <message>
        <location line="-437"/>
        <location line="+438"/>
        <source>Sound system</source>
        <translation>Audiosystem</translation>
    </message>
    <message>
        <location line="-437"/>
        <location line="+438"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="-437"/>
        <location line="+438"/>
        <source>Validation results</source>
        <translation>Prüfergebnisse</translation>
    </message>
    <message>
        <location line="-437"/>
        <location line="+438"/>
        <source>Device commands</source>
        <translation>Gerätebefehle</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Maximum allowed devices per page is %1</source>
        <translation>Pro Seite sind höchstens %1 Geräte zulässig</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Are you sure you want to delete selected devices?</source>
        <translation>Möchten Sie die ausgewählten Geräte wirklich löschen?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to delete &quot;%1&quot; device?</source>
        <translation>Möchten Sie das Gerät &quot;%1&quot; wirklich löschen?</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Are you sure you want to delete all devices?</source>
        <translation>Möchten Sie wirklich alle Geräte löschen?</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::DevicesTree</name>
    <message>
        <location filename="../shell/DevicesTree.cpp" line="+14"/>
        <source>Devices tree</source>
        <translation>Gerätebaum</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::DevicesTreeModel</name>
    <message>
        <location filename="../shell/DevicesTreeModel.cpp" line="+131"/>
        <source>Add, remove and set loads</source>
        <translation>Lasten hinzufügen, entfernen und einstellen</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Add, remove and set amplifiers</source>
        <translation>Verstärker hinzufügen, entfernen und einstellen</translation>
    </message>
    <message>
        <location line="-112"/>
        <location line="+98"/>
        <source>Gadget</source>
        <translation>Gadget</translation>
    </message>
    <message>
        <location line="-96"/>
        <location line="+98"/>
        <source>General parameters</source>
        <translation>Allgemeine Parameter</translation>
    </message>
    <message>
        <location line="-95"/>
        <location line="+97"/>
        <source>Plant list</source>
        <translation>Anlagenliste</translation>
    </message>
    <message>
        <location line="-85"/>
        <location line="+87"/>
        <source>Lighting</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+87"/>
        <source>Sensors</source>
        <translation>Sensoren</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+87"/>
        <source>Automation</source>
        <translation>Automation</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+87"/>
        <source>Scenarios</source>
        <translation>Szenarien</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+88"/>
        <source>Thermoregulation</source>
        <translation>Temperaturregelung</translation>
    </message>
    <message>
        <location line="-87"/>
        <location line="+90"/>
        <source>Sound system</source>
        <translation>Audiosystem</translation>
    </message>
    <message>
        <location line="-89"/>
        <location line="+87"/>
        <source>Energy data</source>
        <translation>Energiedaten</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+89"/>
        <source>Load management</source>
        <translation>Lastmanagement</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Set the language of the application and the temperature unit that will be displayed</source>
        <translation>Sprache der Anwendung und angezeigte Temperatureinheit festlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add plant</source>
        <translation>Anlage hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plant</source>
        <translation>Anlage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove plant</source>
        <translation>Anlage entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add, remove and set actuators</source>
        <translation>Aktoren hinzufügen, entfernen und einstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add, remove and set sensors</source>
        <translation>Sensoren hinzufügen, entfernen und einstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add, remove and set shutters</source>
        <translation>Rollläden hinzufügen, entfernen und einstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add, remove and set scenarios</source>
        <translation>Szenarien hinzufügen, entfernen und einstellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add, remove and set temperature probes</source>
        <translation>Temperaturfühler hinzufügen, entfernen und einstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add, remove and set energy devices</source>
        <translation>Energiegeräte hinzufügen, entfernen und einstellen</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::BaseDeviceEditDelegate</name>
    <message>
        <location filename="../tables/BaseDeviceEditDelegate.cpp" line="+123"/>
        <source>Maximum allowed characters count for description is %1. The description you entered will be truncated! </source>
        <translation>Die Beschreibung darf höchstens %1 Zeichen lang sein. Die eingegebene Beschreibung wird gekürzt! </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::EconomicEvalDelegate</name>
    <message>
        <location filename="../tables/EconomicEvalDelegate.cpp" line="+46"/>
        <source>Tariff</source>
        <translation>Tarif</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::GatewayEditDelegate</name>
    <message>
        <location filename="../tables/GatewayEditDelegate.cpp" line="+34"/>
        <source>Each number of an IP address is at most 255.</source>
        <translation>Jede Zahl einer IP-Adresse ist höchstens 255.</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::SoundSystemEditDelegate</name>
    <message>
        <location filename="../tables/SoundSystemEditDelegate.cpp" line="+49"/>
        <source>Sound system type</source>
        <translation>Typ des Audiosystems</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>A sound system of type &quot;%1&quot; takes at most %2 sound sources; this gateway has %3. Switching removes the last %4 of them from the project. Switch the sound system?</source>
        <translation>Ein Audiosystem vom Typ &quot;%1&quot; nimmt höchstens %2 Audioquellen auf; dieses Gateway hat %3. Beim Umschalten werden die letzten %4 davon aus dem Projekt entfernt. Audiosystem umschalten?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::ThermoregCommandEditDelegate</name>
    <message>
        <location filename="../tables/ThermoregCommandEditDelegate.cpp" line="+41"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::ThermoregTemperatureDelegate</name>
    <message>
        <location filename="../tables/ThermoregTemperatureDelegate.cpp" line="+34"/>
        <source>Step</source>
        <translation>Schrittweite</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::ThermoregulationOffCmdDelegate</name>
    <message>
        <location filename="../tables/ThermoregulationOffCmdDelegate.cpp" line="+47"/>
        <source>OFF command address</source>
        <translation>OFF-Befehlsadresse</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::AddressEditor</name>
    <message>
        <location filename="../tables/AddressEditor.cpp" line="+20"/>
        <location line="+1"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address fields</source>
        <translation>Adressfelder</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::BaseEditorDialog</name>
    <message>
        <location filename="../tables/BaseEditorDialog.cpp" line="+27"/>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+1"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::CurrencyEvalEditor</name>
    <message>
        <location filename="../tables/CurrencyEvalEditor.cpp" line="+16"/>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::DeviceTypeEditor</name>
    <message>
        <location filename="../tables/DeviceTypeEditor.cpp" line="+16"/>
        <source>Device type</source>
        <translation>Gerätetyp</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::EconomicEvalEditor</name>
    <message>
        <location filename="../tables/EconomicEvalEditor.cpp" line="+21"/>
        <location line="+1"/>
        <source>Economic evaluation</source>
        <translation>Kostenauswertung</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::GroupsEditor</name>
    <message>
        <location filename="../tables/GroupsEditor.cpp" line="+15"/>
        <location line="+1"/>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::ScheduledScenarioEditor</name>
    <message>
        <location filename="../tables/ScheduledScenarioEditor.cpp" line="+27"/>
        <location line="+1"/>
        <source>Scheduled scenario</source>
        <translation>Zeitgesteuertes Szenario</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::SoundSystemEditor</name>
    <message>
        <location filename="../tables/SoundSystemEditor.cpp" line="+34"/>
        <location line="+1"/>
        <source>Sound sources</source>
        <translation>Audioquellen</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Sound system type</source>
        <translation>Typ des Audiosystems</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+73"/>
        <source>Sound source %1</source>
        <translation>Audioquelle %1</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Maximum number of sound sources is %1</source>
        <translation>Es sind höchstens %1 Audioquellen zulässig</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>There is more than one source with address &quot;%1&quot;</source>
        <translation>Es gibt mehr als eine Quelle mit der Adresse &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::ThermoregAdvancedEditor</name>
    <message>
        <location filename="../tables/ThermoregAdvancedEditor.cpp" line="+27"/>
        <location line="+1"/>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan speed</source>
        <translation>Lüfterstufe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swing</source>
        <translation>Lamellenschwenkung</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::ThermoregCommandsEditor</name>
    <message>
        <location filename="../tables/ThermoregCommandsEditor.cpp" line="+31"/>
        <location line="+1"/>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>OFF command</source>
        <translation>OFF-Befehl</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+43"/>
        <source>Favorite command %1</source>
        <translation>Favoritenbefehl %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Maximum number of commands is %1</source>
        <translation>Es sind höchstens %1 Befehle zulässig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::YesNoEditor</name>
    <message>
        <location filename="../tables/YesNoEditor.cpp" line="+12"/>
        <source>Yes or no</source>
        <translation>Ja oder Nein</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::MainWindow</name>
    <message>
        <location filename="../shell/MainWindow.cpp" line="+270"/>
        <source>Activate: make this project the active configuration, which Sentrel loads at its start (%1)</source>
        <translation>Aktivieren: dieses Projekt zur aktiven Konfiguration machen, die Sentrel beim Start lädt (%1)</translation>
    </message>
    <message>
        <location line="+547"/>
        <source>The project is activated as shown, with its unsaved changes; activation does not save the project file.</source>
        <translation>Das Projekt wird so aktiviert, wie es angezeigt wird, mit seinen nicht gespeicherten Änderungen; die Aktivierung speichert die Projektdatei nicht.</translation>
    </message>
    <message>
        <location line="-754"/>
        <source>LanguageName</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+24"/>
        <location line="+1"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a new file</source>
        <translation>Neue Datei erstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open an existing file</source>
        <translation>Vorhandene Datei öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the document to disk</source>
        <translation>Dokument auf dem Datenträger speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the document with a new name</source>
        <translation>Dokument unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import data...</source>
        <translation>Daten &amp;importieren...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import from .kxz file</source>
        <translation>Aus .kxz-Datei importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exit the application</source>
        <translation>Anwendung beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load configuration</source>
        <translation>Konfiguration laden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Load existing configuration</source>
        <translation>Vorhandene Konfiguration laden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Activate current configuration</source>
        <translation>Aktuelle Konfiguration aktivieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brand site</source>
        <translation>Website des Herstellers</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open brand site</source>
        <translation>Website des Herstellers öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for update...</source>
        <translation>Nach Updates suchen...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check for update</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Main tool bar</source>
        <translation>Hauptwerkzeugleiste</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+18"/>
        <source>New project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+14"/>
        <source>Default project</source>
        <translation>Standardprojekt</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Project: %1</source>
        <translation>Projekt: %1</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Current configuration has been changed. Do you want to save it?</source>
        <translation>Die aktuelle Konfiguration wurde geändert. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Don&apos;t save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+142"/>
        <location line="+54"/>
        <location line="+237"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="-290"/>
        <source>Could not open the specified file!</source>
        <translation>Die angegebene Datei konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Open configuration</source>
        <translation>Konfiguration öffnen</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Save Configuration</source>
        <translation>Konfiguration speichern</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Could not find active configuration!</source>
        <translation>Die aktive Konfiguration wurde nicht gefunden!</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Could not replace current temporary configuration! Running application with administrator privileges might solve the problem.</source>
        <translation>Die aktuelle temporäre Konfiguration konnte nicht ersetzt werden! Das Problem lässt sich möglicherweise beheben, indem Sie die Anwendung mit Administratorrechten ausführen.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The active configuration can be read by every user of this computer, the gateways&apos; passwords included.</source>
        <translation>Die aktive Konfiguration kann von allen Benutzern dieses Computers gelesen werden, einschließlich der Passwörter der Gateways.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No configuration to activate!</source>
        <translation>Keine Konfiguration zum Aktivieren vorhanden!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Activation operation is not allowed when there are errors</source>
        <translation>Die Aktivierung ist nicht zulässig, solange Fehler vorhanden sind</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You are going to overwrite the current active configuration. Do you want to continue?</source>
        <translation>Die derzeit aktive Konfiguration wird überschrieben. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Configuration activated successfully!</source>
        <translation>Konfiguration erfolgreich aktiviert!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Could not overwrite previous configuration! Running application with administrator privileges might solve the problem.</source>
        <translation>Die vorherige Konfiguration konnte nicht überschrieben werden! Das Problem lässt sich möglicherweise beheben, indem Sie die Anwendung mit Administratorrechten ausführen.</translation>
    </message>
    <message>
        <location line="-237"/>
        <source>Could not write in the specified file! Running application with administrator privileges might solve the problem.</source>
        <translation>In die angegebene Datei konnte nicht geschrieben werden! Das Problem lässt sich möglicherweise beheben, indem Sie die Anwendung mit Administratorrechten ausführen.</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::ProjectActivator</name>
    <message>
        <location filename="../shell/ProjectActivator.cpp" line="+60"/>
        <source>Authenticate as superuser/root/administrator user</source>
        <translation>Als Superuser/root/Administrator anmelden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Creating path for the default configuration ...</source>
        <translation>Pfad für die Standardkonfiguration wird erstellt ...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copying the default configuration ...</source>
        <translation>Standardkonfiguration wird kopiert ...</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Prompter</name>
    <message>
        <location filename="../common/Prompter.cpp" line="+97"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::AddressTreeModel</name>
    <message>
        <location filename="../tables/AddressTreeModel.cpp" line="+50"/>
        <source>NBS Address</source>
        <translation>NBS-Adresse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PL</source>
        <translation>PL</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Level</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interface address</source>
        <translation>Schnittstellenadresse</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::AmplifierAddressModel</name>
    <message>
        <location filename="../tables/AmplifierAddressModel.cpp" line="+30"/>
        <location line="+59"/>
        <source>Multimedia Address</source>
        <translation>Multimedia-Adresse</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+56"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+52"/>
        <source>PF</source>
        <translation>PF</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Insert multimedia address (A, PF)</source>
        <translation>Multimedia-Adresse eingeben (A, PF)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter value of A configurator</source>
        <translation>Wert des Konfigurators A eingeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter value of PF configurator</source>
        <translation>Wert des Konfigurators PF eingeben</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::BaseAddressTreeModel</name>
    <message>
        <location filename="../tables/BaseAddressTreeModel.cpp" line="+102"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter value of A configurator</source>
        <translation>Wert des Konfigurators A eingeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PL</source>
        <translation>PL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter value of PL configurator</source>
        <translation>Wert des Konfigurators PL eingeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter value of Level configurator</source>
        <translation>Wert des Konfigurators für die Ebene eingeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interface address</source>
        <translation>Schnittstellenadresse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter value of Interface address configurator</source>
        <translation>Wert des Konfigurators für die Schnittstellenadresse eingeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scenario level</source>
        <translation>Szenarioebene</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set scenario level</source>
        <translation>Szenarioebene festlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scenario number</source>
        <translation>Szenarionummer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set scenario number</source>
        <translation>Szenarionummer festlegen</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::BaseTableModel</name>
    <message>
        <location filename="../tables/BaseTableModel.cpp" line="+79"/>
        <location line="+136"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="-135"/>
        <location line="+7"/>
        <location line="+127"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+134"/>
        <source>PUL</source>
        <translation>PUL</translation>
    </message>
    <message>
        <location line="-133"/>
        <location line="+135"/>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <location line="-134"/>
        <source>Fancoil</source>
        <translation>Gebläsekonvektor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Commands/Parameters</source>
        <translation>Befehle/Parameter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Economic evaluation</source>
        <translation>Kostenauswertung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central unit presence</source>
        <translation>Zentrale vorhanden</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>NBS Address</source>
        <translation>NBS-Adresse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set device address</source>
        <translation>Geräteadresse festlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select device type</source>
        <translation>Gerätetyp auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set device description</source>
        <translation>Gerätebeschreibung festlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set PUL configurator value</source>
        <translation>Wert des Konfigurators PUL festlegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set groups that this device belongs to</source>
        <translation>Gruppen festlegen, zu denen dieses Gerät gehört</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::EconomicEvalTableModel</name>
    <message>
        <location filename="../tables/EconomicEvalTableModel.cpp" line="+136"/>
        <source>Presence</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set whether economic evaluation will be shown</source>
        <translation>Festlegen, ob die Kostenauswertung angezeigt wird</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the currency</source>
        <translation>Währung festlegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tariff</source>
        <translation>Tarif</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the tariff</source>
        <translation>Tarif festlegen</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::EnergyTableModel</name>
    <message>
        <location filename="../tables/EnergyTableModel.cpp" line="+54"/>
        <source>Family</source>
        <translation>Familie</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::GatewayTreeModel</name>
    <message>
        <location filename="../tables/GatewayTreeModel.cpp" line="+78"/>
        <location line="+134"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="-133"/>
        <location line="+135"/>
        <source>Address type</source>
        <translation>Adresstyp</translation>
    </message>
    <message>
        <location line="-134"/>
        <location line="+137"/>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <location line="-136"/>
        <location line="+138"/>
        <source>Univocal Code</source>
        <translation>Eindeutiger Code</translation>
    </message>
    <message>
        <location line="-137"/>
        <location line="+139"/>
        <source>QUORIN Password</source>
        <translation>QUORIN-Passwort</translation>
    </message>
    <message>
        <location line="-138"/>
        <location line="+142"/>
        <source>Viewer</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Set the name of the plant</source>
        <translation>Namen der Anlage festlegen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose between static and dynamic (UPnP) IP address </source>
        <translation>Zwischen statischer und dynamischer (UPnP) IP-Adresse wählen </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Set IP address of WebServer</source>
        <translation> IP-Adresse des WebServers festlegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set Univocal Code of WebServer</source>
        <translation>Eindeutigen Code des WebServers festlegen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set Quorinet password. It must be 5 to 9 characters long. Only digits are allowed.</source>
        <translation>Quorinet-Passwort festlegen. Es muss 5 bis 9 Zeichen lang sein. Nur Ziffern sind zulässig.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set whether WebServer will be visible in the application</source>
        <translation>Festlegen, ob der WebServer in der Anwendung sichtbar ist</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::GenParametersModel</name>
    <message>
        <location filename="../tables/GenParametersModel.cpp" line="+29"/>
        <location line="+93"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="-91"/>
        <location line="+93"/>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Set the language of the application</source>
        <translation>Sprache der Anwendung festlegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set the temperature unit that will be displayed</source>
        <translation>Angezeigte Temperatureinheit festlegen</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ScenarioAddressTableModel</name>
    <message>
        <location filename="../tables/ScenarioAddressTableModel.cpp" line="+41"/>
        <source>Scenario command</source>
        <translation>Szenariobefehl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scenario number</source>
        <translation>Szenarionummer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PL</source>
        <translation>PL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface address</source>
        <translation>Schnittstellenadresse</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ScenarioItemModel</name>
    <message>
        <location filename="../tables/ScenarioItemModel.cpp" line="+178"/>
        <source>Presence</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set whether scenario is available</source>
        <translation>Festlegen, ob das Szenario verfügbar ist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Command type</source>
        <translation>Befehlstyp</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the command type</source>
        <translation>Befehlstyp festlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the NBS Address</source>
        <translation>NBS-Adresse festlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button number</source>
        <translation>Tastennummer</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ScenarioPlusAddressModel</name>
    <message>
        <location filename="../tables/ScenarioPlusAddressModel.cpp" line="+38"/>
        <source>Scenario PLUS command</source>
        <translation>Szenario-PLUS-Befehl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+31"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the address of the Scenario PLUS</source>
        <translation>Adresse des Szenario PLUS festlegen</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ScenariosTableModel</name>
    <message>
        <location filename="../tables/ScenariosTableModel.cpp" line="+42"/>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ScheduledCENAddressModel</name>
    <message>
        <location filename="../tables/ScheduledCENAddressModel.cpp" line="+40"/>
        <source>CEN command address</source>
        <translation>CEN-Befehlsadresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PL</source>
        <translation>PL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface address</source>
        <translation>Schnittstellenadresse</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::SoundSourceDeviceModel</name>
    <message>
        <location filename="../tables/SoundSourceDeviceModel.cpp" line="+140"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Assign an address to the sound source</source>
        <translation>Der Audioquelle eine Adresse zuweisen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the description of the sound source</source>
        <translation>Beschreibung der Audioquelle festlegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Choose the proper source type</source>
        <translation>Passenden Quellentyp auswählen</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::SoundSystemModel</name>
    <message>
        <location filename="../tables/SoundSystemModel.cpp" line="+38"/>
        <location line="+18"/>
        <location line="+139"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location line="-155"/>
        <location line="+17"/>
        <location line="+139"/>
        <source>Sources</source>
        <translation>Quellen</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>No source configured</source>
        <translation>Keine Quelle konfiguriert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 source(s) configured</source>
        <translation>%1 Quelle(n) konfiguriert</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Set the type of the sound system</source>
        <translation>Typ des Audiosystems festlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the sources of the sound system</source>
        <translation>Quellen des Audiosystems festlegen</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::TempSensorExtAddressModel</name>
    <message>
        <location filename="../tables/TempSensorExtAddressModel.cpp" line="+31"/>
        <source>NBS Address</source>
        <translation>NBS-Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+20"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter value of N configurator</source>
        <translation>Wert des Konfigurators N eingeben</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::TempSensorNAddressModel</name>
    <message>
        <location filename="../tables/TempSensorNAddressModel.cpp" line="+27"/>
        <source>NBS Address</source>
        <translation>NBS-Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+23"/>
        <source>ZA</source>
        <translation>ZA</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+22"/>
        <source>ZB</source>
        <translation>ZB</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Enter value of ZA configurator</source>
        <translation>Wert des Konfigurators ZA eingeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter value of ZB configurator</source>
        <translation>Wert des Konfigurators ZB eingeben</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregFanModel</name>
    <message>
        <location filename="../tables/ThermoregFanModel.cpp" line="+34"/>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silent</source>
        <translation>Leise</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregModeModel</name>
    <message>
        <location filename="../tables/ThermoregModeModel.cpp" line="+35"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling</source>
        <translation>Kühlen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating</source>
        <translation>Heizen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dry</source>
        <translation>Entfeuchten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan</source>
        <translation>Lüften</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregNotControlledAddrModel</name>
    <message>
        <location filename="../tables/ThermoregNotControlledAddrModel.cpp" line="+17"/>
        <source>Slave</source>
        <translation>Slave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>NBS Address</source>
        <translation>NBS-Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+26"/>
        <source>ZA</source>
        <translation>ZA</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+25"/>
        <source>ZB</source>
        <translation>ZB</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Enter value of ZA configurator</source>
        <translation>Wert des Konfigurators ZA eingeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter value of ZB configurator</source>
        <translation>Wert des Konfigurators ZB eingeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter value of %1 configurator</source>
        <translation>Wert des Konfigurators %1 eingeben</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregSwingModel</name>
    <message>
        <location filename="../tables/ThermoregSwingModel.cpp" line="+24"/>
        <source>Presence</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregTemperatureEditModel</name>
    <message>
        <location filename="../tables/ThermoregTemperatureEditModel.cpp" line="+45"/>
        <source>Min (%1C)</source>
        <translation>Min. (%1C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max (%1C)</source>
        <translation>Max. (%1C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Set the mininum allowed temperature</source>
        <translation>Minimal zulässige Temperatur festlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the maximum allowed temperature</source>
        <translation>Maximal zulässige Temperatur festlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set temperature change step</source>
        <translation>Schrittweite der Temperaturänderung festlegen</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregulationCommandModel</name>
    <message>
        <location filename="../tables/ThermoregulationCommandModel.cpp" line="+62"/>
        <location line="+54"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+54"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Set the description of the command</source>
        <translation>Beschreibung des Befehls festlegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Assign an address to the command</source>
        <translation>Dem Befehl eine Adresse zuweisen</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregulationOffCmdModel</name>
    <message>
        <location filename="../tables/ThermoregulationOffCmdModel.cpp" line="+55"/>
        <location line="+73"/>
        <source>Show OFF command</source>
        <translation>OFF-Befehl anzeigen</translation>
    </message>
    <message>
        <location line="-71"/>
        <location line="+73"/>
        <source>OFF command address</source>
        <translation>OFF-Befehlsadresse</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregulationTableModel</name>
    <message>
        <location filename="../tables/ThermoregulationTableModel.cpp" line="+75"/>
        <source>%1 command(s) configured</source>
        <translation>%1 Befehl(e) konfiguriert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Min - %1, Max - %2, Step - %3</source>
        <translation>Min. - %1, Max. - %2, Schrittweite - %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../shell/AdminConfigurator.cpp" line="-182"/>
        <source>Actuator</source>
        <translation>Aktor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shutter</source>
        <translation>Rollladen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scenario</source>
        <translation>Szenario</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Probe</source>
        <translation>Fühler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Amplifier</source>
        <translation>Verstärker</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Interface</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load</source>
        <translation>Verbraucher</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>WebServer</source>
        <translation>WebServer</translation>
    </message>
    <message>
        <location filename="../tables/GroupsEditor.cpp" line="+6"/>
        <source>Group </source>
        <translation>Gruppe </translation>
    </message>
    <message>
        <location filename="../tables/EconomicEvalTableModel.cpp" line="-72"/>
        <location filename="../tables/ScenarioItemModel.cpp" line="-120"/>
        <source>Presence</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tariff</source>
        <translation>Tarif</translation>
    </message>
    <message>
        <location filename="../tables/ScenarioItemEditDelegate.cpp" line="+28"/>
        <location filename="../tables/ScenarioItemModel.cpp" line="+10"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tables/ScenarioItemModel.cpp" line="+0"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../tables/ScenarioItemModel.cpp" line="+5"/>
        <source>CEN</source>
        <translation>CEN</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tables/ScenarioItemModel.cpp" line="-1"/>
        <source>CEN PLUS</source>
        <translation>CEN PLUS</translation>
    </message>
    <message>
        <location filename="../tables/ScenarioItemModel.cpp" line="-13"/>
        <source>Command type</source>
        <translation>Befehlstyp</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tables/SoundSourceDeviceModel.cpp" line="-88"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button number</source>
        <translation>Tastennummer</translation>
    </message>
    <message>
        <location filename="../tables/ScheduledScenarioEditor.cpp" line="+2"/>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location filename="../tables/SoundSourceDeviceModel.cpp" line="+1"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location filename="../tables/SoundSourceEditDelegate.cpp" line="+73"/>
        <location filename="../tables/SoundSystemEditor.cpp" line="-72"/>
        <source>Sound source</source>
        <translation>Audioquelle</translation>
    </message>
</context>
</TS>
