#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace Kelvora {
namespace Devices {

/*
 * The bus address of a record: area, point, level, interface, PUL flag and groups.
 *
 * EMPTY_INT_VALUE (-1) marks a field that is not used; it is negative, so the WHERE
 * text builders add no bus suffix for it and read point -1 as "the area alone".
 * ADDRESS_GEN, ADDRESS_AMB and ADDRESS_GR in m_areaId mark a general, an area (ambient)
 * and a group address; m_pointId then holds the area or group number. All markers lie
 * below every real field value.
 */
class DeviceAddress
{
public:
    static constexpr int EMPTY_INT_VALUE = -1;
    static constexpr int ADDRESS_GEN = -2;
    static constexpr int ADDRESS_AMB = -3;
    static constexpr int ADDRESS_GR = -4;

    static constexpr int LEVEL_PRIVATE_RISER = 3;
    static constexpr int LEVEL_LOCAL_BUS = 4;

    static constexpr int DEFAULT_AREA_VALUE = 1;
    static constexpr int DEFAULT_POINT_VALUE = 1;
    static constexpr int DEFAULT_LEVEL_VALUE = LEVEL_PRIVATE_RISER;
    static constexpr int DEFAULT_INTERFACE_VALUE = 1;

    static constexpr int MIN_GROUP = 1;
    static constexpr int MAX_GROUP = 255;
    static constexpr int MAX_GROUPS_COUNT = 10;

    DeviceAddress();
    DeviceAddress(int areaId, int pointId, int level, int interfaceId, int pul,
                  const QList<int> &groups = QList<int>());

    bool operator==(const DeviceAddress &other) const;
    bool operator!=(const DeviceAddress &other) const { return !(*this == other); }

    DeviceAddress clone(int pul) const;
    DeviceAddress clone(const QList<int> &groups) const;
    DeviceAddress cloneWithPulAndGroups(int pul, const QList<int> &groups) const;
    DeviceAddress cloneWithAreaId(int areaId) const;
    DeviceAddress cloneWithPointId(int pointId) const;
    DeviceAddress cloneWithLevel(int level) const;
    DeviceAddress cloneWithInterface(int interfaceId) const;

    // The default-constructed address, the all-default one, or any with every field empty.
    bool isDefaultOrEmpty() const;
    bool isGeneral() const { return m_areaId == ADDRESS_GEN; }
    bool isArea() const { return m_areaId == ADDRESS_AMB; }
    bool isGroup() const { return m_areaId == ADDRESS_GR; }
    // General, area or group address: several devices answer it.
    bool isMultiple() const { return isGeneral() || isArea() || isGroup(); }

    // "area/point/level/interface" with "-" for empty fields; for log lines and tests.
    QString toString() const;

    int m_areaId;
    int m_pointId;
    int m_level;
    int m_interface;
    int m_pul;
    QList<int> m_groups;
};

} // namespace Devices
} // namespace Kelvora

Q_DECLARE_METATYPE(Kelvora::Devices::DeviceAddress)
