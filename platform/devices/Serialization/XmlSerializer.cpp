/*
 * Turns a project into XML text and back. On the way in, read() checks the path and size,
 * readFromData() checks the encoding, and a ProjectReader walks the elements into a Configuration
 * that the caller then owns. A project is accepted whole or not at all: the first fault stops the
 * walk, is logged and goes to the caller, and the half-built Configuration is dropped. On the way
 * out, toData() builds the text, writeRecord() picks the element by device family, and write()
 * saves it. Both directions share element names, attribute names and the order of the scenario
 * roles, so a change on one side needs its match on the other.
 */
#include "devices/Serialization/XmlSerializer.h"

#include "devices/ActuatorDeviceProperties.h"
#include "devices/AmplifierDeviceProperties.h"
#include "devices/Configuration.h"
#include "devices/EnergyDeviceProperties.h"
#include "devices/LoadDeviceProperties.h"
#include "devices/ScenarioDeviceProperties.h"
#include "devices/SensorDeviceProperties.h"
#include "devices/Serialization/XmlFormat_p.h"
#include "devices/Serialization/XmlText.h"
#include "devices/ShutterDeviceProperties.h"
#include "devices/SoundSourceDeviceProperties.h"
#include "devices/ThermoregulationDeviceProperties.h"
#include "devices/WebServerDeviceProperties.h"
#include "log/Logger.h"
#include "utilities/Localization/LanguageSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>

namespace Kelvora {
namespace Devices {
namespace Serialization {

// Compared by ProjectReader::read() and by readIdVersion(), and written by toData(). Changing the
// text makes files saved before unreadable, as their root would no longer match.
const QString XmlSerializer::ROOT_ELEMENT = QStringLiteral("sentrelProject");

namespace {

using Enums = Kelvora::Utilities::Devices::DeviceEnums;

// The texts of this file, translated in one context (lupdate reads it from the macro).
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Kelvora::Devices::Serialization::XmlSerializer)
};

// Element names.
const QLatin1String E_GENERAL("general");
// The element names are part of the file format. ProjectReader::read() refuses a name it doesn't
// know, so renaming one turns existing files into faulty ones rather than dropping that element.
const QLatin1String E_PAGE("page");
const QLatin1String E_GATEWAY("gateway");
const QLatin1String E_LIGHT("light");
const QLatin1String E_SHUTTER("shutter");
const QLatin1String E_SENSOR("sensor");
const QLatin1String E_SCENARIO("scenario");
// Child of a scenario element, not of the root. At the top level read() reports it as an unknown
// element.
const QLatin1String E_ITEM("item");
const QLatin1String E_THERMO("thermoregulation");
// This and the next name are children of a thermoregulation element: any number of commands up to
// the device's maximum, and at most one OFF command, which doesn't count towards that maximum.
const QLatin1String E_COMMAND("command");
const QLatin1String E_OFF_COMMAND("offCommand");
const QLatin1String E_SOURCE("soundSource");
const QLatin1String E_AMPLIFIER("amplifier");
const QLatin1String E_ENERGY("energy");
const QLatin1String E_LOAD("load");

// Upper bound for device, page and command ids, and also for the type numbers of devices and
// pages, which are then narrowed by the family's allowed types or by isValidPageType().
const int MAX_ID = Configuration::MAX_ID;
// Bound for the address fields and for a scenario's number and level.
const int MAX_FIELD = 65535;
// Bounds both formatVersion and the project's own version while reading.
const int MAX_VERSION = Configuration::MAX_VERSION;

// The position of a role is the index shared by readItem(), the setItems() call in readScenario()
// and the items array in writeRecord(): enable 0, disable 1, start 2, stop 3. Reordering this list
// alone would attach items to the wrong role without any fault being reported.
const char *const ITEM_ROLES[] = {"enable", "disable", "start", "stop"};

// Meters and loads hold the same cost members.
template<class Record>
void setEconomics(Record *record, bool evaluation, int currency, double tariff)
{
    // Works on any record type with these three members, so the template needs no common base for
    // meters and loads.
    record->m_economicEvaluationEnabled = evaluation;
    // The cast does no checking of its own. The number has passed readEconomics(), which limits it
    // to the range from CurrencyEuro to CurrencyRand, and other callers must ensure the same.
    record->m_currency = static_cast<Enums::Currency>(currency);
    record->m_tariff = tariff;
}

// Counterpart of readEconomics(). The currency and tariff are written even when the evaluation is
// switched off, so the user's values survive a save and come back when it is switched on again.
template<class Record> void writeEconomics(QXmlStreamWriter &xml, const Record *record)
{
    // These attributes have to be written while the start tag is still open, that is, after
    // writeCommon() and before any child element.
    xml.writeAttribute(QStringLiteral("economicEvaluation"),
                       XmlFormat::boolText(record->m_economicEvaluationEnabled));
    xml.writeAttribute(QStringLiteral("currency"), QString::number(record->m_currency));
    xml.writeAttribute(QStringLiteral("tariff"), XmlFormat::numberText(record->m_tariff));
}

// Thrown nowhere: the reader stops at the first fault and keeps its text.
class ProjectReader
{
public:
    // The data is handed to the XML reader here, but parsing starts with read(). An instance
    // serves for one document, since the reader position, the fault and the command ids carry over
    // between calls.
    ProjectReader(const QByteArray &data, const QString &sourceName)
        : m_xml(data), m_sourceName(sourceName)
    { }

    // Returns a new Configuration that the caller owns, or null with the reason in error when that
    // is given.
    Configuration *read(QString *error);

private:
    // Keeps the first reason and ignores later ones, since a later fault is often a mere result of
    // the first. It returns false so that callers can write "return fail(...)". Name and line come
    // from the reader's present position, so it has to be called before the reader moves on to
    // another element.
    bool fail(const QString &reason)
    {
        if (m_fault.isEmpty())
            m_fault = Texts::tr("%1: element <%2>, line %3: %4")
                              .arg(m_sourceName, m_xml.name().toString())
                              .arg(m_xml.lineNumber())
                              .arg(reason);
        return false;
    }
    // Adds the attribute's name in front of the reason and, like fail(), returns false in every
    // case, which lets it end an && chain.
    bool failAttribute(QLatin1String name, const QString &reason)
    {
        return fail(Texts::tr("attribute \"%1\" %2").arg(name, reason));
    }

    // A missing attribute leaves the value as it is (a fault when it is required).
    template<class T, class Parse>
    bool numberAttribute(QLatin1String name, T &value, T min, T max, bool required, Parse parse,
                         const char *notANumber)
    {
        // A null text means the attribute is absent. One that is present but empty, such as
        // port="", is not null: it goes on to the parser and is refused as no number, even where
        // the attribute is optional.
        const QStringView text = m_xml.attributes().value(name);
        if (text.isNull()) {
            if (required)
                return failAttribute(name, Texts::tr("is missing"));
            return true;
        }
        // The value is parsed into a local first, so a refused text leaves the caller's variable
        // at its default.
        bool ok = false;
        const T parsed = parse(text, &ok);
        if (!ok)
            return failAttribute(name, Texts::tr(notANumber));
        // Written as a negated "inside the range" on purpose of the comparison rules: each
        // comparison with NaN is false, so the text "nan" ends up refused here, while "parsed <
        // min || parsed > max" would let it through.
        if (!(parsed >= min && parsed <= max))
            return failAttribute(
                    name, Texts::tr("is %1, out of the range %2 to %3").arg(parsed).arg(min).arg(max));
        value = parsed;
        return true;
    }

