/*
 * Drives a UserConfigurationAreaDialog through its setters, child widgets and signals, then
 * compares what its getters, fields and signal spies give back. The data-driven tests come in
 * pairs: the method ending in _data declares the columns and rows, and Qt Test runs its partner
 * once per row, with QFETCH reading the columns. Each test body builds its own dialog, so no
 * setting carries over from one row to the next. Child widgets are looked up by object name, so a
 * widget renamed in the dialog has to be renamed here too.
 */
#include "gadgets/ThemeProvider.h"
#include "gadgets/UserConfigurationAreaDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace Kelvora::Gadgets;
using Kelvora::Utilities::Localization::LocaleData;

// The tests read m_projectFilePath and m_isCancelled straight from the dialog, so both members
// must stay reachable from this class or it no longer compiles.
class tst_UserConfigurationAreaDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once, ahead of the first test, so the theme resources are in place before
    // a dialog is built.
    void initTestCase() { ThemeProvider::initResources(); }
    void fieldsRoundTrip_data();
    void fieldsRoundTrip();
    void skinsOfTheFolderAndCompiledIn();
    void previewSignals();
    void projectPathAndDemoMode();
    void projectFieldShowsTheFileName_data();
    void projectFieldShowsTheFileName();
    void closing_data();
    void closing();
};

void tst_UserConfigurationAreaDialog::fieldsRoundTrip_data()
{
    // Names and types here must match the QFETCH lines of fieldsRoundTrip, and each row must give
    // its values in this order.
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("dimension");
    QTest::addColumn<int>("transparency");
    QTest::addColumn<int>("hideLabels");
    QTest::addColumn<int>("goHome");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("launch");
    QTest::newRow("defaults") << "en" << 50 << 0 << 30 << 10 << 0 << false;
    QTest::newRow("other values") << "it" << 175 << 40 << 0 << 600 << 1 << true;
    // The bounds come from the dialog's own constants, so the row follows them when they change. A
    // setter that clamped one step too early would give back another number and fail.
    QTest::newRow("limits") << "de" << UserConfigurationAreaDialog::MIN_DIMENSION
                            << UserConfigurationAreaDialog::MAX_TRANSPARENCY
                            << UserConfigurationAreaDialog::MAX_TIMEOUT << 0 << 1 << false;
}

void tst_UserConfigurationAreaDialog::fieldsRoundTrip()
{
    QFETCH(QString, language);
    QFETCH(int, dimension);
    QFETCH(int, transparency);
    QFETCH(int, hideLabels);
    QFETCH(int, goHome);
    QFETCH(int, unit);
    QFETCH(bool, launch);
    UserConfigurationAreaDialog dialog;
    // The second member is the code that language() gives back. A new row needs its code in this
    // list; otherwise it tests the unlisted language, which skinsOfTheFolderAndCompiledIn covers.
    const QList<LocaleData> locales { { QStringLiteral("English"), QStringLiteral("en"), QStringLiteral("English") },
                                      { QStringLiteral("Italian"), QStringLiteral("it"), QStringLiteral("Italiano") },
                                      { QStringLiteral("German"), QStringLiteral("de"), QStringLiteral("Deutsch") } };
    dialog.setLanguage(language, locales);
    dialog.setDimension(dimension);
    dialog.setTransparency(transparency);
    dialog.setHideLabelsTimeout(hideLabels);
    dialog.setGoHomepageTimeout(goHome);
    dialog.setTemperatureUnit(unit);
    dialog.setLaunchAtStartup(launch);
    // No skin folder is given here, and the default theme must still come back from skin().
    dialog.loadSkins(QString());
    dialog.setSkin(ThemeProvider::DEFAULT_THEME);
    // Reading starts only after the last setter has run, so a setter that disturbs another one's
    // value is caught as well.
    QCOMPARE(dialog.language(), language);
    QCOMPARE(dialog.dimension(), dimension);
    QCOMPARE(dialog.transparency(), transparency);
    QCOMPARE(dialog.hideLabelsTimeout(), hideLabels);
    QCOMPARE(dialog.goHomepageTimeout(), goHome);
    QCOMPARE(dialog.temperatureUnit(), unit);
    QCOMPARE(dialog.launchAtStartup(), launch);
    QCOMPARE(dialog.skin(), ThemeProvider::DEFAULT_THEME);
    dialog.adjustComboboxesToTheWidestOne();
}

