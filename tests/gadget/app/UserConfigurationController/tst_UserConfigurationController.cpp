#include "PageRig.h"

#include "ButtonIconsStyle.h"
#include "ChooserAnswer.h"
#include "DrawnText.h"
#include "NameRows.h"
#include "ProgramCatalogs.h"

#include "devices/GuiProperties.h"
#include "gadget/app/NavigationController.h"
#include "gadget/app/UserConfigurationController.h"
#include "gadget/shell/MessageBoxes.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadget/shell/Settings.h"
#include "gadgets/UserConfigurationAreaDialog.h"
#include "utilities/Globals.h"
#include "utilities/Localization/RightToLeftStyle.h"
#include "utilities/Localization/TranslatorsManager.h"
#include "utilities/PathProvider.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

using namespace Kelvora;
using Kelvora::DeviceControl::MessageBoxes;
using Kelvora::DeviceControl::NavigationWindow;
using Kelvora::DeviceControl::Settings;
using Kelvora::DeviceControl::Controllers::NavigationController;
using Kelvora::DeviceControl::Controllers::UserConfigurationController;

namespace {

QString demoSource()
{
    return qEnvironmentVariable("SENTREL_TEST_SOURCE_DIR") + QStringLiteral("/../../../../examples/demo-house.sxprj");
}

} // namespace

class tst_UserConfigurationController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void openOnce();
    void confirmKeepsWhatTheDialogDoesNotShow();
    void confirmWithoutChangeKeepsSettings();
    void cancelStoresOnlyTheDialogGeometry();
    void storedSizeFitsTheScreen_data();
    void storedSizeFitsTheScreen();
    void gadgetStaysOnTheScreenWithTheDialog_data();
    void gadgetStaysOnTheScreenWithTheDialog();
    void sizeKeptWhileTheScreenShowsItSmaller();
    void chooserValidates_data();
    void chooserValidates();
    void chooserOpensInAnExistingFolder_data();
    void chooserOpensInAnExistingFolder();
    void dialogShowsWhatRuns_data();
    void dialogShowsWhatRuns();
    void dialogTextsWhole_data();
    void dialogTextsWhole();
    void chooserInEveryLanguage_data();
    void chooserInEveryLanguage();
    void refusalReadsTheGatewaysNameInItsOwnOrder_data();
    void refusalReadsTheGatewaysNameInItsOwnOrder();

private:
    UserConfigurationController *controller() const;
    QTemporaryDir m_home;
    std::unique_ptr<NavigationWindow> m_window;
    QList<MessageBoxes::Request> m_boxes;
    QString m_project;
};

void tst_UserConfigurationController::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    PageRig::initialize();
    QCoreApplication::setApplicationName(QStringLiteral("Sentrel"));
    NavigationController::setPageControllersFactory([](NavigationWindow *) { return QList<DeviceControl::Controllers::BaseController *>(); });
    // Qt's dialogs' buttons carry icons, as on an X11 desktop; the program's style over it.
    TestSupport::ButtonIconsStyle::install();
    Utilities::Localization::RightToLeftStyle::install();
}

void tst_UserConfigurationController::init()
{
    QVERIFY2(!Utilities::PathProvider::rootPath().isEmpty(), "SENTREL_ROOT must name the test's private home");
    QDir(Utilities::PathProvider::rootPath()).removeRecursively();
    Settings::resetForTests();
    Settings::instance()->setNoServer(true);
    m_boxes.clear();
    MessageBoxes::setHandler([this](const MessageBoxes::Request &request) {
        m_boxes.append(request);
        return 0;
    });
    QVERIFY(QDir().mkpath(Utilities::PathProvider::rootPath()));
    m_project = Utilities::PathProvider::rootPath() + QStringLiteral("/house.sxprj");
    QVERIFY(QFile::copy(demoSource(), m_project));
    Settings::guiProperties()->setTempConfigFileName(m_project);
    NavigationWindow::setControllerFactory([](NavigationWindow *window) { return new NavigationController(window); });
    m_window = std::make_unique<NavigationWindow>();
}

