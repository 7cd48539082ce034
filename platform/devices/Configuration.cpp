/*
 * Keeps the record list of a project together with two id lookups, one to the record and one to
 * its gateway, and updates all three in step. New records pass through adopt(), whether their id
 * comes from allocateId() or from a project file, and forgetIds() undoes the lookups on removal.
 * Edits made here or reported by an observed object end in changed(), which raises the flag before
 * it notifies. Used ids are remembered apart from the records, so deleting a record does not free
 * its number. The error registry is static and takes no part in this flow.
 */
#include "devices/Configuration.h"

#include "devices/AddressVerification/AddressVerifier.h"
#include "devices/Serialization/XmlSerializer.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "devices/Utilities.h"
#include "log/Logger.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace Kelvora {
namespace Devices {

// Keyed by record id alone, with no project in the key. Each list holds its codes once, in the
// order they were added.
QHash<int, QList<int>> Configuration::s_deviceErrors;

namespace {

// The texts of this file, translated in one context (lupdate reads it from the macro).
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Kelvora::Devices::Configuration)
};

} // namespace

// Reserved ids go straight into the used set, which is all allocateId() looks at: with 1 and 2
// reserved, the first id handed out is 3.
Configuration::Configuration(bool generateId, const QSet<int> &reservedIds)
    : m_id(generateId ? QUuid::createUuid() : QUuid())
    , m_version(DEFAULT_VERSION)
    , m_hasChanges(false)
    , m_isDestroying(false)
    , m_pages(ConfigPage::defaultPages())
    , m_usedIds(reservedIds)
    , m_nextId(1)
{
    m_guiProperties.setObserver(this);
}

Configuration::~Configuration()
{
    // Nothing is reported while the project goes away.
    m_isDestroying = true;
    setObserver(nullptr);
    m_guiProperties.setObserver(nullptr);
    // Records are detached before they are deleted, so that none of them can call back into a
    // project that is half torn down.
    for (BaseDeviceProperties *record : qAsConst(m_records))
        record->setObserver(nullptr);
    qDeleteAll(m_records);
}

Configuration *Configuration::empty()
{
    return new Configuration(false);
}

// Validity is tested by a full read whose result is thrown away, so the cost is that of opening
// the project. The caller's path is made absolute even when the read then fails. An empty path
// gives false with the error text left empty.
bool Configuration::isFileValid(QString &path, QString *error)
{
    if (error)
        error->clear();
    if (path.isEmpty())
        return false;
    path = QFileInfo(path).absoluteFilePath();
    QString readError;
    // The reader hands over a new project, which has to be deleted here. The local error string
    // lets callers pass a null error pointer.
    Configuration *configuration = Serialization::XmlSerializer::read(path, &readError);
    if (!configuration) {
        if (error)
            *error = readError;
        return false;
    }
    delete configuration;
    return true;
}

// Setting the id it already has is no change: the flag stays as it is and the observer hears
// nothing. setVersion() and setPages() keep the same rule.
void Configuration::setId(const QUuid &id)
{
    if (m_id == id)
        return;
    m_id = id;
    changed(ChangeArgs(ChangeArgs::ChangeProjectIdentity));
}

void Configuration::generateNewId()
{
    setId(QUuid::createUuid());
}

void Configuration::setVersion(int version)
{
    if (m_version == version)
        return;
    m_version = version;
    changed(ChangeArgs(ChangeArgs::ChangeProjectIdentity));
}

// The limit is tested before the addition: 1999999999 becomes 2000000000, and the next call gives
// 1. A negative version also restarts at 1.
void Configuration::incrementVersion()
{
    // Readers only compare versions for a difference, so starting again keeps working.
    setVersion(m_version >= MAX_VERSION || m_version < 0 ? DEFAULT_VERSION : m_version + 1);
}

void Configuration::resetVersion()
{
    setVersion(DEFAULT_VERSION);
}