    // Ranges are inclusive at both ends. A number too big for int, such as 3000000000, fails in
    // toInt() and is reported as not a whole number instead of being out of range.
    bool intAttribute(QLatin1String name, int &value, int min, int max, bool required = true)
    {
        return numberAttribute(
                name, value, min, max, required,
                [](QStringView text, bool *ok) { return text.toInt(ok); }, "is not a whole number");
    }

    bool doubleAttribute(QLatin1String name, double &value, double min, double max,
                         bool required = true)
    {
        return numberAttribute(
                name, value, min, max, required,
                [](QStringView text, bool *ok) { return text.toDouble(ok); }, "is not a number");
    }

    // Accepts just the two lower-case words that boolText() writes. "1" or "True" is a fault, not
    // a guess.
    bool boolAttribute(QLatin1String name, bool &value, bool required = true)
    {
        const QStringView text = m_xml.attributes().value(name);
        if (text.isNull()) {
            if (required)
                return failAttribute(name, Texts::tr("is missing"));
            return true;
        }
        if (text == QLatin1String("true")) {
            value = true;
            return true;
        }
        if (text == QLatin1String("false")) {
            value = false;
            return true;
        }
        return failAttribute(name, Texts::tr("is neither true nor false"));
    }

    // Required means present, not filled: password="" is accepted where a missing password
    // attribute is a fault. The text is taken as it stands, without trimming.
    bool textAttribute(QLatin1String name, QString &value, bool required = true)
    {
        const QStringView text = m_xml.attributes().value(name);
        if (text.isNull()) {
            if (required)
                return failAttribute(name, Texts::tr("is missing"));
            return true;
        }
        value = text.toString();
        return true;
    }

    // There is no required flag: a missing or empty attribute gives an empty list, which matches
    // the writers, as they leave the attribute out for an empty list. Repeated numbers are kept,
    // and so is their order.
    bool intListAttribute(QLatin1String name, QList<int> &values, int min, int max)
    {
        values.clear();
        const QStringView text = m_xml.attributes().value(name);
        if (text.isEmpty())
            return true;
        // Empty parts are skipped, so extra blanks do no harm: "1  3" gives the parts "1" and "3".
        for (QStringView part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // One bad part refuses the whole attribute. Numbers before it have been appended by
            // then, so the list must not be used after a false result.
            bool ok = false;
            const int value = part.toInt(&ok);
            if (!ok || value < min || value > max)
                return failAttribute(name,
                                     Texts::tr("holds \"%1\", not a number from %2 to %3")
                                             .arg(part.toString())
                                             .arg(min)
                                             .arg(max));
            values.append(value);
        }
        return true;
    }

    // Reads the attributes of the element the reader stands on, for devices, scenario items and
    // commands alike. It doesn't move the reader, so its place among the other attribute reads is
    // free.
    bool readAddress(DeviceAddress &address)
    {
        // The && chain stops at the first refused attribute. Point, level and interface start
        // their range at EMPTY_INT_VALUE, so a field holding that marker is written as a plain
        // number and reads back unchanged. The pul attribute may be missing, in which case the
        // address keeps its default.
        return intAttribute(QLatin1String("area"), address.m_areaId, DeviceAddress::ADDRESS_GR,
                            MAX_FIELD) &&
                intAttribute(QLatin1String("point"), address.m_pointId,
                             DeviceAddress::EMPTY_INT_VALUE, MAX_FIELD) &&
                intAttribute(QLatin1String("level"), address.m_level,
                             DeviceAddress::EMPTY_INT_VALUE, MAX_FIELD) &&
                intAttribute(QLatin1String("interface"), address.m_interface,
                             DeviceAddress::EMPTY_INT_VALUE, MAX_FIELD) &&
                intAttribute(QLatin1String("pul"), address.m_pul, 0, 1, false) &&
                intListAttribute(QLatin1String("groups"), address.m_groups,
                                 DeviceAddress::MIN_GROUP, DeviceAddress::MAX_GROUP);
    }

    // id, type, description and address of a device of a gateway.
    struct Common
    {
        // The zeros lie outside the accepted range, which starts at 1 for both ids, so a
        // successful readCommon() has replaced them.
        int id = 0;
        int type = 0;
        // Comes from the gateway attribute and is passed to insert() as the gateway the record
        // belongs to.
        int serverId = 0;
        QString description;
        DeviceAddress address;
    };
    // Fills c from the current element and leaves the reader where it is, so that callers can read
    // the family's own attributes afterwards. An empty allowedTypes list means that the type isn't
    // restricted further.
    bool readCommon(Common &c, const QList<DeviceType> &allowedTypes)
    {
        if (!intAttribute(QLatin1String("id"), c.id, 1, MAX_ID) ||
            !intAttribute(QLatin1String("gateway"), c.serverId, 1, MAX_ID) ||
            !intAttribute(QLatin1String("type"), c.type, 0, MAX_ID) ||
            !textAttribute(QLatin1String("description"), c.description, false) ||
            !readAddress(c.address))
            return false;
        // Checked last, when c.type has been read. The list comes from a record of the family in
        // question, so a light with a sensor's type is refused instead of being stored under the
        // wrong class.
        if (!allowedTypes.isEmpty() && !allowedTypes.contains(c.type))
            return failAttribute(QLatin1String("type"),
                                 Texts::tr("is %1, not a type of this family").arg(c.type));
        return true;
    }

    // The cost attributes that meters and loads share.
    bool readEconomics(bool &evaluation, int &currency, double &tariff)
    {
        return boolAttribute(QLatin1String("economicEvaluation"), evaluation, false) &&
                intAttribute(QLatin1String("currency"), currency, Enums::CurrencyEuro,
                             Enums::CurrencyRand, false) &&
                doubleAttribute(QLatin1String("tariff"), tariff,
                                EnergyDeviceProperties::TARIFF_MIN_VALUE,
                                EnergyDeviceProperties::TARIFF_MAX_VALUE, false);
    }

    // Skips to the end of an element that must have no children.
    bool expectNoChildren()
    {
        while (m_xml.readNext() != QXmlStreamReader::Invalid) {
            if (m_xml.isEndElement())
                return true;
            if (m_xml.isStartElement())
                return fail(Texts::tr("unexpected element"));
        }
        // The XML itself is broken or ends too early. No fault is set here: read() sees that
        // m_fault is empty and reports the parser's own error with line and column.
        return false;
    }

    bool readGeneral(Configuration &configuration);
    bool readPage(QList<ConfigPage> &pages);
    bool readGateway(Configuration &configuration);
    bool readSimpleDevice(Configuration &configuration, QStringView element);
    bool readScenario(Configuration &configuration);
    bool readItem(ScheduledScenarioItem items[4], bool seen[4]);
    bool readThermoregulation(Configuration &configuration);
    bool readCommand(ThermoregulationCommandProperties &command);
    bool readEnergy(Configuration &configuration);
    bool readLoad(Configuration &configuration);
    // Takes the record out of the caller's hands, whatever the result. The caller must not use or
    // delete it afterwards.
    bool insert(Configuration &configuration, int serverId, BaseDeviceProperties *record);