void tst_UserConfigurationController::cleanup()
{
    m_window.reset();
    NavigationWindow::setControllerFactory(nullptr);
    UserConfigurationController::setFileChooser(nullptr);
    MessageBoxes::setHandler(nullptr);
    Settings::instance()->setNoServer(false);
    Settings::resetForTests();
}

UserConfigurationController *tst_UserConfigurationController::controller() const
{
    auto *navigation = dynamic_cast<NavigationController *>(m_window->navigationController());
    return navigation ? navigation->userConfigurationController() : nullptr;
}

void tst_UserConfigurationController::openOnce()
{
    UserConfigurationController *settings = controller();
    QVERIFY(settings);
    settings->showUserConfiguration();
    Gadgets::UserConfigurationAreaDialog *dialog = settings->dialog();
    QVERIFY(dialog);
    QVERIFY(m_window->isInResizeMode());
    settings->showUserConfiguration();
    QCOMPARE(settings->dialog(), dialog);
    dialog->reject();
    QVERIFY(!settings->dialog());
    QVERIFY(!m_window->isInResizeMode());
}

void tst_UserConfigurationController::confirmKeepsWhatTheDialogDoesNotShow()
{
    Devices::GuiProperties *gui = Settings::guiProperties();
    gui->setCarouselScale(Devices::ConfigPage::PageType(2000), 0.75);
    UserConfigurationController *settings = controller();
    settings->showUserConfiguration();
    Gadgets::UserConfigurationAreaDialog *dialog = settings->dialog();
    QVERIFY(dialog);
    dialog->setTransparency(37);
    dialog->setHideLabelsTimeout(12);
    dialog->accept();
    QCOMPARE(gui->transparency(), 37);
    QCOMPARE(gui->hideLabelsTimeout(), 12);
    QVERIFY(gui->hasCarouselScale(Devices::ConfigPage::PageType(2000)));
    QCOMPARE(gui->carouselScale(Devices::ConfigPage::PageType(2000)), 0.75);
    QCOMPARE(gui->tempConfigFileName(), m_project);
}

void tst_UserConfigurationController::confirmWithoutChangeKeepsSettings()
{
    const Devices::GuiProperties before(*Settings::guiProperties());
    UserConfigurationController *settings = controller();
    settings->showUserConfiguration();
    settings->dialog()->accept();
    QVERIFY(*Settings::guiProperties() == before);
}

void tst_UserConfigurationController::cancelStoresOnlyTheDialogGeometry()
{
    Devices::GuiProperties *gui = Settings::guiProperties();
    const int transparency = gui->transparency();
    UserConfigurationController *settings = controller();
    settings->showUserConfiguration();
    Gadgets::UserConfigurationAreaDialog *dialog = settings->dialog();
    dialog->setTransparency(transparency + 20);
    dialog->resize(640, 480);
    dialog->reject();
    QCOMPARE(gui->transparency(), transparency);
    QCOMPARE(gui->userConfDialogSize(), QSize(640, 480));
}

void tst_UserConfigurationController::storedSizeFitsTheScreen_data()
{
    // The stored size, from the size the dialog takes by itself: that one grown past the
    // screen's available area by the pixels given (0: as it is).
    QTest::addColumn<QSize>("beyond");
    QTest::newRow("larger in width") << QSize(300, 0);
    QTest::newRow("larger in height") << QSize(0, 200);
    QTest::newRow("larger in both") << QSize(2000, 1500);
    QTest::newRow("fitting") << QSize(0, 0);
}

