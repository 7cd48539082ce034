<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Kelvora::Configurator::AdminConfigurator</name>
    <message>
        <location filename="../shell/AdminConfigurator.cpp" line="+146"/>
        <location line="+438"/>
        <source>Devices table</source>
        <translation>Tableau des appareils</translation>
    </message>
    <message>
        <location line="-437"/>
        <location line="+438"/>
        <source>Sound system</source>
        <translation>Diffusion sonore</translation>
    </message>
    <message>
        <location line="-437"/>
        <location line="+438"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="-437"/>
        <location line="+438"/>
        <source>Validation results</source>
        <translation>Résultats de la validation</translation>
    </message>
    <message>
        <location line="-437"/>
        <location line="+438"/>
        <source>Device commands</source>
        <translation>Commandes des appareils</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Maximum allowed devices per page is %1</source>
        <translation>Le nombre maximal d&apos;appareils par page est de %1</translation>
    </message>
    <message>
        <location line="+103"/>
        <source>Are you sure you want to delete selected devices?</source>
        <translation>Voulez-vous vraiment supprimer les appareils sélectionnés&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to delete &quot;%1&quot; device?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;appareil &quot;%1&quot;&#xa0;?</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Are you sure you want to delete all devices?</source>
        <translation>Voulez-vous vraiment supprimer tous les appareils&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::DevicesTree</name>
    <message>
        <location filename="../shell/DevicesTree.cpp" line="+14"/>
        <source>Devices tree</source>
        <translation>Arborescence des appareils</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::DevicesTreeModel</name>
    <message>
        <location filename="../shell/DevicesTreeModel.cpp" line="+131"/>
        <source>Add, remove and set loads</source>
        <translation>Ajouter, supprimer et configurer les charges</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Add, remove and set amplifiers</source>
        <translation>Ajouter, supprimer et configurer les amplificateurs</translation>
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
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <location line="-95"/>
        <location line="+97"/>
        <source>Plant list</source>
        <translation>Liste des installations</translation>
    </message>
    <message>
        <location line="-85"/>
        <location line="+87"/>
        <source>Lighting</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+87"/>
        <source>Sensors</source>
        <translation>Capteurs</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+87"/>
        <source>Automation</source>
        <translation>Automatismes</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+87"/>
        <source>Scenarios</source>
        <translation>Scénarios</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+88"/>
        <source>Thermoregulation</source>
        <translation>Thermorégulation</translation>
    </message>
    <message>
        <location line="-87"/>
        <location line="+90"/>
        <source>Sound system</source>
        <translation>Diffusion sonore</translation>
    </message>
    <message>
        <location line="-89"/>
        <location line="+87"/>
        <source>Energy data</source>
        <translation>Données énergétiques</translation>
    </message>
    <message>
        <location line="-86"/>
        <location line="+89"/>
        <source>Load management</source>
        <translation>Gestion des charges</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Set the language of the application and the temperature unit that will be displayed</source>
        <translation>Définir la langue de l&apos;application et l&apos;unité de température affichée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add plant</source>
        <translation>Ajouter une installation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plant</source>
        <translation>Installation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove plant</source>
        <translation>Supprimer l&apos;installation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add, remove and set actuators</source>
        <translation>Ajouter, supprimer et configurer les actionneurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add, remove and set sensors</source>
        <translation>Ajouter, supprimer et configurer les capteurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add, remove and set shutters</source>
        <translation>Ajouter, supprimer et configurer les volets roulants</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add, remove and set scenarios</source>
        <translation>Ajouter, supprimer et configurer les scénarios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add, remove and set temperature probes</source>
        <translation>Ajouter, supprimer et configurer les sondes de température</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add, remove and set energy devices</source>
        <translation>Ajouter, supprimer et configurer les appareils de mesure d&apos;énergie</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::BaseDeviceEditDelegate</name>
    <message>
        <location filename="../tables/BaseDeviceEditDelegate.cpp" line="+123"/>
        <source>Maximum allowed characters count for description is %1. The description you entered will be truncated! </source>
        <translation>La description ne peut pas dépasser %1 caractères. La description saisie sera tronquée&#xa0;! </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Chaque nombre d&apos;une adresse IP vaut au plus 255.</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::SoundSystemEditDelegate</name>
    <message>
        <location filename="../tables/SoundSystemEditDelegate.cpp" line="+49"/>
        <source>Sound system type</source>
        <translation>Type de diffusion sonore</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>A sound system of type &quot;%1&quot; takes at most %2 sound sources; this gateway has %3. Switching removes the last %4 of them from the project. Switch the sound system?</source>
        <translation>Une diffusion sonore de type &quot;%1&quot; accepte au maximum %2 sources sonores&#xa0;; cette passerelle en a %3. Le changement supprime les %4 dernières du projet. Changer de diffusion sonore&#xa0;?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Non</translation>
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
        <translation>Pas</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::EditDelegates::ThermoregulationOffCmdDelegate</name>
    <message>
        <location filename="../tables/ThermoregulationOffCmdDelegate.cpp" line="+47"/>
        <source>OFF command address</source>
        <translation>Adresse de commande OFF</translation>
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
        <translation>Champs de l&apos;adresse</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::BaseEditorDialog</name>
    <message>
        <location filename="../tables/BaseEditorDialog.cpp" line="+27"/>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+1"/>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::CurrencyEvalEditor</name>
    <message>
        <location filename="../tables/CurrencyEvalEditor.cpp" line="+16"/>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::DeviceTypeEditor</name>
    <message>
        <location filename="../tables/DeviceTypeEditor.cpp" line="+16"/>
        <source>Device type</source>
        <translation>Type d&apos;appareil</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::EconomicEvalEditor</name>
    <message>
        <location filename="../tables/EconomicEvalEditor.cpp" line="+21"/>
        <location line="+1"/>
        <source>Economic evaluation</source>
        <translation>Évaluation économique</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::GroupsEditor</name>
    <message>
        <location filename="../tables/GroupsEditor.cpp" line="+15"/>
        <location line="+1"/>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::ScheduledScenarioEditor</name>
    <message>
        <location filename="../tables/ScheduledScenarioEditor.cpp" line="+27"/>
        <location line="+1"/>
        <source>Scheduled scenario</source>
        <translation>Scénario programmé</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::SoundSystemEditor</name>
    <message>
        <location filename="../tables/SoundSystemEditor.cpp" line="+34"/>
        <location line="+1"/>
        <source>Sound sources</source>
        <translation>Sources sonores</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Sound system type</source>
        <translation>Type de diffusion sonore</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+73"/>
        <source>Sound source %1</source>
        <translation>Source sonore %1</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Maximum number of sound sources is %1</source>
        <translation>Le nombre maximal de sources sonores est de %1</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>There is more than one source with address &quot;%1&quot;</source>
        <translation>Plusieurs sources ont l&apos;adresse &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::ThermoregAdvancedEditor</name>
    <message>
        <location filename="../tables/ThermoregAdvancedEditor.cpp" line="+27"/>
        <location line="+1"/>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fan speed</source>
        <translation>Vitesse de ventilation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Swing</source>
        <translation>Oscillation</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::ThermoregCommandsEditor</name>
    <message>
        <location filename="../tables/ThermoregCommandsEditor.cpp" line="+31"/>
        <location line="+1"/>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>OFF command</source>
        <translation>Commande OFF</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+43"/>
        <source>Favorite command %1</source>
        <translation>Commande favorite %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Maximum number of commands is %1</source>
        <translation>Le nombre maximal de commandes est de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Editors::YesNoEditor</name>
    <message>
        <location filename="../tables/YesNoEditor.cpp" line="+12"/>
        <source>Yes or no</source>
        <translation>Oui ou non</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::MainWindow</name>
    <message>
        <location filename="../shell/MainWindow.cpp" line="+270"/>
        <source>Activate: make this project the active configuration, which Sentrel loads at its start (%1)</source>
        <translation>Activer&#xa0;: faire de ce projet la configuration active, que Sentrel charge à son démarrage (%1)</translation>
    </message>
    <message>
        <location line="+547"/>
        <source>The project is activated as shown, with its unsaved changes; activation does not save the project file.</source>
        <translation>Le projet est activé tel qu&apos;il est affiché, avec ses modifications non enregistrées&#xa0;; l&apos;activation n&apos;enregistre pas le fichier du projet.</translation>
    </message>
    <message>
        <location line="-754"/>
        <source>LanguageName</source>
        <translation>Français</translation>
    </message>
    <message>
        <location line="+169"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Info</source>
        <translation>&amp;Infos</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+24"/>
        <location line="+1"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a new file</source>
        <translation>Créer un nouveau fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open an existing file</source>
        <translation>Ouvrir un fichier existant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the document to disk</source>
        <translation>Enregistrer le document sur le disque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the document with a new name</source>
        <translation>Enregistrer le document sous un nouveau nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import data...</source>
        <translation>&amp;Importer des données...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import from .kxz file</source>
        <translation>Importer depuis un fichier .kxz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exit the application</source>
        <translation>Quitter l&apos;application</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load configuration</source>
        <translation>Charger la configuration</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Load existing configuration</source>
        <translation>Charger une configuration existante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Activate current configuration</source>
        <translation>Activer la configuration actuelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brand site</source>
        <translation>Site de la marque</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open brand site</source>
        <translation>Ouvrir le site de la marque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for update...</source>
        <translation>Rechercher des mises à jour...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check for update</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Main tool bar</source>
        <translation>Barre d&apos;outils principale</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+18"/>
        <source>New project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+14"/>
        <source>Default project</source>
        <translation>Projet par défaut</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Project: %1</source>
        <translation>Projet&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Current configuration has been changed. Do you want to save it?</source>
        <translation>La configuration actuelle a été modifiée. Voulez-vous l&apos;enregistrer&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Don&apos;t save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+142"/>
        <location line="+54"/>
        <location line="+237"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="-290"/>
        <source>Could not open the specified file!</source>
        <translation>Impossible d&apos;ouvrir le fichier indiqué&#xa0;!</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Open configuration</source>
        <translation>Ouvrir une configuration</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Save Configuration</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Could not find active configuration!</source>
        <translation>Configuration active introuvable&#xa0;!</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Could not replace current temporary configuration! Running application with administrator privileges might solve the problem.</source>
        <translation>Impossible de remplacer la configuration temporaire actuelle&#xa0;! Exécuter l&apos;application avec les droits d&apos;administrateur pourrait résoudre le problème.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The active configuration can be read by every user of this computer, the gateways&apos; passwords included.</source>
        <translation>La configuration active peut être lue par tous les utilisateurs de cet ordinateur, y compris les mots de passe des passerelles.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No configuration to activate!</source>
        <translation>Aucune configuration à activer&#xa0;!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Activation operation is not allowed when there are errors</source>
        <translation>L&apos;activation n&apos;est pas autorisée tant qu&apos;il reste des erreurs</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You are going to overwrite the current active configuration. Do you want to continue?</source>
        <translation>Vous allez écraser la configuration active actuelle. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Configuration activated successfully!</source>
        <translation>Configuration activée avec succès&#xa0;!</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Could not overwrite previous configuration! Running application with administrator privileges might solve the problem.</source>
        <translation>Impossible d&apos;écraser la configuration précédente&#xa0;! Exécuter l&apos;application avec les droits d&apos;administrateur pourrait résoudre le problème.</translation>
    </message>
    <message>
        <location line="-237"/>
        <source>Could not write in the specified file! Running application with administrator privileges might solve the problem.</source>
        <translation>Impossible d&apos;écrire dans le fichier indiqué&#xa0;! Exécuter l&apos;application avec les droits d&apos;administrateur pourrait résoudre le problème.</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::ProjectActivator</name>
    <message>
        <location filename="../shell/ProjectActivator.cpp" line="+60"/>
        <source>Authenticate as superuser/root/administrator user</source>
        <translation>S&apos;authentifier en tant que superutilisateur/root/administrateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Creating path for the default configuration ...</source>
        <translation>Création du chemin de la configuration par défaut ...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Copying the default configuration ...</source>
        <translation>Copie de la configuration par défaut ...</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::Prompter</name>
    <message>
        <location filename="../common/Prompter.cpp" line="+97"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13"/>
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
    <name>Kelvora::Configurator::TableModels::AddressTreeModel</name>
    <message>
        <location filename="../tables/AddressTreeModel.cpp" line="+50"/>
        <source>NBS Address</source>
        <translation>Adresse NBS</translation>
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
        <translation>Niveau</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interface address</source>
        <translation>Adresse de l&apos;interface</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::AmplifierAddressModel</name>
    <message>
        <location filename="../tables/AmplifierAddressModel.cpp" line="+30"/>
        <location line="+59"/>
        <source>Multimedia Address</source>
        <translation>Adresse multimédia</translation>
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
        <translation>Saisir l&apos;adresse multimédia (A, PF)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter value of A configurator</source>
        <translation>Saisir la valeur du configurateur A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter value of PF configurator</source>
        <translation>Saisir la valeur du configurateur PF</translation>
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
        <translation>Saisir la valeur du configurateur A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PL</source>
        <translation>PL</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter value of PL configurator</source>
        <translation>Saisir la valeur du configurateur PL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter value of Level configurator</source>
        <translation>Saisir la valeur du configurateur de niveau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Interface address</source>
        <translation>Adresse de l&apos;interface</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter value of Interface address configurator</source>
        <translation>Saisir la valeur du configurateur d&apos;adresse de l&apos;interface</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scenario level</source>
        <translation>Niveau du scénario</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set scenario level</source>
        <translation>Définir le niveau du scénario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scenario number</source>
        <translation>Numéro du scénario</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set scenario number</source>
        <translation>Définir le numéro du scénario</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::BaseTableModel</name>
    <message>
        <location filename="../tables/BaseTableModel.cpp" line="+79"/>
        <location line="+136"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="-135"/>
        <location line="+7"/>
        <location line="+127"/>
        <source>Type</source>
        <translation>Type</translation>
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
        <translation>Groupes</translation>
    </message>
    <message>
        <location line="-134"/>
        <source>Fancoil</source>
        <translation>Ventilo-convecteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Commands/Parameters</source>
        <translation>Commandes/Paramètres</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Economic evaluation</source>
        <translation>Évaluation économique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Central unit presence</source>
        <translation>Présence d&apos;une centrale</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>NBS Address</source>
        <translation>Adresse NBS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set device address</source>
        <translation>Définir l&apos;adresse de l&apos;appareil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select device type</source>
        <translation>Sélectionner le type d&apos;appareil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set device description</source>
        <translation>Définir la description de l&apos;appareil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set PUL configurator value</source>
        <translation>Définir la valeur du configurateur PUL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set groups that this device belongs to</source>
        <translation>Définir les groupes auxquels appartient cet appareil</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::EconomicEvalTableModel</name>
    <message>
        <location filename="../tables/EconomicEvalTableModel.cpp" line="+136"/>
        <source>Presence</source>
        <translation>Présence</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set whether economic evaluation will be shown</source>
        <translation>Définir si l&apos;évaluation économique est affichée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the currency</source>
        <translation>Définir la devise</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tariff</source>
        <translation>Tarif</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the tariff</source>
        <translation>Définir le tarif</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::EnergyTableModel</name>
    <message>
        <location filename="../tables/EnergyTableModel.cpp" line="+54"/>
        <source>Family</source>
        <translation>Famille</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::GatewayTreeModel</name>
    <message>
        <location filename="../tables/GatewayTreeModel.cpp" line="+78"/>
        <location line="+134"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="-133"/>
        <location line="+135"/>
        <source>Address type</source>
        <translation>Type d&apos;adresse</translation>
    </message>
    <message>
        <location line="-134"/>
        <location line="+137"/>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <location line="-136"/>
        <location line="+138"/>
        <source>Univocal Code</source>
        <translation>Code unique</translation>
    </message>
    <message>
        <location line="-137"/>
        <location line="+139"/>
        <source>QUORIN Password</source>
        <translation>Mot de passe QUORIN</translation>
    </message>
    <message>
        <location line="-138"/>
        <location line="+142"/>
        <source>Viewer</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Set the name of the plant</source>
        <translation>Définir le nom de l&apos;installation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose between static and dynamic (UPnP) IP address </source>
        <translation>Choisir entre une adresse IP statique et dynamique (UPnP) </translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Set IP address of WebServer</source>
        <translation> Définir l&apos;adresse IP du WebServer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set Univocal Code of WebServer</source>
        <translation>Définir le code unique du WebServer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set Quorinet password. It must be 5 to 9 characters long. Only digits are allowed.</source>
        <translation>Définir le mot de passe Quorinet. Il doit comporter de 5 à 9 caractères. Seuls les chiffres sont autorisés.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set whether WebServer will be visible in the application</source>
        <translation>Définir si le WebServer est visible dans l&apos;application</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::GenParametersModel</name>
    <message>
        <location filename="../tables/GenParametersModel.cpp" line="+29"/>
        <location line="+93"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="-91"/>
        <location line="+93"/>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Set the language of the application</source>
        <translation>Définir la langue de l&apos;application</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set the temperature unit that will be displayed</source>
        <translation>Définir l&apos;unité de température affichée</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ScenarioAddressTableModel</name>
    <message>
        <location filename="../tables/ScenarioAddressTableModel.cpp" line="+41"/>
        <source>Scenario command</source>
        <translation>Commande de scénario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scenario number</source>
        <translation>Numéro du scénario</translation>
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
        <translation>Niveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface address</source>
        <translation>Adresse de l&apos;interface</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ScenarioItemModel</name>
    <message>
        <location filename="../tables/ScenarioItemModel.cpp" line="+178"/>
        <source>Presence</source>
        <translation>Présence</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set whether scenario is available</source>
        <translation>Définir si le scénario est disponible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Command type</source>
        <translation>Type de commande</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the command type</source>
        <translation>Définir le type de commande</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the NBS Address</source>
        <translation>Définir l&apos;adresse NBS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button number</source>
        <translation>Numéro du bouton</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ScenarioPlusAddressModel</name>
    <message>
        <location filename="../tables/ScenarioPlusAddressModel.cpp" line="+38"/>
        <source>Scenario PLUS command</source>
        <translation>Commande Scénario PLUS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level</source>
        <translation>Niveau</translation>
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
        <translation>Définir l&apos;adresse du Scénario PLUS</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ScenariosTableModel</name>
    <message>
        <location filename="../tables/ScenariosTableModel.cpp" line="+42"/>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ScheduledCENAddressModel</name>
    <message>
        <location filename="../tables/ScheduledCENAddressModel.cpp" line="+40"/>
        <source>CEN command address</source>
        <translation>Adresse de commande CEN</translation>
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
        <translation>Niveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interface address</source>
        <translation>Adresse de l&apos;interface</translation>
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
        <translation>Attribuer une adresse à la source sonore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Set the description of the sound source</source>
        <translation>Définir la description de la source sonore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Choose the proper source type</source>
        <translation>Choisir le type de source approprié</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::SoundSystemModel</name>
    <message>
        <location filename="../tables/SoundSystemModel.cpp" line="+38"/>
        <location line="+18"/>
        <location line="+139"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="-155"/>
        <location line="+17"/>
        <location line="+139"/>
        <source>Sources</source>
        <translation>Sources</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>No source configured</source>
        <translation>Aucune source configurée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 source(s) configured</source>
        <translation>Sources configurées&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Set the type of the sound system</source>
        <translation>Définir le type de diffusion sonore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the sources of the sound system</source>
        <translation>Définir les sources de la diffusion sonore</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::TempSensorExtAddressModel</name>
    <message>
        <location filename="../tables/TempSensorExtAddressModel.cpp" line="+31"/>
        <source>NBS Address</source>
        <translation>Adresse NBS</translation>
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
        <translation>Saisir la valeur du configurateur N</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::TempSensorNAddressModel</name>
    <message>
        <location filename="../tables/TempSensorNAddressModel.cpp" line="+27"/>
        <source>NBS Address</source>
        <translation>Adresse NBS</translation>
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
        <translation>Saisir la valeur du configurateur ZA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter value of ZB configurator</source>
        <translation>Saisir la valeur du configurateur ZB</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregFanModel</name>
    <message>
        <location filename="../tables/ThermoregFanModel.cpp" line="+34"/>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silent</source>
        <translation>Silencieuse</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregModeModel</name>
    <message>
        <location filename="../tables/ThermoregModeModel.cpp" line="+35"/>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling</source>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating</source>
        <translation>Chauffage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dry</source>
        <translation>Déshumidification</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan</source>
        <translation>Ventilation</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregNotControlledAddrModel</name>
    <message>
        <location filename="../tables/ThermoregNotControlledAddrModel.cpp" line="+17"/>
        <source>Slave</source>
        <translation>Esclave</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>NBS Address</source>
        <translation>Adresse NBS</translation>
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
        <translation>Saisir la valeur du configurateur ZA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter value of ZB configurator</source>
        <translation>Saisir la valeur du configurateur ZB</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter value of %1 configurator</source>
        <translation>Saisir la valeur du configurateur %1</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregSwingModel</name>
    <message>
        <location filename="../tables/ThermoregSwingModel.cpp" line="+24"/>
        <source>Presence</source>
        <translation>Présence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Off</source>
        <translation>Arrêt</translation>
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
        <translation>Pas</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Set the mininum allowed temperature</source>
        <translation>Définir la température minimale autorisée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set the maximum allowed temperature</source>
        <translation>Définir la température maximale autorisée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set temperature change step</source>
        <translation>Définir le pas de variation de la température</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregulationCommandModel</name>
    <message>
        <location filename="../tables/ThermoregulationCommandModel.cpp" line="+62"/>
        <location line="+54"/>
        <source>Description</source>
        <translation>Description</translation>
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
        <translation>Définir la description de la commande</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Assign an address to the command</source>
        <translation>Attribuer une adresse à la commande</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregulationOffCmdModel</name>
    <message>
        <location filename="../tables/ThermoregulationOffCmdModel.cpp" line="+55"/>
        <location line="+73"/>
        <source>Show OFF command</source>
        <translation>Afficher la commande OFF</translation>
    </message>
    <message>
        <location line="-71"/>
        <location line="+73"/>
        <source>OFF command address</source>
        <translation>Adresse de commande OFF</translation>
    </message>