    // The single cursor that all read functions share. Each of them is entered on its start tag
    // and leaves the cursor on the matching end tag when it succeeds.
    QXmlStreamReader m_xml;
    QString m_sourceName;
    // Empty as long as nothing was refused. A false result with an empty m_fault points to an XML
    // error that read() has yet to describe.
    QString m_fault;
    // Ids of the thermoregulation commands inserted so far in the whole document, not just in one
    // device. They share one number space with the devices, and insert() checks them in both
    // directions.
    QSet<int> m_commandIds;
};

bool ProjectReader::insert(Configuration &configuration, int serverId, BaseDeviceProperties *record)
{
    // Only this family brings further ids with it, so its commands are checked before the record
    // itself.
    if (record->deviceFamily() == DeviceFamilyThermoregulation) {
        const QList<int> ids =
                static_cast<ThermoregulationDeviceProperties *>(record)->commandIds();
        for (int id : ids) {
            // A command id may not equal a device inserted earlier, a command seen earlier or its
            // own device. For example, a thermoregulation device 12 with a command 12 is refused
            // by the last test, as the device isn't in the configuration yet.
            if (configuration.isIdUsed(id) || m_commandIds.contains(id) || id == record->m_id) {
                delete record;
                return fail(Texts::tr("the command id %1 is used twice").arg(id));
            }
            // Stored at once, so that a repeated id within the same record is caught on the next
            // round too.
            m_commandIds.insert(id);
        }
    }
    // The other direction: when a command took the id 7 earlier, a light with the id 7 that
    // follows is refused here.
    if (m_commandIds.contains(record->m_id)) {
        // The id is copied first because the message needs it after the record is gone.
        const int id = record->m_id;
        delete record;
        return fail(Texts::tr("the id %1 is used twice").arg(id));
    }
    // The remaining rules for a device are those of the configuration, and its reason is passed on
    // as the fault of the current element.
    QString error;
    if (!configuration.insertDevice(serverId, record, &error))
        return fail(error);
    return true;
}

bool ProjectReader::readGeneral(Configuration &configuration)
{
    QString language;
    int unit = 0;
    // Both attributes are optional. Without temperatureUnit the number stays 0.
    if (!textAttribute(QLatin1String("language"), language, false) ||
        !intAttribute(QLatin1String("temperatureUnit"), unit, 0, 1, false))
        return false;
    // A regional code that is not offered ("en_GB") reads as its offered base language.
    configuration.guiProperties().setLanguage(
            Utilities::Localization::LanguageSettings::offeredLocaleCode(language));
    // The cast relies on the range 0 to 1 checked above.
    configuration.guiProperties().setTemperatureUnit(static_cast<TemperatureUnit>(unit));
    return expectNoChildren();
}

// Pages are gathered in a list and not put into the configuration here, because the duplicate
// tests need those read before. read() hands the full list over at the end.
bool ProjectReader::readPage(QList<ConfigPage> &pages)
{
    int id = 0;
    int type = 0;
    QString description;
    if (!intAttribute(QLatin1String("id"), id, 1, MAX_ID) ||
        !intAttribute(QLatin1String("type"), type, 0, MAX_ID) ||
        !textAttribute(QLatin1String("description"), description, false))
        return false;
    // The range check above just bounds the number. This one makes the later cast to PageType
    // valid.
    if (!ConfigPage::isValidPageType(type))
        return failAttribute(QLatin1String("type"), Texts::tr("is %1, not a page type").arg(type));
    // Neither an id nor a page type may occur twice, so there is at most one page of each type.
    // With a page of id 1 and type 2 present, a second page of id 3 and type 2 is refused for its
    // type.
    for (const ConfigPage &page : qAsConst(pages)) {
        if (page.id() == id)
            return failAttribute(QLatin1String("id"), Texts::tr("%1 is used twice").arg(id));
        if (page.pageType() == type)
            return failAttribute(QLatin1String("type"), Texts::tr("%1 is used twice").arg(type));
    }
    pages.append(ConfigPage(id, static_cast<ConfigPage::PageType>(type), description));
    return expectNoChildren();
}

bool ProjectReader::readGateway(Configuration &configuration)
{
    int id = 0;
    // The starting values are what a file gets that leaves out the optional attributes: viewer on,
    // the default fc and the basic sound system.
    int type = DeviceTypeWebServer;
    QString description;
    bool viewer = true;
    int addressType = 0;
    QString ip;
    int port = DeviceNetworkAddress::PORT_DEFAULT_VALUE;
    int fc = DeviceNetworkAddress::FC_DEFAULT_VALUE;
    int uc = DeviceNetworkAddress::UC_DEFAULT_VALUE;
    QString password;
    int soundSystem = SoundSystemTypeBasic;
    // The type's minimum and maximum are the same value, so a gateway of any other type is
    // refused. The address type, ip, port, uc and password must be present, though ip and password
    // may be empty. The upper bound for fc and uc is the largest int, which leaves negative
    // numbers as the ones refused by range.
    if (!intAttribute(QLatin1String("id"), id, 1, MAX_ID) ||
        !intAttribute(QLatin1String("type"), type, DeviceTypeWebServer, DeviceTypeWebServer,
                      false) ||
        !textAttribute(QLatin1String("description"), description, false) ||
        !boolAttribute(QLatin1String("viewer"), viewer, false) ||
        !intAttribute(QLatin1String("addressType"), addressType, 0, 1) ||
        !textAttribute(QLatin1String("ip"), ip) ||
        !intAttribute(QLatin1String("port"), port, 0, 65535) ||
        !intAttribute(QLatin1String("fc"), fc, 0, 2147483647, false) ||
        !intAttribute(QLatin1String("uc"), uc, 0, 2147483647) ||
        !textAttribute(QLatin1String("password"), password) ||
        !intAttribute(QLatin1String("soundSystem"), soundSystem, 0, 1, false))
        return false;
    // The cast of the port loses nothing, since its range was limited to 0 to 65535.
    auto *record = new WebServerDeviceProperties(
            id, DeviceNetworkAddress(addressType, ip, static_cast<quint16>(port), fc, uc, password),
            viewer, description);
    // A gateway is inserted under its own id, where other devices give the id of their gateway.
    if (!insert(configuration, id, record))
        return false;
    // Set after the insertion because it is stored in the configuration under the gateway's id,
    // not in the record. writeRecord() fetches it from there in the same way.
    if (soundSystem != SoundSystemTypeBasic)
        configuration.setSoundSystemType(soundSystem, id);
    return expectNoChildren();
}

// Serves the families that have no attributes beyond the common ones. The element name has to be
// one of the five that read() sends here, because the last branch takes whatever is left as an
// amplifier.
bool ProjectReader::readSimpleDevice(Configuration &configuration, QStringView element)
{
    Common c;
    BaseDeviceProperties *probe = nullptr;
    if (element == E_LIGHT)
        probe = new ActuatorDeviceProperties(0, 0, c.address, QString());
    else if (element == E_SHUTTER)
        probe = new ShutterDeviceProperties(0, 0, c.address, QString());
    else if (element == E_SENSOR)
        probe = new SensorDeviceProperties(0, 0, c.address, QString());
    else if (element == E_SOURCE)
        probe = new SoundSourceDeviceProperties(0, 0, c.address, QString());
    else
        probe = new AmplifierDeviceProperties(0, c.address, QString());
    // From here on an early return frees the record. It starts out as an empty probe whose class
    // tells the allowed types, and once the attributes are accepted the same object is filled and
    // becomes the device.
    std::unique_ptr<BaseDeviceProperties> record(probe);
    if (!readCommon(c, record->getAllowedTypes()))
        return false;
    record->m_id = c.id;
    record->m_deviceType = c.type;
    record->m_description = c.description;
    record->m_address = c.address;
    // release() hands the record to insert(), which deals with it also on failure. Keeping the
    // ownership here as well would delete it twice.
    if (!insert(configuration, c.serverId, record.release()))
        return false;
    return expectNoChildren();
}

// Fills one of the four slots. Both arrays belong to readScenario() and last for one scenario, so
// seen tells which roles that scenario has had.
bool ProjectReader::readItem(ScheduledScenarioItem items[4], bool seen[4])
{
    QString role;
    if (!textAttribute(QLatin1String("role"), role))
        return false;
    // The index stays -1 for a text that matches no role. The role "start" gives 2, so the item
    // lands in items[2], the third argument of setItems().
    int index = -1;
    for (int i = 0; i < 4; ++i) {
        if (role == QLatin1String(ITEM_ROLES[i]))
            index = i;
    }
    if (index < 0)
        return failAttribute(QLatin1String("role"), Texts::tr("is \"%1\", not a known role").arg(role));
    // Without this test a second item of the same role would silently replace the first.
    if (seen[index])
        return failAttribute(QLatin1String("role"), Texts::tr("\"%1\" is given twice").arg(role));
    seen[index] = true;
    bool presence = false;
    int cenType = 0;
    int pushButton = 0;
    DeviceAddress address;
    if (!boolAttribute(QLatin1String("presence"), presence) ||
        !intAttribute(QLatin1String("cenType"), cenType, 0, 1) ||
        !intAttribute(QLatin1String("pushButton"), pushButton, 0,
                      ScheduledScenarioItem::CEN_MAX_PUSH_BUTTON) ||
        !readAddress(address))
        return false;
    items[index] = ScheduledScenarioItem(presence, cenType, pushButton, address);
    return expectNoChildren();
}

bool ProjectReader::readScenario(Configuration &configuration)
{
    Common c;
    int number = ScenarioDeviceProperties::MIN_SCENARIO_NUMBER;
    int level = ScenarioDeviceProperties::MIN_LEVEL;
    // Exists just to ask the family for its types. The real record is built further down, when the
    // values are known.
    const ScenarioDeviceProperties probe(0, 0, c.address, QString());
    if (!readCommon(c, probe.getAllowedTypes()) ||
        !intAttribute(QLatin1String("scenarioNumber"), number, 0, MAX_FIELD) ||
        !intAttribute(QLatin1String("scenarioLevel"), level, 0, MAX_FIELD))
        return false;
    ScheduledScenarioItem items[4];
    bool seen[4] = {false, false, false, false};
    // The attributes had to be read before this loop, since the reader leaves the scenario's start
    // tag with the first call. The loop ends on the scenario's end tag, so no expectNoChildren()
    // follows.
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() != E_ITEM)
            return fail(Texts::tr("unexpected element"));
        if (!readItem(items, seen))
            return false;
    }
    // readNextStartElement() returns false both at the end tag and on broken XML. Without this
    // test a scenario cut off in the middle would be taken for a complete one.
    if (m_xml.hasError())
        return false;
    auto *record =
            new ScenarioDeviceProperties(c.id, c.type, c.address, c.description, number, level);
    // A role without an item element passes a default-constructed item, which is exactly what
    // writeRecord() leaves out when saving.
    record->setItems(items[0], items[1], items[2], items[3]);
    return insert(configuration, c.serverId, record);
}