// Descriptions and groups are written straight into the records, and anyChange gathers what
// happened, so a project that was already tidy keeps its changed flag as it was. The command step
// relies on m_usedIds being up to date, since it draws new ids from allocateId().
void Configuration::sanitize()
{
    bool anyChange = false;
    for (BaseDeviceProperties *record : qAsConst(m_records)) {
        const QString trimmed = record->m_description.trimmed();
        if (trimmed != record->m_description) {
            record->m_description = trimmed;
            anyChange = true;
        }
        // The list is rebuilt and then compared, so wrong order alone also counts as a change: 7,
        // 3, 7, 300 becomes 3, 7, because 300 lies above MAX_GROUP and the second 7 is a repeat.
        QList<int> groups;
        for (int group : qAsConst(record->m_address.m_groups)) {
            if (group >= DeviceAddress::MIN_GROUP && group <= DeviceAddress::MAX_GROUP &&
                !groups.contains(group))
                groups.append(group);
        }
        std::sort(groups.begin(), groups.end());
        if (groups != record->m_address.m_groups) {
            record->m_address.m_groups = groups;
            anyChange = true;
        }
    }

    // Command ids repeated inside the project get fresh ones.
    QSet<int> seen;
    // All record ids are collected before any command is looked at; otherwise a command could keep
    // an id that belongs to a record further down the list.
    for (BaseDeviceProperties *record : qAsConst(m_records))
        seen.insert(record->m_id);
    for (BaseDeviceProperties *record : qAsConst(m_records)) {
        if (record->deviceFamily() != DeviceFamilyThermoregulation)
            continue;
        auto *thermo = static_cast<ThermoregulationDeviceProperties *>(record);
        // The first command with an id keeps it and later ones are renumbered. With a record 5 and
        // commands 8, 8 and 5, the first 8 stays, while the second 8 and the 5 get new ids.
        // Commands holding EMPTY_ID are left alone and may repeat.
        auto fix = [&](ThermoregulationCommandProperties &command) {
            if (command.id() == ThermoregulationCommandProperties::EMPTY_ID)
                return;
            if (command.id() <= 0 || seen.contains(command.id())) {
                command.setId(allocateId());
                anyChange = true;
            }
            seen.insert(command.id());
        };
        // Checked before the other commands of the record, so the off command is the one that
        // keeps an id they share.
        fix(thermo->m_offCommand);
        const QList<ThermoregulationCommandProperties *> commands = thermo->commands();
        for (ThermoregulationCommandProperties *command : commands)
            fix(*command);
    }

    // erase() already returns the following entry, so the iterator is advanced only when the entry
    // stays.
    for (auto it = m_soundSystemTypes.begin(); it != m_soundSystemTypes.end();) {
        const BaseDeviceProperties *record = m_recordsById.value(it.key());
        if (!record || record->deviceFamily() != DeviceFamilyWebServers) {
            it = m_soundSystemTypes.erase(it);
            anyChange = true;
        } else {
            ++it;
        }
    }

    // A restored page takes its usual id unless another page holds it already.
    for (ConfigPage::PageType type : ConfigPage::pageTypes()) {
        if (pageByType(type))
            continue;
        auto isPageIdUsed = [this](int id) {
            return std::any_of(m_pages.cbegin(), m_pages.cend(),
                               [id](const ConfigPage &page) { return page.id() == id; });
        };
        int id = ConfigPage::defaultIdForType(type);
        if (isPageIdUsed(id)) {
            // The search starts at 1 and takes the lowest gap: if the usual id is taken and pages
            // hold 1, 2 and 4, the restored page gets 3. Pages added earlier in this loop count as
            // well.
            id = 1;
            while (isPageIdUsed(id))
                ++id;
        }
        m_pages.append(ConfigPage(id, type, ConfigPage::defaultDescription(type)));
        anyChange = true;
    }
    if (anyChange)
        changed(ChangeArgs(ChangeArgs::ChangeGeneral));
}

void Configuration::setPages(const QList<ConfigPage> &pages)
{
    if (m_pages == pages)
        return;
    m_pages = pages;
    changed(ChangeArgs(ChangeArgs::ChangeGeneral));
}

