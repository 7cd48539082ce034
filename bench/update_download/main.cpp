// Downloads a 200 MB kit from a loopback HTTP server (python3 -m http.server, started and
// ended here) with the update-check library (size and SHA-256 checked, file renamed into
// place) and with curl, the floor, in turn in every run, and prints both rates, their ratio
// and the goal.
//
//   bench_update_download [size in MB] [runs]

#include "versionprobe/VersionUpdater.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace Kelvora::VersionProbe;

namespace {

// NAME is both the folder under the server's root and a part of the URL. The version in KIT is
// written out again in check.xml as 2, 0 and 94, so the two change together.
const QString NAME = QStringLiteral("Sentrel");
const QString KIT = QStringLiteral("sentrel-2.0.94-amd64.deb");
// The library checks the size and the SHA-256 while it downloads; it keeps up with curl,
// which only writes the bytes, within this share of curl's rate.
const double RATE_GOAL_PERCENT = 80.0;

// Writes size pseudo-random bytes in blocks of 1 MiB and hashes each part as it goes out, so the
// file need not be read again. The seed is fixed, so a given size yields the same bytes every
// time. On failure it returns false and leaves *sha256 as it was.
bool writeKit(const QString &path, qint64 size, QByteArray *sha256)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray block(1 << 20, Qt::Uninitialized);
    // The seed must not be 0: shifts and XORs of 0 give 0, and the whole kit would be zeros.
    quint64 state = 88172645463325252ull;
    for (qint64 written = 0; written < size; written += block.size()) {
        quint64 *words = reinterpret_cast<quint64 *>(block.data());
        for (int i = 0; i < block.size() / 8; ++i) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            words[i] = state;
        }
        // Cuts the last block to what is left. For 200,000,000 bytes, 190 full blocks make
        // 199,229,440, and the 191st part is 770,560 bytes long.
        const QByteArray part = block.left(int(qMin<qint64>(block.size(), size - written)));
        hash.addData(part);
        if (file.write(part) != part.size())
            return false;
    }
    *sha256 = hash.result().toHex();
    return true;
}

// Seconds from the request to the updater's final result, so checking and renaming are part of the
// figure. A local event loop drives the download; *ok is true only if the last result was
// UpdaterResultSaved.
double libraryRun(const QString &url, const QString &destination, bool *ok)
{
    VersionUpdater updater;
    QEventLoop loop;
    UpdaterResult last = UpdaterResultAborted;
    QObject::connect(&updater, &VersionUpdater::updateDownloadFinished, &loop,
            [&](UpdaterResult result, const QString &, const QString &) {
                last = result;
                // UpdaterResultDownloaded is an interim result: the loop goes on until the next
                // one tells whether the file was saved. Any other result ends the wait.
                if (result != UpdaterResultDownloaded)
                    loop.quit();
            });
    QElapsedTimer timer;
    timer.start();
    updater.downloadNewVersion(url, destination);
    loop.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;
    *ok = last == UpdaterResultSaved;
    return seconds;
}

