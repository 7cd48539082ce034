/*
 * Reads and writes the user settings file, which holds one gui element and a project element for
 * each project. Reading loads and checks the document, fills local copies and hands them over only
 * when no fault was found. Writing loads the same file again, rebuilds the gui element and the one
 * project's element, and leaves the other projects' elements in place. The reading helpers share
 * one fault text: it must start empty, keeps the first problem met, and being non-empty is what
 * signals failure.
 */
#include "devices/Serialization/UserConfigurationXmlSerializer.h"

#include "devices/Serialization/XmlFormat_p.h"
#include "devices/Serialization/XmlText.h"
#include "log/Logger.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QStringList>

#include <algorithm>

namespace Kelvora {
namespace Devices {
namespace Serialization {

const QString UserConfigurationXmlSerializer::ROOT_ELEMENT = QStringLiteral("sentrelUser");

namespace {

// Reading and writing share these names, so renaming one makes the elements in existing files go
// unnoticed.
const QString GUI_ELEMENT = QStringLiteral("gui");
const QString CAROUSEL_ELEMENT = QStringLiteral("carouselScale");
const QString PROJECT_ELEMENT = QStringLiteral("project");
const QString NAME_ELEMENT = QStringLiteral("name");
const QString ORDER_ELEMENT = QStringLiteral("order");
const QString TARIFF_ELEMENT = QStringLiteral("tariff");
const QString FAVORITE_ELEMENT = QStringLiteral("favorite");

// The texts of this file, translated in one context (lupdate reads it from the macro).
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Kelvora::Devices::Serialization::UserConfigurationXmlSerializer)
};

// Reads attributes of one element, remembering the first fault.
class AttributeReader
{
public:
    // Holds a reference to the element, which must outlive the reader. The fault may be null;
    // problems then only show as fallback values.
    AttributeReader(const QDomElement &element, QString *fault) : m_element(element), m_fault(fault)
    { }

    int toInt(const QString &name, int fallback, int min, int max, bool required = false)
    {
        return toNumber(name, fallback, min, max, required,
                        [](const QString &text, bool *ok) { return text.toInt(ok); });
    }

    double toDouble(const QString &name, double fallback, double min, double max,
                    bool required = false)
    {
        return toNumber(name, fallback, min, max, required,
                        [](const QString &text, bool *ok) { return text.toDouble(ok); });
    }

    // Accepts exactly four spellings, case included: "True" or an empty attribute is a fault,
    // while a missing attribute quietly gives the fallback.
    bool toBool(const QString &name, bool fallback)
    {
        if (!m_element.hasAttribute(name))
            return fallback;
        const QString text = m_element.attribute(name);
        if (text == QLatin1String("true") || text == QLatin1String("1"))
            return true;
        if (text == QLatin1String("false") || text == QLatin1String("0"))
            return false;
        fail(name, Texts::tr("is neither true nor false"));
        return fallback;
    }

    QString toText(const QString &name, const QString &fallback)
    {
        return m_element.hasAttribute(name) ? m_element.attribute(name) : fallback;
    }

private:
    // A missing attribute gives the fallback (a fault when it is required), and so does
    // one that is no number or out of the range, always a fault.
    template<class T, class Parse>
    T toNumber(const QString &name, T fallback, T min, T max, bool required, Parse parse)
    {
        if (!m_element.hasAttribute(name)) {
            if (required)
                fail(name, Texts::tr("is missing"));
            return fallback;
        }
        bool ok = false;
        const T value = parse(m_element.attribute(name), &ok);
        // The range test is written in the negated form so that NaN, for which every comparison is
        // false, is refused as well. Both ends of the range are allowed: with 0 to 100, 100 passes
        // and 101 is a fault.
        if (!ok || !(value >= min && value <= max)) {
            fail(name, Texts::tr("is not a number from %1 to %2").arg(min).arg(max));
            return fallback;
        }
        return value;
    }

    void fail(const QString &name, const QString &reason)
    {
        // Only the first fault is kept, because reading goes on with fallback values after it and
        // later problems must not hide the first one.
        if (m_fault && m_fault->isEmpty())
            *m_fault = Texts::tr("Element <%1>, line %2: attribute \"%3\" %4.")
                               .arg(m_element.tagName())
                               .arg(m_element.lineNumber())
                               .arg(name, reason);
    }

