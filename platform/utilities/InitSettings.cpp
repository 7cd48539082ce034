/*
 * Keeps the installation settings in one in-memory object that the getters and setters share, and
 * moves them from and to an INI file. readSettings() first puts the defaults back and then lays
 * the values found in the file over them, so a key that is absent keeps its default.
 * writeSettings() takes the opposite way for a small part of the object: the locale, the last
 * opened path and the column widths. Changes made through setLocale() or the returned references
 * stay in memory until writeSettings() runs.
 */
#include "InitSettings.h"

#include "PathProvider.h"
#include "log/Logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace Kelvora {
namespace Utilities {

const double InitSettings::DEFAULT_FAVORITE_SCALE = 0.5;
const double InitSettings::MIN_SCALE = 0.25;
const double InitSettings::MAX_SCALE = 2.0;

namespace {

using Kelvora::Log::Logger;

const QString KEY_DOMAIN_NAME = QStringLiteral("Installation/domainName");
const QString KEY_LOCALE = QStringLiteral("Installation/locale");
const QString KEY_LAST_OPENED_PATH = QStringLiteral("Installation/lastOpenedPath");
const QString KEY_SOFTWARE_UPDATE_LINK = QStringLiteral("Installation/softwareUpdateLink");
const QString KEY_LOGO_FILE_NAME = QStringLiteral("Brand/logoFileName");
const QString KEY_BRAND_IMAGE_FILE_NAME = QStringLiteral("Brand/brandImageFileName");
const QString COLUMN_WIDTHS_GROUP = QStringLiteral("ConfiguratorColumnWidths");

// The member initialisers are the compiled-in defaults, so a freshly made Data is the state
// without a file. resetToDefaults() relies on this.
struct Data
{
    QString domainName = QStringLiteral("www.kelvora.example");
    QString locale = QStringLiteral("en");
    QString lastOpenedPath;
    QMultiMap<int, int> columnWidths;
    QString softwareUpdateLink = QStringLiteral("https://update.kelvora.example/software");
    QString logoFileName = QStringLiteral(":/Images/logo.png");
    QString brandImageFileName = QStringLiteral(":/Images/brand.png");

    int maxDevicesPerType = 300;
    int maxDescriptionChars = 50;
    int gadgetMinTransparency = 0;
    int gadgetMaxTransparency = 80;
    int gadgetMinWidth = 200;
    int gadgetMinHeight = 200;
    int gadgetMaxWidth = 1400;
    int gadgetMaxHeight = 1400;
    int favouriteMinWidth = 80;
    int favouriteMinHeight = 80;
    int favouriteMaxWidth = 600;
    int favouriteMaxHeight = 600;