// Used for normal and OFF commands alike, and command is changed just when the attributes were
// accepted. Whether the id is unique is not decided here but by the two callers further up.
bool ProjectReader::readCommand(ThermoregulationCommandProperties &command)
{
    int id = 0;
    QString description;
    DeviceAddress address;
    if (!intAttribute(QLatin1String("id"), id, 1, MAX_ID) ||
        !textAttribute(QLatin1String("description"), description, false) || !readAddress(address))
        return false;
    command = ThermoregulationCommandProperties(address, description, id);
    return expectNoChildren();
}

bool ProjectReader::readThermoregulation(Configuration &configuration)
{
    Common c;
    bool fancoil = false;
    bool showOff = false;
    // These defaults stand for attributes that a file may leave out. The fancoil attribute has no
    // such fallback and must be present.
    double minTemperature = ThermoregulationDeviceProperties::DEFAULT_MIN_TEMPERATURE;
    double maxTemperature = ThermoregulationDeviceProperties::DEFAULT_MAX_TEMPERATURE;
    double step = ThermoregulationDeviceProperties::DEFAULT_STEP;
    QList<int> modes;
    QList<int> speeds;
    bool swing = false;
    const ThermoregulationDeviceProperties probe(0, 0, c.address, QString());
    // The whole chain works on the start tag, before the loop below moves on to the commands. The
    // enum bounds given for modes and fanSpeeds make the casts further down valid.
    if (!readCommon(c, probe.getAllowedTypes()) ||
        !boolAttribute(QLatin1String("fancoil"), fancoil) ||
        !boolAttribute(QLatin1String("showOffCommand"), showOff, false) ||
        !doubleAttribute(QLatin1String("minTemperature"), minTemperature, -100.0, 200.0, false) ||
        !doubleAttribute(QLatin1String("maxTemperature"), maxTemperature, -100.0, 200.0, false) ||
        !doubleAttribute(QLatin1String("step"), step, 0.0, 100.0, false) ||
        !intListAttribute(QLatin1String("modes"), modes, Enums::AirConditionerModeOff,
                          Enums::AirConditionerModeAutomatic) ||
        !intListAttribute(QLatin1String("fanSpeeds"), speeds, Enums::AirConditionerSpeedAutomatic,
                          Enums::AirConditionerSpeedSilent) ||
        !boolAttribute(QLatin1String("swing"), swing, false))
        return false;

    // Held by a unique_ptr because the many returns in the loop below would otherwise each have to
    // delete it.
    auto record = std::make_unique<ThermoregulationDeviceProperties>(c.id, c.type, c.address,
                                                                     c.description, fancoil);
    record->m_showOffCommand = showOff;
    record->m_minTemperature = minTemperature;
    record->m_maxTemperature = maxTemperature;
    record->m_step = step;
    for (int mode : qAsConst(modes))
        record->m_airConditioningModes.append(static_cast<Enums::AirConditionerMode>(mode));
    for (int speed : qAsConst(speeds))
        record->m_fanSettings.append(static_cast<Enums::AirConditionerSpeed>(speed));
    record->m_swingPresence = swing;

    bool offSeen = false;
    // Commands wait in this list until the element has been read to its end, and are added to the
    // record after their ids have been compared.
    QList<ThermoregulationCommandProperties> commands;
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == E_OFF_COMMAND) {
            if (offSeen)
                return fail(Texts::tr("the OFF command is given twice"));
            offSeen = true;
            ThermoregulationCommandProperties command;
            if (!readCommand(command))
                return false;
            record->m_offCommand = command;
        } else if (m_xml.name() == E_COMMAND) {
            // Tested before the command is read, so the count can reach the maximum but not pass
            // it: with a maximum of 3, the fourth command is refused.
            if (commands.size() >= ThermoregulationDeviceProperties::MAX_COMMANDS_COUNT)
                return fail(Texts::tr("more than %1 commands")
                                    .arg(ThermoregulationDeviceProperties::MAX_COMMANDS_COUNT));
            ThermoregulationCommandProperties command;
            if (!readCommand(command))
                return false;
            commands.append(command);
        } else {
            return fail(Texts::tr("unexpected element"));
        }
    }
    if (m_xml.hasError())
        return false;
    // Ids are kept: user settings refer to them.
    QSet<int> ids;
    // The OFF command takes part in the comparison just when it has an id of its own. EMPTY_ID
    // marks a device without one, and writeRecord() uses the same test.
    if (record->m_offCommand.id() != ThermoregulationCommandProperties::EMPTY_ID)
        ids.insert(record->m_offCommand.id());
    // Finds ids repeated within this device. Clashes with other devices and their commands are
    // found by insert(), which knows the whole document.
    for (const ThermoregulationCommandProperties &command : qAsConst(commands)) {
        if (ids.contains(command.id()))
            return fail(Texts::tr("the command id %1 is used twice").arg(command.id()));
        ids.insert(command.id());
        const int wanted = command.id();
        auto *copy = new ThermoregulationCommandProperties(command);
        record->addCommand(copy);
        // The id is set after addCommand(), so that the one from the file stands whatever
        // addCommand() does with it. Swapping the two lines would give up that certainty.
        copy->setId(wanted);
    }
    return insert(configuration, c.serverId, record.release());
}