// The pointer leads into m_pages, so it must not be kept across setPages() or sanitize(). If two
// pages share a type, the first one is returned.
const ConfigPage *Configuration::pageByType(ConfigPage::PageType type) const
{
    for (const ConfigPage &page : m_pages) {
        if (page.pageType() == type)
            return &page;
    }
    return nullptr;
}

QList<WebServerDeviceProperties> Configuration::webServers() const
{
    QList<WebServerDeviceProperties> result;
    for (const BaseDeviceProperties *record : m_records) {
        if (record->deviceFamily() == DeviceFamilyWebServers)
            result.append(*static_cast<const WebServerDeviceProperties *>(record));
    }
    return result;
}

QList<WebServerDeviceProperties *> Configuration::webServerRecords() const
{
    QList<WebServerDeviceProperties *> result;
    for (BaseDeviceProperties *record : m_records) {
        if (record->deviceFamily() == DeviceFamilyWebServers)
            result.append(static_cast<WebServerDeviceProperties *>(record));
    }
    return result;
}

// The project stays the owner; the pointer is dead once removeDevice() has deleted the record or
// its gateway.
BaseDeviceProperties *Configuration::getDeviceById(int id) const
{
    return m_recordsById.value(id, nullptr);
}

int Configuration::getServerForDevice(int id) const
{
    return m_serverOfDevice.value(id, -1);
}

void Configuration::getDevicesByGroup(QList<BaseDeviceProperties *> &list, DeviceGroup group,
                                      int serverId, bool append) const
{
    if (!append)
        list.clear();
    for (BaseDeviceProperties *record : m_records) {
        if (record->deviceGroup() != group)
            continue;
        // A gateway is stored as its own server, so asking for the gateway group with a server id
        // yields that gateway itself.
        if (serverId != -1 && m_serverOfDevice.value(record->m_id, -1) != serverId)
            continue;
        list.append(record);
    }
}

int Configuration::devicesCountByGroup(DeviceGroup group, int serverId) const
{
    int count = 0;
    for (const BaseDeviceProperties *record : m_records) {
        if (record->deviceGroup() == group &&
            (serverId == -1 || m_serverOfDevice.value(record->m_id, -1) == serverId))
            ++count;
    }
    return count;
}

// The shared last step of adding. The record must already carry its final, unused id, because both
// lookups are keyed by it. Callers report the addition themselves afterwards.
void Configuration::adopt(BaseDeviceProperties *record, int serverId)
{
    record->setIdAllocator(this);
    // Taken before the commands are numbered, so that none of them gets the record's id.
    m_usedIds.insert(record->m_id);
    if (record->deviceFamily() == DeviceFamilyThermoregulation) {
        auto *thermo = static_cast<ThermoregulationDeviceProperties *>(record);
        thermo->renumberCommands();
        for (int commandId : thermo->commandIds())
            m_usedIds.insert(commandId);
    }
    // The counter moves only upwards here: with 12 next, record 40 makes it 41, while record 5
    // leaves it at 12. From MAX_ID on it restarts at 1, which also keeps the addition from
    // overflowing. Command ids need no such step, since allocateId() skips used ones.
    if (record->m_id < MAX_ID)
        m_nextId = std::max(m_nextId, record->m_id + 1);
    else
        m_nextId = 1;
    m_records.append(record);
    m_recordsById.insert(record->m_id, record);
    m_serverOfDevice.insert(record->m_id, serverId);
    // The observer comes last, so the numbering above is not reported as separate edits.
    record->setObserver(this);
}

int Configuration::addDevice(int serverId, BaseDeviceProperties *record)
{
    if (!record)
        return Utilities::emtpyDeviceId();
    // The checks come before allocateId(), so a refused record uses up no id.
    const BaseDeviceProperties *server = getDeviceById(serverId);
    if (record->deviceFamily() == DeviceFamilyWebServers || !server ||
        server->deviceFamily() != DeviceFamilyWebServers) {
        delete record;
        return Utilities::emtpyDeviceId();
    }
    const int id = allocateId();
    if (id == Utilities::emtpyDeviceId()) {
        delete record;
        return id;
    }
    // Set before adopt(), which files the record under this id and only then starts to observe it.
    record->setId(id);
    adopt(record, serverId);
    changed(ChangeArgs(ChangeArgs::ChangeDeviceAdded, record->m_id));
    return record->m_id;
}