    QString backgroundColor = QStringLiteral("236, 236, 236, 255");
    QString lightGradientColor = QStringLiteral("250, 250, 250, 255");
    QString darkGradientColor = QStringLiteral("214, 214, 214, 255");
    QString borderColor = QStringLiteral("150, 150, 150, 255");
    QString menuItemSelectedColor = QStringLiteral("221, 101, 47, 255");
    QString selectionLightGradientColor = QStringLiteral("252, 200, 170, 255");
    QString selectionDarkGradientColor = QStringLiteral("221, 101, 47, 255");
};

// The object is made at the first call, so a getter used before readSettings() finds the defaults.
// It lives until the program ends, which keeps the references from lastOpenedPath() and
// configuratorColumnWidths() valid.
Data &data()
{
    static Data d;
    return d;
}

// Ties a key of the file to the member that receives it, so that one loop in readSettings() serves
// all the integer limits.
struct IntKey
{
    const char *key;
    int Data::*member;
};

// A limit without a row here is not read from the file and stays at its default.
const IntKey INT_KEYS[] = {
    {"Limits/maxDevicesPerType", &Data::maxDevicesPerType},
    {"Limits/maxDescriptionChars", &Data::maxDescriptionChars},
    {"Gadget/minTransparency", &Data::gadgetMinTransparency},
    {"Gadget/maxTransparency", &Data::gadgetMaxTransparency},
    {"Gadget/minWidth", &Data::gadgetMinWidth},
    {"Gadget/minHeight", &Data::gadgetMinHeight},
    {"Gadget/maxWidth", &Data::gadgetMaxWidth},
    {"Gadget/maxHeight", &Data::gadgetMaxHeight},
    {"Favourite/minWidth", &Data::favouriteMinWidth},
    {"Favourite/minHeight", &Data::favouriteMinHeight},
    {"Favourite/maxWidth", &Data::favouriteMaxWidth},
    {"Favourite/maxHeight", &Data::favouriteMaxHeight},
};

struct TextKey
{
    const char *key;
    QString Data::*member;
};

// The colours go through readText() as plain text; nothing here parses their four numbers.
const TextKey COLOR_KEYS[] = {
    {"Colors/backgroundColor", &Data::backgroundColor},
    {"Colors/lightGradientColor", &Data::lightGradientColor},
    {"Colors/darkGradientColor", &Data::darkGradientColor},
    {"Colors/borderColor", &Data::borderColor},
    {"Colors/menuItemSelectedColor", &Data::menuItemSelectedColor},
    {"Colors/selectionLightGradientColor", &Data::selectionLightGradientColor},
    {"Colors/selectionDarkGradientColor", &Data::selectionDarkGradientColor},
};

// A text value. An unquoted value with commas reads as a list; it is joined again.
bool readText(const QSettings &settings, const QString &key, QString *target)
{
    // An absent key leaves the target untouched, which is how a default survives the read.
    if (!settings.contains(key))
        return false;
    // An unquoted 150, 150, 150, 255 arrives as a list of four strings, and the join gives "150,
    // 150, 150, 255" back, the form the defaults have.
    const QVariant value = settings.value(key);
    if (value.typeId() == QMetaType::QStringList)
        *target = value.toStringList().join(QStringLiteral(", "));
    else
        *target = value.toString();
    return true;
}

// For failures that end the read as a whole: the text promises the defaults, so call it only after
// resetToDefaults() and before a value is taken from the file.
void warn(const QString &path, const QString &reason)
{
    Logger(Logger::SeverityWarning) << "static bool Kelvora::Utilities::InitSettings::readSettings()"
                                    << ":" << reason << path << "- using the default values";
}

// The widths of one node type as they are written: newest first, separated by spaces.
QString columnWidthsText(const QMultiMap<int, int> &columnWidths, int nodeType)
{
    QStringList widths;
    // values() gives the most recently inserted width first: after inserting 120 and then 90 for a
    // type, the text is "90 120".
    const QList<int> values = columnWidths.values(nodeType);
    for (int w : values)
        widths.append(QString::number(w));
    return widths.join(QLatin1Char(' '));
}

// True when the file at path holds the values that writeSettings() writes.
bool fileHolds(const QString &path, const Data &d)
{
    QSettings file(path, QSettings::IniFormat);
    QString locale;
    QString lastOpenedPath;
    // Both keys must be present, even when the last opened path is empty, because writeSettings()
    // sets them every time.
    if (!readText(file, KEY_LOCALE, &locale) || locale != d.locale ||
        !readText(file, KEY_LAST_OPENED_PATH, &lastOpenedPath) ||
        lastOpenedPath != d.lastOpenedPath)
        return false;
    file.beginGroup(COLUMN_WIDTHS_GROUP);
    const QStringList keys = file.childKeys();
    const QList<int> nodeTypes = d.columnWidths.uniqueKeys();
    // With equal counts, finding each node type of the map in the file also proves that the file
    // has no further ones, so the loop below needs to look in one direction only.
    if (keys.size() != nodeTypes.size())
        return false;
    for (int nodeType : nodeTypes) {
        QString widths;
        // The widths are compared as text, in the same form that writeSettings() produces.
        if (!readText(file, QString::number(nodeType), &widths) ||
            widths != columnWidthsText(d.columnWidths, nodeType))
            return false;
    }
    return true;
}

} // namespace

// Returns false only before a value has been taken from the file. Once the file is accepted, a bad
// number or width entry costs a warning of its own and the result is still true.
bool InitSettings::readSettings()
{
    // Needed before the early returns, so that a failed read does not leave the values of an
    // earlier one. It also empties the column widths; without that, a second read would insert
    // them again beside the first ones.
    resetToDefaults();
    const QString path = PathProvider::initSettingsFullName();
    const QFileInfo info(path);
    if (!info.exists()) {
        warn(path, QStringLiteral("no installation settings file"));
        return false;
    }
    // Opening the file for reading here gives an unreadable file its own message, apart from a
    // malformed one. A path that is not a file, such as a folder, is turned away before the open
    // is tried.
    QFile probe(path);
    if (!info.isFile() || !probe.open(QIODevice::ReadOnly)) {
        warn(path, QStringLiteral("cannot read the installation settings file"));
        return false;
    }
    probe.close();

    QSettings settings(path, QSettings::IniFormat);
    // Checked before the first value is copied, so a malformed file is refused as a whole,
    // including the lines that could be read.
    if (settings.status() != QSettings::NoError) {
        warn(path, QStringLiteral("malformed installation settings file"));
        return false;
    }

    Data &d = data();
    // The results are ignored on purpose: false only means that the key is absent and the default
    // stays.
    readText(settings, KEY_DOMAIN_NAME, &d.domainName);
    readText(settings, KEY_LOCALE, &d.locale);
    readText(settings, KEY_LAST_OPENED_PATH, &d.lastOpenedPath);
    readText(settings, KEY_SOFTWARE_UPDATE_LINK, &d.softwareUpdateLink);
    readText(settings, KEY_LOGO_FILE_NAME, &d.logoFileName);
    readText(settings, KEY_BRAND_IMAGE_FILE_NAME, &d.brandImageFileName);
    for (const TextKey &k : COLOR_KEYS)
        readText(settings, QString::fromLatin1(k.key), &(d.*k.member));

    // The numbers are read as text so that one that does not parse can be told from a real 0. With
    // Gadget/maxWidth=1,400 the value reads as a list, is joined to "1, 400", fails in toInt() and
    // leaves 1400 in place.
    for (const IntKey &k : INT_KEYS) {
        const QString key = QString::fromLatin1(k.key);
        QString text;
        if (!readText(settings, key, &text))
            continue;
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        if (ok)
            d.*k.member = value;
        else
            Logger(Logger::SeverityWarning)
                    << "static bool Kelvora::Utilities::InitSettings::readSettings()"
                    << ": not a number for" << key << "in" << path << "- keeping" << d.*k.member;
    }

    // Each node type keeps its widths newest first; inserting them oldest first gives
    // back the same order, because a multi-map puts a new value before the older ones.
    settings.beginGroup(COLUMN_WIDTHS_GROUP);
    // The keys come without the group's name, and the lookups below must use them that way while
    // the group is open.
    const QStringList nodeTypes = settings.childKeys();
    for (const QString &nodeTypeText : nodeTypes) {
        bool ok = false;
        // One flag covers the whole entry: it starts as the outcome for the node type and is
        // cleared by the first width that is not a number.
        const int nodeType = nodeTypeText.toInt(&ok);
        QString widthsText;
        readText(settings, nodeTypeText, &widthsText);
        const QStringList widths = widthsText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The widths are collected here first, so an entry with a bad width adds nothing to the
        // map, not even the widths before it.
        QList<int> values;
        for (const QString &w : widths) {
            bool widthOk = false;
            const int width = w.toInt(&widthOk);
            if (!widthOk) {
                ok = false;
                break;
            }
            values.append(width);
        }
        if (!ok) {
            Logger(Logger::SeverityWarning)
                    << "static bool Kelvora::Utilities::InitSettings::readSettings()"
                    << ": ignoring the column widths" << nodeTypeText << "in" << path;
            continue;
        }
        // For "90 120" this inserts 120 and then 90, so values() gives 90, 120 again, as in the
        // file.
        for (auto it = values.crbegin(); it != values.crend(); ++it)
            d.columnWidths.insert(nodeType, *it);
    }
    settings.endGroup();
    return true;
}

// Saves the three values that change at run time and reports whether they reached the file. The
// object in memory is not altered, so a failed call can be repeated.
bool InitSettings::writeSettings()
{
    const QString path = PathProvider::initSettingsFullName();
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath() also succeeds when the folder is already there, so false means that it could not be
    // made.
    if (!QDir().mkpath(folder)) {
        Logger(Logger::SeverityError) << "static bool Kelvora::Utilities::InitSettings::writeSettings()"
                                      << ": cannot create the folder" << folder;
        return false;
    }
    if (QFileInfo::exists(path) && !QFileInfo(path).isFile()) {
        Logger(Logger::SeverityError) << "static bool Kelvora::Utilities::InitSettings::writeSettings()"
                                      << ":" << path << "is not a file";
        return false;
    }

    const Data &d = data();
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(KEY_LOCALE, d.locale);
    settings.setValue(KEY_LAST_OPENED_PATH, d.lastOpenedPath);
    // Setting the current node types alone would leave entries in the file for types that are no
    // longer in the map; fileHolds() would also count them as a mismatch.
    settings.remove(COLUMN_WIDTHS_GROUP);
    settings.beginGroup(COLUMN_WIDTHS_GROUP);
    // Each node type comes once however many widths it has, so each gets a single entry that holds
    // all its widths.
    const QList<int> nodeTypes = d.columnWidths.uniqueKeys();
    for (int nodeType : nodeTypes)
        settings.setValue(QString::number(nodeType), columnWidthsText(d.columnWidths, nodeType));
    settings.endGroup();
    // Without this call QSettings would write later, at the latest in its destructor, when the
    // result could no longer be returned.
    settings.sync();
    // The sync reads the old file again before it writes, and QSettings keeps the first
    // error it meets: after a malformed line the status tells about that read, not about
    // the write, whose outcome is then seen in the file itself.
    const QSettings::Status status = settings.status();
    // An access error counts as a failure without a look at the file; only a format error is
    // settled by the comparison.
    const bool written = status == QSettings::NoError ||
            (status == QSettings::FormatError && fileHolds(path, d));
    if (!written) {
        Logger(Logger::SeverityError) << "static bool Kelvora::Utilities::InitSettings::writeSettings()"
                                      << ": cannot write" << path;
        return false;
    }
    return true;
}

// Assigns into the existing object, so references handed out earlier stay valid but show the
// default values afterwards.
void InitSettings::resetToDefaults()
{
    data() = Data();
}

QString InitSettings::domainName() { return data().domainName; }
QString InitSettings::locale() { return data().locale; }
void InitSettings::setLocale(const QString &locale) { data().locale = locale; }
// The caller changes the stored path directly through this reference.
QString &InitSettings::lastOpenedPath() { return data().lastOpenedPath; }
// A width added with insert() becomes the newest of its node type and is then written first.
QMultiMap<int, int> &InitSettings::configuratorColumnWidths() { return data().columnWidths; }
int InitSettings::maxDevicesPerType() { return data().maxDevicesPerType; }
int InitSettings::maxDescriptionChars() { return data().maxDescriptionChars; }
QString InitSettings::softwareUpdateLink() { return data().softwareUpdateLink; }
QString InitSettings::logoFileName() { return data().logoFileName; }
QString InitSettings::brandImageFileName() { return data().brandImageFileName; }
QString InitSettings::backgroundColor() { return data().backgroundColor; }
QString InitSettings::lightGradientColor() { return data().lightGradientColor; }
QString InitSettings::darkGradientColor() { return data().darkGradientColor; }
QString InitSettings::borderColor() { return data().borderColor; }
QString InitSettings::menuItemSelectedColor() { return data().menuItemSelectedColor; }
QString InitSettings::selectionLightGradientColor() { return data().selectionLightGradientColor; }
QString InitSettings::selectionDarkGradientColor() { return data().selectionDarkGradientColor; }
int InitSettings::gadgetMinTransparency() { return data().gadgetMinTransparency; }
int InitSettings::gadgetMaxTransparency() { return data().gadgetMaxTransparency; }
int InitSettings::gadgetMinWidth() { return data().gadgetMinWidth; }
int InitSettings::gadgetMinHeight() { return data().gadgetMinHeight; }
int InitSettings::gadgetMaxWidth() { return data().gadgetMaxWidth; }
int InitSettings::gadgetMaxHeight() { return data().gadgetMaxHeight; }
int InitSettings::favouriteMinWidth() { return data().favouriteMinWidth; }
int InitSettings::favouriteMinHeight() { return data().favouriteMinHeight; }
int InitSettings::favouriteMaxWidth() { return data().favouriteMaxWidth; }
int InitSettings::favouriteMaxHeight() { return data().favouriteMaxHeight; }

} // namespace Utilities
} // namespace Kelvora