</context>
<context>
    <name>Kelvora::Configurator::TableModels::ThermoregulationTableModel</name>
    <message>
        <location filename="../tables/ThermoregulationTableModel.cpp" line="+75"/>
        <source>%1 command(s) configured</source>
        <translation>Commandes configurées&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Min - %1, Max - %2, Step - %3</source>
        <translation>Min - %1, Max - %2, Pas - %3</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../shell/AdminConfigurator.cpp" line="-182"/>
        <source>Actuator</source>
        <translation>Actionneur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sensor</source>
        <translation>Capteur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Shutter</source>
        <translation>Volet roulant</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scenario</source>
        <translation>Scénario</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Probe</source>
        <translation>Sonde</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Amplifier</source>
        <translation>Amplificateur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load</source>
        <translation>Charge</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>WebServer</source>
        <translation>WebServer</translation>
    </message>
    <message>
        <location filename="../tables/GroupsEditor.cpp" line="+6"/>
        <source>Group </source>
        <translation>Groupe </translation>
    </message>
    <message>
        <location filename="../tables/EconomicEvalTableModel.cpp" line="-72"/>
        <location filename="../tables/ScenarioItemModel.cpp" line="-120"/>
        <source>Presence</source>
        <translation>Présence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Currency</source>
        <translation>Devise</translation>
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
        <translation>Non</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tables/ScenarioItemModel.cpp" line="+0"/>
        <source>Yes</source>
        <translation>Oui</translation>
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
        <translation>Type de commande</translation>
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
        <translation>Numéro du bouton</translation>
    </message>
    <message>
        <location filename="../tables/ScheduledScenarioEditor.cpp" line="+2"/>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location filename="../tables/SoundSourceDeviceModel.cpp" line="+1"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../tables/SoundSourceEditDelegate.cpp" line="+73"/>
        <location filename="../tables/SoundSystemEditor.cpp" line="-72"/>
        <source>Sound source</source>
        <translation>Source sonore</translation>
    </message>
</context>
</TS>