void tst_UserConfigurationAreaDialog::skinsOfTheFolderAndCompiledIn()
{
    // Declared before the dialog, so it is destroyed after it: the folder stays on disk for as
    // long as the dialog lives.
    QTemporaryDir skins;
    QVERIFY(QDir(skins.path()).mkdir(QStringLiteral("Night")));
    UserConfigurationAreaDialog dialog;
    dialog.setSkin(QStringLiteral("Night")); // before the list: kept
    dialog.loadSkins(skins.path());
    // The name was set while there was no list yet; filling the list must not move the choice to
    // some other entry.
    QCOMPARE(dialog.skin(), QStringLiteral("Night"));
    dialog.setSkin(ThemeProvider::DEFAULT_THEME);
    QCOMPARE(dialog.skin(), ThemeProvider::DEFAULT_THEME);
    // A skin that no longer exists is still shown and given back.
    dialog.setSkin(QStringLiteral("Gone"));
    QCOMPARE(dialog.skin(), QStringLiteral("Gone"));
    // An unknown language is given back as it was.
    dialog.setLanguage(QStringLiteral("xx"), {});
    // The list passed was empty, so no entry can match the code: the dialog has to remember it by
    // itself.
    QCOMPARE(dialog.language(), QStringLiteral("xx"));
}

void tst_UserConfigurationAreaDialog::previewSignals()
{
    UserConfigurationAreaDialog dialog;
    // Set before the spies are attached, so that this call is not counted; it also fixes the start
    // value for the key press below.
    dialog.setDimension(100);
    QSignalSpy dimension(&dialog, &UserConfigurationAreaDialog::dimensionChanged);
    QSignalSpy transparency(&dialog, &UserConfigurationAreaDialog::transparencyChanged);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *slider = dialog.findChild<QSlider *>(QStringLiteral("dimensionSlider"));
    QVERIFY(slider);
    slider->setFocus();
    // One press of the right key is one single step of the slider: 100 becomes 101, announced
    // once.
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(dimension.size(), 1);
    QCOMPARE(dimension.at(0).at(0).toInt(), 101);
    // This change comes from the setter and not from a widget, and it must be announced all the
    // same.
    dialog.setTransparency(25);
    QCOMPARE(transparency.size(), 1);
    QCOMPARE(transparency.at(0).at(0).toInt(), 25);
    // Full screen: the size cannot be previewed.
    dialog.setFullScreenMode(true);
    QVERIFY(!slider->isEnabled());
}

void tst_UserConfigurationAreaDialog::projectPathAndDemoMode()
{
    UserConfigurationAreaDialog dialog;
    QSignalSpy choose(&dialog, &UserConfigurationAreaDialog::chooseInstallationConfigurationFile);
    QSignalSpy reload(&dialog, &UserConfigurationAreaDialog::reloadDefault);
    QVERIFY(dialog.setProjectFilePath(QStringLiteral("/data/house.sxprj")));
    QCOMPARE(dialog.m_projectFilePath, QStringLiteral("/data/house.sxprj"));
    // An empty path is accepted and clears the former one. That empty value is also what the demo
    // mode check below expects to find unchanged.
    QVERIFY(dialog.setProjectFilePath(QString()));
    QCOMPARE(dialog.m_projectFilePath, QString());
    auto *chooseButton = dialog.findChild<QWidget *>(QStringLiteral("chooseButton"));
    auto *defaultButton = dialog.findChild<QWidget *>(QStringLiteral("defaultButton"));
    QTest::mouseClick(chooseButton, Qt::LeftButton);
    QTest::mouseClick(defaultButton, Qt::LeftButton);
    // Both spies have listened since before the setProjectFilePath calls, so a count of one also
    // shows that setting a path emits neither signal.
    QCOMPARE(choose.size(), 1);
    QCOMPARE(reload.size(), 1);
    // Has to come after the clicks, because it disables the choose button. In this mode a new path
    // is refused with false and the stored one stays.
    dialog.setIsInDemoMode(true);
    QVERIFY(!dialog.setProjectFilePath(QStringLiteral("/data/other.sxprj")));
    QCOMPARE(dialog.m_projectFilePath, QString());
    QVERIFY(!chooseButton->isEnabled());
}

