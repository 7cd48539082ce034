#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <functional>

namespace Kelvora {
namespace Devices {
class GuiProperties;
}
namespace Gadgets {
class UserConfigurationAreaDialog;
}

namespace DeviceControl {

class NavigationWindow;

namespace Controllers {

/*
 * Runs the gadget's settings dialog: opens it from the info control's configuration
 * button (one at a time), fills it from the user's GUI properties, previews size and
 * transparency on the main window while it is open, runs the project file chooser with
 * validation, and when the dialog closes applies what it holds: a copy of the current
 * properties takes the dialog's fields (so nothing the dialog does not show is lost), the
 * project is reloaded when the same file changed on disk, and the navigation controller
 * gets settingsChanged() when anything changed.
 *
 * The file chooser goes through a seam that tests answer (setFileChooser).
 */
class UserConfigurationController : public QObject
{
    Q_OBJECT

public:
    // (parent, caption, start folder, filter) -> chosen path, empty when cancelled.
    using FileChooser = std::function<QString(QWidget *parent, const QString &caption, const QString &folder,
                                              const QString &filter)>;
    static void setFileChooser(FileChooser chooser);

    explicit UserConfigurationController(NavigationWindow *window);
    ~UserConfigurationController() override;

    Gadgets::UserConfigurationAreaDialog *dialog() const { return m_dialog; }
    bool installationFileChosen() const { return m_installationFileChosen; }

    void initUserConfigurationAreaDialog();
    void setInstallationConfigurationFile(const QString &path);
    void load(const Devices::GuiProperties &gui);
    void save(Devices::GuiProperties &gui) const;
    void saveUserConfigurationDialogUISettings(Devices::GuiProperties &gui) const;
    void updateUserConfiguration(bool apply);

public Q_SLOTS:
    void showUserConfiguration();

private Q_SLOTS:
    void chooseInstallationConfigurationFile();
    void setDefaultInstallationConfigurationFile();
    void deinitUserConfigurationAreaDialog();
    void dimensionChanged(int dimension);
    void transparencyChanged(int transparency);

private:
    // Makes the dialog, its frame included (as far as it is known yet), no larger than the
    // area and places it whole inside: a size stored on a larger screen shrinks to this one.
    void keepDialogWithin(const QRect &area);

    bool eventFilter(QObject *watched, QEvent *event) override;

    Gadgets::UserConfigurationAreaDialog *m_dialog;
    // The area the open dialog keeps within, while its frame is not known yet (a window
    // manager frames it once it shows); null once known.
    QRect m_dialogArea;
    bool m_installationFileChosen;
    // The user has moved the size slider since the dialog opened.
    bool m_dimensionMoved = false;
    NavigationWindow *m_window;
};

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