int Configuration::addDevice(const WebServerDeviceProperties &webServer)
{
    const int id = allocateId();
    if (id == Utilities::emtpyDeviceId())
        return id;
    auto *record = new WebServerDeviceProperties(webServer);
    record->setId(id);
    // A gateway is entered as its own server, which is what getServerForDevice() returns for it.
    adopt(record, record->m_id);
    changed(ChangeArgs(ChangeArgs::ChangeDeviceAdded, record->m_id));
    return record->m_id;
}

// The gateway must be inserted before its devices, or they are refused. An id counts as used if a
// command holds it, if it was reserved, or if its record has since been removed. Only the first
// fault found is reported, and a null record returns false without touching the error text.
bool Configuration::insertDevice(int serverId, BaseDeviceProperties *record, QString *error)
{
    if (!record)
        return false;
    const bool isServer = record->deviceFamily() == DeviceFamilyWebServers;
    QString fault;
    if (record->m_id <= 0)
        fault = Texts::tr("the id %1 is not a positive number").arg(record->m_id);
    else if (isIdUsed(record->m_id))
        fault = Texts::tr("the id %1 is used twice").arg(record->m_id);
    else if (!isServer) {
        const BaseDeviceProperties *server = getDeviceById(serverId);
        if (!server || server->deviceFamily() != DeviceFamilyWebServers)
            fault = Texts::tr("the gateway %1 does not exist").arg(serverId);
    }
    if (!fault.isEmpty()) {
        if (error)
            *error = fault;
        delete record;
        return false;
    }
    adopt(record, isServer ? record->m_id : serverId);
    changed(ChangeArgs(ChangeArgs::ChangeDeviceAdded, record->m_id));
    return true;
}

// Reads the id from the record, so it has to run before the delete. m_usedIds is left alone on
// purpose: the id stays taken.
void Configuration::forgetIds(const BaseDeviceProperties *record)
{
    m_recordsById.remove(record->m_id);
    m_serverOfDevice.remove(record->m_id);
}

bool Configuration::removeDevice(int id)
{
    BaseDeviceProperties *record = getDeviceById(id);
    if (!record)
        return false;
    if (record->deviceFamily() == DeviceFamilyWebServers) {
        // Walking backwards keeps the remaining indexes valid, since removeAt() shifts only
        // entries already visited. The devices go without a notice of their own; the observer gets
        // one ChangeDeviceRemoved with the gateway's id.
        for (int i = int(m_records.size()) - 1; i >= 0; --i) {
            BaseDeviceProperties *device = m_records.at(i);
            if (device != record && m_serverOfDevice.value(device->m_id) == id) {
                m_records.removeAt(i);
                forgetIds(device);
                delete device;
            }
        }
        m_soundSystemTypes.remove(id);
    }
    m_records.removeOne(record);
    forgetIds(record);
    delete record;
    changed(ChangeArgs(ChangeArgs::ChangeDeviceRemoved, id));
    return true;
}

bool Configuration::moveDevice(int id, int neighbourId)
{
    BaseDeviceProperties *first = getDeviceById(id);
    BaseDeviceProperties *second = getDeviceById(neighbourId);
    if (!first || !second || first == second || first->deviceGroup() != second->deviceGroup() ||
        getServerForDevice(id) != getServerForDevice(neighbourId))
        return false;
    // Only the two places are exchanged and records between them stay put: moving A1 against A2 in
    // A1, B, A2 gives A2, B, A1.
    const int a = int(m_records.indexOf(first));
    const int b = int(m_records.indexOf(second));
    m_records.swapItemsAt(a, b);
    changed(ChangeArgs(ChangeArgs::ChangeDeviceMoved, id));
    return true;
}

SoundSystemType Configuration::soundSystemType(int serverId) const
{
    return m_soundSystemTypes.value(serverId, SoundSystemTypeBasic);
}