// The project field shows the path, shortened in the middle of its folder where the field
// is too narrow for it, and always the whole file name, in every size the dialog takes.
void tst_UserConfigurationAreaDialog::projectFieldShowsTheFileName_data()
{
    // A dialogWidth of 0 stands for the smallest width the layout allows; whole tells whether the
    // path must appear uncut at that width.
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("dialogWidth");
    QTest::addColumn<bool>("whole");
    const QString deep = QStringLiteral("/home/installer/Documents/Customers/2024/Rossi family/demo-house.sxprj");
    QTest::newRow("deep folder, narrow dialog") << deep << 0 << false;
    QTest::newRow("deep folder, wide dialog") << deep << 1600 << true;
    QTest::newRow("short path") << QStringLiteral("/data/demo-house.sxprj") << 0 << true;
    // Here the file name takes up most of the path, so only its short folder can give way.
    QTest::newRow("long file name") << QStringLiteral("/srv/projects/the-whole-house-with-the-garden-and-the-garage.sxprj")
                                    << 0 << false;
    // A folder's name is the user's text: its tooltip shows it as it is, not as markup.
    QTest::newRow("markup in a folder's name") << QStringLiteral("/home/<b>me</b> &amp; <img src=\"x.png\">/demo-house.sxprj")
                                               << 1600 << true;
}

void tst_UserConfigurationAreaDialog::projectFieldShowsTheFileName()
{
    QFETCH(QString, path);
    QFETCH(int, dialogWidth);
    QFETCH(bool, whole);
    UserConfigurationAreaDialog dialog;
    // The path is set before the dialog gets its final width, so the field has to fit its text
    // again after the resize.
    QVERIFY(dialog.setProjectFilePath(path));
    dialog.show();
    // The smallest size the dialog's layout allows, or a wide one.
    dialog.resize(dialogWidth > 0 ? dialogWidth : dialog.minimumSizeHint().width(), dialog.height());
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("projectField"));
    QVERIFY(field);
    const QString name = QFileInfo(path).fileName();
    // Retries while events are processed, since the text settles only after the layout has run;
    // the checks below can then look once.
    QTRY_VERIFY2(field->text().endsWith(name), qPrintable(field->text()));
    QVERIFY2(field->text().startsWith(QLatin1Char('/')), qPrintable(field->text()));
    // What the field shows fits in it: nothing is scrolled out of sight.
    QVERIFY2(field->fontMetrics().horizontalAdvance(field->text()) < field->contentsRect().width(),
             qPrintable(field->text()));
    // An uncut path must match exactly. A cut one must contain the ellipsis character U+2026, so a
    // narrow row cannot pass with the full path.
    if (whole)
        QCOMPARE(field->text(), path);
    else
        QVERIFY2(field->text().contains(QChar(0x2026)), qPrintable(field->text()));
    // What the tooltip shows of its text (Qt takes a text that might be markup for it).
    QString tip = field->toolTip();
    // Reduces markup to the text a user would read. Unescaped, the folder <b>me</b> would come out
    // as plain me and fail the comparison.
    if (Qt::mightBeRichText(tip)) {
        QTextDocument document;
        document.setHtml(tip);
        tip = document.toPlainText();
    }
    // The tooltip carries the full path even where the field is shortened, with the separators of
    // the platform.
    QCOMPARE(tip, QDir::toNativeSeparators(path));
}

void tst_UserConfigurationAreaDialog::closing_data()
{
    // The column how holds either the object name of a button or one of the words escape and
    // close, which closing() handles itself.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("OK") << "okButton" << false;
    QTest::newRow("Cancel") << "cancelButton" << true;
    QTest::newRow("Escape") << "escape" << true;
    QTest::newRow("window closed") << "close" << true;
}

void tst_UserConfigurationAreaDialog::closing()
{
    QFETCH(QString, how);
    QFETCH(bool, cancelled);
    UserConfigurationAreaDialog dialog;
    // Attached before the dialog is shown, so the count covers its whole life on the screen.
    QSignalSpy closed(&dialog, &UserConfigurationAreaDialog::dialogClosed);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (how == QLatin1String("escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else if (how == QLatin1String("close"))
        dialog.close();
    else
        QTest::mouseClick(dialog.findChild<QWidget *>(how), Qt::LeftButton);
    // Whichever way the dialog is closed it reports once; a button that both finishes the dialog
    // and closes its window must not report twice.
    QCOMPARE(closed.size(), 1);
    QCOMPARE(dialog.m_isCancelled, cancelled);
    // Closing what is closed tells nothing more.
    dialog.close();
    QCOMPARE(closed.size(), 1);
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_UserConfigurationAreaDialog)
#include "tst_UserConfigurationAreaDialog.moc"