// A size stored on a larger screen opens at most as large as the available area of the
// screen that the dialog opens on, and the dialog is placed whole inside it; a size that
// fits stays as stored, centred.
void tst_UserConfigurationController::storedSizeFitsTheScreen()
{
    QFETCH(QSize, beyond);
    m_window->showTo();
    const QRect area = m_window->screen()->availableGeometry();
    QTRY_VERIFY(area.contains(m_window->shownGadgetRect()));
    Devices::GuiProperties *gui = Settings::guiProperties();
    UserConfigurationController *settings = controller();
    // The size the dialog takes by itself, a little larger, fits this screen.
    settings->showUserConfiguration();
    QVERIFY(settings->dialog());
    const QSize natural = settings->dialog()->size() + QSize(20, 10);
    settings->dialog()->reject();
    QVERIFY(!settings->dialog());
    QVERIFY2(natural.width() < area.width() && natural.height() < area.height(),
             qPrintable(QStringLiteral("%1x%2").arg(natural.width()).arg(natural.height())));

    QSize stored = natural;
    if (beyond.width() > 0)
        stored.setWidth(area.width() + beyond.width());
    if (beyond.height() > 0)
        stored.setHeight(area.height() + beyond.height());
    gui->setUserConfDialogSize(stored);
    settings->showUserConfiguration();
    Gadgets::UserConfigurationAreaDialog *dialog = settings->dialog();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QCoreApplication::sendPostedEvents();
    // Its frame (the window system's, where it has one) fits as well.
    const QSize frame = dialog->frameGeometry().size() - dialog->size();
    const QSize expected = stored.boundedTo(area.size() - frame);
    QCOMPARE(dialog->size(), expected);
    if (beyond.width() > 0)
        QCOMPARE(dialog->frameGeometry().width(), area.width());
    if (beyond.height() > 0)
        QCOMPARE(dialog->frameGeometry().height(), area.height());
    QVERIFY2(area.contains(dialog->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4 in %5,%6 %7x%8")
                                .arg(dialog->x()).arg(dialog->y()).arg(dialog->width()).arg(dialog->height())
                                .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height())));
    if (beyond.isNull())
        QCOMPARE(dialog->pos(), m_window->positionInCurrentScreenCenter(dialog->rect(), false));
    // Closed, it stores the size it had here.
    dialog->reject();
    QCOMPARE(gui->userConfDialogSize(), expected);
}

void tst_UserConfigurationController::gadgetStaysOnTheScreenWithTheDialog_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("confirmed") << true;
    QTest::newRow("cancelled") << false;
}

// A gadget too large for its screen is made smaller at start; the settings dialog shows
// it at that size, and whatever size the dialog tried on it, it fits the screen again
// once the dialog is closed.
void tst_UserConfigurationController::gadgetStaysOnTheScreenWithTheDialog()
{
    QFETCH(bool, confirm);
    m_window->showTo();
    const QRect area = m_window->screen()->availableGeometry();
    QTRY_VERIFY2(area.contains(m_window->shownGadgetRect()), "the gadget fits its screen at start");
    QVERIFY2(m_window->scalePercent() < Settings::guiProperties()->dimension(), "the gadget had to be made smaller");
    const QRect fitted = m_window->customRect();
    UserConfigurationController *settings = controller();
    settings->showUserConfiguration();
    Gadgets::UserConfigurationAreaDialog *dialog = settings->dialog();
    QVERIFY(dialog);
    QCOMPARE(m_window->customRect(), fitted);
    dialog->setDimension(100);
    QVERIFY(m_window->customRect().height() > area.height());
    if (confirm)
        dialog->accept();
    else
        dialog->reject();
    QTRY_VERIFY2(area.contains(m_window->shownGadgetRect()), "the gadget fits its screen after the dialog");
}