bool ProjectReader::readEnergy(Configuration &configuration)
{
    Common c;
    int unit = 0;
    int kind = 0;
    bool evaluation = false;
    int currency = Enums::CurrencyEuro;
    double tariff = 0.0;
    // As in the other families, a throwaway record that supplies the allowed types.
    const EnergyDeviceProperties probe(0, 0, c.address, QString(), 0);
    if (!readCommon(c, probe.getAllowedTypes()) ||
        !intAttribute(QLatin1String("unit"), unit, Enums::MeasurementUnitKiloWattHour,
                      Enums::MeasurementUnitUKGallon) ||
        !intAttribute(QLatin1String("kind"), kind, 0, 1, false) ||
        !readEconomics(evaluation, currency, tariff))
        return false;
    auto *record = new EnergyDeviceProperties(c.id, c.type, c.address, c.description, unit);
    // The kind is optional and 0 when missing. It isn't a constructor argument, so it is set
    // separately.
    record->m_energyDeviceType = kind;
    setEconomics(record, evaluation, currency, tariff);
    // If a child element turns up afterwards, the record is already in the configuration. That
    // does no harm, because read() then discards the configuration as a whole.
    if (!insert(configuration, c.serverId, record))
        return false;
    return expectNoChildren();
}

bool ProjectReader::readLoad(Configuration &configuration)
{
    Common c;
    bool centralUnit = false;
    bool evaluation = false;
    int currency = Enums::CurrencyEuro;
    double tariff = 0.0;
    const LoadDeviceProperties probe(0, 0, c.address, QString(), false);
    if (!readCommon(c, probe.getAllowedTypes()) ||
        !boolAttribute(QLatin1String("centralUnit"), centralUnit) ||
        !readEconomics(evaluation, currency, tariff))
        return false;
    auto *record = new LoadDeviceProperties(c.id, c.type, c.address, c.description, centralUnit);
    setEconomics(record, evaluation, currency, tariff);
    if (!insert(configuration, c.serverId, record))
        return false;
    return expectNoChildren();
}

Configuration *ProjectReader::read(QString *error)
{
    // Owned here until the very end, so each refusal frees it together with the devices inserted
    // so far.
    auto configuration = std::make_unique<Configuration>(false);
    // Turns true just when the root's attributes have been accepted, and false again at the first
    // refused child.
    bool ok = false;
    // Covers empty data and text that isn't XML. fail() isn't used because there is no element to
    // name yet.
    if (!m_xml.readNextStartElement()) {
        if (m_fault.isEmpty())
            m_fault = Texts::tr("%1: line %2: not a project file (%3)")
                              .arg(m_sourceName)
                              .arg(m_xml.lineNumber())
                              .arg(m_xml.hasError() ? m_xml.errorString() : Texts::tr("no element"));
    } else if (m_xml.name() != XmlSerializer::ROOT_ELEMENT) {
        fail(Texts::tr("not a project file"));
    } else {
        int formatVersion = 0;
        int version = 0;
        QString idText;
        // The format is checked before anything else of the project, so a file in another format
        // gets a message about that and not about some attribute it lacks. failAttribute() returns
        // false, which makes the || part false and ends the chain. With a FORMAT_VERSION of 1, a
        // file with 2 is reported as written by a newer program.
        if (intAttribute(QLatin1String("formatVersion"), formatVersion, 1, MAX_VERSION) &&
            (formatVersion == XmlSerializer::FORMAT_VERSION ||
             failAttribute(QLatin1String("formatVersion"),
                           formatVersion > XmlSerializer::FORMAT_VERSION
                                   ? Texts::tr("is %1: the file was written by a newer version "
                                        "of the program")
                                             .arg(formatVersion)
                                   : Texts::tr("is %1, an unknown format").arg(formatVersion))) &&
            textAttribute(QLatin1String("id"), idText) &&
            intAttribute(QLatin1String("version"), version, 0, MAX_VERSION)) {
            const QUuid id(idText);
            // QUuid yields a null id for text it can't parse, so this also catches a malformed id.
            // The fault set here makes ok false a few lines below, and the children are then not
            // read.
            if (id.isNull())
                failAttribute(QLatin1String("id"), Texts::tr("is not a project id"));
            configuration->setId(id);
            configuration->setVersion(version);
            ok = m_fault.isEmpty();
        }
        QList<ConfigPage> pages;
        bool generalSeen = false;
        // ok is tested first, so after a refusal the reader isn't moved again and the position
        // still fits the fault. Elements may come in any order as far as this loop is concerned.
        while (ok && m_xml.readNextStartElement()) {
            const QStringView name = m_xml.name();
            if (name == E_GENERAL) {
                if (generalSeen)
                    ok = fail(Texts::tr("given twice"));
                else
                    ok = readGeneral(*configuration);
                // Set after the branch above, so that the first general element passes and a
                // second one is refused.
                generalSeen = true;
            } else if (name == E_PAGE) {
                ok = readPage(pages);
            } else if (name == E_GATEWAY) {
                ok = readGateway(*configuration);
            } else if (name == E_LIGHT || name == E_SHUTTER || name == E_SENSOR ||
                       name == E_SOURCE || name == E_AMPLIFIER) {
                ok = readSimpleDevice(*configuration, name);
            } else if (name == E_SCENARIO) {
                ok = readScenario(*configuration);
            } else if (name == E_THERMO) {
                ok = readThermoregulation(*configuration);
            } else if (name == E_ENERGY) {
                ok = readEnergy(*configuration);
            } else if (name == E_LOAD) {
                ok = readLoad(*configuration);
            } else {
                // Unknown elements are refused, not skipped: saving the project again would
                // otherwise lose what they held.
                ok = fail(Texts::tr("unknown element"));
            }
        }
        // Handed over in one go. Without a page element the configuration keeps the pages it was
        // created with.
        if (ok && !pages.isEmpty())
            configuration->setPages(pages);
    }
    if (ok && m_fault.isEmpty()) {
        // Past the root element only comments and blanks may follow.
        while (!m_xml.atEnd() && !m_xml.hasError()) {
            // Reading on to the end also brings broken XML behind the root to light, before the
            // project is accepted.
            m_xml.readNext();
            if (m_xml.isStartElement()) {
                fail(Texts::tr("unexpected element after the project"));
                break;
            }
        }
    }
    // A fault found by the checks above goes first. The parser's error is used when those checks
    // gave no reason, for example when expectNoChildren() met the broken place.
    if (m_fault.isEmpty() && m_xml.hasError())
        m_fault = Texts::tr("%1: line %2, column %3: the file is not well-formed XML (%4)")
                          .arg(m_sourceName)
                          .arg(m_xml.lineNumber())
                          .arg(m_xml.columnNumber())
                          .arg(m_xml.errorString());
    // Either sign of trouble is enough to refuse. The general message inside makes sure that a
    // null result comes with a text in every case.
    if (!m_fault.isEmpty() || !ok) {
        if (m_fault.isEmpty())
            m_fault = Texts::tr("%1: line %2: the file could not be read")
                              .arg(m_sourceName)
                              .arg(m_xml.lineNumber());
        if (error)
            *error = m_fault;
        return nullptr;
    }
    // Filling the configuration went through its normal setters, so its change record is reset: a
    // project just read has nothing to save.
    configuration->clearChanges();
    return configuration.release();
}

