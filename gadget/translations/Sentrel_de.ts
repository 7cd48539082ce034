<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Kelvora::DeviceControl::Controllers::BaseController</name>
    <message>
        <location filename="../shell/BaseController.cpp" line="+156"/>
        <source>There is already a favorite item for this device</source>
        <translation>Für dieses Gerät gibt es bereits einen Favoriten</translation>
    </message>
    <message>
        <location line="+1068"/>
        <source>Always on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show main window</source>
        <translation>Hauptfenster anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove favorite</source>
        <translation>Favorit entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit application</source>
        <translation>Anwendung beenden</translation>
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
        <translation>Demo-Modus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Simulated gateways</source>
        <translation>Simulierte Gateways</translation>
    </message>
    <message>
        <source>Active configuration</source>
        <translation>Aktive Konfiguration</translation>
    </message>
    <message>
        <source>No configuration</source>
        <translation>Keine Konfiguration</translation>
    </message>
    <message>
        <location line="+400"/>
        <location line="+22"/>
        <source>Hide main window</source>
        <translation>Hauptfenster ausblenden</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Always on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh all items</source>
        <translation>Alle Elemente aktualisieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refresh current item</source>
        <translation>Aktuelles Element aktualisieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exit full screen mode</source>
        <translation>Vollbildmodus beenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Full screen mode</source>
        <translation>Vollbildmodus</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+65"/>
        <source>Quit application</source>
        <translation>Anwendung beenden</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Show/Hide main window</source>
        <translation>Hauptfenster ein-/ausblenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Launch at startup</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check for update...</source>
        <translation>Nach Updates suchen...</translation>
    </message>
</context>
<context>
    <name>Kelvora::DeviceControl::Controllers::SoundController</name>
    <message>
        <location filename="../controllers/SoundController.cpp" line="+482"/>
        <source> - track #</source>
        <translation> - Titel </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>FM</source>
        <translation>UKW</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LW</source>
        <translation>LW</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>MW</source>
        <translation>MW</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SW</source>
        <translation>KW</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+11"/>
        <source>Select sound source</source>
        <translation>Quelle wählen</translation>
    </message>
</context>
<context>
    <name>Kelvora::DeviceControl::Controllers::UserConfigurationController</name>
    <message>
        <location filename="../app/UserConfigurationController.cpp" line="+209"/>
        <source>Choose configuration file</source>
        <translation>Konfigurationsdatei auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SX Project (*%1)</source>
        <translation>SX-Projekt (*%1)</translation>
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
        <translation>Deutsch</translation>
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
        <translation>Die Projektdatei „%1“ wurde nicht geöffnet:

%2</translation>
    </message>
    <message>
        <location filename="../app/StartUp.cpp" line="+93"/>
        <source>The default configuration has been changed. Would you like to load it instead of the current configuration?</source>
        <translation>Die Standardkonfiguration wurde geändert. Möchten Sie sie anstelle der aktuellen Konfiguration laden?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../shell/MessageBoxes.cpp" line="+63"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../shell/Settings.cpp" line="+207"/>
        <source>There is no active configuration! Please run %1 application and create a configuration or open an existing project.</source>
        <translation>Es gibt keine aktive Konfiguration! Bitte starten Sie die Anwendung %1 und erstellen Sie eine Konfiguration oder öffnen Sie ein vorhandenes Projekt.</translation>
    </message>
</context>
</TS>
