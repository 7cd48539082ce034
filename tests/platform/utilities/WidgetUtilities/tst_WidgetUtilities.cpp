#include "../common/RuntimeFolder.h"

#include "utilities/WidgetUtilities.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

using Kelvora::Utilities::WidgetUtilities;

class tst_WidgetUtilities : public QObject
{
    Q_OBJECT

private slots:
    void textDirectionFollowsTheApplication_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("right to left") << int(Qt::RightToLeft);
        QTest::newRow("left to right") << int(Qt::LeftToRight);
    }

    void textDirectionFollowsTheApplication()
    {
        QFETCH(int, direction);
        QTextEdit edit;
        QApplication::setLayoutDirection(Qt::LayoutDirection(direction));
        WidgetUtilities::changeTextEditTextDirection(&edit);
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(int(edit.document()->defaultTextOption().textDirection()), direction);
        WidgetUtilities::changeTextEditTextDirection(nullptr); // ignored
    }

    // A text of a project or a file shows as it is where Qt would take it for markup.
    void plainToolTipShowsTheTextAsItIs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("bold and italic") << QStringLiteral("<b>Bold</b> & <i>x</i> \"q\"");
        QTest::newRow("picture") << QStringLiteral("<img src=\"file:///tmp/x.png\"> Porch");
        QTest::newRow("entity") << QStringLiteral("Hall &amp; stairs");
        QTest::newRow("entity and tag") << QStringLiteral("Hall &amp; <u>stairs</u>");
        QTest::newRow("path") << QStringLiteral("/home/<b>me</b>/house.sxprj");
        QTest::newRow("plain") << QStringLiteral("Kitchen worktop");
        QTest::newRow("empty") << QString();
    }

    void plainToolTipShowsTheTextAsItIs()
    {
        QFETCH(QString, text);
        const QString tip = WidgetUtilities::plainToolTip(text);
        // What a tooltip or a label in the automatic text format shows of it.
        QString shown = tip;
        if (Qt::mightBeRichText(tip)) {
            QTextDocument document;
            document.setHtml(tip);
            shown = document.toPlainText();
            QVERIFY(!tip.contains(QLatin1String("<img")));
            // Laid out as the plain text is: one line even where the room is narrow.
            document.setTextWidth(40);
            QTextDocument line;
            line.setPlainText(QStringLiteral("x"));
            QCOMPARE(document.size().height(), line.size().height());
        }
        QCOMPARE(shown, text);
        // A plain text stays as it is.
        if (!Qt::mightBeRichText(text))
            QCOMPARE(tip, text);
    }

    void moveToTop()
    {
        // The offscreen platform cannot raise windows and says so.
        const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
        if (offscreen)
            QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
        QWidget window;
        WidgetUtilities::moveToTop(&window, false, false);
        QVERIFY(!window.isVisible()); // a hidden window stays hidden
        WidgetUtilities::moveToTop(&window, true, true);
        QVERIFY(window.isVisible());
        window.showMinimized();
        if (offscreen)
            QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
        WidgetUtilities::moveToTop(&window, false, false);
        QVERIFY(!window.isMinimized());
        WidgetUtilities::moveToTop(nullptr, true, true);
    }

    void desktopGeometry()
    {
        QRect whole;
        QRect available;
        for (QScreen *screen : QGuiApplication::screens()) {
            whole |= screen->geometry();
            available |= screen->availableGeometry();
        }
        QVERIFY(!whole.isEmpty());
        QCOMPARE(WidgetUtilities::desktopGeometry(true), whole);
        QCOMPARE(WidgetUtilities::desktopGeometry(false), available);
    }

    void windowStatesWithoutX11()
    {
        // Without an X server the on-top state is the window's flag; the task-bar entry
        // cannot be removed, and trying costs nothing.
        QWidget window;
        QVERIFY(!WidgetUtilities::isWidgetOnTop(&window));
        WidgetUtilities::setWindgetOnTop(&window, true);
        QVERIFY(WidgetUtilities::isWidgetOnTop(&window));
        QVERIFY(!window.isVisible()); // a hidden window is not shown by it
        WidgetUtilities::setWindgetOnTop(&window, false);
        QVERIFY(!WidgetUtilities::isWidgetOnTop(&window));
        WidgetUtilities::removeTaskbarIconOnLinux(&window);
        WidgetUtilities::removeTaskbarIconOnLinux(nullptr);
        WidgetUtilities::setWindgetOnTop(nullptr, true);
        QVERIFY(!WidgetUtilities::isWidgetOnTop(nullptr));
    }
};

int main(int argc, char **argv)
{
    RuntimeFolder::provide();
    QApplication app(argc, argv);
    tst_WidgetUtilities test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_WidgetUtilities.moc"