    const QDomElement &m_element;
    QString *m_fault;
};

const int MAX_COORDINATE = 1000000;
// The largest int. A number beyond it already fails in toInt and gives the same fault as one out
// of range.
const int MAX_ID = 2147483647;
const int MIN_ID = -2147483647;

// Fills gui from the element's attributes. Each one is optional: a missing attribute resets its
// value to a default rather than keeping what gui held. Values are set even after a fault, so the
// caller should pass a copy and drop it when this returns false. With a null fault it returns true
// whatever was read.
bool readGui(const QDomElement &element, GuiProperties &gui, QString *fault)
{
    AttributeReader a(element, fault);
    const GuiProperties defaults;
    gui.setLanguage(a.toText(QStringLiteral("language"), defaults.language()));
    gui.setDimension(a.toInt(QStringLiteral("dimension"), defaults.dimension(),
                             GuiProperties::MIN_DIMENSION, GuiProperties::MAX_DIMENSION));
    gui.setTransparency(a.toInt(QStringLiteral("transparency"), defaults.transparency(), 0, 100));
    gui.setHideLabelsTimeout(a.toInt(QStringLiteral("hideLabelsTimeout"),
                                     defaults.hideLabelsTimeout(), -1, GuiProperties::MAX_TIMEOUT));
    gui.setGoHomepageTimeout(a.toInt(QStringLiteral("goHomepageTimeout"),
                                     defaults.goHomepageTimeout(), -1, GuiProperties::MAX_TIMEOUT));
    gui.setSkin(a.toText(QStringLiteral("skin"), defaults.skin()));
    // The range 0 to 1 is enforced before the cast; a 2 in the file gives a fault and unit 0, not
    // an unknown enumerator.
    gui.setTemperatureUnit(
            static_cast<TemperatureUnit>(a.toInt(QStringLiteral("temperatureUnit"), 0, 0, 1)));
    gui.setInstallConfigFileName(a.toText(QStringLiteral("installConfigFileName"), QString()));
    gui.setPosition(QPoint(a.toInt(QStringLiteral("x"), 0, -MAX_COORDINATE, MAX_COORDINATE),
                           a.toInt(QStringLiteral("y"), 0, -MAX_COORDINATE, MAX_COORDINATE)));
    gui.setAlwaysOnTop(a.toBool(QStringLiteral("alwaysOnTop"), false));
    gui.setLastConfigFolderPath(a.toText(QStringLiteral("lastConfigFolderPath"), QString()));
    // QUuid turns text it cannot parse into a null id, so null together with a non-empty text
    // means a malformed id. A missing or empty attribute is no fault and simply gives a null id.
    const QString idText = a.toText(QStringLiteral("lastDefConfigId"), QString());
    const QUuid id(idText);
    if (!idText.isEmpty() && id.isNull() && fault && fault->isEmpty())
        *fault = Texts::tr("Element <%1>, line %2: attribute \"%3\" is not an id.")
                         .arg(element.tagName())
                         .arg(element.lineNumber())
                         .arg(QStringLiteral("lastDefConfigId"));
    gui.setLastDefConfigId(id);
    gui.setLastDefConfigVersion(a.toInt(QStringLiteral("lastDefConfigVersion"), -1, -1, MAX_ID));
    gui.setIsUserConfDialogMaximized(a.toBool(QStringLiteral("dialogMaximized"), false));
    // A missing width and height give -1 by -1, the same invalid size as a default QSize.
    gui.setUserConfDialogSize(
            QSize(a.toInt(QStringLiteral("dialogWidth"), -1, -1, MAX_COORDINATE),
                  a.toInt(QStringLiteral("dialogHeight"), -1, -1, MAX_COORDINATE)));

    for (QDomElement child = element.firstChildElement(CAROUSEL_ELEMENT); !child.isNull();
         child = child.nextSiblingElement(CAROUSEL_ELEMENT)) {
        AttributeReader c(child, fault);
        // Page type and scale are both required here, since an entry without either says nothing.
        const int type = c.toInt(QStringLiteral("pageType"), 0, 0, MAX_ID, true);
        const double scale = c.toDouble(QStringLiteral("scale"), 1.0, 0.0, 1000.0, true);
        // A page type that is a proper number but not a known page is skipped without a fault, so
        // one such entry does not make the whole file unreadable.
        if (ConfigPage::isValidPageType(type))
            gui.setCarouselScale(static_cast<ConfigPage::PageType>(type), scale);
    }
    return !fault || fault->isEmpty();
}

// Appends the numbers of a space-separated list to order: "3 7  12" gives 3, 7 and 12, as the
// empty part between two spaces is dropped. Empty text is a valid empty order. At the first part
// that is no number it returns false, with the earlier numbers already appended.
bool readOrder(const QDomElement &element, QList<int> &order, QString *fault)
{
    const QStringList parts = element.text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok) {
            if (fault && fault->isEmpty())
                *fault = Texts::tr("Element <%1>, line %2: \"%3\" is not a number.")
                                 .arg(element.tagName())
                                 .arg(element.lineNumber())
                                 .arg(part);
            return false;
        }
        order.append(value);
    }
    return true;
}