using XmlFormat::boolText;

// Counterpart of readAddress(), which requires the first four attributes. They are therefore
// written even when they hold the empty marker, while an empty group list is left out and reads
// back as empty.
void writeAddress(QXmlStreamWriter &xml, const DeviceAddress &address)
{
    xml.writeAttribute(QStringLiteral("area"), QString::number(address.m_areaId));
    xml.writeAttribute(QStringLiteral("point"), QString::number(address.m_pointId));
    xml.writeAttribute(QStringLiteral("level"), QString::number(address.m_level));
    xml.writeAttribute(QStringLiteral("interface"), QString::number(address.m_interface));
    xml.writeAttribute(QStringLiteral("pul"), QString::number(address.m_pul));
    if (!address.m_groups.isEmpty())
        xml.writeAttribute(QStringLiteral("groups"), XmlFormat::intListText(address.m_groups));
}

// Opens the element and leaves it open, so that the caller can add attributes and children. The
// caller must close it, which writeRecord() does in one place after its switch.
void writeCommon(QXmlStreamWriter &xml, const QString &element, const BaseDeviceProperties *record,
                 int serverId)
{
    xml.writeStartElement(element);
    xml.writeAttribute(QStringLiteral("id"), QString::number(record->m_id));
    xml.writeAttribute(QStringLiteral("gateway"), QString::number(serverId));
    xml.writeAttribute(QStringLiteral("type"), QString::number(record->m_deviceType));
    xml.writeAttribute(QStringLiteral("description"), XmlText::safe(record->m_description));
    writeAddress(xml, record->m_address);
}

// Unlike writeCommon(), writes a complete element with its end tag. Once it has been called, no
// more attributes can be added to the enclosing device.
void writeCommand(QXmlStreamWriter &xml, const QString &element,
                  const ThermoregulationCommandProperties &command)
{
    xml.writeStartElement(element);
    xml.writeAttribute(QStringLiteral("id"), QString::number(command.id()));
    xml.writeAttribute(QStringLiteral("description"), XmlText::safe(command.description()));
    writeAddress(xml, command.address());
    xml.writeEndElement();
}