// A gadget made smaller to fit its screen keeps the size it was given: a click on it and
// the dialog confirmed for another change leave that size stored; the dialog shows it and
// says that the screen shows the gadget smaller, until the slider picks a size that fits.
void tst_UserConfigurationController::sizeKeptWhileTheScreenShowsItSmaller()
{
    m_window->showTo();
    const QRect area = m_window->screen()->availableGeometry();
    QTRY_VERIFY2(area.contains(m_window->shownGadgetRect()), "the gadget fits its screen at start");
    Devices::GuiProperties *gui = Settings::guiProperties();
    const int size = gui->dimension();
    QVERIFY2(m_window->scalePercent() < size, "the gadget had to be made smaller");
    // A click on the gadget ends with a release.
    static_cast<DeviceControl::BaseSceneWindow *>(m_window.get())->handleRelease(nullptr);
    QCOMPARE(gui->dimension(), size);
    UserConfigurationController *settings = controller();
    settings->showUserConfiguration();
    Gadgets::UserConfigurationAreaDialog *dialog = settings->dialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->dimension(), size);
    QVERIFY(dialog->isShownSmaller());
    dialog->setTransparency(gui->transparency() + 10);
    dialog->accept();
    QCOMPARE(gui->dimension(), size);
    QTRY_VERIFY(area.contains(m_window->shownGadgetRect()));
    static_cast<DeviceControl::BaseSceneWindow *>(m_window.get())->handleRelease(nullptr);
    QCOMPARE(gui->dimension(), size);
    // The least size fits: the dialog no longer says so, and that size is the user's.
    settings->showUserConfiguration();
    dialog = settings->dialog();
    QVERIFY(dialog && dialog->isShownSmaller());
    dialog->setDimension(Gadgets::UserConfigurationAreaDialog::MIN_DIMENSION);
    QVERIFY(!dialog->isShownSmaller());
    dialog->accept();
    QCOMPARE(gui->dimension(), int(Gadgets::UserConfigurationAreaDialog::MIN_DIMENSION));
    QTRY_COMPARE(m_window->scalePercent(), int(Gadgets::UserConfigurationAreaDialog::MIN_DIMENSION));
    QVERIFY(!m_window->isShownSmaller());
}

void tst_UserConfigurationController::chooserValidates_data()
{
    QTest::addColumn<QString>("choice"); // "valid", "broken", "" (cancelled)
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("errorShown");
    QTest::newRow("valid project") << "valid" << true << false;
    QTest::newRow("broken project") << "broken" << false << true;
    QTest::newRow("cancelled") << "" << false << false;
}

void tst_UserConfigurationController::chooserValidates()
{
    QFETCH(QString, choice);
    QTemporaryDir dir;
    QString path;
    if (choice == QLatin1String("valid")) {
        path = dir.path() + QStringLiteral("/other.sxprj");
        QVERIFY(QFile::copy(demoSource(), path));
    } else if (choice == QLatin1String("broken")) {
        path = dir.path() + QStringLiteral("/broken.sxprj");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<project");
    }
    QString caption;
    QString filter;
    UserConfigurationController::setFileChooser([&](QWidget *, const QString &c, const QString &, const QString &f) {
        caption = c;
        filter = f;
        return path;
    });
    UserConfigurationController *settings = controller();
    settings->showUserConfiguration();
    Gadgets::UserConfigurationAreaDialog *dialog = settings->dialog();
    Q_EMIT dialog->chooseInstallationConfigurationFile();
    QCOMPARE(caption, QStringLiteral("Choose configuration file"));
    QCOMPARE(filter, QStringLiteral("SX Project (*.sxprj)"));
    QFETCH(bool, taken);
    QCOMPARE(settings->installationFileChosen(), taken);
    if (taken)
        QCOMPARE(dialog->m_projectFilePath, path);
    QFETCH(bool, errorShown);
    QCOMPARE(m_boxes.size(), errorShown ? 1 : 0);
    if (errorShown)
        QCOMPARE(m_boxes.first().icon, MessageBoxes::Critical);
    dialog->reject();
}

void tst_UserConfigurationController::chooserOpensInAnExistingFolder_data()
{
    // Folders below the private home; "documents" is the documents folder of that home.
    QTest::addColumn<QString>("lastFolder"); // the last folder used, "" for none
    QTest::addColumn<QString>("project");    // the running project's folder
    QTest::addColumn<QStringList>("made");   // the folders that exist
    QTest::addColumn<QString>("shownIn");    // the folder the chooser shows
    const QStringList none;
    QTest::newRow("the last folder used") << "last" << "projects" << QStringList{"last", "projects"} << "last";
    QTest::newRow("the running project's folder") << "last" << "projects" << QStringList{"projects"} << "projects";
    QTest::newRow("the documents folder") << "" << "gone" << QStringList{"documents"} << "documents";
    QTest::newRow("no documents folder yet") << "" << "gone" << none << "";
    QTest::newRow("neither the last folder nor the documents folder") << "last" << "gone" << none << "";
    QTest::newRow("a file where the documents folder would be") << "" << "gone" << QStringList{"documents/"} << "";
}

