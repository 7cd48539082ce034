// Rules of the INFOSW file: a refused file changes nothing of what was known; an accepted
// one gives a name and a version text of three numbers, and reads the same a second time.

#include "FuzzCheck.h"

#include "updater/InfoSwSettings.h"

#include <QDir>
#include <QFile>
#include <QStringList>

using Kelvora::Updater::InfoSwSettings;

namespace {

// Joins the compared values into one text, for example "before|1.2.3|0|1" when the stage is 0, so
// one comparison covers them and a failure message shows them together.
QString identity(const InfoSwSettings *settings)
{
    return QStringList{settings->softwareFriendlyName(), settings->fullVersionString(),
                        QString::number(settings->stage()),
                        QString::number(settings->isIdentityKnown())}
            .join(QLatin1Char('|'));
}

} // namespace

void checkFuzzInput(const QByteArray &input)
{
    const QString folder = qEnvironmentVariable("SENTREL_ROOT") + QStringLiteral("/infosw-fuzz");
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/INFOSW");
    {
        // The scope closes the file, so the input is fully on disk before it is read back.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(input) != input.size())
            fuzzCheckFailed("cannot prepare the input file", path);
    }

    InfoSwSettings *settings = InfoSwSettings::instance();
    // Seeds known values, since the singleton carries over what an earlier input left. The stage
    // is not reset, which is why the reference text is taken from the object afterwards.
    settings->setSoftwareFriendlyName(QStringLiteral("before"));
    settings->setVersion(1);
    settings->setRevision(2);
    settings->setBuild(3);
    const QString before = identity(settings);
    if (!settings->readSettings(path)) {
        if (identity(settings) != before)
            fuzzCheckFailed("refused, yet changed", identity(settings));
        return;
    }
    const QString read = identity(settings);
    if (settings->softwareFriendlyName().isEmpty())
        fuzzCheckFailed("accepted without a name", read);
    if (settings->fullVersionString().split(QLatin1Char('.')).size() != 3)
        fuzzCheckFailed("accepted without three version numbers", read);
    // The second read starts from the values of the first, without seeding again, so it must be
    // accepted and leave the text as it was.
    if (!settings->readSettings(path) || identity(settings) != read)
        fuzzCheckFailed("read twice, not the same", read);
}
