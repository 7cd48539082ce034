// Runs as a single instance of the key in $HELPER_KEY. The first instance prints
// "ready" once it listens and appends every hand-over to $HELPER_OUT, one line per
// start with the arguments separated by the unit separator, then a record separator and
// the later start's working folder; a hand-over whose last
// argument is "--quit" ends it; one whose last argument is "--release" makes it give the
// key up and go on running. A later start exits with 0 when its arguments were taken, 3
// otherwise.
//
// With $HELPER_NESTED set, the first instance answers every hand-over as a question box
// would: it runs a nested event loop until the later start's connection has gone, and
// adds a third field to the line: "safe" when that connection was deleted only after
// its own slot had returned, "deleted inside its slot" when it was deleted while its slot
// was still running (the caller would then go on with a deleted socket), "kept" when it
// was never deleted.
//
// With $HELPER_RELEASE_ON_REQUEST set, the first instance gives the key up as soon as a
// start request has been read, before the request is handed on: as an instance does that
// ends in the same moment.
#include "utilities/SingleInstanceApplication.h"

#include <QEventLoop>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <memory>

using Kelvora::Utilities::SingleInstanceApplication;

int main(int argc, char **argv)
{
    const QString key = qEnvironmentVariable("HELPER_KEY");
    const QString out = qEnvironmentVariable("HELPER_OUT");
    SingleInstanceApplication app(argc, argv, key);
    if (app.isRunning())
        return app.argumentsDelivered() ? 0 : 3;

    const bool nested = qEnvironmentVariableIsSet("HELPER_NESTED");
    auto *server = app.findChild<QLocalServer *>();
    auto deletedInsideSlot = std::make_shared<bool>(false);
    if (qEnvironmentVariableIsSet("HELPER_RELEASE_ON_REQUEST")) {
        if (!server)
            return 4;
        // Connected after the application's own slots, so these run once a request is read.
        QObject::connect(server, &QLocalServer::newConnection, &app, [&app, server]() {
            for (QLocalSocket *socket : server->findChildren<QLocalSocket *>()) {
                if (socket->property("releases").toBool())
                    continue;
                socket->setProperty("releases", true);
                QObject::connect(socket, &QLocalSocket::readyRead, &app, [&app]() { app.releaseKey(); });
            }
        });
    }
    if (nested) {
        if (!server)
            return 4;
        // Connected after the application's own slots, so these run once those returned.
        QObject::connect(server, &QLocalServer::newConnection, &app, [&app, server, deletedInsideSlot]() {
            for (QLocalSocket *socket : server->findChildren<QLocalSocket *>()) {
                if (socket->property("watched").toBool())
                    continue;
                socket->setProperty("watched", true);
                auto slotReturned = std::make_shared<bool>(false);
                QObject::connect(socket, &QLocalSocket::readyRead, &app,
                                 [slotReturned]() { *slotReturned = true; });
                QObject::connect(socket, &QObject::destroyed, &app,
                                 [slotReturned, deletedInsideSlot]() {
                                     if (!*slotReturned)
                                         *deletedInsideSlot = true;
                                 });
            }
        });
    }

    QObject::connect(&app, &SingleInstanceApplication::appStartRequested, &app,
                     [&app, out, nested, server, deletedInsideSlot](const QStringList &arguments) {
                         QByteArray verdict;
                         if (nested) {
                             QEventLoop loop;
                             QTimer poll;
                             QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, server]() {
                                 if (server->findChildren<QLocalSocket *>().isEmpty())
                                     loop.quit();
                             });
                             poll.start(20);
                             QTimer::singleShot(20000, &loop, &QEventLoop::quit);
                             loop.exec();
                             if (*deletedInsideSlot)
                                 verdict = "deleted inside its slot";
                             else if (!server->findChildren<QLocalSocket *>().isEmpty())
                                 verdict = "kept";
                             else
                                 verdict = "safe";
                             *deletedInsideSlot = false;
                         }
                         QFile file(out);
                         if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
                             file.write(arguments.join(QChar(0x1f)).toUtf8() + '\x1e'
                                        + app.requestWorkingDirectory().toUtf8()
                                        + (nested ? '\x1e' + verdict : QByteArray()) + '\n');
                             file.close();
                         }
                         if (!arguments.isEmpty() && arguments.last() == QLatin1String("--quit"))
                             app.quit();
                         if (!arguments.isEmpty() && arguments.last() == QLatin1String("--release"))
                             app.releaseKey();
                     });
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return app.exec();
}