// The chooser opens in a folder that exists, on a first use too, when the documents folder
// it falls back to has not been made: in the nearest folder above it, the name field empty
// and the Open key usable there. No folder is made for it, and a last folder that exists is
// where it opens.
void tst_UserConfigurationController::chooserOpensInAnExistingFolder()
{
    QFETCH(QString, lastFolder);
    QFETCH(QString, project);
    QFETCH(QStringList, made);
    QFETCH(QString, shownIn);
    const QDir home(Utilities::PathProvider::rootPath());
    QCOMPARE(QDir::cleanPath(Utilities::PathProvider::userDocumentsPath()), home.filePath(QStringLiteral("documents")));
    for (const QString &folder : made) {
        if (folder.endsWith(QLatin1Char('/'))) {
            QFile file(home.filePath(folder.chopped(1)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(home.mkpath(folder));
        }
    }
    const QString shownFolder = QDir::cleanPath(home.filePath(shownIn));
    const QString chosen = QDir(shownFolder).filePath(QStringLiteral("chosen.sxprj"));
    QVERIFY(QFile::copy(demoSource(), chosen));
    const QString running = home.filePath(project + QStringLiteral("/house.sxprj"));
    if (QFileInfo(running).absoluteDir().exists())
        QVERIFY(QFile::copy(demoSource(), running));
    Devices::GuiProperties *gui = Settings::guiProperties();
    gui->setLastConfigFolderPath(lastFolder.isEmpty() ? QString() : home.filePath(lastFolder));
    gui->setTempConfigFileName(running);
    const QStringList before = home.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    UserConfigurationController *settings = controller();
    settings->showUserConfiguration();
    Gadgets::UserConfigurationAreaDialog *dialog = settings->dialog();
    QVERIFY(dialog);
    // A project of the folder shown, typed in: the Open key takes it.
    const ChooserAnswer answer(QStringLiteral("chosen.sxprj"));
    Q_EMIT dialog->chooseInstallationConfigurationFile();
    QVERIFY(answer.shown());
    QCOMPARE(answer.folder(), shownFolder);
    QCOMPARE(answer.name(), QString());
    QVERIFY(answer.keyEnabled());
    QVERIFY(settings->installationFileChosen());
    QCOMPARE(dialog->m_projectFilePath, chosen);
    QCOMPARE(gui->lastConfigFolderPath(), shownFolder);
    QCOMPARE(home.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    dialog->reject();
}

void tst_UserConfigurationController::dialogShowsWhatRuns_data()
{
    QTest::addColumn<bool>("demo");
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("shownSkin");
    QTest::newRow("a project opened with the program, no skin chosen") << false << QString() << QStringLiteral("Default");
    QTest::newRow("the demo project") << true << QString() << QStringLiteral("Default");
    QTest::newRow("a chosen skin") << false << QStringLiteral("Default") << QStringLiteral("Default");
}

// The skin box shows the skin in use (the default one when none was chosen), and the
// project line the project that runs, in demo mode too.
void tst_UserConfigurationController::dialogShowsWhatRuns()
{
    QFETCH(bool, demo);
    QFETCH(QString, skin);
    QFETCH(QString, shownSkin);
    Devices::GuiProperties *gui = Settings::guiProperties();
    QString running = m_project;
    if (demo) {
        running = Utilities::PathProvider::demoProjectFullName();
        QVERIFY(QDir().mkpath(QFileInfo(running).absolutePath()));
        QFile::remove(running);
        QVERIFY(QFile::copy(demoSource(), running));
        gui->setTempConfigFileName(running);
        QVERIFY(Settings::instance()->isRunningDemoMode());
    }
    gui->setSkin(skin);
    const Devices::GuiProperties before(*gui);
    UserConfigurationController *settings = controller();
    settings->showUserConfiguration();
    Gadgets::UserConfigurationAreaDialog *dialog = settings->dialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->skin(), shownSkin);
    QCOMPARE(dialog->m_projectFilePath, running);
    // Nothing changed by the user: nothing changes on confirming.
    dialog->accept();
    QVERIFY(*Settings::guiProperties() == before);
    QCOMPARE(Settings::guiProperties()->skin(), skin);
}

QTEST_MAIN(tst_UserConfigurationController)
#include "tst_UserConfigurationController.moc"

void tst_UserConfigurationController::dialogTextsWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("shownSmaller");
    QTest::addColumn<QSize>("stored");
    // The dialog's size as a larger screen stored it, where no note was shown; none; one
    // smaller than anything fits in.
    const QList<QPair<const char *, QSize>> sizes{
        { "the size a larger screen stored", QSize() }, { "no size stored", QSize(-1, -1) },
        { "a tiny size stored", QSize(60, 40) } };
    for (const char *language : { "en", "de", "fr", "it", "ar" }) {
        for (const bool smaller : { true, false })
            for (const auto &size : sizes)
                QTest::addRow("%s, %s, %s", language, smaller ? "gadget shown smaller" : "gadget at its size",
                              size.first)
                        << QString::fromLatin1(language) << smaller << size.second;
    }
}

// Every text of the settings dialog is drawn whole, in every language, also where the
// screen shows the gadget smaller and the dialog says so under the size slider, whatever
// size it had been given: each label, button and field has the room it asks for (a
// word-wrapped note its height for its width), inside the dialog.
void tst_UserConfigurationController::dialogTextsWhole()
{
    QFETCH(QString, language);
    QFETCH(bool, shownSmaller);
    QFETCH(QSize, stored);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translations/KelvoraGadgets_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    const auto removeTranslator = qScopeGuard([&]() { QCoreApplication::removeTranslator(&translator); });
    m_window->showTo();
    const QRect area = m_window->screen()->availableGeometry();
    QTRY_VERIFY(area.contains(m_window->shownGadgetRect()));
    Devices::GuiProperties *gui = Settings::guiProperties();
    UserConfigurationController *settings = controller();
    if (!stored.isValid() && stored != QSize(-1, -1)) {
        // The size the dialog takes where it says nothing under the slider, as a larger
        // screen stores it.
        settings->showUserConfiguration();
        QVERIFY(settings->dialog());
        settings->dialog()->setShownSmaller(false);
        QCoreApplication::sendPostedEvents();
        settings->dialog()->adjustSize();
        // As narrow as it goes there: the note has to take more than one line.
        stored = QSize(settings->dialog()->minimumSizeHint().width(), settings->dialog()->height());
        settings->dialog()->reject();
        QVERIFY(!settings->dialog());
    }
    gui->setUserConfDialogSize(stored);
    settings->showUserConfiguration();
    Gadgets::UserConfigurationAreaDialog *dialog = settings->dialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isShownSmaller());
    // The least size fits the screen: the note goes; back at the size that does not, it
    // comes again while the dialog is open.
    const int size = dialog->dimension();
    dialog->setDimension(Gadgets::UserConfigurationAreaDialog::MIN_DIMENSION);
    QVERIFY(!dialog->isShownSmaller());
    if (shownSmaller) {
        QCoreApplication::sendPostedEvents();
        dialog->setDimension(size);
    }
    QCOMPARE(dialog->isShownSmaller(), shownSmaller);
    QTRY_VERIFY(dialog->isVisible());
    QCoreApplication::sendPostedEvents();
    QStringList cut;
    const QRect inside = dialog->rect();
    const auto note = [&](QWidget *widget, const QString &text, const QSize &wanted) {
        cut.append(QStringLiteral("%1 \"%2\": %3x%4 for %5x%6")
                           .arg(QString::fromLatin1(widget->metaObject()->className()), text)
                           .arg(widget->width())
                           .arg(widget->height())
                           .arg(wanted.width())
                           .arg(wanted.height()));
    };
    int texts = 0;
    for (QWidget *widget : dialog->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(dialog) || widget->parentWidget() != dialog)
            continue;
        const QRect where = widget->geometry();
        if (!inside.contains(where))
            note(widget, QStringLiteral("outside the dialog"), dialog->size());
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->text().isEmpty())
                continue;
            ++texts;
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height()
                    || label->minimumSizeHint().width() > label->width())
                    note(label, label->text(), QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width())));
            } else if (label->sizeHint().width() > label->width() || label->sizeHint().height() > label->height()) {
                note(label, label->text(), label->sizeHint());
            }
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            ++texts;
            if (button->sizeHint().width() > button->width() || button->sizeHint().height() > button->height())
                note(button, button->text(), button->sizeHint());
        } else if (auto *box = qobject_cast<QComboBox *>(widget)) {
            if (box->sizeHint().width() > box->width() || box->sizeHint().height() > box->height())
                note(box, box->currentText(), box->sizeHint());
        } else if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
            if (spin->sizeHint().width() > spin->width() || spin->sizeHint().height() > spin->height())
                note(spin, spin->text(), spin->sizeHint());
        } else if (auto *field = qobject_cast<QLineEdit *>(widget)) {
            // The path is shortened to the field's width on purpose; its height is not.
            if (field->sizeHint().height() > field->height())
                note(field, field->text(), field->sizeHint());
        }
    }
    QVERIFY(texts >= 14);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    dialog->reject();
}