void writeRecord(QXmlStreamWriter &xml, const Configuration *configuration,
                 const BaseDeviceProperties *record)
{
    // Looked up in the configuration, since the record doesn't supply its gateway's id here. The
    // gateway branch doesn't need it.
    const int serverId = configuration->getServerForDevice(record->m_id);
    switch (record->deviceFamily()) {
    case DeviceFamilyWebServers: {
        const auto *gateway = static_cast<const WebServerDeviceProperties *>(record);
        const DeviceNetworkAddress net = gateway->networkAddress();
        xml.writeStartElement(E_GATEWAY);
        xml.writeAttribute(QStringLiteral("id"), QString::number(record->m_id));
        xml.writeAttribute(QStringLiteral("type"), QString::number(record->m_deviceType));
        xml.writeAttribute(QStringLiteral("description"), XmlText::safe(record->m_description));
        xml.writeAttribute(QStringLiteral("viewer"), boolText(gateway->viewerEnabled()));
        xml.writeAttribute(QStringLiteral("addressType"), QString::number(net.ipAddressType()));
        xml.writeAttribute(QStringLiteral("ip"), XmlText::safe(net.ip()));
        xml.writeAttribute(QStringLiteral("port"), QString::number(net.port()));
        xml.writeAttribute(QStringLiteral("fc"), QString::number(net.fc()));
        xml.writeAttribute(QStringLiteral("uc"), QString::number(net.uc()));
        xml.writeAttribute(QStringLiteral("password"), XmlText::safe(net.password()));
        xml.writeAttribute(QStringLiteral("soundSystem"),
                           QString::number(configuration->soundSystemType(record->m_id)));
        xml.writeEndElement();
        // Returns instead of breaking because the element is closed already. The writeEndElement()
        // after the switch would close the root element.
        return;
    }
    case DeviceFamilyLights:
        writeCommon(xml, E_LIGHT, record, serverId);
        break;
    case DeviceFamilyShutters:
        writeCommon(xml, E_SHUTTER, record, serverId);
        break;
    case DeviceFamilySensors:
        writeCommon(xml, E_SENSOR, record, serverId);
        break;
    case DeviceFamilySoundSources:
        writeCommon(xml, E_SOURCE, record, serverId);
        break;
    case DeviceFamilyAmplifiers:
        writeCommon(xml, E_AMPLIFIER, record, serverId);
        break;
    case DeviceFamilyScenarios: {
        const auto *scenario = static_cast<const ScenarioDeviceProperties *>(record);
        writeCommon(xml, E_SCENARIO, record, serverId);
        xml.writeAttribute(QStringLiteral("scenarioNumber"),
                           QString::number(scenario->scenarioNumber()));
        xml.writeAttribute(QStringLiteral("scenarioLevel"), QString::number(scenario->level()));
        // Same order as ITEM_ROLES, as the index i is used for both.
        const ScheduledScenarioItem items[4] = {scenario->enableItem(), scenario->disableItem(),
                                                scenario->startItem(), scenario->stopItem()};
        const ScheduledScenarioItem none;
        for (int i = 0; i < 4; ++i) {
            // An item equal to a default one is left out. Reading fills the slot with a default
            // item again, so nothing is lost.
            if (items[i] == none)
                continue;
            xml.writeStartElement(E_ITEM);
            xml.writeAttribute(QStringLiteral("role"), QLatin1String(ITEM_ROLES[i]));
            xml.writeAttribute(QStringLiteral("presence"), boolText(items[i].presence()));
            xml.writeAttribute(QStringLiteral("cenType"), QString::number(items[i].cenType()));
            xml.writeAttribute(QStringLiteral("pushButton"),
                               QString::number(items[i].pushButton()));
            writeAddress(xml, items[i].address());
            xml.writeEndElement();
        }
        break;
    }
    case DeviceFamilyThermoregulation: {
        const auto *thermo = static_cast<const ThermoregulationDeviceProperties *>(record);
        writeCommon(xml, E_THERMO, record, serverId);
        xml.writeAttribute(QStringLiteral("fancoil"), boolText(thermo->m_hasFancoil));
        xml.writeAttribute(QStringLiteral("showOffCommand"), boolText(thermo->m_showOffCommand));
        xml.writeAttribute(QStringLiteral("minTemperature"),
                           XmlFormat::numberText(thermo->m_minTemperature));
        xml.writeAttribute(QStringLiteral("maxTemperature"),
                           XmlFormat::numberText(thermo->m_maxTemperature));
        xml.writeAttribute(QStringLiteral("step"), XmlFormat::numberText(thermo->m_step));
        // Copied into plain int lists because intListText() takes those. The enum numbers thereby
        // become part of the file format and must keep their meaning.
        QList<int> modes;
        for (auto mode : thermo->m_airConditioningModes)
            modes.append(mode);
        QList<int> speeds;
        for (auto speed : thermo->m_fanSettings)
            speeds.append(speed);
        if (!modes.isEmpty())
            xml.writeAttribute(QStringLiteral("modes"), XmlFormat::intListText(modes));
        if (!speeds.isEmpty())
            xml.writeAttribute(QStringLiteral("fanSpeeds"), XmlFormat::intListText(speeds));
        xml.writeAttribute(QStringLiteral("swing"), boolText(thermo->m_swingPresence));
        // The commands follow after the last attribute, since the XML writer accepts attributes
        // only while the start tag is open.
        if (thermo->m_offCommand.id() != ThermoregulationCommandProperties::EMPTY_ID)
            writeCommand(xml, E_OFF_COMMAND, thermo->m_offCommand);
        const QList<ThermoregulationCommandProperties *> commands = thermo->commands();
        for (const ThermoregulationCommandProperties *command : commands)
            writeCommand(xml, E_COMMAND, *command);
        break;
    }
    case DeviceFamilyEnergy: {
        const auto *energy = static_cast<const EnergyDeviceProperties *>(record);
        writeCommon(xml, E_ENERGY, record, serverId);
        xml.writeAttribute(QStringLiteral("unit"), QString::number(energy->m_measurementUnit));
        xml.writeAttribute(QStringLiteral("kind"), QString::number(energy->m_energyDeviceType));
        writeEconomics(xml, energy);
        break;
    }
    case DeviceFamilyLoads: {
        const auto *load = static_cast<const LoadDeviceProperties *>(record);
        writeCommon(xml, E_LOAD, record, serverId);
        xml.writeAttribute(QStringLiteral("centralUnit"), boolText(load->m_hasCentralUnit));
        writeEconomics(xml, load);
        break;
    }
    default:
        // No element was opened for such a family, so the closing call below must be skipped as
        // well.
        return;
    }
    xml.writeEndElement();
}

} // namespace

namespace {

// Used by read() for faults of the file and by readFromData() for faults of the content. read()
// returns after its own faults, so a refusal is logged once.
void logRefusal(const QString &fault)
{
    Log::Logger(1) << QStringLiteral("Kelvora::Devices::Configuration* "
                                     "Kelvora::Devices::Serialization::XmlSerializer::read(): ") +
                            fault;
}

QString tooLargeText(const QString &name, qint64 size)
{
    // The size is turned into a double before the division to keep one decimal: 1572864 bytes are
    // shown as 1.5 MB.
    return Texts::tr("%1: the file is %2 MB, larger than a project file can be (at most %3 MB).")
            .arg(name)
            .arg(double(size) / (1024 * 1024), 0, 'f', 1)
            .arg(XmlSerializer::MAX_FILE_SIZE / (1024 * 1024));
}

// The offset of the first byte that is no part of a well-formed UTF-8 character, or -1.
qsizetype firstInvalidUtf8(const QByteArray &data)
{
    // Unsigned bytes are needed here: with a signed char, values from 0x80 up would be negative
    // and the comparisons below would go wrong.
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
    const qsizetype size = data.size();
    qsizetype i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        // Range allowed for the second byte. Some lead bytes narrow it below, while the third and
        // fourth byte may take the full range from 0x80 to 0xbf.
        unsigned char low = 0x80;
        unsigned char high = 0xbf;
        // Starts at 0xc2 because 0xc0 and 0xc1 could only begin overlong forms. Those two, a
        // continuation byte without a lead and the values from 0xf5 up reach the last else and are
        // refused.
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            if (lead == 0xe0)
                low = 0xa0; // no overlong forms
            else if (lead == 0xed)
                high = 0x9f; // no surrogates
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            if (lead == 0xf0)
                low = 0x90;
            else if (lead == 0xf4)
                high = 0x8f; // nothing above U+10FFFF
        } else {
            return i;
        }
        for (int k = 1; k < length; ++k) {
            // The text ends in the middle of a character. As with a wrong byte, the result is the
            // offset of the lead byte: for 'A', 0xc3, '(' it is 1, not 2.
            if (i + k >= size)
                return i;
            const unsigned char next = bytes[i + k];
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xbf))
                return i;
        }
        i += length;
    }
    return -1;
}

// A project is UTF-8 unless its XML declaration or a byte-order mark says otherwise.
bool declaresUtf8(const QByteArray &data)
{
    // The two UTF-16 byte-order marks. Such text isn't checked as UTF-8 and is left to the XML
    // reader to decode.
    if (data.startsWith("\xfe\xff") || data.startsWith("\xff\xfe"))
        return false;
    if (!data.startsWith("<?xml"))
        return true;
    const qsizetype end = data.indexOf("?>");
    // Limits the search to the declaration, so that the word "encoding" further down in the
    // project has no effect. Without a closing mark the first 200 bytes serve instead. Lower case
    // makes "UTF-8" and "utf-8" equal.
    const QByteArray declaration = data.left(end < 0 ? 200 : end).toLower();
    const qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return true;
    const QByteArray rest = declaration.mid(at);
    // For encoding="ISO-8859-1" the rest holds neither spelling, the result is false, and the
    // UTF-8 check is skipped.
    return rest.contains("utf-8") || rest.contains("utf8");
}

} // namespace

