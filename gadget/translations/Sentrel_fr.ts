<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Kelvora::DeviceControl::Controllers::BaseController</name>
    <message>
        <location filename="../shell/BaseController.cpp" line="+156"/>
        <source>There is already a favorite item for this device</source>
        <translation>Un favori existe déjà pour cet appareil</translation>
    </message>
    <message>
        <location line="+1068"/>
        <source>Always on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show main window</source>
        <translation>Afficher la fenêtre principale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove favorite</source>
        <translation>Supprimer le favori</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit application</source>
        <translation>Quitter l&apos;application</translation>
    </message>
</context>
<context>
    <name>Kelvora::DeviceControl::Controllers::LoadManagementController</name>
    <message>
        <location filename="../controllers/LoadManagementController.cpp" line="+504"/>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kWh</source>
        <translation>kWh</translation>
    </message>
</context>
<context>
    <name>Kelvora::DeviceControl::Controllers::NavigationController</name>
    <message>
        <location filename="../app/NavigationController.cpp" line="+751"/>
        <source>Demo mode</source>
        <translation>Mode démo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Simulated gateways</source>
        <translation>Passerelles simulées</translation>
    </message>
    <message>
        <source>Active configuration</source>
        <translation>Configuration active</translation>
    </message>
    <message>
        <source>No configuration</source>
        <translation>Aucune configuration</translation>
    </message>
    <message>
        <location line="+400"/>
        <location line="+22"/>
        <source>Hide main window</source>
        <translation>Masquer la fenêtre principale</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Always on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh all items</source>
        <translation>Actualiser tous les éléments</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh current item</source>
        <translation>Actualiser l&apos;élément actuel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exit full screen mode</source>
        <translation>Quitter le mode plein écran</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Full screen mode</source>
        <translation>Mode plein écran</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+65"/>
        <source>Quit application</source>
        <translation>Quitter l&apos;application</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Show/Hide main window</source>
        <translation>Afficher/masquer la fenêtre principale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Launch at startup</source>
        <translation>Lancer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check for update...</source>
        <translation>Rechercher des mises à jour...</translation>
    </message>
</context>
<context>
    <name>Kelvora::DeviceControl::Controllers::SoundController</name>
    <message>
        <location filename="../controllers/SoundController.cpp" line="+482"/>
        <source> - track #</source>
        <translation> - piste </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>FM</source>
        <translation>FM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LW</source>
        <translation>GO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MW</source>
        <translation>PO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SW</source>
        <translation>OC</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+11"/>
        <source>Select sound source</source>
        <translation>Choisir la source</translation>
    </message>
</context>
<context>
    <name>Kelvora::DeviceControl::Controllers::UserConfigurationController</name>
    <message>
        <location filename="../app/UserConfigurationController.cpp" line="+209"/>
        <source>Choose configuration file</source>
        <translation>Choisir le fichier de configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SX Project (*%1)</source>
        <translation>Projet SX (*%1)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Kelvora::DeviceControl::NavigationWindow</name>
    <message>
        <location filename="../shell/NavigationWindow.cpp" line="+99"/>
        <source>LanguageName</source>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <location line="+518"/>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/StartUp.cpp" line="+0"/>
        <source>The project file &quot;%1&quot; was not opened:

%2</source>
        <translation>Le fichier de projet « %1 » n’a pas été ouvert :

%2</translation>
    </message>
    <message>
        <location filename="../app/StartUp.cpp" line="+93"/>
        <source>The default configuration has been changed. Would you like to load it instead of the current configuration?</source>
        <translation>La configuration par défaut a été modifiée. Voulez-vous la charger à la place de la configuration actuelle&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../shell/MessageBoxes.cpp" line="+63"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../shell/Settings.cpp" line="+207"/>
        <source>There is no active configuration! Please run %1 application and create a configuration or open an existing project.</source>
        <translation>Aucune configuration active&#xa0;! Veuillez lancer l&apos;application %1 et créer une configuration ou ouvrir un projet existant.</translation>
    </message>
</context>
</TS>
