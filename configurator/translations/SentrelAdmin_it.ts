<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Kelvora::Configurator::AdminConfigurator</name>
    <message>
        <location filename="../shell/AdminConfigurator.cpp" line="+146"/>
        <location line="+438"/>
        <source>Devices table</source>
        <translation>Tabella dispositivi</translation>
    </message>
    <message>
        <location line="-437"/>
        <location line="+438"/>
        <source>Sound system</source>
        <translation>Diffusione sonora</translation>
    </message>
    <message>
        <location line="-437"/>
        <location line="+438"/>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <location line="-437"/>
        <location line="+438"/>
        <source>Validation results</source>
        <translation>Risultati della convalida</translation>
    </message>
    <message>
        <location line="-437"/>
        <location line="+438"/>
        <source>Device commands</source>
        <translation>Comandi dei dispositivi</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove All</source>
        <translation>Rimuovi tutti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Maximum allowed devices per page is %1</source>
        <translation>Il numero massimo di dispositivi per pagina è %1</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Are you sure you want to delete selected devices?</source>
        <translation>Eliminare davvero i dispositivi selezionati?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to delete &quot;%1&quot; device?</source>
        <translation>Eliminare davvero il dispositivo &quot;%1&quot;?</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Are you sure you want to delete all devices?</source>
        <translation>Eliminare davvero tutti i dispositivi?</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::DevicesTree</name>
    <message>
        <location filename="../shell/DevicesTree.cpp" line="+14"/>
        <source>Devices tree</source>
        <translation>Albero dei dispositivi</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::DevicesTreeModel</name>
    <message>
        <location filename="../shell/DevicesTreeModel.cpp" line="+131"/>
        <source>Add, remove and set loads</source>
        <translation>Aggiungi, rimuovi e imposta i carichi</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Add, remove and set amplifiers</source>
        <translation>Aggiungi, rimuovi e imposta gli amplificatori</translation>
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
        <translation>Parametri generali</translation>
    </message>
    <message>
        <location line="-95"/>
        <location line="+97"/>
        <source>Plant list</source>
        <translation>Elenco impianti</translation>
    </message>
    <message>
        <location line="-85"/>
        <location line="+87"/>
        <source>Lighting</source>
        <translation>Illuminazione</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+87"/>
        <source>Sensors</source>
        <translation>Sensori</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+87"/>
        <source>Automation</source>
        <translation>Automazione</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+87"/>
        <source>Scenarios</source>
        <translation>Scenari</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+88"/>
        <source>Thermoregulation</source>
        <translation>Termoregolazione</translation>
    </message>
    <message>
        <location line="-87"/>
        <location line="+90"/>
        <source>Sound system</source>
        <translation>Diffusione sonora</translation>
    </message>
    <message>
        <location line="-89"/>
        <location line="+87"/>
        <source>Energy data</source>
        <translation>Dati energetici</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+89"/>
        <source>Load management</source>
        <translation>Gestione carichi</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Set the language of the application and the temperature unit that will be displayed</source>
        <translation>Imposta la lingua dell&apos;applicazione e l&apos;unità di temperatura da visualizzare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add plant</source>
        <translation>Aggiungi impianto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plant</source>
        <translation>Impianto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove plant</source>
        <translation>Rimuovi impianto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add, remove and set actuators</source>
        <translation>Aggiungi, rimuovi e imposta gli attuatori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add, remove and set sensors</source>
        <translation>Aggiungi, rimuovi e imposta i sensori</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add, remove and set shutters</source>
        <translation>Aggiungi, rimuovi e imposta le tapparelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add, remove and set scenarios</source>
        <translation>Aggiungi, rimuovi e imposta gli scenari</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add, remove and set temperature probes</source>
        <translation>Aggiungi, rimuovi e imposta le sonde di temperatura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add, remove and set energy devices</source>
        <translation>Aggiungi, rimuovi e imposta i dispositivi di energia</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::BaseDeviceEditDelegate</name>
    <message>
        <location filename="../tables/BaseDeviceEditDelegate.cpp" line="+123"/>
        <source>Maximum allowed characters count for description is %1. The description you entered will be truncated! </source>
        <translation>La descrizione può contenere al massimo %1 caratteri. La descrizione inserita verrà troncata! </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::EconomicEvalDelegate</name>
    <message>
        <location filename="../tables/EconomicEvalDelegate.cpp" line="+46"/>
        <source>Tariff</source>
        <translation>Tariffa</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::GatewayEditDelegate</name>
    <message>
        <location filename="../tables/GatewayEditDelegate.cpp" line="+34"/>
        <source>Each number of an IP address is at most 255.</source>
        <translation>Ogni numero di un indirizzo IP è al massimo 255.</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::SoundSystemEditDelegate</name>
    <message>
        <location filename="../tables/SoundSystemEditDelegate.cpp" line="+49"/>
        <source>Sound system type</source>
        <translation>Tipo di diffusione sonora</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>A sound system of type &quot;%1&quot; takes at most %2 sound sources; this gateway has %3. Switching removes the last %4 of them from the project. Switch the sound system?</source>
        <translation>Una diffusione sonora di tipo &quot;%1&quot; accetta al massimo %2 sorgenti sonore; questo gateway ne ha %3. Il cambio rimuove dal progetto le ultime %4. Cambiare la diffusione sonora?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::ThermoregCommandEditDelegate</name>
    <message>
        <location filename="../tables/ThermoregCommandEditDelegate.cpp" line="+41"/>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::ThermoregTemperatureDelegate</name>
    <message>
        <location filename="../tables/ThermoregTemperatureDelegate.cpp" line="+34"/>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::ThermoregulationOffCmdDelegate</name>
    <message>
        <location filename="../tables/ThermoregulationOffCmdDelegate.cpp" line="+47"/>
        <source>OFF command address</source>
        <translation>Indirizzo comando OFF</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::AddressEditor</name>
    <message>
        <location filename="../tables/AddressEditor.cpp" line="+20"/>
        <location line="+1"/>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address fields</source>
        <translation>Campi dell&apos;indirizzo</translation>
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
        <translation>Guida</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+1"/>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::CurrencyEvalEditor</name>
    <message>
        <location filename="../tables/CurrencyEvalEditor.cpp" line="+16"/>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::DeviceTypeEditor</name>
    <message>
        <location filename="../tables/DeviceTypeEditor.cpp" line="+16"/>
        <source>Device type</source>
        <translation>Tipo di dispositivo</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::EconomicEvalEditor</name>
    <message>
        <location filename="../tables/EconomicEvalEditor.cpp" line="+21"/>
        <location line="+1"/>
        <source>Economic evaluation</source>
        <translation>Valutazione economica</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::GroupsEditor</name>
    <message>
        <location filename="../tables/GroupsEditor.cpp" line="+15"/>
        <location line="+1"/>
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::ScheduledScenarioEditor</name>
    <message>
        <location filename="../tables/ScheduledScenarioEditor.cpp" line="+27"/>
        <location line="+1"/>
        <source>Scheduled scenario</source>
        <translation>Scenario programmato</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::SoundSystemEditor</name>
    <message>
        <location filename="../tables/SoundSystemEditor.cpp" line="+34"/>
        <location line="+1"/>
        <source>Sound sources</source>
        <translation>Sorgenti sonore</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Sound system type</source>
        <translation>Tipo di diffusione sonora</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+73"/>
        <source>Sound source %1</source>
        <translation>Sorgente sonora %1</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Maximum number of sound sources is %1</source>
        <translation>Il numero massimo di sorgenti sonore è %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>There is more than one source with address &quot;%1&quot;</source>
        <translation>Esiste più di una sorgente con indirizzo &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::ThermoregAdvancedEditor</name>
    <message>
        <location filename="../tables/ThermoregAdvancedEditor.cpp" line="+27"/>
        <location line="+1"/>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan speed</source>
        <translation>Velocità ventola</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swing</source>
        <translation>Oscillazione</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::ThermoregCommandsEditor</name>
    <message>
        <location filename="../tables/ThermoregCommandsEditor.cpp" line="+31"/>
        <location line="+1"/>
        <source>Commands</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>OFF command</source>
        <translation>Comando OFF</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+43"/>
        <source>Favorite command %1</source>
        <translation>Comando preferito %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Maximum number of commands is %1</source>
        <translation>Il numero massimo di comandi è %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::YesNoEditor</name>
    <message>
        <location filename="../tables/YesNoEditor.cpp" line="+12"/>
        <source>Yes or no</source>
        <translation>Sì o no</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::MainWindow</name>
    <message>
        <location filename="../shell/MainWindow.cpp" line="+270"/>
        <source>Activate: make this project the active configuration, which Sentrel loads at its start (%1)</source>
        <translation>Attiva: rendi questo progetto la configurazione attiva, che Sentrel carica all&apos;avvio (%1)</translation>
    </message>
    <message>
        <location line="+547"/>
        <source>The project is activated as shown, with its unsaved changes; activation does not save the project file.</source>
        <translation>Il progetto viene attivato così come è mostrato, con le modifiche non salvate; l&apos;attivazione non salva il file del progetto.</translation>
    </message>
    <message>
        <location line="-754"/>
        <source>LanguageName</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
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
        <translation>Lingua</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a new file</source>
        <translation>Crea un nuovo file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open an existing file</source>
        <translation>Apri un file esistente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the document to disk</source>
        <translation>Salva il documento su disco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the document with a new name</source>
        <translation>Salva il documento con un nuovo nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import data...</source>
        <translation>&amp;Importa dati...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import from .kxz file</source>
        <translation>Importa da file .kxz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exit the application</source>
        <translation>Esci dall&apos;applicazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load configuration</source>
        <translation>Carica configurazione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Load existing configuration</source>
        <translation>Carica una configurazione esistente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activate</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Activate current configuration</source>
        <translation>Attiva la configurazione corrente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brand site</source>
        <translation>Sito del marchio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open brand site</source>
        <translation>Apri il sito del marchio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for update...</source>
        <translation>Verifica aggiornamenti...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check for update</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Main tool bar</source>
        <translation>Barra degli strumenti principale</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open project</source>
        <translation>Apri progetto</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+18"/>
        <source>New project</source>
        <translation>Nuovo progetto</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+14"/>
        <source>Default project</source>
        <translation>Progetto predefinito</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Project: %1</source>
        <translation>Progetto: %1</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Current configuration has been changed. Do you want to save it?</source>
        <translation>La configurazione corrente è stata modificata. Salvarla?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Don&apos;t save</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+142"/>
        <location line="+54"/>
        <location line="+237"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="-290"/>
        <source>Could not open the specified file!</source>
        <translation>Impossibile aprire il file specificato!</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Open configuration</source>
        <translation>Apri configurazione</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Save Configuration</source>
        <translation>Salva configurazione</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Could not find active configuration!</source>
        <translation>Impossibile trovare la configurazione attiva!</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Could not replace current temporary configuration! Running application with administrator privileges might solve the problem.</source>
        <translation>Impossibile sostituire la configurazione temporanea corrente! Eseguire l&apos;applicazione con privilegi di amministratore potrebbe risolvere il problema.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The active configuration can be read by every user of this computer, the gateways&apos; passwords included.</source>
        <translation>La configurazione attiva può essere letta da tutti gli utenti di questo computer, comprese le password dei gateway.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No configuration to activate!</source>
        <translation>Nessuna configurazione da attivare!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Activation operation is not allowed when there are errors</source>
        <translation>L&apos;attivazione non è consentita in presenza di errori</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You are going to overwrite the current active configuration. Do you want to continue?</source>
        <translation>La configurazione attiva corrente verrà sovrascritta. Continuare?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Configuration activated successfully!</source>
        <translation>Configurazione attivata correttamente!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Could not overwrite previous configuration! Running application with administrator privileges might solve the problem.</source>
        <translation>Impossibile sovrascrivere la configurazione precedente! Eseguire l&apos;applicazione con privilegi di amministratore potrebbe risolvere il problema.</translation>
    </message>
    <message>
        <location line="-237"/>
        <source>Could not write in the specified file! Running application with administrator privileges might solve the problem.</source>
        <translation>Impossibile scrivere nel file specificato! Eseguire l&apos;applicazione con privilegi di amministratore potrebbe risolvere il problema.</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::ProjectActivator</name>
    <message>
        <location filename="../shell/ProjectActivator.cpp" line="+60"/>
        <source>Authenticate as superuser/root/administrator user</source>
        <translation>Autenticarsi come superutente/root/amministratore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Creating path for the default configuration ...</source>
        <translation>Creazione del percorso per la configurazione predefinita ...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copying the default configuration ...</source>
        <translation>Copia della configurazione predefinita ...</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Prompter</name>
    <message>
        <location filename="../common/Prompter.cpp" line="+97"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::AddressTreeModel</name>
    <message>
        <location filename="../tables/AddressTreeModel.cpp" line="+50"/>
        <source>NBS Address</source>
        <translation>Indirizzo NBS</translation>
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
        <translation>Livello</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interface address</source>
        <translation>Indirizzo interfaccia</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::AmplifierAddressModel</name>
    <message>
        <location filename="../tables/AmplifierAddressModel.cpp" line="+30"/>
        <location line="+59"/>
        <source>Multimedia Address</source>
        <translation>Indirizzo multimediale</translation>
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
        <translation>Inserire l&apos;indirizzo multimediale (A, PF)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter value of A configurator</source>
        <translation>Inserire il valore del configuratore A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter value of PF configurator</source>
        <translation>Inserire il valore del configuratore PF</translation>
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
        <translation>Inserire il valore del configuratore A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PL</source>
        <translation>PL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter value of PL configurator</source>
        <translation>Inserire il valore del configuratore PL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter value of Level configurator</source>
        <translation>Inserire il valore del configuratore del livello</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interface address</source>
        <translation>Indirizzo interfaccia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter value of Interface address configurator</source>
        <translation>Inserire il valore del configuratore dell&apos;indirizzo interfaccia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scenario level</source>
        <translation>Livello scenario</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set scenario level</source>
        <translation>Imposta il livello dello scenario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scenario number</source>
        <translation>Numero scenario</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set scenario number</source>
        <translation>Imposta il numero dello scenario</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::BaseTableModel</name>
    <message>
        <location filename="../tables/BaseTableModel.cpp" line="+79"/>
        <location line="+136"/>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <location line="-135"/>
        <location line="+7"/>
        <location line="+127"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>Address</source>
        <translation>Indirizzo</translation>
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
        <translation>Gruppi</translation>
    </message>
    <message>
        <location line="-134"/>
        <source>Fancoil</source>
        <translation>Ventilconvettore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Commands/Parameters</source>
        <translation>Comandi/Parametri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Economic evaluation</source>
        <translation>Valutazione economica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central unit presence</source>
        <translation>Presenza centrale</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>NBS Address</source>
        <translation>Indirizzo NBS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set device address</source>
        <translation>Imposta l&apos;indirizzo del dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select device type</source>
        <translation>Seleziona il tipo di dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set device description</source>
        <translation>Imposta la descrizione del dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set PUL configurator value</source>
        <translation>Imposta il valore del configuratore PUL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set groups that this device belongs to</source>
        <translation>Imposta i gruppi a cui appartiene questo dispositivo</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::EconomicEvalTableModel</name>
    <message>
        <location filename="../tables/EconomicEvalTableModel.cpp" line="+136"/>
        <source>Presence</source>
        <translation>Presenza</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set whether economic evaluation will be shown</source>
        <translation>Imposta se la valutazione economica viene visualizzata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the currency</source>
        <translation>Imposta la valuta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tariff</source>
        <translation>Tariffa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the tariff</source>
        <translation>Imposta la tariffa</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::EnergyTableModel</name>
    <message>
        <location filename="../tables/EnergyTableModel.cpp" line="+54"/>
        <source>Family</source>
        <translation>Famiglia</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::GatewayTreeModel</name>
    <message>
        <location filename="../tables/GatewayTreeModel.cpp" line="+78"/>
        <location line="+134"/>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <location line="-133"/>
        <location line="+135"/>
        <source>Address type</source>
        <translation>Tipo di indirizzo</translation>
    </message>
    <message>
        <location line="-134"/>
        <location line="+137"/>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <location line="-136"/>
        <location line="+138"/>
        <source>Univocal Code</source>
        <translation>Codice univoco</translation>
    </message>
    <message>
        <location line="-137"/>
        <location line="+139"/>
        <source>QUORIN Password</source>
        <translation>Password QUORIN</translation>
    </message>
    <message>
        <location line="-138"/>
        <location line="+142"/>
        <source>Viewer</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Set the name of the plant</source>
        <translation>Imposta il nome dell&apos;impianto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose between static and dynamic (UPnP) IP address </source>
        <translation>Scegli tra indirizzo IP statico e dinamico (UPnP) </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Set IP address of WebServer</source>
        <translation> Imposta l&apos;indirizzo IP del WebServer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set Univocal Code of WebServer</source>
        <translation>Imposta il codice univoco del WebServer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set Quorinet password. It must be 5 to 9 characters long. Only digits are allowed.</source>
        <translation>Imposta la password Quorinet. Deve essere lunga da 5 a 9 caratteri. Sono ammesse solo cifre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set whether WebServer will be visible in the application</source>
        <translation>Imposta se il WebServer sarà visibile nell&apos;applicazione</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::GenParametersModel</name>
    <message>
        <location filename="../tables/GenParametersModel.cpp" line="+29"/>
        <location line="+93"/>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location line="-91"/>
        <location line="+93"/>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Set the language of the application</source>
        <translation>Imposta la lingua dell&apos;applicazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set the temperature unit that will be displayed</source>
        <translation>Imposta l&apos;unità di temperatura da visualizzare</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ScenarioAddressTableModel</name>
    <message>
        <location filename="../tables/ScenarioAddressTableModel.cpp" line="+41"/>
        <source>Scenario command</source>
        <translation>Comando scenario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scenario number</source>
        <translation>Numero scenario</translation>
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
        <translation>Livello</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface address</source>
        <translation>Indirizzo interfaccia</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ScenarioItemModel</name>
    <message>
        <location filename="../tables/ScenarioItemModel.cpp" line="+178"/>
        <source>Presence</source>
        <translation>Presenza</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set whether scenario is available</source>
        <translation>Imposta se lo scenario è disponibile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Command type</source>
        <translation>Tipo di comando</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the command type</source>
        <translation>Imposta il tipo di comando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the NBS Address</source>
        <translation>Imposta l&apos;indirizzo NBS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button number</source>
        <translation>Numero pulsante</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ScenarioPlusAddressModel</name>
    <message>
        <location filename="../tables/ScenarioPlusAddressModel.cpp" line="+38"/>
        <source>Scenario PLUS command</source>
        <translation>Comando Scenario PLUS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+31"/>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the address of the Scenario PLUS</source>
        <translation>Imposta l&apos;indirizzo dello Scenario PLUS</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ScenariosTableModel</name>
    <message>
        <location filename="../tables/ScenariosTableModel.cpp" line="+42"/>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ScheduledCENAddressModel</name>
    <message>
        <location filename="../tables/ScheduledCENAddressModel.cpp" line="+40"/>
        <source>CEN command address</source>
        <translation>Indirizzo comando CEN</translation>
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
        <translation>Livello</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface address</source>
        <translation>Indirizzo interfaccia</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::SoundSourceDeviceModel</name>
    <message>
        <location filename="../tables/SoundSourceDeviceModel.cpp" line="+140"/>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Assign an address to the sound source</source>
        <translation>Assegna un indirizzo alla sorgente sonora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the description of the sound source</source>
        <translation>Imposta la descrizione della sorgente sonora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Choose the proper source type</source>
        <translation>Scegli il tipo di sorgente appropriato</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::SoundSystemModel</name>
    <message>
        <location filename="../tables/SoundSystemModel.cpp" line="+38"/>
        <location line="+18"/>
        <location line="+139"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location line="-155"/>
        <location line="+17"/>
        <location line="+139"/>
        <source>Sources</source>
        <translation>Sorgenti</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>No source configured</source>
        <translation>Nessuna sorgente configurata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 source(s) configured</source>
        <translation>Sorgenti configurate: %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Set the type of the sound system</source>
        <translation>Imposta il tipo di diffusione sonora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the sources of the sound system</source>
        <translation>Imposta le sorgenti della diffusione sonora</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::TempSensorExtAddressModel</name>
    <message>
        <location filename="../tables/TempSensorExtAddressModel.cpp" line="+31"/>
        <source>NBS Address</source>
        <translation>Indirizzo NBS</translation>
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
        <translation>Inserire il valore del configuratore N</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::TempSensorNAddressModel</name>
    <message>
        <location filename="../tables/TempSensorNAddressModel.cpp" line="+27"/>
        <source>NBS Address</source>
        <translation>Indirizzo NBS</translation>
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
        <translation>Inserire il valore del configuratore ZA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter value of ZB configurator</source>
        <translation>Inserire il valore del configuratore ZB</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregFanModel</name>
    <message>
        <location filename="../tables/ThermoregFanModel.cpp" line="+34"/>
        <source>Automatic</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silent</source>
        <translation>Silenziosa</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregModeModel</name>
    <message>
        <location filename="../tables/ThermoregModeModel.cpp" line="+35"/>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatic</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling</source>
        <translation>Raffreddamento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating</source>
        <translation>Riscaldamento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dry</source>
        <translation>Deumidificazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan</source>
        <translation>Ventilazione</translation>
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
        <translation>Indirizzo NBS</translation>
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
        <translation>Inserire il valore del configuratore ZA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter value of ZB configurator</source>
        <translation>Inserire il valore del configuratore ZB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter value of %1 configurator</source>
        <translation>Inserire il valore del configuratore %1</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregSwingModel</name>
    <message>
        <location filename="../tables/ThermoregSwingModel.cpp" line="+24"/>
        <source>Presence</source>
        <translation>Presenza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregTemperatureEditModel</name>
    <message>
        <location filename="../tables/ThermoregTemperatureEditModel.cpp" line="+45"/>
        <source>Min (%1C)</source>
        <translation>Min (%1C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max (%1C)</source>
        <translation>Max (%1C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Set the mininum allowed temperature</source>
        <translation>Imposta la temperatura minima consentita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the maximum allowed temperature</source>
        <translation>Imposta la temperatura massima consentita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set temperature change step</source>
        <translation>Imposta il passo di variazione della temperatura</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregulationCommandModel</name>
    <message>
        <location filename="../tables/ThermoregulationCommandModel.cpp" line="+62"/>
        <location line="+54"/>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+54"/>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Set the description of the command</source>
        <translation>Imposta la descrizione del comando</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Assign an address to the command</source>
        <translation>Assegna un indirizzo al comando</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregulationOffCmdModel</name>
    <message>
        <location filename="../tables/ThermoregulationOffCmdModel.cpp" line="+55"/>
        <location line="+73"/>
        <source>Show OFF command</source>
        <translation>Mostra comando OFF</translation>
    </message>
    <message>
        <location line="-71"/>
        <location line="+73"/>
        <source>OFF command address</source>
        <translation>Indirizzo comando OFF</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregulationTableModel</name>
    <message>
        <location filename="../tables/ThermoregulationTableModel.cpp" line="+75"/>
        <source>%1 command(s) configured</source>
        <translation>Comandi configurati: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Min - %1, Max - %2, Step - %3</source>
        <translation>Min - %1, Max - %2, Passo - %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../shell/AdminConfigurator.cpp" line="-182"/>
        <source>Actuator</source>
        <translation>Attuatore</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sensor</source>
        <translation>Sensore</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shutter</source>
        <translation>Tapparella</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scenario</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Probe</source>
        <translation>Sonda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Amplifier</source>
        <translation>Amplificatore</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Interface</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load</source>
        <translation>Carico</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>WebServer</source>
        <translation>WebServer</translation>
    </message>
    <message>
        <location filename="../tables/GroupsEditor.cpp" line="+6"/>
        <source>Group </source>
        <translation>Gruppo </translation>
    </message>
    <message>
        <location filename="../tables/EconomicEvalTableModel.cpp" line="-72"/>
        <location filename="../tables/ScenarioItemModel.cpp" line="-120"/>
        <source>Presence</source>
        <translation>Presenza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tariff</source>
        <translation>Tariffa</translation>
    </message>
    <message>
        <location filename="../tables/ScenarioItemEditDelegate.cpp" line="+28"/>
        <location filename="../tables/ScenarioItemModel.cpp" line="+10"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tables/ScenarioItemModel.cpp" line="+0"/>
        <source>Yes</source>
        <translation>Sì</translation>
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
        <translation>Tipo di comando</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tables/SoundSourceDeviceModel.cpp" line="-88"/>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button number</source>
        <translation>Numero pulsante</translation>
    </message>
    <message>
        <location filename="../tables/ScheduledScenarioEditor.cpp" line="+2"/>
        <source>Enable</source>
        <translation>Abilita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable</source>
        <translation>Disabilita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <location filename="../tables/SoundSourceDeviceModel.cpp" line="+1"/>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../tables/SoundSourceEditDelegate.cpp" line="+73"/>
        <location filename="../tables/SoundSystemEditor.cpp" line="-72"/>
        <source>Sound source</source>
        <translation>Sorgente sonora</translation>
    </message>
</context>
</TS>
