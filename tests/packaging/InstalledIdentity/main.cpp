// Test support: reads an INFOSW file with the updater's own reader and prints what the
// updater would send to the update repository, one "key=value" line each.
//
//     sentrel_installed_identity <INFOSW file>

#include "updater/InfoSwSettings.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream out(stdout);
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: sentrel_installed_identity <INFOSW file>\n";
        return 2;
    }
    using Kelvora::Updater::InfoSwSettings;
    InfoSwSettings *identity = InfoSwSettings::instance();
    const bool accepted = identity->readSettings(arguments.at(1));
    out << "accepted=" << (accepted ? 1 : 0) << '\n'
        << "known=" << (identity->isIdentityKnown() ? 1 : 0) << '\n'
        << "name=" << identity->softwareFriendlyName() << '\n'
        << "version=" << identity->fullVersionString() << '\n'
        << "stage=" << int(identity->stage()) << '\n'
        << "os=" << int(InfoSwSettings::os()) << '\n'
        << "architecture=" << int(InfoSwSettings::architecture()) << '\n'
        << "package_type=" << int(InfoSwSettings::installationPackageType()) << '\n';
    return accepted ? 0 : 1;
}
