/*
 * Holds the loaded project and the user's own configuration in static slots that are filled on
 * first use. devicesConfiguration() triggers initializeConfiguration(), which finds the project
 * path through the GUI properties, so the per-user file is read first, without a project id, and
 * its device settings are read again once the project's id is known. A load that fails leaves an
 * empty configuration in the slot, so callers still get an object. Message boxes run an event
 * loop, so code after one checks the shared state again. The reload and no-configuration flags
 * block saves meanwhile.
 */
#include "gadget/shell/Settings.h"

#include "devices/Configuration.h"
#include "devices/GuiProperties.h"
#include "devices/Serialization/UserConfigurationXmlSerializer.h"
#include "devices/Serialization/XmlSerializer.h"
#include "devices/UserConfigurationProperties.h"
#include "devices/UserDeviceSettings.h"
#include "devices/Validation/ConfigurationValidator.h"
#include "gadget/shell/MessageBoxes.h"
#include "gadget/shell/SceneSettings.h"
#include "log/Logger.h"
#include "utilities/Globals.h"
#include "utilities/InitSettings.h"
#include "utilities/Localization/TranslatorsManager.h"
#include "utilities/PathProvider.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace Kelvora {
namespace DeviceControl {

using Devices::Configuration;
using Devices::UserConfigurationProperties;
using Devices::Serialization::UserConfigurationXmlSerializer;
using Devices::Serialization::XmlSerializer;
using Devices::Validation::ConfigurationValidator;
using Utilities::PathProvider;

// The shared empty configuration is separate from the project slot: clearConfiguration() deletes
// what the slot holds, so this pointer is handed out but not stored there.
Devices::Configuration *Settings::s_emptyConfiguration = Configuration::empty();
Settings *Settings::s_instance = new Settings();
QUuid Settings::s_defaultConfigId = QUuid();
int Settings::s_defaultConfigVersion = -1;
Devices::Configuration *Settings::s_devicesConfiguration = nullptr;
bool Settings::s_noConfigurationMode = false;
Devices::UserConfigurationProperties *Settings::s_userProperties = nullptr;
bool Settings::s_defaultConfigInitialized = false;
bool Settings::s_reloadInProgress = false;
bool Settings::s_projectLoadFailed = false;

namespace {

// Function-local, so the listener is constructed on first use, whichever static initialiser runs
// first.
Settings::LoadListener &loadListener()
{
    static Settings::LoadListener listener;
    return listener;
}

} // namespace

Settings::Settings() : m_noServer(false), m_supportTransparency(false) { }

void Settings::setNoServer(bool noServer)
{
    m_noServer = noServer;
}

void Settings::setSupportTransparency(bool support)
{
    // Kept in two places: SceneSettings holds the copy that the scene windows read, so a change
    // must go through this setter to reach both.
    m_supportTransparency = support;
    SceneSettings::setSupportsTransparency(support);
}

bool Settings::isRunningDemoMode() const
{
    if (!m_noServer)
        return false;
    return guiProperties()->tempConfigFileName() == PathProvider::demoProjectFullName();
}

Devices::Configuration *Settings::devicesConfiguration()
{
    if (s_noConfigurationMode)
        return s_emptyConfiguration;
    if (!s_devicesConfiguration)
        initializeConfiguration();
    // A load that was refused (no-configuration mode switched on meanwhile) leaves
    // nothing: the shared empty configuration stands in.
    return s_devicesConfiguration ? s_devicesConfiguration : s_emptyConfiguration;
}

// Leaves the slot null, which makes the next devicesConfiguration() load again outside
// no-configuration mode. Pointers to the project that were handed out earlier dangle after this.
void Settings::clearConfiguration()
{
    delete s_devicesConfiguration;
    s_devicesConfiguration = nullptr;
}

void Settings::setNoConfigurationModeOn()
{
    // With the flag set, devicesConfiguration() gives the shared empty configuration instead of
    // refilling the slot that is cleared here.
    s_noConfigurationMode = true;
    clearConfiguration();
}

void Settings::setNoConfigurationModeOff()
{
    s_noConfigurationMode = false;
}

QUuid Settings::defaultConfigId()
{
    // The flag, not the id, tells whether the file was tried, so a missing default project is not
    // read again on each call.
    if (!s_defaultConfigInitialized)
        initializeDefaultConfig();
    return s_defaultConfigId;
}

int Settings::defaultConfigVersion()
{
    if (!s_defaultConfigInitialized)
        initializeDefaultConfig();
    return s_defaultConfigVersion;
}

Devices::GuiProperties *Settings::guiProperties()
{
    if (!s_userProperties)
        initializeUserProperties();
    return &s_userProperties->gui();
}

Devices::UserDeviceSettings *Settings::userSettings()
{
    if (!s_userProperties)
        initializeUserProperties();
    return &s_userProperties->userSettings();
}

void Settings::reloadTranslations(bool fromUserSettings, const QString &locale)
{
    Utilities::Localization::TranslatorsManager::instance()->updateTranslators(
            fromUserSettings ? guiProperties()->language() : locale);
}

QString Settings::currentProjectFilePath()
{
    const QString current = guiProperties()->currentFileName();
    return current.isEmpty() ? PathProvider::configPrjFullName() : current;
}

bool Settings::hasCurrentConfigurationChanged()
{
    // Nothing loaded (a reload is on its way): the reload reads the file anyway.
    if (!s_devicesConfiguration)
        return false;
    QUuid id;
    int version = 0;
    XmlSerializer::readIdVersion(currentProjectFilePath(), id, version);
    // The same id with another version counts as a change too: version 3 loaded and version 4 in
    // the file gives true.
    return s_devicesConfiguration->id() != id || s_devicesConfiguration->version() != version;
}

bool Settings::areSavesSuspended()
{
    return s_reloadInProgress || s_noConfigurationMode;
}

bool Settings::saveUserConfiguration()
{
    if (areSavesSuspended()) {
        Log::Logger(0) << "static bool Kelvora::DeviceControl::Settings::saveUserConfiguration()"
                       << ": not saved while the project is being reloaded";
        return false;
    }
    // Asking for the project loads it when the slot is empty, and that load also creates
    // s_userProperties, which is written below.
    const QString idText = devicesConfiguration()->id().toString();
    // The load above may have shown a message box, whose event loop may have started a
    // reload.
    if (areSavesSuspended())
        return false;
    const QString path = PathProvider::currentUserConfigFileName();
    QString error;
    if (!UserConfigurationXmlSerializer::write(path, idText, *s_userProperties, &error)) {
        Log::Logger(2) << "static bool Kelvora::DeviceControl::Settings::saveUserConfiguration()"
                       << ": cannot write " << path << ": " << error;
        return false;
    }
    return true;
}

void Settings::setReloadInProgress(bool inProgress)
{
    s_reloadInProgress = inProgress;
}

void Settings::setLoadListener(LoadListener listener)
{
    loadListener() = std::move(listener);
}

void Settings::tellLoad(const QString &path, bool shown, const QString &reason)
{
    // A copy: the listener may be replaced while it runs.
    const LoadListener listener = loadListener();
    if (listener)
        listener(path, shown, reason);
}

void Settings::initializeConfiguration()
{
    if (s_noConfigurationMode)
        return;
    const QString path = currentProjectFilePath();
    QString error;
    Configuration *loaded = XmlSerializer::read(path, &error);
    // A message box below runs an event loop: the configuration is in place first, so
    // that a nested devicesConfiguration() does not load a second time.
    delete s_devicesConfiguration;
    s_devicesConfiguration = loaded;
    s_projectLoadFailed = !loaded;
    if (loaded) {
        // A project that was read but has error issues is handled like an unreadable one. The slot
        // gets an empty configuration before the project is deleted, so it does not point to freed
        // memory while the box's event loop runs.
        if (ConfigurationValidator::issues(loaded) & ConfigurationValidator::IssueErrors) {
            s_devicesConfiguration = Configuration::empty();
            s_projectLoadFailed = true;
            delete loaded;
            // The translators are refreshed from the user's language first, so that the message
            // text fetched next comes in that language.
            reloadTranslations(true, QString());
            const QString message = ConfigurationValidator::configurationHasErrorsMessage();
            tellLoad(path, false, message);
            MessageBoxes::showOk(MessageBoxes::Critical, QApplication::activeWindow(),
                                 QCoreApplication::applicationName(), message);
        } else {
            tellLoad(path, true, QString());
        }
    } else {
        s_devicesConfiguration = Configuration::empty();
        // No project file at all is no read error: the user is told there is no active
        // configuration and how to make one.
        if (!QFileInfo::exists(path))
            error.clear();
        reloadTranslations(true, QString());
        tellLoad(path, false, error);
        if (!error.isEmpty()) {
            MessageBoxes::showOk(MessageBoxes::Critical, nullptr,
                                 QCoreApplication::applicationName(), error);
        } else {
            MessageBoxes::showOk(
                    MessageBoxes::Warning, nullptr, QCoreApplication::applicationName(),
                    QCoreApplication::translate(
                            "QObject",
                            "There is no active configuration! Please run %1 application and "
                            "create a configuration or open an existing project.")
                            .arg(Utilities::Globals::configuratorAppName()));
        }
    }
    // Runs on each load that gets here, even when the record exists, so the default project's id
    // and version are renewed together with the loaded project.
    initializeDefaultConfig();
    if (!s_userProperties)
        initializeUserProperties();
    // The box's event loop may have switched no-configuration mode on, which deleted
    // the project.
    if (s_devicesConfiguration)
        readUserFile(s_devicesConfiguration->id(), true);
}

void Settings::initializeDefaultConfig()
{
    // The whole project is read just for its id and version and then dropped. When it cannot be
    // read, the earlier values stay, which at start are a null id and -1.
    Configuration *defaultConfiguration = XmlSerializer::read(PathProvider::configPrjFullName());
    if (defaultConfiguration) {
        s_defaultConfigId = defaultConfiguration->id();
        s_defaultConfigVersion = defaultConfiguration->version();
        delete defaultConfiguration;
    }
    s_defaultConfigInitialized = true;
}

void Settings::initializeUserProperties()
{
    delete s_userProperties;
    s_userProperties = nullptr;
    // During the first project load no project is in the slot yet, so the id is null here;
    // initializeConfiguration() calls readUserFile() again with the real id.
    const QUuid id = s_devicesConfiguration ? s_devicesConfiguration->id() : QUuid();
    s_userProperties = new UserConfigurationProperties();
    // Handed over before the file is read, as the old GUI properties were deleted above and
    // SceneSettings would otherwise keep the stale pointer.
    SceneSettings::setGuiProperties(&s_userProperties->gui());
    readUserFile(id, false);
}

// Fills s_userProperties, which must exist. A failed full read also sets the language to the
// InitSettings locale, while a failed read of the device settings alone leaves the language that
// the earlier full read gave.
void Settings::readUserFile(const QUuid &projectId, bool deviceSettingsOnly)
{
    const QString path = PathProvider::currentUserConfigFileName();
    QString error;
    if (UserConfigurationXmlSerializer::read(path, projectId, *s_userProperties,
                                             deviceSettingsOnly, &error))
        return;
    if (!deviceSettingsOnly)
        s_userProperties->gui().setLanguage(Utilities::InitSettings::locale());
    if (!QFileInfo::exists(path))
        return;
    // The file is there but cannot be read: keep it aside, else the next save would
    // replace what it holds.
    const QString kept = path + QStringLiteral(".broken");
    // QFile::rename() does not overwrite an existing file, so an older .broken file has to go
    // first; only the latest unreadable file is kept.
    QFile::remove(kept);
    const bool moved = QFile::rename(path, kept);
    Log::Logger(2) << "static void Kelvora::DeviceControl::Settings::readUserFile(const QUuid&, bool)"
                   << ": cannot read " << path << ": " << error
                   << (moved ? QStringLiteral("; kept as ") + kept
                             : QStringLiteral("; could not keep it as ") + kept);
}

void Settings::resetForTests()
{
    clearConfiguration();
    s_projectLoadFailed = false;
    s_noConfigurationMode = false;
    s_reloadInProgress = false;
    delete s_userProperties;
    s_userProperties = nullptr;
    // Clears the borrowed pointer too, since the GUI properties it named were deleted with
    // s_userProperties.
    SceneSettings::setGuiProperties(nullptr);
    s_defaultConfigId = QUuid();
    s_defaultConfigVersion = -1;
    s_defaultConfigInitialized = false;
}

} // namespace DeviceControl
} // namespace Kelvora
