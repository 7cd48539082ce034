<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Kelvora::Updater::QuestionDialog</name>
    <message>
        <location filename="../QuestionDialog.cpp" line="+40"/>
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
    <name>Kelvora::Updater::UpdateManager</name>
    <message>
        <location filename="../UpdateManager.cpp" line="+91"/>
        <source>Check for update...</source>
        <translation>Ricerca aggiornamenti...</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Select a folder</source>
        <translation>Seleziona una cartella</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Saving in progress...</source>
        <translation>Salvataggio in corso...</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Downloading...</source>
        <translation>Download in corso...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>A new update of the software is available for download. Do you want to download it?</source>
        <translation>È disponibile un nuovo aggiornamento del software. Vuoi scaricarlo?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A new version of the software is available for download. This version has new functions available with last version of firmware of devices installed in the systems.%1Do you want to download it?</source>
        <translation>È disponibile una nuova versione del software. Questa versione offre nuove funzioni disponibili con l&apos;ultima versione del firmware dei dispositivi installati negli impianti.%1Vuoi scaricarla?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The download of the new update of the software has been completed.%1Your new installation kit is in:%1%2</source>
        <translation>Il download del nuovo aggiornamento del software è stato completato.%1Il nuovo kit di installazione si trova in:%1%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The software %1 is up to date. No updates available.</source>
        <translation>Il software %1 è aggiornato. Nessun aggiornamento disponibile.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There are no installation kits of the %1 software on the remote server for automatic update.</source>
        <translation>Sul server remoto per l&apos;aggiornamento automatico non ci sono kit di installazione del software %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The network is not available. Please check your internet connection</source>
        <translation>La rete non è disponibile. Verificare la connessione a Internet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to contact the remote server for automatic update.</source>
        <translation>Impossibile contattare il server remoto per l&apos;aggiornamento automatico.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error downloading file from the remote server for automatic update.</source>
        <translation>Errore durante il download del file dal server remoto per l&apos;aggiornamento automatico.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error saving update file.</source>
        <translation>Errore durante il salvataggio del file di aggiornamento.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The identity of the installed software cannot be read, so its updates cannot be looked for. Please reinstall the software.</source>
        <translation>L&apos;identità del software installato non può essere letta, quindi non è possibile cercarne gli aggiornamenti. Reinstallare il software.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The download has been cancelled. No file has been saved.</source>
        <translation>Il download è stato annullato. Nessun file è stato salvato.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Don&apos;t show this message again</source>
        <translation>Non mostrare più questo messaggio</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
