// Rules of the per-user file: a refusal names a reason and empties the device settings;
// what the reader accepted, once written, reads back the same (GUI properties and the
// device settings of the project), and saved unchanged gives the same bytes.
// The seeds keep their device settings under PROJECT_ID.

#include "FuzzCheck.h"

#include "devices/Serialization/UserConfigurationXmlSerializer.h"
#include "devices/UserConfigurationProperties.h"

#include <QDir>
#include <QFile>

using namespace Kelvora::Devices;
using Kelvora::Devices::Serialization::UserConfigurationXmlSerializer;

namespace {

const QUuid PROJECT_ID(QStringLiteral("{6f1c2b7e-1111-4a3b-9c2d-0123456789ab}"));

QString folder()
{
    const QString path = qEnvironmentVariable("SENTREL_ROOT") + QStringLiteral("/user-file-fuzz");
    QDir().mkpath(path);
    return path;
}

void save(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        fuzzCheckFailed("cannot prepare the input file", path);
}

QByteArray load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fuzzCheckFailed("cannot read the written file", path);
    return file.readAll();
}

} // namespace

void checkFuzzInput(const QByteArray &input)
{
    const QString inputPath = folder() + QStringLiteral("/input.xml");
    const QString writtenPath = folder() + QStringLiteral("/written.xml");
    save(inputPath, input);
    QFile::remove(writtenPath);

    UserConfigurationProperties properties;
    properties.userSettings().setItemName(1, QStringLiteral("before"));
    QString error;
    if (!UserConfigurationXmlSerializer::read(inputPath, PROJECT_ID, properties, false, &error)) {
        if (error.isEmpty())
            fuzzCheckFailed("refusal without a reason", QString());
        if (!(properties.userSettings() == UserDeviceSettings()))
            fuzzCheckFailed("refused, device settings kept", error);
        return;
    }

    const QString idText = PROJECT_ID.toString();
    if (!UserConfigurationXmlSerializer::write(writtenPath, idText, properties, &error))
        fuzzCheckFailed("cannot write", error);
    const QByteArray written = load(writtenPath);
    UserConfigurationProperties again;
    if (!UserConfigurationXmlSerializer::read(writtenPath, PROJECT_ID, again, false, &error))
        fuzzCheckFailed("written, refused",
                        error + QStringLiteral("\n") + QString::fromUtf8(written));
    if (!(again.gui() == properties.gui()))
        fuzzCheckFailed("GUI properties not read back", QString::fromUtf8(written));
    if (!(again.userSettings() == properties.userSettings()))
        fuzzCheckFailed("device settings not read back", QString::fromUtf8(written));

    // Over the input itself, which keeps the other projects' sections.
    if (!UserConfigurationXmlSerializer::write(inputPath, idText, properties, &error))
        fuzzCheckFailed("cannot write over the input", error);
    UserConfigurationProperties merged;
    if (!UserConfigurationXmlSerializer::read(inputPath, PROJECT_ID, merged, false, &error))
        fuzzCheckFailed("written over the input, refused",
                        error + QStringLiteral("\n") + QString::fromUtf8(load(inputPath)));
    if (!(merged.userSettings() == properties.userSettings()))
        fuzzCheckFailed("written over the input, device settings not read back",
                        QString::fromUtf8(load(inputPath)));

    // Saving unchanged settings over the file they came from leaves it as it is.
    if (!UserConfigurationXmlSerializer::write(writtenPath, idText, again, &error))
        fuzzCheckFailed("cannot write again", error);
    const QByteArray rewritten = load(writtenPath);
    if (!UserConfigurationXmlSerializer::write(writtenPath, idText, again, &error) ||
        load(writtenPath) != rewritten)
        fuzzCheckFailed("saved unchanged, not the same", QString::fromUtf8(rewritten));
}
