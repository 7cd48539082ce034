#pragma once

#include "devices/Validation/ValidationItem.h"

#include <QList>
#include <QString>

namespace Kelvora {
namespace Devices {

class Configuration;

namespace Validation {

/*
 * Checks a project the way an installer expects before it goes to a house: every
 * gateway reachable (address, univocal code, password), no device at an address its
 * type does not allow, no two devices at the same address of one gateway, no family
 * over the device limit, no gateway over its sound source limit. The rules are listed
 * in docs/validation.md. Errors block activation; warnings only inform.
 */
class ConfigurationValidator
{
public:
    enum IssueFlag { IssueNone = 0, IssueWarnings = 1, IssueErrors = 2 };

    // Appends the findings, errors and warnings in the order of the project.
    static void validate(const Configuration *configuration, QList<ValidationItem> &items);
    // IssueFlag bits of the findings.
    static int issues(const Configuration *configuration);
    static QString configurationHasErrorsMessage();
    /*
     * Reads and checks a project file. False with an empty error for an empty path;
     * false with the reader's text for a file that cannot be read; false with the first
     * error for a project with errors.
     */
    static bool isValid(const QString &path, QString *error);

    // The limit of devices per family over the whole project: the installation's
    // InitSettings::maxDevicesPerType(), unless set here (0 goes back to it).
    static int maxDevicesPerType();
    static void setMaxDevicesPerType(int maximum);
};

} // namespace Validation
} // namespace Devices
} // namespace Kelvora