void tst_UserConfigurationController::chooserInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : { "en", "de", "fr", "it", "ar" })
        QTest::newRow(language) << QString::fromLatin1(language);
}

// The settings dialog's file chooser (Qt's own) in every language, right to left too: the
// folder it looks in reads left to right, every button of the chooser and of the settings
// dialog draws its label whole, beside its icon, centred; the box that refuses the chosen
// project reads in the language's direction and names the project as it reads.
void tst_UserConfigurationController::chooserInEveryLanguage()
{
    QFETCH(QString, language);
    const ProgramCatalogs catalogs(QStringLiteral("Sentrel"));
    const Qt::LayoutDirection direction = ProgramCatalogs::use(language);
    QTRY_COMPARE(QGuiApplication::layoutDirection(), direction);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QFile::copy(demoSource(), folder.filePath(QStringLiteral("house.sxprj"))));
    // A project named for its year, refused: "2024.sxprj" laid out right to left reads "sxprj.2024".
    const QString broken = folder.filePath(QStringLiteral("2024.sxprj"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<project");
    file.close();
    Settings::guiProperties()->setLastConfigFolderPath(folder.path());

    UserConfigurationController *settings = controller();
    settings->showUserConfiguration();
    Gadgets::UserConfigurationAreaDialog *dialog = settings->dialog();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QStringList faults = TestSupport::DrawnText::buttonLabelFaults(dialog);

    bool chooserSeen = false;
    Qt::LayoutDirection chooserDirection = Qt::LayoutDirectionAuto;
    QString lookIn;
    QStringList lookInDrawn;
    int buttons = 0;
    // The refusal as its box draws it: the box itself, read and closed from within its
    // own event loop.
    MessageBoxes::setHandler(nullptr);
    int boxes = 0;
    QString boxText;
    QStringList boxLines;
    QString boxStart;
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, &answer, [&]() {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                box && box->isVisible() && !boxes++) {
            boxText = box->text();
            if (box->layoutDirection() != direction)
                faults += QStringLiteral("the box is laid out the other way");
            faults += TestSupport::DrawnText::buttonLabelFaults(box);
            if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
                const TestSupport::DrawnText drawn(label);
                boxLines = drawn.lines();
                boxStart = drawn.firstRunsOfLines(QStringLiteral("2024.sxprj"), direction).value(0);
            }
            box->buttons().first()->click();
            return;
        }
        auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!chooser || !chooser->isVisible() || chooserSeen)
            return;
        chooserSeen = true;
        chooserDirection = chooser->layoutDirection();
        if (auto *combo = chooser->findChild<QComboBox *>(QStringLiteral("lookInCombo"))) {
            lookIn = combo->currentText();
            lookInDrawn = TestSupport::DrawnText(combo).lines();
        }
        for (const QAbstractButton *button : chooser->findChildren<QAbstractButton *>())
            buttons += qobject_cast<const QPushButton *>(button) && button->isVisible() ? 1 : 0;
        faults += TestSupport::DrawnText::buttonLabelFaults(chooser);
        chooser->selectFile(broken);
        static_cast<QDialog *>(chooser)->accept();
    });
    answer.start();
    Q_EMIT dialog->chooseInstallationConfigurationFile();
    answer.stop();

    QVERIFY(chooserSeen);
    QCOMPARE(chooserDirection, direction);
    QCOMPARE(lookIn, QDir(folder.path()).absolutePath());
    QCOMPARE(lookInDrawn, QStringList { lookIn });
    QVERIFY(buttons >= 2); // open and cancel
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY(!settings->installationFileChosen());
    QCOMPARE(boxes, 1);
    // The box names the project as it reads, and its reason, which starts with the
    // project's name, reads in the language's direction: the name where it starts.
    QVERIFY2(boxLines.join(QLatin1Char('|')).contains(QStringLiteral("2024.sxprj")),
            qPrintable(boxLines.join(QLatin1Char('|'))));
    QVERIFY2(boxStart.startsWith(QStringLiteral("2024.sxprj")), qPrintable(boxStart));
    dialog->reject();
}