// Seconds for a whole curl process, its start included. *ok needs a normal exit with code 0 within
// ten minutes; a curl that cannot be started gives false too.
double curlRun(const QString &url, const QString &destination, bool *ok)
{
    QProcess curl;
    QElapsedTimer timer;
    timer.start();
    // --fail turns an HTTP error into a non-zero exit code; without it the server's error page
    // would be saved and counted as a download.
    curl.start(QStringLiteral("curl"),
            {QStringLiteral("--silent"), QStringLiteral("--fail"), QStringLiteral("--noproxy"),
                    QStringLiteral("*"), QStringLiteral("--output"), destination, url});
    *ok = curl.waitForFinished(600000) && curl.exitStatus() == QProcess::NormalExit
            && curl.exitCode() == 0;
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // loopback only, for both (curl is told --noproxy): no proxy of the machine's
    for (const char *name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy",
                 "ALL_PROXY", "no_proxy", "NO_PROXY"})
        qunsetenv(name);
    const QStringList arguments = application.arguments();
    const qint64 megabytes = arguments.size() > 1 ? arguments.at(1).toLongLong() : 200;
    // At least five runs: a smaller number, or text that is no number (toInt() gives 0), becomes
    // 5.
    const int runs = qMax(5, arguments.size() > 2 ? arguments.at(2).toInt() : 5);
    // Decimal megabytes, as in the rates printed at the end: 200 gives 200,000,000 bytes.
    const qint64 size = megabytes * 1000 * 1000;

    // Removed with all it holds when main() returns. The server is declared later and so is
    // destroyed before its folder goes.
    QTemporaryDir work;
    if (!work.isValid())
        return 1;
    const QString repository = work.filePath(QStringLiteral("repository"));
    const QString downloads = work.filePath(QStringLiteral("downloads"));
    QDir().mkpath(repository + QLatin1Char('/') + NAME);
    QDir().mkpath(downloads);
    QByteArray sha;
    std::printf("writing a %lld MB kit...\n", megabytes);
    if (!writeKit(repository + QLatin1Char('/') + NAME + QLatin1Char('/') + KIT, size, &sha))
        return 1;
    // libraryRun() passes only a URL and a destination, so this file in the kit's folder is the
    // one place where the size and SHA-256 are written down. It must be complete before the first
    // download.
    QFile check(repository + QLatin1Char('/') + NAME + QLatin1String("/check.xml"));
    if (!check.open(QIODevice::WriteOnly))
        return 1;
    check.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CHECK FORMAT=\"1\">"
                "<SOFTWARE_FRIENDLY_NAME>Sentrel</SOFTWARE_FRIENDLY_NAME><KIT>"
                "<VERSION><V>2</V><R>0</R><B>94</B></VERSION><STAGE>0</STAGE><OS>3</OS>"
                "<ARCHITECTURE>2</ARCHITECTURE><PACKAGE_TYPE>3</PACKAGE_TYPE><FILE_NAME>"
            + KIT.toUtf8() + "</FILE_NAME><SIZE>" + QByteArray::number(size) + "</SIZE><SHA256>"
            + sha + "</SHA256></KIT></CHECK>\n");
    check.close();

    QProcess server;
    server.setProcessChannelMode(QProcess::MergedChannels);
    // Port 0 lets the system pick a free port, which the server then prints. -u keeps Python from
    // holding that line back in its buffer, as it would when writing to a pipe.
    server.start(QStringLiteral("python3"),
            {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"),
                    QStringLiteral("0"), QStringLiteral("--bind"), QStringLiteral("127.0.0.1"),
                    QStringLiteral("--directory"), repository});
    if (!server.waitForStarted(10000))
        return 1;
    QString port;
    const QRegularExpression serving(QStringLiteral("port (\\d+)"));
    QByteArray output;
    QElapsedTimer waited;
    waited.start();
    // Waits up to about ten seconds, in steps of at most half a second. The output is gathered and
    // searched as a whole because the line may arrive in pieces; "port 43127" gives "43127".
    while (port.isEmpty() && waited.elapsed() < 10000) {
        server.waitForReadyRead(500);
        output += server.readAll();
        const QRegularExpressionMatch match = serving.match(QString::fromUtf8(output));
        if (match.hasMatch())
            port = match.captured(1);
    }
    if (port.isEmpty()) {
        std::printf("the server did not start: %s\n", output.constData());
        server.kill();
        server.waitForFinished();
        return 1;
    }
    server.setReadChannel(QProcess::StandardOutput);
    // Throws the server's request log away whenever an event loop runs, as in libraryRun(), so
    // that it does not pile up in the QProcess buffer.
    QObject::connect(&server, &QProcess::readyRead, &server, [&server]() { server.readAll(); });
    const QString url = QStringLiteral("http://127.0.0.1:%1/%2/%3").arg(port, NAME, KIT);
    std::printf("server: %s (pid %lld)\n", qPrintable(url), server.processId());

    QList<double> libraryTimes;
    QList<double> curlTimes;
    bool allOk = true;
    for (int run = 0; run < runs; ++run) {
        bool ok = false;
        const QString curlFile = downloads + QLatin1String("/curl.deb");
        const double curlSeconds = curlRun(url, curlFile, &ok);
        // One failed download settles the verdict for the whole program, whatever the ratio comes
        // to.
        allOk = allOk && ok;
        QFile::remove(curlFile);
        curlTimes.append(curlSeconds);

        const QString libraryFile = downloads + QLatin1Char('/') + KIT;
        const double librarySeconds = libraryRun(url, libraryFile, &ok);
        allOk = allOk && ok;
        // Each run starts without the file of the run before, and the disk holds at most the kit
        // and one copy.
        QFile::remove(libraryFile);
        libraryTimes.append(librarySeconds);
        std::printf("run %d: curl %.3f s, library %.3f s\n", run + 1, curlSeconds, librarySeconds);
    }
    // Asks the server to end first, and kills it if it is still there after five seconds.
    server.terminate();
    if (!server.waitForFinished(5000)) {
        server.kill();
        server.waitForFinished(5000);
    }

    // Sorted upwards, the first time is the best and the middle one the median: index 2 of 5 runs,
    // and the upper of the two middle ones for an even number (index 3 of 6).
    std::sort(curlTimes.begin(), curlTimes.end());
    std::sort(libraryTimes.begin(), libraryTimes.end());
    const double mb = double(size) / 1e6;
    const double bestCurl = curlTimes.first();
    const double bestLibrary = libraryTimes.first();
    const double medianCurl = curlTimes.at(curlTimes.size() / 2);
    const double medianLibrary = libraryTimes.at(libraryTimes.size() / 2);
    // Both load the same bytes, so the ratio of the rates is the inverse ratio of the times: curl
    // 0.18 s and library 0.20 s give 90 %.
    const double ratio = 100.0 * medianCurl / medianLibrary;
    std::printf("kit: %.0f MB, %d runs, best / median (curl and the library in turn in every run)\n", mb, runs);
    std::printf("floor, curl: %8.1f / %8.1f MB/s\n", mb / bestCurl, mb / medianCurl);
    std::printf("library:     %8.1f / %8.1f MB/s (size and SHA-256 checked, renamed into place)\n",
            mb / bestLibrary, mb / medianLibrary);
    std::printf("ratio library/curl: %.1f %% / %.1f %% (goal: median >= %.0f %%)\n", 100.0 * bestCurl / bestLibrary,
            ratio, RATE_GOAL_PERCENT);
    if (!allOk)
        std::printf("goal missed: a download failed\n");
    else if (ratio < RATE_GOAL_PERCENT)
        std::printf("goal missed: the library downloads at %.1f %% of curl's rate\n", ratio);
    else
        std::printf("goal met\n");
    // A missed goal is only printed. Exit code 1 is kept for a benchmark that could not be set up.
    return 0;
}
