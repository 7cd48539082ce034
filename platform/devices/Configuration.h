#pragma once

#include "devices/BaseDeviceProperties.h"
#include "devices/BaseObservable.h"
#include "devices/BaseObserver.h"
#include "devices/ConfigPage.h"
#include "devices/GuiProperties.h"
#include "devices/IdAllocator.h"
#include "devices/WebServerDeviceProperties.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QUuid>

namespace Kelvora {
namespace Devices {

/*
 * A project: its id and version, general GUI properties, the ten pages, and the
 * records of gateways and devices in project order, each device tied to one gateway.
 * The project owns its records and observes them: every change of a record, of the
 * GUI properties or of the record list sets the changed flag and is passed on to the
 * project's own observer.
 *
 * Ids are positive and unique over the records and the air-conditioner commands of the
 * project, at most MAX_ID; they are never handed out twice in the project's life. Past
 * MAX_ID the allocator goes on with the lowest id never used.
 *
 * The device error registry is class-wide: the configurator fills it after every
 * validation and its table delegates read it.
 */
class Configuration : public BaseObservable, public BaseObserver, public IdAllocator
{
public:
    static constexpr int DEFAULT_VERSION = 1;
    // The highest id and version that a project file may hold.
    static constexpr int MAX_ID = 1000000000;
    static constexpr int MAX_VERSION = 2000000000;
    static constexpr int MAX_SOUND_SOURCES_BASIC = 4;
    static constexpr int MAX_SOUND_SOURCES_MULTICHANNEL = 8;

    // A new empty project: with a fresh id when generateId is set (else the null id),
    // the ten default pages, and ids in reservedIds never handed out.
    explicit Configuration(bool generateId = true, const QSet<int> &reservedIds = QSet<int>());
    ~Configuration() override;

    Configuration(const Configuration &) = delete;
    Configuration &operator=(const Configuration &) = delete;

    // A new project without gateways or devices and with the null id; the caller owns it.
    static Configuration *empty();
    // True when path names a project file that can be read; path becomes absolute.
    static bool isFileValid(QString &path, QString *error);

    QUuid id() const { return m_id; }
    void setId(const QUuid &id);
    void generateNewId();
    int version() const { return m_version; }
    void setVersion(int version);
    // Raises the version by one; after MAX_VERSION it starts again at DEFAULT_VERSION.
    void incrementVersion();
    void resetVersion();

    bool hasChanges() const { return m_hasChanges; }
    void clearChanges() { m_hasChanges = false; }

    /*
     * Tidies the project before it is written, without losing anything the installer
     * entered: trims descriptions, sorts groups and drops repeated or impossible ones,
     * gives air-conditioner commands unique ids, forgets sound-system settings of
     * gateways that no longer exist and restores missing pages.
     */
    void sanitize();

    GuiProperties &guiProperties() { return m_guiProperties; }
    const GuiProperties &guiProperties() const { return m_guiProperties; }

    QList<ConfigPage> pages() const { return m_pages; }
    void setPages(const QList<ConfigPage> &pages);
    const ConfigPage *pageByType(ConfigPage::PageType type) const;

    // Every record, gateways included, in project order.
    QList<BaseDeviceProperties *> devices() const { return m_records; }
    int devicesCount() const { return int(m_records.size()); }
    // Copies of the gateway records, in project order.
    QList<WebServerDeviceProperties> webServers() const;
    // The gateway records themselves, in project order.
    QList<WebServerDeviceProperties *> webServerRecords() const;

    BaseDeviceProperties *getDeviceById(int id) const;
    // The gateway id of a record (a gateway's own id for a gateway); -1 when unknown.
    int getServerForDevice(int id) const;
    // The records of a group, in project order, of one gateway or (-1) of all. With
    // append false the list is emptied first.
    void getDevicesByGroup(QList<BaseDeviceProperties *> &list, DeviceGroup group,
                           int serverId = -1, bool append = true) const;
    int devicesCountByGroup(DeviceGroup group, int serverId = -1) const;

    /*
     * Takes ownership of a device record for a gateway and gives it a new id (which is
     * returned); the record comes last in the project order. Gateway records go through
     * the other overload. Returns Utilities::emtpyDeviceId(), with the record deleted,
     * when the gateway is unknown, the record is a gateway or no id is left.
     */
    int addDevice(int serverId, BaseDeviceProperties *record);
    // Adds a copy of a gateway record with a new id, which is returned
    // (Utilities::emtpyDeviceId() when no id is left).
    int addDevice(const WebServerDeviceProperties &webServer);
    // Deletes a record; for a gateway also every device of that gateway.
    bool removeDevice(int id);
    // Exchanges the places of two records of the same group and gateway.
    bool moveDevice(int id, int neighbourId);

    /*
     * For the project reader: takes a record with the id it already has. Fails, with
     * the record deleted and error set, when the id is not positive or already used
     * or the gateway is unknown. serverId is ignored for a gateway record.
     */
    bool insertDevice(int serverId, BaseDeviceProperties *record, QString *error = nullptr);

    SoundSystemType soundSystemType(int serverId) const;
    void setSoundSystemType(SoundSystemType type, int serverId);
    int maxSoundSourcesCount(int serverId) const;
    QHash<int, SoundSystemType> soundSystemTypes() const { return m_soundSystemTypes; }

    // Same content: id, version, GUI properties, pages, records in order, gateways of
    // the records and sound systems.
    bool equals(const Configuration &other) const;

    // The device error registry.
    static void clearDevicesErrors();
    static void addDevicesWithError(const QList<int> &ids, int code);
    static QList<int> devicesWithErrors();
    static QList<int> deviceErrors(int id);
    static bool hasDeviceErrors(int id);

    // A free id, or Utilities::emtpyDeviceId() (after an error line) when every id up
    // to MAX_ID has been used.
    int allocateId() override;
    bool isIdUsed(int id) const override;

    void registerChange(ChangeArgs args, BaseObservable *source) override;

private:
    void adopt(BaseDeviceProperties *record, int serverId);
    void changed(const ChangeArgs &args);
    void forgetIds(const BaseDeviceProperties *record);

    QUuid m_id;
    int m_version;
    bool m_hasChanges;
    bool m_isDestroying;
    GuiProperties m_guiProperties;
    QList<ConfigPage> m_pages;
    QList<BaseDeviceProperties *> m_records;
    QHash<int, BaseDeviceProperties *> m_recordsById;
    QHash<int, int> m_serverOfDevice;
    QHash<int, SoundSystemType> m_soundSystemTypes;
    QSet<int> m_usedIds;
    int m_nextId;

    static QHash<int, QList<int>> s_deviceErrors;
};

} // namespace Devices
} // namespace Kelvora
