// Rules of the project file: a file the reader refuses names a reason; one it accepts
// validates without harm; what the writer produces from it, as read, after sanitize()
// and after an activation (version raised, a gateway and a device added), the reader
// accepts again; and writing what was read back gives the same bytes.

#include "FuzzCheck.h"

#include "devices/ActuatorDeviceProperties.h"
#include "devices/Configuration.h"
#include "devices/Serialization/XmlSerializer.h"
#include "devices/Utilities.h"
#include "devices/Validation/ConfigurationValidator.h"
#include "devices/WebServerDeviceProperties.h"

#include <memory>

using namespace Kelvora::Devices;
using Kelvora::Devices::Serialization::XmlSerializer;

namespace {

std::unique_ptr<Configuration> reread(const QByteArray &data, const char *rule)
{
    QString error;
    std::unique_ptr<Configuration> project(XmlSerializer::readFromData(data, &error));
    if (!project)
        fuzzCheckFailed(rule, error + QStringLiteral("\n") + QString::fromUtf8(data));
    return project;
}

} // namespace

void checkFuzzInput(const QByteArray &input)
{
    QString error;
    std::unique_ptr<Configuration> project(XmlSerializer::readFromData(input, &error));
    if (!project) {
        if (error.isEmpty())
            fuzzCheckFailed("refusal without a reason", QString());
        return;
    }

    QList<Validation::ValidationItem> items;
    Validation::ConfigurationValidator::validate(project.get(), items);

    const QByteArray written = XmlSerializer::toData(project.get());
    std::unique_ptr<Configuration> again = reread(written, "written as read, refused");
    if (XmlSerializer::toData(again.get()) != written)
        fuzzCheckFailed("written twice, not the same", QString::fromUtf8(written));

    project->sanitize();
    reread(XmlSerializer::toData(project.get()), "sanitized, refused");

    project->incrementVersion();
    const int gateway = project->addDevice(WebServerDeviceProperties(
            Utilities::emtpyDeviceId(), DeviceNetworkAddress(), false, QStringLiteral("new")));
    if (gateway != Utilities::emtpyDeviceId())
        project->addDevice(gateway,
                           new ActuatorDeviceProperties(Utilities::emtpyDeviceId(),
                                                        DeviceTypeActuator, DeviceAddress(),
                                                        QStringLiteral("new")));
    reread(XmlSerializer::toData(project.get()), "activated, refused");
}
