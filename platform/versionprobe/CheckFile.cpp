/*
 * Turns the XML text of a check file into a list of kits and answers lookups on that list. parse
 * checks size, root element and format, then walks the root's children with a stream reader and
 * hands each KIT to readKit, which either fills an entry or gives a reason for leaving it out. The
 * lookups return pointers into the list held by the CheckFile, so they must not be used after the
 * next parse or after the object is gone.
 */
#include "versionprobe/CheckFile.h"

#include "log/Logger.h"

#include <QByteArray>
#include <QHash>
#include <QXmlStreamReader>

namespace Kelvora {
namespace VersionProbe {

const int CheckFile::FORMAT_VERSION = 1;
const qint64 CheckFile::MAX_SIZE = 1024 * 1024;

namespace {

const QString CHECK_TAG = QStringLiteral("CHECK");
const QString FORMAT_ATTRIBUTE = QStringLiteral("FORMAT");
const QString NAME_TAG = QStringLiteral("SOFTWARE_FRIENDLY_NAME");
const QString KIT_TAG = QStringLiteral("KIT");
const QString VERSION_TAG = QStringLiteral("VERSION");

// Surrounding spaces are accepted; empty, overflowing or negative text fails and leaves *value as
// it was, so callers can preset a marker there.
bool toInt(const QString &text, int *value)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok, 10);
    if (!ok || number < 0)
        return false;
    *value = number;
    return true;
}

// Upper-case digits fail here, so the caller lowers the text first.
bool isSha256(const QByteArray &text)
{
    if (text.size() != 64)
        return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// Reads one KIT element (the reader stands on its start); false when a field is missing
// or unusable, with the reason.
bool readKit(QXmlStreamReader &reader, KitEntry *kit, QString *reason)
{
    // A repeated tag replaces the earlier one, so the last value counts.
    QHash<QString, QString> fields;
    // -1 marks a part not given and -2 one that was no number; both fail the test below zero. V=1,
    // R=x, B=3 gives {1, -2, 3}, and the kit is left out because of R.
    int versionParts[3] = {-1, -1, -1};
    bool hasVersion = false;
    while (reader.readNextStartElement()) {
        const QString name = reader.name().toString();
        if (name == VERSION_TAG) {
            hasVersion = true;
            while (reader.readNextStartElement()) {
                const QString part = reader.name().toString();
                const int index = part == QLatin1String("V") ? 0
                        : part == QLatin1String("R")         ? 1
                        : part == QLatin1String("B")         ? 2
                                                             : -1;
                // Read even for an unknown part, to move the reader past it. A child element in
                // here raises a reader error, which fails the whole file and not just this kit.
                const QString text = reader.readElementText();
                if (index >= 0 && !toInt(text, &versionParts[index])) {
                    *reason = QStringLiteral("version part %1 is not a number").arg(part);
                    versionParts[index] = -2;
                }
            }
        } else {
            fields.insert(name, reader.readElementText(QXmlStreamReader::SkipChildElements));
        }
    }
    // Fields are judged only after the loop has used up the element, so a rejected kit leaves the
    // reader at its end tag and parse can go on with the next one. After an XML error the reason
    // may stay empty, as parse reports the reader's own error.
    if (reader.hasError())
        return false;
    if (!hasVersion || versionParts[0] < 0 || versionParts[1] < 0 || versionParts[2] < 0) {
        // Keeps the more exact reason when a version part has already given one.
        if (reason->isEmpty())
            *reason = QStringLiteral("no usable VERSION");
        return false;
    }
    kit->version = QVersionNumber(versionParts[0], versionParts[1], versionParts[2]);
    const struct
    {
        const char *tag;
        int *target;
    } numbers[] = {{"STAGE", &kit->stage}, {"OS", &kit->os}, {"ARCHITECTURE", &kit->architecture},
            {"PACKAGE_TYPE", &kit->packageType}};
    // A missing tag yields an empty string, which toInt rejects, so absent and malformed fields
    // end alike.
    for (const auto &number : numbers) {
        if (!toInt(fields.value(QLatin1String(number.tag)), number.target)) {
            *reason = QStringLiteral("no usable %1").arg(QLatin1String(number.tag));
            return false;
        }
    }
    kit->fileName = fields.value(QStringLiteral("FILE_NAME")).trimmed();
    if (!CheckFile::isPlainFileName(kit->fileName)) {
        *reason = QStringLiteral("FILE_NAME is not a plain file name");
        return false;
    }
    bool ok = false;
    kit->size = fields.value(QStringLiteral("SIZE")).trimmed().toLongLong(&ok, 10);
    if (!ok || kit->size < 0) {
        *reason = QStringLiteral("no usable SIZE");
        return false;
    }
    // Stored in lower case whatever the file uses, so later comparisons must use lower-case digits
    // too.
    kit->sha256 = fields.value(QStringLiteral("SHA256")).trimmed().toLatin1().toLower();
    if (!isSha256(kit->sha256)) {
        *reason = QStringLiteral("SHA256 is not 64 hexadecimal digits");
        return false;
    }
    const QString firmware = fields.value(QStringLiteral("NEEDS_LATEST_FIRMWARE")).trimmed();
    // Only "1" sets the flag; a missing tag, "0" or "true" leaves it false without rejecting the
    // kit.
    kit->needsLatestFirmware = firmware == QLatin1String("1");
    return true;
}

} // namespace

bool CheckFile::parse(const QByteArray &text, QString *error)
{
    m_softwareName.clear();
    m_kits.clear();
    QString failure;
    // Tested before any XML is read; a text of exactly MAX_SIZE bytes still passes.
    if (text.size() > MAX_SIZE) {
        failure = QStringLiteral("longer than %1 bytes").arg(MAX_SIZE);
    } else {
        QXmlStreamReader reader(text);
        if (!reader.readNextStartElement() || reader.name() != CHECK_TAG) {
            failure = QStringLiteral("no CHECK element");
        } else if (reader.attributes().value(FORMAT_ATTRIBUTE).toString().trimmed()
                != QString::number(FORMAT_VERSION)) {
            failure = QStringLiteral("unknown FORMAT \"%1\"")
                              .arg(reader.attributes().value(FORMAT_ATTRIBUTE).toString());
        } else {
            while (reader.readNextStartElement()) {
                if (reader.name() == NAME_TAG) {
                    m_softwareName = reader.readElementText().trimmed();
                } else if (reader.name() == KIT_TAG) {
                    // Taken before readKit moves the reader on, so the log points at the kit's
                    // start.
                    const qint64 line = reader.lineNumber();
                    KitEntry kit;
                    QString reason;
                    if (readKit(reader, &kit, &reason)) {
                        m_kits.append(kit);
                    } else if (!reader.hasError()) {
                        Log::Logger(1) << "bool Kelvora::VersionProbe::CheckFile::parse(const "
                                          "QByteArray&, QString*)"
                                       << ": KIT at line" << line << "left out:" << reason;
                    }
                } else {
                    // Without this the next readNextStartElement would step into the unknown
                    // element, and a KIT nested there would be taken for a child of the root.
                    reader.skipCurrentElement();
                }
            }
            // The loop ends the same way at the root's end tag and on an error; only hasError
            // tells them apart.
            if (reader.hasError())
                failure = QStringLiteral("malformed XML at line %1: %2")
                                  .arg(reader.lineNumber())
                                  .arg(reader.errorString());
        }
    }
    // Kits read before the error are dropped as well, so a failed parse never leaves a partial
    // list.
    if (!failure.isEmpty()) {
        m_softwareName.clear();
        m_kits.clear();
        if (error)
            *error = failure;
        return false;
    }
    return true;
}

const KitEntry *CheckFile::newestKit(ProductStage stage, OSType os, ArchitectureType architecture,
        PackageType packageType) const
{
    // The strict comparison keeps the earlier of two kits with equal versions. Versions compare
    // number by number, so 1.10.0 wins over 1.9.0.
    const KitEntry *newest = nullptr;
    for (const KitEntry &kit : m_kits) {
        if (kit.matches(stage, os, architecture, packageType)
                && (!newest || kit.version > newest->version))
            newest = &kit;
    }
    return newest;
}

const KitEntry *CheckFile::kitByFileName(const QString &fileName) const
{
    for (const KitEntry &kit : m_kits) {
        if (kit.fileName == fileName)
            return &kit;
    }
    return nullptr;
}

bool CheckFile::isPlainFileName(const QString &name)
{
    // (a leading dot rules out "." and ".." as well)
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.toUtf8().size() > 255)
        return false;
    // Format characters such as U+202E can make a name look different from what it is. U+2028 and
    // U+2029 are separators by category, so they are tested by value.
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control
                || c.category() == QChar::Other_Format || c == QChar(0x2028)
                || c == QChar(0x2029))
            return false;
    }
    return true;
}

QVersionNumber CheckFile::versionFromString(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return {};
    QList<int> numbers;
    // toInt would trim spaces, hence the separate test: "1.2.3" passes, while "1. 2.3" and "1..3"
    // give a null version.
    for (const QString &part : parts) {
        int number = -1;
        if (part.isEmpty() || part.trimmed() != part || !toInt(part, &number))
            return {};
        numbers.append(number);
    }
    return QVersionNumber(numbers);
}

} // namespace VersionProbe
} // namespace Kelvora