// Walks the project's child elements in document order and passes each to the setter that its tag
// calls for. The fault is looked at after each element, so an entry with a bad attribute may
// already have been stored with fallback values; the settings must be discarded when this returns
// false. The fault must not be null, or such entries would be accepted.
bool readDeviceSettings(const QDomElement &project, UserDeviceSettings &settings, QString *fault)
{
    for (QDomElement e = project.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        AttributeReader a(e, fault);
        const QString tag = e.tagName();
        if (tag == NAME_ELEMENT) {
            const int id = a.toInt(QStringLiteral("id"), 0, MIN_ID, MAX_ID, true);
            // A missing sub means the entry belongs to the item itself, without a sub id.
            const int sub = a.toInt(QStringLiteral("sub"), UserDeviceSettings::INVALID_SUB_ID,
                                    MIN_ID, MAX_ID);
            settings.setItemName(id, e.text(), sub);
        } else if (tag == ORDER_ELEMENT) {
            const int page = a.toInt(QStringLiteral("page"), 0, MIN_ID, MAX_ID, true);
            const int sub = a.toInt(QStringLiteral("sub"), UserDeviceSettings::INVALID_SUB_ID,
                                    MIN_ID, MAX_ID);
            QList<int> order;
            // Returns at once, so a partly read order never reaches the settings.
            if (!readOrder(e, order, fault))
                return false;
            settings.setPageItemsOrder(page, order, sub);
        } else if (tag == TARIFF_ELEMENT) {
            const int id = a.toInt(QStringLiteral("id"), 0, MIN_ID, MAX_ID, true);
            const int sub = a.toInt(QStringLiteral("sub"), UserDeviceSettings::INVALID_SUB_ID,
                                    MIN_ID, MAX_ID);
            const double value = a.toDouble(QStringLiteral("value"), 0.0, -1e12, 1e12, true);
            settings.setItemTariff(id, value, sub);
        } else if (tag == FAVORITE_ELEMENT) {
            // The arguments are positional and must match the constructor's order. C++ does not
            // fix the order in which they are evaluated, so when several attributes are bad, which
            // one is reported may vary.
            UserDeviceSettings::Favorite favorite(
                    a.toInt(QStringLiteral("id"), 0, MIN_ID, MAX_ID, true),
                    a.toInt(QStringLiteral("sub"), UserDeviceSettings::INVALID_SUB_ID, MIN_ID,
                            MAX_ID),
                    a.toInt(QStringLiteral("pageType"), 0, 0, MAX_ID, true),
                    a.toInt(QStringLiteral("x"), 0, -MAX_COORDINATE, MAX_COORDINATE),
                    a.toInt(QStringLiteral("y"), 0, -MAX_COORDINATE, MAX_COORDINATE),
                    a.toDouble(QStringLiteral("scale"), 100.0, 0.0, 100000.0),
                    a.toBool(QStringLiteral("onTop"), false),
                    a.toDouble(QStringLiteral("extra"), 1.0, -1e12, 1e12));
            settings.addFavorite(favorite);
        }
        // Elements of later additions are skipped.
        if (fault && !fault->isEmpty())
            return false;
    }
    return true;
}

