<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Kelvora::Updater::QuestionDialog</name>
    <message>
        <location filename="../QuestionDialog.cpp" line="+40"/>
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
    <name>Kelvora::Updater::UpdateManager</name>
    <message>
        <location filename="../UpdateManager.cpp" line="+91"/>
        <source>Check for update...</source>
        <translation>Suche nach Aktualisierungen...</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Select a folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Saving in progress...</source>
        <translation>Wird gespeichert...</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Downloading...</source>
        <translation>Wird heruntergeladen...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>A new update of the software is available for download. Do you want to download it?</source>
        <translation>Eine neue Aktualisierung der Software steht zum Herunterladen bereit. Möchten Sie sie herunterladen?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A new version of the software is available for download. This version has new functions available with last version of firmware of devices installed in the systems.%1Do you want to download it?</source>
        <translation>Eine neue Version der Software steht zum Herunterladen bereit. Diese Version bietet neue Funktionen, die mit der neuesten Firmware der installierten Geräte verfügbar sind.%1Möchten Sie sie herunterladen?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The download of the new update of the software has been completed.%1Your new installation kit is in:%1%2</source>
        <translation>Das Herunterladen der neuen Aktualisierung ist abgeschlossen.%1Ihr neues Installationspaket befindet sich in:%1%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The software %1 is up to date. No updates available.</source>
        <translation>Die Software %1 ist auf dem neuesten Stand. Keine Aktualisierungen verfügbar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There are no installation kits of the %1 software on the remote server for automatic update.</source>
        <translation>Auf dem Server für automatische Aktualisierungen gibt es keine Installationspakete der Software %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The network is not available. Please check your internet connection</source>
        <translation>Das Netzwerk ist nicht verfügbar. Bitte prüfen Sie Ihre Internetverbindung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to contact the remote server for automatic update.</source>
        <translation>Der Server für automatische Aktualisierungen ist nicht erreichbar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error downloading file from the remote server for automatic update.</source>
        <translation>Fehler beim Herunterladen der Datei vom Server für automatische Aktualisierungen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error saving update file.</source>
        <translation>Fehler beim Speichern der Aktualisierungsdatei.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The identity of the installed software cannot be read, so its updates cannot be looked for. Please reinstall the software.</source>
        <translation>Die Kennung der installierten Software kann nicht gelesen werden, daher kann nicht nach Aktualisierungen gesucht werden. Bitte installieren Sie die Software neu.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The download has been cancelled. No file has been saved.</source>
        <translation>Das Herunterladen wurde abgebrochen. Es wurde keine Datei gespeichert.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Don&apos;t show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
