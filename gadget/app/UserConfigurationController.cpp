#include "gadget/app/UserConfigurationController.h"

#include "devices/GuiProperties.h"
#include "devices/Validation/ConfigurationValidator.h"
#include "gadget/app/Application.h"
#include "gadget/app/NavigationController.h"
#include "gadget/shell/MessageBoxes.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadget/shell/Settings.h"
#include "gadgets/InfoControl.h"
#include "gadgets/NavigationContainer.h"
#include "gadgets/ThemeProvider.h"
#include "gadgets/UserConfigurationAreaDialog.h"
#include "utilities/KeyboardHandBack.h"
#include "utilities/Localization/PathDirection.h"
#include "utilities/PathProvider.h"
#include "utilities/WidgetUtilities.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLayout>
#include <QSignalBlocker>

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

using Devices::GuiProperties;
using Utilities::PathProvider;
using Utilities::WidgetUtilities;

namespace {

UserConfigurationController::FileChooser &fileChooser()
{
    static UserConfigurationController::FileChooser chooser;
    return chooser;
}

// Qt's file chooser for one existing file, as QFileDialog::getOpenFileName() shows it, with
// its paths left to right in a right-to-left language too.
QString openFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    Utilities::Localization::PathDirection::showPathsLeftToRight(&dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

NavigationController *navigationControllerOf(NavigationWindow *window)
{
    return window ? dynamic_cast<NavigationController *>(window->navigationController()) : nullptr;
}

} // namespace

void UserConfigurationController::setFileChooser(FileChooser chooser)
{
    fileChooser() = std::move(chooser);
}

UserConfigurationController::UserConfigurationController(NavigationWindow *window)
    : QObject(nullptr)
    , m_dialog(nullptr)
    , m_installationFileChosen(false)
    , m_window(window)
{
    if (m_window && m_window->navigationContainer() && m_window->navigationContainer()->infoControl()) {
        connect(m_window->navigationContainer()->infoControl(), &Gadgets::InfoControl::configButtonClicked, this,
                &UserConfigurationController::showUserConfiguration);
    }
}

UserConfigurationController::~UserConfigurationController()
{
    delete m_dialog;
    m_dialog = nullptr;
}

void UserConfigurationController::showUserConfiguration()
{
    initUserConfigurationAreaDialog();
}

void UserConfigurationController::initUserConfigurationAreaDialog()
{
    if (m_dialog)
        return;
    m_dialog = new Gadgets::UserConfigurationAreaDialog(nullptr);
    const bool windowOnTop = m_window && WidgetUtilities::isWidgetOnTop(m_window);
    WidgetUtilities::setWindgetOnTop(m_dialog, windowOnTop);
    m_dialog->loadSkins(PathProvider::skinsDirPath());

    connect(m_dialog, &Gadgets::UserConfigurationAreaDialog::chooseInstallationConfigurationFile, this,
            &UserConfigurationController::chooseInstallationConfigurationFile);
    connect(m_dialog, &Gadgets::UserConfigurationAreaDialog::reloadDefault, this,
            &UserConfigurationController::setDefaultInstallationConfigurationFile);
    connect(m_dialog, &Gadgets::UserConfigurationAreaDialog::dialogClosed, this,
            &UserConfigurationController::deinitUserConfigurationAreaDialog);
    connect(m_dialog, &Gadgets::UserConfigurationAreaDialog::dimensionChanged, this,
            &UserConfigurationController::dimensionChanged);
    connect(m_dialog, &Gadgets::UserConfigurationAreaDialog::transparencyChanged, this,
            &UserConfigurationController::transparencyChanged);

    if (m_window)
        m_window->setIsInResizeMode(true);
    m_dialog->setIsInDemoMode(Settings::instance()->isRunningDemoMode());
    m_dialog->setFullScreenMode(m_window && m_window->isInFullScreenMode());

    m_installationFileChosen = false;
    m_dimensionMoved = false;
    const GuiProperties *gui = Settings::guiProperties();
    load(*gui);

    const bool maximized = gui->isUserConfDialogMaximized();
    if (!maximized) {
        const QSize size = gui->userConfDialogSize();
        if (size.width() >= 0 && size.height() >= 0)
            m_dialog->resize(size);
    }
    // The rectangle centred is the one shown: laid out, its combo boxes at their common
    // width. Shown for the first time (no stored size) it would be laid out only as it
    // shows, after the placing.
    m_dialog->adjustComboboxesToTheWidestOne();
    if (!m_dialog->testAttribute(Qt::WA_Resized))
        m_dialog->adjustSize();
    else if (QLayout *layout = m_dialog->layout())
        layout->activate();
    // The dialog opens within the available area of the screen it opens on: a size stored
    // on a larger screen is more than this one shows.
    const QRect area = m_window && !maximized ? m_window->currentScreenArea(true) : QRect();
    keepDialogWithin(area);
    const QPoint position = m_window ? m_window->positionInCurrentScreenCenter(m_dialog->rect(), false)
                                     : m_dialog->pos();
    if (!Settings::instance()->supportTransparency() && !maximized && windowOnTop) {
        m_dialog->show();
        m_dialog->move(position);
    } else {
        m_dialog->move(position);
        m_dialog->show();
    }
    // Centred on the whole screen, it is whole in the available area (not under a panel),
    // its frame too: a window manager tells the frame only after framing the dialog, which
    // is then kept within again (once; where the user then takes it is the user's).
    keepDialogWithin(area);
    m_dialogArea = m_dialog->frameGeometry().size() == m_dialog->size() ? area : QRect();
    if (m_dialogArea.isValid())
        m_dialog->installEventFilter(this);
    if (maximized && !m_dialog->isMaximized())
        m_dialog->showMaxRestore();
    m_dialog->adjustComboboxesToTheWidestOne();
    // The dialog takes the keys while it is open (no window manager gives them to it).
    Utilities::KeyboardHandBack::giveTo(m_dialog);
}

void UserConfigurationController::keepDialogWithin(const QRect &area)
{
    if (!m_dialog || !area.isValid())
        return;
    const QRect inner = m_dialog->geometry();
    const QRect outer = m_dialog->frameGeometry();
    const QSize frame = outer.size() - inner.size();
    const QSize room = area.size() - frame;
    if (inner.width() > room.width() || inner.height() > room.height()) {
        // No smaller than its texts need: the layout's least size holds.
        m_dialog->resize(inner.size().boundedTo(room));
        if (QLayout *layout = m_dialog->layout())
            layout->activate();
    }
    const QSize size = m_dialog->frameGeometry().size();
    QPoint position = m_dialog->pos();
    position.setX(qMax(area.left(), qMin(position.x(), area.left() + area.width() - size.width())));
    position.setY(qMax(area.top(), qMin(position.y(), area.top() + area.height() - size.height())));
    if (position != m_dialog->pos())
        m_dialog->move(position);
}

bool UserConfigurationController::eventFilter(QObject *watched, QEvent *event)
{
    // The window manager tells the frame before it shows the framed dialog, but it need
    // not move the dialog to frame it: its first paint and its activation are looked at too.
    const QEvent::Type type = event->type();
    if (watched == m_dialog && m_dialogArea.isValid()
        && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Paint
            || type == QEvent::WindowActivate)
        && m_dialog->frameGeometry().size() != m_dialog->size()) {
        const QRect area = m_dialogArea;
        m_dialogArea = QRect();
        m_dialog->removeEventFilter(this);
        // Not while the window system's change is being delivered.
        QMetaObject::invokeMethod(this, [this, area]() { keepDialogWithin(area); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void UserConfigurationController::load(const GuiProperties &gui)
{
    if (!m_dialog)
        return;
    // Filling the dialog tries nothing on the gadget: a gadget made smaller to fit its
    // screen keeps that size until the user moves the size slider.
    const QSignalBlocker quiet(m_dialog);
    m_dialog->setLanguage(gui.language(), NavigationWindow::s_locales);
    m_dialog->setDimension(gui.dimension());
    m_dialog->setShownSmaller(m_window && m_window->isShownSmaller());
    m_dialog->setTransparency(gui.transparency());
    m_dialog->setHideLabelsTimeout(gui.hideLabelsTimeout());
    m_dialog->setGoHomepageTimeout(gui.goHomepageTimeout());
    // No skin chosen yet: the default one is what the gadget shows.
    m_dialog->setSkin(gui.skin().isEmpty() ? Gadgets::ThemeProvider::DEFAULT_THEME : gui.skin());
    m_dialog->setTemperatureUnit(gui.temperatureUnit());
    m_dialog->setLaunchAtStartup(Application::runAtStartup());
    // The project line names the project that runs: a temporary one (the demo project,
    // a project opened with the program) before the installation project.
    QString project = gui.currentFileName();
    if (project.isEmpty())
        project = PathProvider::configPrjFullName();
    // In demo mode the dialog keeps its path: it is given before demo mode is set.
    const bool demo = Settings::instance()->isRunningDemoMode();
    m_dialog->setIsInDemoMode(false);
    m_dialog->setProjectFilePath(project);
    m_dialog->setIsInDemoMode(demo);
}

void UserConfigurationController::save(GuiProperties &gui) const
{
    if (!m_dialog)
        return;
    gui.setLanguage(m_dialog->language());
    // The size is the user's only once the slider has moved: a size the slider cannot show
    // (one made by dragging below its least) stays as it was.
    if (m_dimensionMoved)
        gui.setDimension(m_dialog->dimension());
    gui.setTransparency(m_dialog->transparency());
    gui.setHideLabelsTimeout(m_dialog->hideLabelsTimeout());
    gui.setGoHomepageTimeout(m_dialog->goHomepageTimeout());
    // The default skin shown for "none chosen" is not a change.
    const QString skin = m_dialog->skin();
    const bool defaultShown = skin == Gadgets::ThemeProvider::DEFAULT_THEME
            && Settings::guiProperties()->skin().isEmpty();
    gui.setSkin(defaultShown ? QString() : skin);
    gui.setTemperatureUnit(m_dialog->temperatureUnit());
    Application::setRunAtStartup(m_dialog->launchAtStartup());
    const GuiProperties *current = Settings::guiProperties();
    if (!Settings::instance()->isRunningDemoMode() && m_installationFileChosen) {
        gui.setInstallConfigFileName(m_dialog->m_projectFilePath);
        gui.setTempConfigFileName(QString());
    } else {
        gui.setInstallConfigFileName(current->installConfigFileName());
        gui.setTempConfigFileName(current->tempConfigFileName());
    }
}

void UserConfigurationController::saveUserConfigurationDialogUISettings(GuiProperties &gui) const
{
    if (!m_dialog)
        return;
    gui.setIsUserConfDialogMaximized(m_dialog->isMaximized());
    if (!m_dialog->isMaximized())
        gui.setUserConfDialogSize(m_dialog->size());
}

void UserConfigurationController::dimensionChanged(int dimension)
{
    m_dimensionMoved = true;
    if (!m_window)
        return;
    m_window->setScale(dimension, false);
    // Tried at its size; once the dialog is closed a screen too small shows it smaller.
    if (m_dialog)
        m_dialog->setShownSmaller(!m_window->fitsOnScreen());
}

void UserConfigurationController::transparencyChanged(int transparency)
{
    if (!m_window)
        return;
    m_window->setTransparency(transparency);
    if (NavigationController *controller = navigationControllerOf(m_window))
        controller->setFavoritesTransparency(transparency);
}

void UserConfigurationController::chooseInstallationConfigurationFile()
{
    GuiProperties *gui = Settings::guiProperties();
    QString folder;
    if (!gui->lastConfigFolderPath().isEmpty() && QDir(gui->lastConfigFolderPath()).exists()) {
        folder = gui->lastConfigFolderPath();
    } else if (!gui->currentFileName().isEmpty() && QDir(QFileInfo(gui->currentFileName()).absolutePath()).exists()) {
        folder = QFileInfo(gui->currentFileName()).absolutePath();
        gui->setLastConfigFolderPath(folder);
    } else {
        // A documents folder not made yet opens where the nearest folder above it is: a
        // chooser given a folder that is not there takes its name for a file's.
        folder = PathProvider::nearestExistingFolder(PathProvider::userDocumentsPath());
    }
    const QString caption = tr("Choose configuration file");
    const QString filter = tr("SX Project (*%1)").arg(PathProvider::CONFIG_PROJECT_EXTENSION);
    QString path;
    {
        const Utilities::KeyboardHandBack handBack(m_dialog);
        path = fileChooser() ? fileChooser()(m_dialog, caption, folder, filter)
                             : openFileName(m_dialog, caption, folder, filter);
    }
    QString error;
    if (Devices::Validation::ConfigurationValidator::isValid(path, &error)) {
        gui->setLastConfigFolderPath(QFileInfo(path).absolutePath());
        setInstallationConfigurationFile(path);
        return;
    }
    if (!error.isEmpty()) {
        MessageBoxes::Request request;
        request.icon = MessageBoxes::Critical;
        request.parent = m_dialog;
        request.title = QCoreApplication::applicationName();
        // The file the reason names reads left to right in a right-to-left language too.
        request.text = Utilities::Localization::PathDirection::inText(error, path);
        request.buttons = QStringList{tr("OK")};
        MessageBoxes::show(request);
    }
}

void UserConfigurationController::setInstallationConfigurationFile(const QString &path)
{
    if (m_dialog)
        m_installationFileChosen = m_dialog->setProjectFilePath(path);
}

void UserConfigurationController::setDefaultInstallationConfigurationFile()
{
    setInstallationConfigurationFile(QString());
}

void UserConfigurationController::deinitUserConfigurationAreaDialog()
{
    if (m_window)
        m_window->setIsInResizeMode(false);
    if (!m_dialog)
        return;
    updateUserConfiguration(!m_dialog->m_isCancelled);
    Gadgets::UserConfigurationAreaDialog *dialog = m_dialog;
    m_dialog = nullptr;
    m_dialogArea = QRect();
    dialog->removeEventFilter(this);
    dialog->close();
    dialog->deleteLater();
    // The wheel takes the keys again.
    Utilities::KeyboardHandBack::giveTo(m_window);
}

void UserConfigurationController::updateUserConfiguration(bool apply)
{
    Gadgets::ThemeProvider::sync();
    GuiProperties *current = Settings::guiProperties();
    if (apply) {
        const GuiProperties old(*current);
        // The new properties start from the current ones, so that what the dialog does not
        // show (the carousel scales, among others) is kept.
        GuiProperties next(*current);
        save(next);
        const bool sameInstall = current->installConfigFileName() == next.installConfigFileName();
        const bool sameTemp = current->tempConfigFileName() == next.tempConfigFileName();
        bool defaultChanged = false;
        NavigationController *controller = navigationControllerOf(m_window);
        if (sameInstall && sameTemp && m_installationFileChosen && Settings::hasCurrentConfigurationChanged()) {
            if (controller)
                controller->reloadDevicesConfiguration();
            if (Settings::defaultConfigId() != next.lastDefConfigId()) {
                next.setLastDefConfigId(Settings::defaultConfigId());
                defaultChanged = true;
            }
            if (Settings::defaultConfigVersion() != next.lastDefConfigVersion()) {
                next.setLastDefConfigVersion(Settings::defaultConfigVersion());
                defaultChanged = true;
            }
        }
        if (next != *current || defaultChanged || !sameTemp) {
            *current = next;
            if (controller)
                controller->settingsChanged(old);
        }
    }
    saveUserConfigurationDialogUISettings(*current);
}

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