void tst_UserConfigurationController::refusalReadsTheGatewaysNameInItsOwnOrder_data()
{
    TestSupport::addNameRows({"en", "ar"}, {
            {"a Latin name", QStringLiteral("Ground floor gateway")},
            {"an Arabic name", QString::fromUtf8("بوابة الطابق الأرضي")}});
}

// A chosen project refused for its errors: the box names the gateway of the first one in
// quotes with its id, one piece that reads in the name's own order inside the sentence of
// either direction ("Ground floor gateway" (1) left to right in Arabic, an Arabic name right
// to left in English), as the box draws it.
void tst_UserConfigurationController::refusalReadsTheGatewaysNameInItsOwnOrder()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    const ProgramCatalogs catalogs(QStringLiteral("Sentrel"));
    const Qt::LayoutDirection direction = ProgramCatalogs::use(language);
    QTRY_COMPARE(QGuiApplication::layoutDirection(), direction);

    // The demo project with its first gateway named so, and a password of one digit.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile demo(demoSource());
    QVERIFY(demo.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(demo.readAll());
    const QString gateway = QStringLiteral("description=\"Ground floor gateway\" viewer=\"true\"");
    const QString password = QStringLiteral("password=\"12345\"");
    QCOMPARE(text.count(gateway), 1);
    QCOMPARE(text.count(password), 1);
    text.replace(gateway, QStringLiteral("description=\"%1\" viewer=\"true\"").arg(name));
    text.replace(password, QStringLiteral("password=\"1\""));
    const QString refused = folder.filePath(QStringLiteral("house.sxprj"));
    QFile file(refused);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();
    UserConfigurationController::setFileChooser([&](QWidget *, const QString &, const QString &, const QString &) {
        return refused;
    });

    UserConfigurationController *settings = controller();
    settings->showUserConfiguration();
    Gadgets::UserConfigurationAreaDialog *dialog = settings->dialog();
    QVERIFY(dialog);
    // The box itself, read and closed from within its own event loop.
    MessageBoxes::setHandler(nullptr);
    int boxes = 0;
    QString boxText;
    QStringList boxLines;
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, &answer, [&]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || boxes++)
            return;
        boxText = box->text();
        if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            boxLines = TestSupport::DrawnText(label).visualLines();
        box->buttons().first()->click();
    });
    answer.start();
    Q_EMIT dialog->chooseInstallationConfigurationFile();
    answer.stop();
    QCOMPARE(boxes, 1);
    QVERIFY(!settings->installationFileChosen());

    const QString reference = QStringLiteral("\"%1\" (1)").arg(name);
    const QString seen = TestSupport::DrawnText::seenOnItsOwn(reference);
    QVERIFY2(boxLines.join(QLatin1Char('|')).contains(seen),
            qPrintable(QStringLiteral("\"%1\" drawn, not \"%2\"").arg(boxLines.join(QLatin1Char('|')), seen)));
    // A first-strong isolate, but in English for a Latin name: the text as it always was.
    const bool plain = direction == Qt::LeftToRight && !name.isRightToLeft();
    QVERIFY2(boxText.contains(plain ? reference : QChar(0x2068) + reference + QChar(0x2069)), qPrintable(boxText));
    dialog->reject();
}
