#pragma once

#include <QString>
#include <QUuid>

#include <functional>

namespace Kelvora {
namespace Devices {
class Configuration;
class GuiProperties;
class UserConfigurationProperties;
class UserDeviceSettings;
} // namespace Devices

namespace DeviceControl {

/*
 * The gadget's process-wide settings: the loaded project, the user's per-user
 * configuration (GUI properties and per-device settings), the id and version of the
 * default project (the active configuration), the no-server flag and the transparency
 * flag. One instance exists (instance()), made at start and never deleted; everything
 * else is static and loaded on first use.
 *
 * The project slot has three states: not loaded (the next devicesConfiguration()
 * loads), loaded (a project, or an empty one after a failed load) and no-configuration
 * mode (the shared empty configuration is given and nothing is loaded). A failed load
 * is reported with a message box (through MessageBoxes) and leaves an empty project.
 *
 * The per-user file is written atomically. A per-user file that exists but cannot be
 * read is reported in the log with its path and moved aside as "<name>.broken", so
 * that the next save does not overwrite what it held.
 *
 * Saves are refused while a project reload runs (setReloadInProgress()) and in
 * no-configuration mode: the pages have then dropped their devices, and what they
 * would save belongs to no project.
 *
 * GUI thread only.
 */
class Settings
{
public:
    Settings();

    static Settings *instance() { return s_instance; }

    void setNoServer(bool noServer);
    bool noServer() const { return m_noServer; }
    void setSupportTransparency(bool support);
    bool supportTransparency() const { return m_supportTransparency; }
    // "/noserver" and the temporary project is the demo project.
    bool isRunningDemoMode() const;

    // Never null; the caller does not own it.
    static Devices::Configuration *devicesConfiguration();
    static void clearConfiguration();
    static void setNoConfigurationModeOn();
    static void setNoConfigurationModeOff();
    static bool isNoConfigurationMode() { return s_noConfigurationMode; }
    // A project (or the empty one of a failed load) is held; nothing is loaded for this.
    static bool isConfigurationLoaded() { return s_devicesConfiguration != nullptr; }
    // True when the latest project load found no project to show (missing, unreadable or
    // with errors): the gadget goes on with an empty configuration.
    static bool hasProjectLoadFailed() { return s_projectLoadFailed; }

    static QUuid defaultConfigId();
    static int defaultConfigVersion();

    // Never null.
    static Devices::GuiProperties *guiProperties();
    static Devices::UserDeviceSettings *userSettings();

    static void reloadTranslations(bool fromUserSettings, const QString &locale);
    static QString currentProjectFilePath();
    // The file at currentProjectFilePath() carries another id or version than the loaded
    // project; false when no project is loaded.
    static bool hasCurrentConfigurationChanged();
    // Writes the per-user file; false when it was not written (refused during a reload
    // or in no-configuration mode, or the write failed, which is logged).
    static bool saveUserConfiguration();

    // A project reload runs from the first to the last call: no save happens meanwhile.
    static void setReloadInProgress(bool inProgress);
    static bool isReloadInProgress() { return s_reloadInProgress; }
    // Saves are refused now (reload or no-configuration mode).
    static bool areSavesSuspended();

    // Told what each project load gave, before any message box about it shows: the file
    // read, whether its project is shown, and why not (the text the box shows; empty where
    // there is no file). Null: nobody is told.
    using LoadListener = std::function<void(const QString &path, bool shown, const QString &reason)>;
    static void setLoadListener(LoadListener listener);

    static void initializeConfiguration();
    static void initializeDefaultConfig();
    static void initializeUserProperties();

    // Forgets the loaded project, the per-user configuration and the default project's
    // record, as at program start (tests).
    static void resetForTests();

private:
    static void readUserFile(const QUuid &projectId, bool deviceSettingsOnly);
    static void tellLoad(const QString &path, bool shown, const QString &reason);

    bool m_noServer;
    bool m_supportTransparency;

    static Settings *s_instance;
    static Devices::Configuration *s_devicesConfiguration;
    static Devices::Configuration *s_emptyConfiguration;
    static bool s_noConfigurationMode;
    static Devices::UserConfigurationProperties *s_userProperties;
    static QUuid s_defaultConfigId;
    static int s_defaultConfigVersion;
    static bool s_defaultConfigInitialized;
    static bool s_reloadInProgress;
    static bool s_projectLoadFailed;
};

} // namespace DeviceControl
} // namespace Kelvora