void Configuration::setSoundSystemType(SoundSystemType type, int serverId)
{
    const BaseDeviceProperties *server = getDeviceById(serverId);
    if (!server || server->deviceFamily() != DeviceFamilyWebServers)
        return;
    // A missing entry reads as basic, so the value alone can't show whether one is stored.
    // Choosing basic for the first time therefore adds an entry and counts as a change, and
    // equals() tells the two states apart.
    if (soundSystemType(serverId) == type && m_soundSystemTypes.contains(serverId))
        return;
    m_soundSystemTypes.insert(serverId, type);
    changed(ChangeArgs(ChangeArgs::ChangeProperty, serverId));
}

int Configuration::maxSoundSourcesCount(int serverId) const
{
    return soundSystemType(serverId) == SoundSystemTypeMultichannel ? MAX_SOUND_SOURCES_MULTICHANNEL
                                                                    : MAX_SOUND_SOURCES_BASIC;
}

// Records are compared place by place, so the same devices in another order make the projects
// differ. The changed flag and the set of used ids are not compared.
bool Configuration::equals(const Configuration &other) const
{
    if (m_id != other.m_id || m_version != other.m_version || m_pages != other.m_pages ||
        m_guiProperties.language() != other.m_guiProperties.language() ||
        m_guiProperties.temperatureUnit() != other.m_guiProperties.temperatureUnit() ||
        m_records.size() != other.m_records.size() ||
        m_soundSystemTypes != other.m_soundSystemTypes)
        return false;
    for (int i = 0; i < m_records.size(); ++i) {
        const BaseDeviceProperties *mine = m_records.at(i);
        const BaseDeviceProperties *theirs = other.m_records.at(i);
        if (!mine->equals(*theirs) ||
            getServerForDevice(mine->m_id) != other.getServerForDevice(theirs->m_id))
            return false;
    }
    return true;
}

void Configuration::clearDevicesErrors()
{
    s_deviceErrors.clear();
}

void Configuration::addDevicesWithError(const QList<int> &ids, int code)
{
    for (int id : ids) {
        // operator[] creates the list on first use and a code follows at once, so an id present in
        // the registry has at least one code. hasDeviceErrors() depends on this.
        QList<int> &codes = s_deviceErrors[id];
        if (!codes.contains(code))
            codes.append(code);
    }
}

QList<int> Configuration::devicesWithErrors()
{
    QList<int> ids = s_deviceErrors.keys();
    // QHash returns its keys in no fixed order; sorting gives callers a repeatable one.
    std::sort(ids.begin(), ids.end());
    return ids;
}

QList<int> Configuration::deviceErrors(int id)
{
    return s_deviceErrors.value(id);
}

bool Configuration::hasDeviceErrors(int id)
{
    return s_deviceErrors.contains(id);
}

int Configuration::allocateId()
{
    // Ids go up from the highest one taken; past MAX_ID the lowest free ones follow.
    if (m_usedIds.size() >= MAX_ID) {
        Log::Logger(Log::Logger::SeverityError)
                << "Configuration: every id up to" << MAX_ID << "is used, no record can be added";
        return Utilities::emtpyDeviceId();
    }
    if (m_nextId < 1 || m_nextId > MAX_ID)
        m_nextId = 1;
    // Ends for certain: fewer than MAX_ID ids are used, so at least one number from 1 to MAX_ID is
    // free. After MAX_ID the search wraps: with 1 and 2 used, it stops at 3.
    while (m_usedIds.contains(m_nextId))
        m_nextId = m_nextId < MAX_ID ? m_nextId + 1 : 1;
    const int id = m_nextId;
    m_nextId = id < MAX_ID ? id + 1 : 1;
    m_usedIds.insert(id);
    return id;
}

bool Configuration::isIdUsed(int id) const
{
    return m_usedIds.contains(id);
}

void Configuration::registerChange(ChangeArgs args, BaseObservable *)
{
    changed(args);
}

// The flag is raised before the observer is called, so hasChanges() is already true inside its
// handler.
void Configuration::changed(const ChangeArgs &args)
{
    if (m_isDestroying)
        return;
    m_hasChanges = true;
    notifyChange(args);
}

} // namespace Devices
} // namespace Kelvora