// Loads and checks the document; an empty fault means success.
bool loadDocument(const QString &path, QDomDocument &document, QString *fault)
{
    QFile file(path);
    if (!file.exists()) {
        *fault = Texts::tr("The file \"%1\" does not exist.").arg(path);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *fault = Texts::tr("Could not open \"%1\": %2").arg(path, file.errorString());
        return false;
    }
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(&file, &message, &line, &column)) {
        *fault = Texts::tr("\"%1\" is not a valid XML file (line %2, column %3: %4).")
                         .arg(path)
                         .arg(line)
                         .arg(column)
                         .arg(message);
        return false;
    }
    const QDomElement root = document.documentElement();
    if (root.tagName() != UserConfigurationXmlSerializer::ROOT_ELEMENT) {
        *fault = Texts::tr("Element <%1>, line %2: not a user settings file.")
                         .arg(root.tagName())
                         .arg(root.lineNumber());
        return false;
    }
    bool ok = false;
    const int version = root.attribute(QStringLiteral("formatVersion")).toInt(&ok);
    // A missing or non-numeric version leaves ok false and is refused like one outside 1 to
    // FORMAT_VERSION. A file of a higher format version is therefore rejected as a whole rather
    // than read in part.
    if (!ok || version < 1 || version > UserConfigurationXmlSerializer::FORMAT_VERSION) {
        *fault = Texts::tr("Element <%1>, line %2: unknown format version \"%3\".")
                         .arg(root.tagName())
                         .arg(root.lineNumber())
                         .arg(root.attribute(QStringLiteral("formatVersion")));
        return false;
    }
    return true;
}

// Finds the first project element with this id, or returns a null element. The texts are compared
// first, so that ids that are no UUID still match; then the parsed ids are, so that two spellings
// of one UUID, such as upper and lower case digits, count as the same. The null check keeps two
// unparsable texts, which both become null ids, from matching each other.
QDomElement findProject(const QDomElement &root, const QString &idText)
{
    const QUuid id(idText);
    for (QDomElement e = root.firstChildElement(PROJECT_ELEMENT); !e.isNull();
         e = e.nextSiblingElement(PROJECT_ELEMENT)) {
        const QString stored = e.attribute(QStringLiteral("id"));
        if (stored == idText || (!id.isNull() && QUuid(stored) == id))
            return e;
    }
    return QDomElement();
}

using XmlFormat::boolText;
using XmlFormat::numberText;

// One element an entry of a per-project table, keyed by `keyName` and "sub". Sorted keys
// make the file stable from one save to the next; `fill` writes what the entry holds.
template<class Value, class Fill>
void appendEntries(QDomElement &project, const QString &tag, const QString &keyName,
                   const QHash<UserDeviceSettings::Key, Value> &table, Fill fill)
{
    QList<UserDeviceSettings::Key> keys = table.keys();
    std::sort(keys.begin(), keys.end());
    for (const UserDeviceSettings::Key &key : keys) {
        QDomElement e = project.ownerDocument().createElement(tag);
        e.setAttribute(keyName, key.first);
        // The sub id is written even when it is INVALID_SUB_ID; reading gives the same value back
        // either way.
        e.setAttribute(QStringLiteral("sub"), key.second);
        // The fill callback receives the element before it is attached and adds either a text node
        // or an attribute to it.
        fill(e, table.value(key));
        project.appendChild(e);
    }
}

} // namespace

// Loads the settings for projectId into properties. Everything is read into local copies first, so
// a fault late in the file cannot leave the GUI values half changed. With deviceSettingsOnly the
// gui element is not even looked at, and faults in it go unreported. A file without this project
// is no failure: it gives empty device settings and true.
bool UserConfigurationXmlSerializer::read(const QString &path, const QUuid &projectId,
                                          UserConfigurationProperties &properties,
                                          bool deviceSettingsOnly, QString *error)
{
    // The device settings in memory belong to whatever project was read before; when
    // nothing can be read for projectId they must not be carried over to it.
    auto fail = [&](const QString &fault) {
        properties.userSettings().clear();
        if (error)
            *error = fault;
        return false;
    };

    QString fault;
    QDomDocument document;
    if (!loadDocument(path, document, &fault))
        return fail(fault);
    const QDomElement root = document.documentElement();

    // Starts from the values in memory, so a file without a gui element leaves them as they are.
    GuiProperties gui = properties.gui();
    if (!deviceSettingsOnly) {
        const QDomElement guiElement = root.firstChildElement(GUI_ELEMENT);
        if (!guiElement.isNull() && !readGui(guiElement, gui, &fault))
            return fail(fault);
    }

    UserDeviceSettings settings;
    const QDomElement project = findProject(root, projectId.toString());
    if (!project.isNull() && !readDeviceSettings(project, settings, &fault))
        return fail(fault);

    if (!deviceSettingsOnly) {
        // The temporary file name is not stored in the file, so the one in memory is carried over
        // before the assignment replaces the old values.
        gui.setTempConfigFileName(properties.gui().tempConfigFileName());
        properties.gui() = gui;
    }
    properties.userSettings() = settings;
    return true;
}