Configuration *XmlSerializer::read(const QString &path, QString *error)
{
    const QFileInfo info(path);
    QString fault;
    QByteArray data;
    QFile file(path);
    // Has to come first: exists() follows a link, so a link without a target would otherwise be
    // reported as a file that doesn't exist, and without a log line.
    if (info.isSymLink() && !info.exists()) {
        fault = Texts::tr("Could not open \"%1\": it is a link that leads to no file (its target is "
                   "missing, or the links form a loop).")
                        .arg(path);
    } else if (!info.exists()) {
        // No file at all: the callers tell the user in their own words, without a log line.
        if (error)
            *error = Texts::tr("The file \"%1\" does not exist.").arg(path);
        return nullptr;
    } else if (info.isDir()) {
        fault = Texts::tr("Could not open \"%1\": it is a folder, not a project file.").arg(path);
    } else if (!info.isFile()) {
        // A pipe or a device would block the reading or never end.
        fault = Texts::tr("Could not open \"%1\": it is not a regular file.").arg(path);
    } else if (info.size() > MAX_FILE_SIZE) {
        fault = tooLargeText(path, info.size());
    } else if (!file.open(QIODevice::ReadOnly)) {
        fault = Texts::tr("Could not open \"%1\": %2").arg(path, file.errorString());
    } else {
        // Read no more than a project can hold, also from a file whose size is unknown.
        data = file.read(MAX_FILE_SIZE + 1);
        if (file.error() != QFileDevice::NoError)
            fault = Texts::tr("Could not read \"%1\": %2").arg(path, file.errorString());
        else if (data.size() > MAX_FILE_SIZE)
            fault = tooLargeText(path, qMax<qint64>(data.size(), info.size()));
    }
    if (!fault.isEmpty()) {
        logRefusal(fault);
        if (error)
            *error = fault;
        return nullptr;
    }
    // Just the file name goes along, so messages about the content are shorter than those about
    // opening, which show the path.
    return readFromData(data, error, info.fileName());
}

Configuration *XmlSerializer::readFromData(const QByteArray &data, QString *error,
                                           const QString &sourceName)
{
    const QString name = sourceName.isEmpty() ? Texts::tr("project") : sourceName;
    QString fault;
    Configuration *configuration = nullptr;
    qsizetype invalid = -1;
    // Checked again because this function can be called directly, without the limits of read().
    if (data.size() > MAX_FILE_SIZE) {
        fault = tooLargeText(name, data.size());
    } else if (declaresUtf8(data) && (invalid = firstInvalidUtf8(data)) >= 0) {
        // The XML reader would decode the whole text first and report line 1.
        const qsizetype lineStart = data.lastIndexOf('\n', invalid) + 1;
        qsizetype column = 1;
        for (qsizetype i = lineStart; i < invalid; ++i) {
            // Counts characters, not bytes: continuation bytes have the form 10xxxxxx and are
            // passed over. For 'a', 0xc3, 0xa9, 0xff the faulty byte is at offset 3, but the
            // column is 3 because 0xc3 0xa9 counts once.
            if ((static_cast<unsigned char>(data.at(i)) & 0xc0) != 0x80)
                ++column;
        }
        fault = Texts::tr("%1: line %2, column %3: the text is not valid UTF-8 (byte 0x%4), which a "
                   "project file must be")
                        .arg(name)
                        .arg(data.left(invalid).count('\n') + 1)
                        .arg(column)
                        .arg(static_cast<unsigned char>(data.at(invalid)), 2, 16, QLatin1Char('0'));
    } else {
        ProjectReader reader(data, name);
        configuration = reader.read(&fault);
    }
    // Common end for all three ways to fail. The fault is filled in each of them, as
    // ProjectReader::read() gives a reason with every null result.
    if (!configuration) {
        logRefusal(fault);
        if (error)
            *error = fault;
    }
    return configuration;
}

// A quick look at the root's attributes, without building a Configuration. True doesn't mean that
// the project can be read: the elements below the root aren't looked at. Failures are neither
// logged nor explained.
bool XmlSerializer::readIdVersion(const QString &path, QUuid &id, int &version)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != ROOT_ELEMENT)
        return false;
    const QXmlStreamAttributes attributes = xml.attributes();
    bool ok = false;
    // toInt() gives 0 and sets ok to false when the attribute is missing or no number. ok is
    // looked at after the call has set it, so the order of the two tests matters.
    if (attributes.value(QLatin1String("formatVersion")).toInt(&ok) != FORMAT_VERSION || !ok)
        return false;
    const QUuid readId(attributes.value(QLatin1String("id")).toString());
    const int readVersion = attributes.value(QLatin1String("version")).toInt(&ok);
    if (readId.isNull() || !ok)
        return false;
    // The caller's variables are changed here, after the last check, so they keep their values on
    // a false result.
    id = readId;
    version = readVersion;
    return true;
}

// Doesn't touch the file system. A null configuration gives an empty array, which readFromData()
// would refuse.
QByteArray XmlSerializer::toData(const Configuration *configuration)
{
    QByteArray data;
    if (!configuration)
        return data;
    // A rough first guess to spare repeated growing, not a limit: 50 devices reserve 10256 bytes,
    // and the array grows beyond that when needed.
    data.reserve(256 + configuration->devicesCount() * 200);
    QXmlStreamWriter xml(&data);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement(ROOT_ELEMENT);
    // These three are the attributes that ProjectReader::read() and readIdVersion() require. They
    // must be written before the first child element.
    xml.writeAttribute(QStringLiteral("formatVersion"), QString::number(FORMAT_VERSION));
    xml.writeAttribute(QStringLiteral("id"), configuration->id().toString());
    xml.writeAttribute(QStringLiteral("version"), QString::number(configuration->version()));

    xml.writeStartElement(E_GENERAL);
    xml.writeAttribute(QStringLiteral("language"),
                       XmlText::safe(configuration->guiProperties().language()));
    xml.writeAttribute(QStringLiteral("temperatureUnit"),
                       QString::number(configuration->guiProperties().temperatureUnit()));
    xml.writeEndElement();

    const QList<ConfigPage> pages = configuration->pages();
    for (const ConfigPage &page : pages) {
        xml.writeStartElement(E_PAGE);
        xml.writeAttribute(QStringLiteral("id"), QString::number(page.id()));
        xml.writeAttribute(QStringLiteral("type"), QString::number(page.pageType()));
        xml.writeAttribute(QStringLiteral("description"), XmlText::safe(page.description()));
        xml.writeEndElement();
    }

    const QList<BaseDeviceProperties *> records = configuration->devices();
    // Devices are written in the order in which devices() lists them, and reading inserts them in
    // that same order.
    for (const BaseDeviceProperties *record : records)
        writeRecord(xml, configuration, record);

    xml.writeEndElement();
    xml.writeEndDocument();
    return data;
}

bool XmlSerializer::write(const Configuration *configuration, const QString &path, QString *error)
{
    if (!configuration) {
        if (error)
            *error = Texts::tr("No project to write.");
        return false;
    }
    // The data includes the gateways' password attributes, which is worth knowing before the
    // OwnerOnly policy is changed. On failure saveFile() does the logging and fills error, so
    // nothing more is needed here.
    return XmlFormat::saveFile(
            path, toData(configuration), SafeFileWriter::OwnerOnly,
            QStringLiteral("bool Kelvora::Devices::Serialization::XmlSerializer::"
                           "write(const Kelvora::Devices::Configuration*, "
                           "const QString&)"),
            error);
}

} // namespace Serialization
} // namespace Devices
} // namespace Kelvora
