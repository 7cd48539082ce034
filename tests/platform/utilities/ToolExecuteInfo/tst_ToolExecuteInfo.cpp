/*
 * Checks that command texts built from a program and its arguments, and paths that were escaped or
 * quoted, read back as intended. The plain text cases are compared as strings. The escaping cases
 * go through shellWords(), which runs a real /bin/sh and returns the words it made, so the shell
 * itself is the judge. Each _data() function fills a table, and the test of the same name runs
 * once per row.
 */
#include "utilities/GeneralUtilities.h"
#include "utilities/ToolExecuteInfo.h"

#include <QProcess>
#include <QTest>

using Kelvora::Utilities::GeneralUtilities;
using Kelvora::Utilities::ToolExecuteInfo;

namespace {

// What a POSIX shell makes of a command text: one line per word.
QStringList shellWords(const QString &words)
{
    QProcess shell;
    // The text goes into the script bare, so the shell splits and unescapes it, while "$a" in
    // quotes keeps each resulting word whole. Octal 036 is the 0x1e split on below; no test path
    // contains it, so blanks and line ends inside a word survive.
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("for a in ") + words
                         + QStringLiteral("; do printf '%s\\036' \"$a\"; done")});
    if (!shell.waitForFinished(10000))
        return {QStringLiteral("<shell did not finish>")};
    QString out = QString::fromUtf8(shell.readAllStandardOutput());
    // Drops the separator behind the last word, which would otherwise add an empty word to the
    // list. For an empty path this leaves an empty text, which split() still returns as one empty
    // word.
    out.chop(1);
    return out.split(QChar(0x1e));
}

} // namespace

class tst_ToolExecuteInfo : public QObject
{
    Q_OBJECT

private slots:
    void commandString_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("withArguments");
        QTest::newRow("mkdir") << "/bin/mkdir" << QStringList{"-p", "/etc/xdg/Kelvora/Sentrel"}
                               << "/bin/mkdir -p /etc/xdg/Kelvora/Sentrel";
        // The blank is already escaped in the argument. commandString() only joins with blanks, so
        // the single backslash comes out neither doubled nor removed.
        QTest::newRow("cp") << "/bin/cp" << QStringList{"-f", "/a\\ b/c.sxprj", "/etc/x"}
                            << "/bin/cp -f /a\\ b/c.sxprj /etc/x";
        QTest::newRow("no arguments") << "/bin/true" << QStringList() << "/bin/true";
    }

    void commandString()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, withArguments);
        const ToolExecuteInfo info(program, arguments);
        QCOMPARE(info.commandString(true), withArguments);
        QCOMPARE(info.commandString(false), program);
        QCOMPARE(info.program(), program);
        QCOMPARE(info.arguments(), arguments);
    }

    void escapedPathIsOneShellWord_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << "/etc/xdg/Kelvora/Sentrel";
        QTest::newRow("blanks") << "/home/a user/My Projects/x.sxprj";
        QTest::newRow("tab") << "/tmp/a\tb";
        QTest::newRow("line end") << "/tmp/a\nb";
        QTest::newRow("quotes") << "/tmp/it's \"here\"";
        // The text ends in one backslash, which must not escape whatever follows the path in the
        // command.
        QTest::newRow("shell syntax") << "/tmp/$(reboot);`id`|&>*?[a]{b,c}~#!\\";
        QTest::newRow("non-ASCII") << "/tmp/Übersicht 日本";
        QTest::newRow("empty") << "";
    }

    void escapedPathIsOneShellWord()
    {
        QFETCH(QString, path);
        QCOMPARE(shellWords(GeneralUtilities::toWhitespacesEscapedPath(path)), QStringList{path});
    }

    void quotedTextIsOneShellWord_data() { escapedPathIsOneShellWord_data(); }

    void quotedTextIsOneShellWord()
    {
        QFETCH(QString, path);
        QCOMPARE(shellWords(GeneralUtilities::quoted(path)), QStringList{path});
    }

    void quotedCommandKeepsItsEscapes()
    {
        // A command text quoted for a tool that runs it through a shell again.
        const QString folder = QStringLiteral("/tmp/my folder");
        const ToolExecuteInfo mkdir(QStringLiteral("printf"),
                                    {QStringLiteral("'%s\\036'"), GeneralUtilities::toWhitespacesEscapedPath(folder)});
        // Two shells each take off one layer: the outer one removes what quoted() added, the inner
        // one resolves the escaped blank. If the backslash were lost on the way, printf would get
        // two words and print "/tmp/my" and "folder", each with its own separator.
        const QString outer = QStringLiteral("sh -c ") + GeneralUtilities::quoted(mkdir.commandString(true));
        QProcess shell;
        shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), outer});
        QVERIFY(shell.waitForFinished(10000));
        QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()), folder + QChar(0x1e));
    }
};

QTEST_GUILESS_MAIN(tst_ToolExecuteInfo)
#include "tst_ToolExecuteInfo.moc"