// Saves the GUI values and one project's settings, keeping the other projects' elements. The
// project id is taken as text, so that it need not be a UUID. The result is that of saving the
// file.
bool UserConfigurationXmlSerializer::write(const QString &path, const QString &projectIdText,
                                           const UserConfigurationProperties &properties,
                                           QString *error)
{
    // What the file holds for other projects is kept; a broken file is replaced.
    QDomDocument document;
    QString fault;
    // A missing file skips loadDocument and leaves the fault empty, so the message below is logged
    // only when an existing file could not be used.
    if (!QFile::exists(path) || !loadDocument(path, document, &fault)) {
        if (!fault.isEmpty() && QFile::exists(path))
            Log::Logger(1) << QStringLiteral(
                                      "bool Kelvora::Devices::Serialization::"
                                      "UserConfigurationXmlSerializer::write(): replacing an "
                                      "unreadable user settings file: ") +
                            fault;
        // Starting afresh drops whatever a failed load left in the document, for instance a root
        // element of another name.
        document = QDomDocument();
        document.appendChild(document.createElement(ROOT_ELEMENT));
    }
    // The file is written in UTF-8 whatever encoding the old one declared.
    if (document.firstChild().isProcessingInstruction() &&
        document.firstChild().nodeName() == QLatin1String("xml"))
        document.removeChild(document.firstChild());
    // XML allows the declaration only at the very start, so it goes before the first node that is
    // left.
    document.insertBefore(document.createProcessingInstruction(
                                  QStringLiteral("xml"),
                                  QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")),
                          document.firstChild());
    QDomElement root = document.documentElement();
    // Set on a kept root too, because what is added below follows the current format even if the
    // file had a lower version.
    root.setAttribute(QStringLiteral("formatVersion"), FORMAT_VERSION);

    const GuiProperties &gui = properties.gui();
    // The gui element is built anew and not merged, so each attribute that readGui understands has
    // to be written here; one left out would fall back to its default at the next read.
    QDomElement guiElement = document.createElement(GUI_ELEMENT);
    guiElement.setAttribute(QStringLiteral("language"), XmlText::safe(gui.language()));
    guiElement.setAttribute(QStringLiteral("dimension"), gui.dimension());
    guiElement.setAttribute(QStringLiteral("transparency"), gui.transparency());
    guiElement.setAttribute(QStringLiteral("hideLabelsTimeout"), gui.hideLabelsTimeout());
    guiElement.setAttribute(QStringLiteral("goHomepageTimeout"), gui.goHomepageTimeout());
    guiElement.setAttribute(QStringLiteral("skin"), XmlText::safe(gui.skin()));
    guiElement.setAttribute(QStringLiteral("temperatureUnit"),
                            static_cast<int>(gui.temperatureUnit()));
    guiElement.setAttribute(QStringLiteral("installConfigFileName"),
                            XmlText::safe(gui.installConfigFileName()));
    guiElement.setAttribute(QStringLiteral("x"), gui.position().x());
    guiElement.setAttribute(QStringLiteral("y"), gui.position().y());
    // The text must be one of the spellings that toBool accepts.
    guiElement.setAttribute(QStringLiteral("alwaysOnTop"), boolText(gui.alwaysOnTop()));
    guiElement.setAttribute(QStringLiteral("lastConfigFolderPath"),
                            XmlText::safe(gui.lastConfigFolderPath()));
    // A null id is left out, because readGui would take its text for a malformed id.
    if (!gui.lastDefConfigId().isNull())
        guiElement.setAttribute(QStringLiteral("lastDefConfigId"),
                                gui.lastDefConfigId().toString());
    guiElement.setAttribute(QStringLiteral("lastDefConfigVersion"), gui.lastDefConfigVersion());
    guiElement.setAttribute(QStringLiteral("dialogMaximized"),
                            boolText(gui.isUserConfDialogMaximized()));
    guiElement.setAttribute(QStringLiteral("dialogWidth"), gui.userConfDialogSize().width());
    guiElement.setAttribute(QStringLiteral("dialogHeight"), gui.userConfDialogSize().height());
    // QMap iterates in key order, so the scales are written in a stable order without sorting.
    const QMap<int, double> scales = gui.carouselScales();
    for (auto it = scales.cbegin(); it != scales.cend(); ++it) {
        QDomElement scale = document.createElement(CAROUSEL_ELEMENT);
        scale.setAttribute(QStringLiteral("pageType"), it.key());
        scale.setAttribute(QStringLiteral("scale"), numberText(it.value()));
        guiElement.appendChild(scale);
    }
    const QDomElement oldGui = root.firstChildElement(GUI_ELEMENT);
    // A new gui element goes before everything else under the root, while an existing one is
    // replaced where it stands.
    if (oldGui.isNull())
        root.insertBefore(guiElement, root.firstChild());
    else
        root.replaceChild(guiElement, oldGui);

    const UserDeviceSettings &settings = properties.userSettings();
    // Like the gui element, the project's element is built complete from memory; entries that are
    // only in the old element are lost when it is replaced below.
    QDomElement project = document.createElement(PROJECT_ELEMENT);
    project.setAttribute(QStringLiteral("id"), XmlText::safe(projectIdText));

    appendEntries(project, NAME_ELEMENT, QStringLiteral("id"), settings.itemNames(),
                  [&document](QDomElement &e, const QString &name) {
                      e.appendChild(document.createTextNode(XmlText::safe(name)));
                  });
    // Keyed by "page" where names and tariffs use "id"; readDeviceSettings requires these same
    // attribute names.
    appendEntries(project, ORDER_ELEMENT, QStringLiteral("page"), settings.pageItemsOrders(),
                  [&document](QDomElement &e, const QList<int> &order) {
                      // readOrder splits this text at spaces, so the list must be written in that
                      // form.
                      e.appendChild(document.createTextNode(XmlFormat::intListText(order)));
                  });
    appendEntries(project, TARIFF_ELEMENT, QStringLiteral("id"), settings.itemTariffs(),
                  [](QDomElement &e, double tariff) {
                      e.setAttribute(QStringLiteral("value"), numberText(tariff));
                  });
    const QList<UserDeviceSettings::Favorite> favorites = settings.favorites();
    // Favorites are written in the order of their list, unlike the sorted tables above, and
    // reading adds them back in that same order.
    for (const UserDeviceSettings::Favorite &favorite : favorites) {
        QDomElement e = document.createElement(FAVORITE_ELEMENT);
        e.setAttribute(QStringLiteral("id"), favorite.deviceId());
        e.setAttribute(QStringLiteral("sub"), favorite.subDeviceId());
        e.setAttribute(QStringLiteral("pageType"), favorite.pageType());
        e.setAttribute(QStringLiteral("x"), favorite.x());
        e.setAttribute(QStringLiteral("y"), favorite.y());
        e.setAttribute(QStringLiteral("scale"), numberText(favorite.scale()));
        e.setAttribute(QStringLiteral("onTop"), boolText(favorite.onTop()));
        e.setAttribute(QStringLiteral("extra"), numberText(favorite.extra()));
        project.appendChild(e);
    }
    // Looks the project up by text or by UUID, so an element that spells the same id differently
    // is replaced instead of a second one being added. Without a match the project goes to the end
    // of the root.
    const QDomElement oldProject = findProject(root, projectIdText);
    if (oldProject.isNull())
        root.appendChild(project);
    else
        root.replaceChild(project, oldProject);

    // The document is indented by 2. KeepPermissions leaves an existing file's permissions as they
    // are, as this file is not treated as one that holds passwords.
    return XmlFormat::saveFile(path, document.toByteArray(2), SafeFileWriter::KeepPermissions,
                               QStringLiteral("bool Kelvora::Devices::Serialization::"
                                              "UserConfigurationXmlSerializer::write()"),
                               error);
}

} // namespace Serialization
} // namespace Devices
} // namespace Kelvora
