/*
 * Collects findings about a project into a list of ValidationItem. validate() does the work: it
 * checks the gateways first, then walks the other records once, judging each on its own while
 * gathering counts and address keys, and after the walk turns what it gathered into findings on
 * shared addresses and exceeded limits. issues() and isValid() run validate() and reduce its list,
 * one to flag bits, the other to the first error. The state kept between calls is the override of
 * the device limit, which validate() reads through maxDevicesPerType().
 */
#include "devices/Validation/ConfigurationValidator.h"

#include "devices/AddressVerification/AddressVerifier.h"
#include "devices/AmplifierDeviceProperties.h"
#include "devices/Configuration.h"
#include "devices/ScenarioDeviceProperties.h"
#include "devices/Serialization/XmlSerializer.h"
#include "devices/SoundSourceDeviceProperties.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "devices/WebServerDeviceProperties.h"
#include "utilities/InitSettings.h"
#include "utilities/Localization/NameDirection.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <QSet>

#include <memory>

namespace Kelvora {
namespace Devices {
namespace Validation {

namespace {

// The override of the device limit, shared by the whole process; 0 or less means that none is set
// and the InitSettings value applies.
int s_maxDevicesPerType = 0;

// The most devices that one finding names.
const int MAX_NAMED_DEVICES = 5;

// The texts of this file, translated in one context (lupdate reads it from the macro).
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Kelvora::Devices::Validation::ConfigurationValidator)
};

// A record as a finding names it: its description in quotes, then its id, read together
// in the direction of the description, in a sentence of either direction.
QString nameOf(const BaseDeviceProperties *record)
{
    return Utilities::Localization::NameDirection::isolated(
            QStringLiteral("\"%1\" (%2)").arg(record->m_description).arg(record->m_id));
}

// The plural noun that fills the middle of the "too many devices" sentence. A group without a case
// of its own is called "devices", so the sentence still reads well.
QString familyName(DeviceGroup group)
{
    switch (group) {
    case DeviceGroupActuators:
        return Texts::tr("lights");
    case DeviceGroupShutters:
        return Texts::tr("shutters");
    case DeviceGroupScenarios:
        return Texts::tr("scenarios");
    case DeviceGroupThermoregulation:
        return Texts::tr("thermoregulation devices");
    case DeviceGroupSensors:
        return Texts::tr("sensors");
    case DeviceGroupWebServers:
        return Texts::tr("gateways");
    case DeviceGroupSoundSources:
        return Texts::tr("sound sources");
    case DeviceGroupAmplifiers:
        return Texts::tr("amplifiers");
    case DeviceGroupEnergy:
        return Texts::tr("energy meters");
    case DeviceGroupLoads:
        return Texts::tr("loads");
    default:
        return Texts::tr("devices");
    }
}

// The key under which two records of one gateway would answer the same bus address;
// empty for records that may share their address.
QList<int> addressKey(const BaseDeviceProperties *record, int serverId)
{
    const DeviceAddress &a = record->m_address;
    // The gateway and the group lead each key, so equal addresses behind two gateways, or in two
    // families, never meet.
    QList<int> key {serverId, record->deviceGroup()};
    switch (record->deviceGroup()) {
    case DeviceGroupActuators:
    case DeviceGroupShutters:
    case DeviceGroupSensors:
        // An address that stands for several devices is meant to overlap with others, so it gets
        // no key.
        if (a.isMultiple())
            return {};
        // The four parts must agree together: two lights at area 1, point 2 and the same level,
        // but with interfaces 0 and 3, get different keys.
        key << a.m_areaId << a.m_pointId << a.m_level << a.m_interface;
        return key;
    case DeviceGroupScenarios: {
        // The cast relies on the group alone, so a record that reports DeviceGroupScenarios must
        // be a ScenarioDeviceProperties.
        const auto *scenario = static_cast<const ScenarioDeviceProperties *>(record);
        // The two scenario types are told apart by the type in the key. One counts as a duplicate
        // on its full address plus scenario number, so one address can hold many scenarios; the
        // other on area and level. Other scenario types are not compared.
        if (record->m_deviceType == DeviceTypeScenario)
            key << record->m_deviceType << a.m_areaId << a.m_pointId << a.m_level << a.m_interface
                << scenario->scenarioNumber();
        else if (record->m_deviceType == DeviceTypeScenarioPlus)
            key << record->m_deviceType << a.m_areaId << scenario->level();
        else
            return {};
        return key;
    }
    case DeviceGroupThermoregulation:
        // Basic air conditioners are left out of the comparison; their commands are checked by id
        // in validate() instead.
        if (record->m_deviceType == DeviceTypeAirConditionerBasic)
            return {};
        // With the type in the key, two thermoregulation devices of different types may have the
        // same area, point and interface.
        key << record->m_deviceType << a.m_areaId << a.m_pointId << a.m_interface;
        return key;
    case DeviceGroupSoundSources:
    case DeviceGroupEnergy:
    case DeviceGroupLoads:
        // In these families the area field alone tells the devices apart; a difference in point or
        // level does not make two records distinct.
        key << a.m_areaId;
        return key;
    case DeviceGroupAmplifiers:
        // A general address reaches all amplifiers, so it may repeat and does not clash with a
        // single one.
        if (a.isGeneral())
            return {};
        key << a.m_areaId << a.m_pointId;
        return key;
    // A group not listed above is never reported for a shared address, so a new family needs its
    // own case here.
    default:
        return {};
    }
}

// Judges one record by itself. A sound record cannot do this alone, because the permitted address
// form depends on the gateway it hangs on; so for those the type check and the address check are
// made here with serverId, and other records answer through their own isValid().
bool recordIsValid(const Configuration *configuration, const BaseDeviceProperties *record,
                   int serverId)
{
    // Sound devices follow the rules of their gateway's sound system.
    const SoundSystemType system = configuration->soundSystemType(serverId);
    if (record->deviceGroup() == DeviceGroupSoundSources) {
        return record->getAllowedTypes().contains(record->m_deviceType) &&
                AddressVerification::AddressVerifier::isValid(
                        record->m_address,
                        SoundSourceDeviceProperties::addressTypeForSystem(system));
    }
    if (record->deviceGroup() == DeviceGroupAmplifiers) {
        return record->getAllowedTypes().contains(record->m_deviceType) &&
                AddressVerification::AddressVerifier::isValid(
                        record->m_address, AmplifierDeviceProperties::addressTypeForSystem(system));
    }
    return record->isValid();
}

// Appends the findings on the gateways in two passes: the loop judges each gateway and files its
// usable address or code in a map, then the maps are searched for entries with more than one
// gateway. A gateway already reported for a bad address or missing code is not filed, so it is not
// reported again as a duplicate.
void validateGateways(const Configuration *configuration, QList<ValidationItem> &items)
{
    const QList<WebServerDeviceProperties *> gateways = configuration->webServerRecords();
    if (gateways.isEmpty()) {
        // A project without gateways is only a warning, and the checks below would have nothing to
        // look at.
        items.append(ValidationItem(ValidationItem::ItemWarning, ValidationItem::ErrorNoGateway,
                                    Texts::tr("The project has no gateway.")));
        return;
    }
    // Sorted maps, so the duplicate findings come out in key order, the same on each run.
    QMap<QPair<QString, int>, QList<int>> byIp;
    QMap<QPair<int, int>, QList<int>> byCode;
    for (const WebServerDeviceProperties *gateway : gateways) {
        const DeviceNetworkAddress net = gateway->networkAddress();
        // A dynamic gateway has no fixed IP to check; it is identified by its code, so the default
        // code, which means none was set, is an error.
        if (net.ipAddressType() == DeviceNetworkAddress::IpAddressTypeDynamic) {
            if (net.uc() == DeviceNetworkAddress::UC_DEFAULT_VALUE)
                items.append(ValidationItem(
                        ValidationItem::ItemError, ValidationItem::ErrorUnivocalCode,
                        Texts::tr("Gateway %1 is found by discovery but has no univocal code.")
                                .arg(nameOf(gateway)),
                        {gateway->m_id}));
            else
                byCode[qMakePair(net.fc(), net.uc())].append(gateway->m_id);
        } else if (!DeviceNetworkAddress::isIpValid(net.ip())) {
            items.append(
                    ValidationItem(ValidationItem::ItemError, ValidationItem::ErrorIpAddressInvalid,
                                   Texts::tr("Gateway %1 has no valid IP address.").arg(nameOf(gateway)),
                                   {gateway->m_id}));
        } else {
            // The port is part of the key: two gateways with one IP but different ports are not
            // duplicates. Trimming keeps stray spaces from hiding a match.
            byIp[qMakePair(net.ip().trimmed(), int(net.port()))].append(gateway->m_id);
        }
        // Checked whatever the address outcome was, so one gateway can give both an address
        // finding and a password finding.
        if (!DeviceNetworkAddress::isPasswordValid(net.password()))
            items.append(ValidationItem(
                    ValidationItem::ItemError, ValidationItem::ErrorPassword,
                    Texts::tr("The password of gateway %1 must be 5 to 9 digits.").arg(nameOf(gateway)),
                    {gateway->m_id}));
    }
    // One finding for the whole set, not one per pair: three gateways on one address and port give
    // a single item with three ids.
    for (auto it = byIp.cbegin(); it != byIp.cend(); ++it) {
        if (it.value().size() > 1)
            items.append(ValidationItem(ValidationItem::ItemError,
                                        ValidationItem::ErrorIpAddressDuplicate,
                                        Texts::tr("%1 gateways use the IP address %2.")
                                                .arg(it.value().size())
                                                .arg(it.key().first),
                                        it.value()));
    }
    // The codes are compared as the pair of fc and uc, though the text shows uc alone.
    for (auto it = byCode.cbegin(); it != byCode.cend(); ++it) {
        if (it.value().size() > 1)
            items.append(ValidationItem(ValidationItem::ItemError,
                                        ValidationItem::ErrorUnivocalCode,
                                        Texts::tr("%1 gateways use the univocal code %2.")
                                                .arg(it.value().size())
                                                .arg(it.key().second),
                                        it.value()));
    }
}

} // namespace

void ConfigurationValidator::validate(const Configuration *configuration,
                                      QList<ValidationItem> &items)
{
    // Without a project nothing is appended, so issues() returns IssueNone for null.
    if (!configuration)
        return;
    validateGateways(configuration, items);

    const QList<BaseDeviceProperties *> records = configuration->devices();
    QHash<QList<int>, QList<int>> byAddress;
    // The hash has no useful order, so the keys are also listed as they first appear; the
    // duplicate findings then follow the project's order.
    QList<QList<int>> addressOrder;
    QMap<DeviceGroup, int> countPerGroup;
    QHash<int, int> devicesPerGateway;
    QHash<int, int> sourcesPerGateway;
    // Devices and thermoregulation commands draw their ids from one space. This maps each id taken
    // so far to the record that holds it. All records are entered before the main loop, so a
    // command is also caught when it clashes with a record that comes later in the list.
    QHash<int, int> idOwners;
    for (const BaseDeviceProperties *record : records)
        idOwners.insert(record->m_id, record->m_id);

    for (const BaseDeviceProperties *record : records) {
        // Gateways were judged above and count neither towards a family limit nor as devices of a
        // gateway.
        if (record->deviceGroup() == DeviceGroupWebServers)
            continue;
        const int serverId = configuration->getServerForDevice(record->m_id);
        ++countPerGroup[record->deviceGroup()];
        ++devicesPerGateway[serverId];
        if (record->deviceGroup() == DeviceGroupSoundSources)
            ++sourcesPerGateway[serverId];

        if (!recordIsValid(configuration, record, serverId))
            items.append(ValidationItem(
                    ValidationItem::ItemError, ValidationItem::ErrorInvalidDevice,
                    Texts::tr("Device %1 has an address or settings that its type does not allow.")
                            .arg(nameOf(record)),
                    {record->m_id}));
        // The text gives the bare id, since nameOf() would show only a pair of quotes around a
        // blank description.
        if (record->m_description.trimmed().isEmpty())
            items.append(ValidationItem(
                    ValidationItem::ItemWarning, ValidationItem::ErrorEmptyDescription,
                    Texts::tr("Device %1 has no description.").arg(record->m_id), {record->m_id}));

        if (record->deviceGroup() == DeviceGroupThermoregulation) {
            const auto *thermo = static_cast<const ThermoregulationDeviceProperties *>(record);
            for (int commandId : thermo->commandIds()) {
                const auto owner = idOwners.constFind(commandId);
                // An id of 0 or less is refused like a taken one, and it is not entered as an
                // owner.
                if (commandId <= 0 || owner != idOwners.constEnd()) {
                    // The finding lists this record, and the owner only if that is another one. If
                    // record 7 has command 12 twice, the second use finds 7 as owner and the ids
                    // are {7}; if 12 is itself a record, they are {7, 12}.
                    QList<int> ids {record->m_id};
                    if (owner != idOwners.constEnd() && owner.value() != record->m_id)
                        ids.append(owner.value());
                    items.append(ValidationItem(
                            ValidationItem::ItemError, ValidationItem::ErrorDuplicateCommandId,
                            Texts::tr("A command of %1 has the id %2, which is already used.")
                                    .arg(nameOf(record))
                                    .arg(commandId),
                            ids));
                } else {
                    // Entered at once, so a later command with this id, in this record or another,
                    // is found as a duplicate.
                    idOwners.insert(commandId, record->m_id);
                }
            }
            if (record->m_deviceType == DeviceTypeAirConditionerBasic &&
                thermo->commandsCount() == 0)
                items.append(
                        ValidationItem(ValidationItem::ItemWarning, ValidationItem::ErrorNoCommands,
                                       Texts::tr("Air conditioner %1 has no command.").arg(nameOf(record)),
                                       {record->m_id}));
        }

        const QList<int> key = addressKey(record, serverId);
        if (!key.isEmpty()) {
            QList<int> &ids = byAddress[key];
            // An empty list means that this is the first record with the key, so the key enters
            // the order list once.
            if (ids.isEmpty())
                addressOrder.append(key);
            ids.append(record->m_id);
        }
    }

    for (const QList<int> &key : qAsConst(addressOrder)) {
        const QList<int> ids = byAddress.value(key);
        // An address used by a single record is the normal case.
        if (ids.size() < 2)
            continue;
        // A few devices are all named; of many, the first ones and how many others
        // there are: a finding stays readable, and quick to make, however many share.
        const bool all = ids.size() <= MAX_NAMED_DEVICES + 1;
        // With the limit of 5, six devices are all named, while seven give five names and "2
        // others"; the extra one in the test above means the text never has to say "1 others". The
        // finding carries the ids of all of them either way.
        QStringList names;
        for (int i = 0; i < ids.size() && (all || i < MAX_NAMED_DEVICES); ++i)
            names.append(nameOf(configuration->getDeviceById(ids.at(i))));
        const QString named = names.join(QStringLiteral(", "));
        items.append(ValidationItem(
                ValidationItem::ItemError, ValidationItem::ErrorDuplicateAddress,
                all ? Texts::tr("These devices share one address: %1.").arg(named)
                    : Texts::tr("%1 devices share one address: %2 and %3 others.")
                              .arg(ids.size())
                              .arg(named)
                              .arg(ids.size() - names.size()),
                ids));
    }

    // The limit holds per family over the whole project, whatever gateway the records belong to.
    const int maxDevices = maxDevicesPerType();
    for (auto it = countPerGroup.cbegin(); it != countPerGroup.cend(); ++it) {
        if (it.value() > maxDevices) {
            QList<BaseDeviceProperties *> list;
            configuration->getDevicesByGroup(list, it.key(), -1, true);
            QList<int> ids;
            // The finding points at the records past the limit, not at the whole family: with 12
            // records and a limit of 10, at those in positions 10 and 11 of the list.
            for (int i = maxDevices; i < list.size(); ++i)
                ids.append(list.at(i)->m_id);
            items.append(ValidationItem(ValidationItem::ItemError,
                                        ValidationItem::ErrorTooManyDevices,
                                        Texts::tr("The project has %1 %2; at most %3 are allowed.")
                                                .arg(it.value())
                                                .arg(familyName(it.key()))
                                                .arg(maxDevices),
                                        ids));
        }
    }

    const QList<WebServerDeviceProperties *> gateways = configuration->webServerRecords();
    for (const WebServerDeviceProperties *gateway : gateways) {
        // A gateway that never came up in the main loop has no entry, and value() then gives 0.
        const int sources = sourcesPerGateway.value(gateway->m_id);
        const int maximum = configuration->maxSoundSourcesCount(gateway->m_id);
        if (sources > maximum) {
            QList<BaseDeviceProperties *> list;
            configuration->getDevicesByGroup(list, DeviceGroupSoundSources, gateway->m_id, true);
            QList<int> ids;
            // As with the family limit, only the sources beyond the maximum are listed.
            for (int i = maximum; i < list.size(); ++i)
                ids.append(list.at(i)->m_id);
            items.append(ValidationItem(
                    ValidationItem::ItemError, ValidationItem::ErrorTooManySoundSources,
                    Texts::tr("Gateway %1 has %2 sound sources; its sound system takes %3.")
                            .arg(nameOf(gateway))
                            .arg(sources)
                            .arg(maximum),
                    ids));
        }
        // Records of each family except gateways count here, so one sound source is enough to
        // avoid the warning.
        if (devicesPerGateway.value(gateway->m_id) == 0)
            items.append(ValidationItem(
                    ValidationItem::ItemWarning, ValidationItem::ErrorGatewayWithoutDevices,
                    Texts::tr("Gateway %1 has no devices.").arg(nameOf(gateway)), {gateway->m_id}));
    }
}

// Runs the full check and folds the findings into bits. Both bits can be set: a project with an
// error and a warning gives 3, so callers should test bits and not compare for equality.
int ConfigurationValidator::issues(const Configuration *configuration)
{
    QList<ValidationItem> items;
    validate(configuration, items);
    int flags = IssueNone;
    for (const ValidationItem &item : qAsConst(items))
        flags |= item.isError() ? IssueErrors : IssueWarnings;
    return flags;
}

QString ConfigurationValidator::configurationHasErrorsMessage()
{
    return Texts::tr("The configuration has errors. Please correct them with the configurator and "
              "activate it again.");
}

bool ConfigurationValidator::isValid(const QString &path, QString *error)
{
    // Cleared first, so an empty path and a valid project both leave an empty text. The pointer
    // itself may be null.
    if (error)
        error->clear();
    if (path.isEmpty())
        return false;
    QString readError;
    // Takes over the object that the reader returns and frees it on each way out of this method.
    std::unique_ptr<Configuration> configuration(
            Serialization::XmlSerializer::read(path, &readError));
    if (!configuration) {
        if (error)
            *error = readError;
        return false;
    }
    QList<ValidationItem> items;
    validate(configuration.get(), items);
    // Warnings are passed over. The first error in list order ends the search, and as gateways are
    // checked first, their errors are the ones shown first.
    for (const ValidationItem &item : qAsConst(items)) {
        if (item.isError()) {
            if (error)
                *error = configurationHasErrorsMessage() + QLatin1Char('\n') + item.itemString();
            return false;
        }
    }
    return true;
}

// A positive override wins. It is looked up at each validation, so a new value takes effect from
// the next validate() on.
int ConfigurationValidator::maxDevicesPerType()
{
    return s_maxDevicesPerType > 0 ? s_maxDevicesPerType
                                   : Kelvora::Utilities::InitSettings::maxDevicesPerType();
}

void ConfigurationValidator::setMaxDevicesPerType(int maximum)
{
    s_maxDevicesPerType = maximum;
}

} // namespace Validation
} // namespace Devices
} // namespace Kelvora
