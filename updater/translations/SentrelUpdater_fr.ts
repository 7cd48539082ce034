<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Kelvora::Updater::QuestionDialog</name>
    <message>
        <location filename="../QuestionDialog.cpp" line="+40"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>Kelvora::Updater::UpdateManager</name>
    <message>
        <location filename="../UpdateManager.cpp" line="+91"/>
        <source>Check for update...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Select a folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Saving in progress...</source>
        <translation>Enregistrement en cours...</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>Downloading...</source>
        <translation>Téléchargement en cours...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>A new update of the software is available for download. Do you want to download it?</source>
        <translation>Une nouvelle mise à jour du logiciel est disponible. Voulez-vous la télécharger ?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A new version of the software is available for download. This version has new functions available with last version of firmware of devices installed in the systems.%1Do you want to download it?</source>
        <translation>Une nouvelle version du logiciel est disponible. Cette version apporte de nouvelles fonctions disponibles avec la dernière version du micrologiciel des appareils installés.%1Voulez-vous la télécharger ?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The download of the new update of the software has been completed.%1Your new installation kit is in:%1%2</source>
        <translation>Le téléchargement de la nouvelle mise à jour du logiciel est terminé.%1Votre nouveau kit d&apos;installation se trouve dans :%1%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The software %1 is up to date. No updates available.</source>
        <translation>Le logiciel %1 est à jour. Aucune mise à jour disponible.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There are no installation kits of the %1 software on the remote server for automatic update.</source>
        <translation>Le serveur de mise à jour automatique ne propose aucun kit d&apos;installation du logiciel %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The network is not available. Please check your internet connection</source>
        <translation>Le réseau n&apos;est pas disponible. Vérifiez votre connexion Internet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unable to contact the remote server for automatic update.</source>
        <translation>Impossible de contacter le serveur de mise à jour automatique.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error downloading file from the remote server for automatic update.</source>
        <translation>Erreur lors du téléchargement du fichier depuis le serveur de mise à jour automatique.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error saving update file.</source>
        <translation>Erreur lors de l&apos;enregistrement du fichier de mise à jour.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The identity of the installed software cannot be read, so its updates cannot be looked for. Please reinstall the software.</source>
        <translation>L&apos;identité du logiciel installé ne peut pas être lue ; ses mises à jour ne peuvent donc pas être recherchées. Réinstallez le logiciel.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The download has been cancelled. No file has been saved.</source>
        <translation>Le téléchargement a été annulé. Aucun fichier n&apos;a été enregistré.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Don&apos;t show this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
