// Runs as a single instance of the key in $HELPER_KEY. The first instance prints
// "ready" once it listens and appends every hand-over to $HELPER_OUT, one line per
// start with the arguments separated by the unit separator, then a record separator and
// the later start's working folder; a hand-over whose last
// argument is "--quit" ends it. A later start exits with 0 when its arguments were
// taken, 3 otherwise.
#include "utilities/SingleInstanceApplication.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>

using Kelvora::Utilities::SingleInstanceApplication;

int main(int argc, char **argv)
{
    const QString key = qEnvironmentVariable("HELPER_KEY");
    const QString out = qEnvironmentVariable("HELPER_OUT");
    SingleInstanceApplication app(argc, argv, key);
    if (app.isRunning())
        return app.argumentsDelivered() ? 0 : 3;

    QObject::connect(&app, &SingleInstanceApplication::appStartRequested, &app,
                     [&app, out](const QStringList &arguments) {
                         QFile file(out);
                         if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
                             file.write(arguments.join(QChar(0x1f)).toUtf8() + '\x1e'
                                        + app.requestWorkingDirectory().toUtf8() + '\n');
                             file.close();
                         }
                         if (!arguments.isEmpty() && arguments.last() == QLatin1String("--quit"))
                             app.quit();
                     });
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return app.exec();
}
