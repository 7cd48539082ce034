// Rules of the installation settings: whatever the file holds, writing the values the
// programs change succeeds and reports so, and the next read gives them back, beside
// every other value as it was read.

#include "FuzzCheck.h"

#include "utilities/InitSettings.h"
#include "utilities/PathProvider.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

using Kelvora::Utilities::InitSettings;
using Kelvora::Utilities::PathProvider;

namespace {

// The values this check never sets itself, joined into one text so that a single comparison before
// and after the write covers them.
QString others()
{
    return QStringList{InitSettings::domainName(),
                        InitSettings::softwareUpdateLink(),
                        InitSettings::logoFileName(),
                        InitSettings::brandImageFileName(),
                        InitSettings::backgroundColor(),
                        InitSettings::borderColor(),
                        QString::number(InitSettings::maxDevicesPerType()),
                        QString::number(InitSettings::maxDescriptionChars()),
                        QString::number(InitSettings::gadgetMaxWidth())}
            .join(QLatin1Char('|'));
}

// The map as text in key order, 3:120 5:80 for two columns. Entries that share a key stay apart
// and keep their order, so a lost or swapped duplicate shows too.
QString widthsText(const QMultiMap<int, int> &widths)
{
    QStringList parts;
    for (auto it = widths.cbegin(); it != widths.cend(); ++it)
        parts.append(QStringLiteral("%1:%2").arg(it.key()).arg(it.value()));
    return parts.join(QLatin1Char(' '));
}

} // namespace

void checkFuzzInput(const QByteArray &input)
{
    const QString path = PathProvider::initSettingsFullName();
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        // The block closes the file, which flushes it, before the settings are read from the same
        // path.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(input) != input.size())
            fuzzCheckFailed("cannot prepare the input file", path);
    }

    // A refusal is allowed here, since the input is arbitrary; the result only decides whether the
    // other values are compared at the end.
    const bool readable = InitSettings::readSettings();
    const QString otherValues = others();
    // What the configurator changes, beside what was read.
    InitSettings::setLocale(InitSettings::locale() + QStringLiteral("_x"));
    // Comma, equals sign, semicolon and space could be taken for separators, so the path must
    // survive with them.
    InitSettings::lastOpenedPath() += QStringLiteral("/more, and=more;");
    InitSettings::configuratorColumnWidths().insert(3, 120);
    // The expected values are copied after the changes and before the write, because the second
    // read loads into the same static settings.
    const QString locale = InitSettings::locale();
    const QString lastOpenedPath = InitSettings::lastOpenedPath();
    const QString widths = widthsText(InitSettings::configuratorColumnWidths());

    if (!InitSettings::writeSettings())
        fuzzCheckFailed("write reported as failed", QString::fromUtf8(input));
    // Even input refused at first must be readable now, after the write.
    if (!InitSettings::readSettings())
        fuzzCheckFailed("written, refused", QString::fromUtf8(input));
    if (InitSettings::locale() != locale)
        fuzzCheckFailed("locale not read back",
                        locale + QStringLiteral(" / ") + InitSettings::locale());
    if (InitSettings::lastOpenedPath() != lastOpenedPath)
        fuzzCheckFailed("last opened path not read back",
                        lastOpenedPath + QStringLiteral(" / ") + InitSettings::lastOpenedPath());
    if (widthsText(InitSettings::configuratorColumnWidths()) != widths)
        fuzzCheckFailed("column widths not read back",
                        widths + QStringLiteral(" / ") +
                                widthsText(InitSettings::configuratorColumnWidths()));
    // After a refused first read, otherValues did not come from the input, so a difference would
    // prove nothing.
    if (readable && others() != otherValues)
        fuzzCheckFailed("other values changed by the write",
                        otherValues + QStringLiteral(" / ") + others());
}
