#pragma once

#include "utilities/Localization/LocaleData.h"

#include <QDialog>
#include <QList>
#include <QString>

class QCheckBox;
class QComboBox;
class QFontMetrics;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;

namespace Kelvora {
namespace Gadgets {

/*
 * The gadget's settings dialog: language, gadget size, transparency, label and home
 * page time-outs (seconds), skin, temperature unit, start at login and the installation
 * project file. Modeless; whoever opens it fills it, listens to its signals and reads it
 * back when it closes (dialogClosed()); m_isCancelled tells whether the user confirmed.
 *
 * The size and transparency sliders report every move (dimensionChanged,
 * transparencyChanged) for a live preview. The project buttons ask for a file
 * (chooseInstallationConfigurationFile()) or for the default project (reloadDefault());
 * the answer comes back through setProjectFilePath.
 */
class UserConfigurationAreaDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MIN_DIMENSION = 20;
    static constexpr int MAX_DIMENSION = 200;
    static constexpr int MAX_TRANSPARENCY = 90;
    static constexpr int MAX_TIMEOUT = 3600;

    explicit UserConfigurationAreaDialog(QWidget *parent = nullptr);
    ~UserConfigurationAreaDialog() override;

    // The language (a locale code) and the languages offered.
    void setLanguage(const QString &language,
                     const QList<Kelvora::Utilities::Localization::LocaleData> &locales);
    QString language() const;
    // Gadget size in percent.
    void setDimension(int dimension);
    int dimension() const;
    // Whether the dialog says that the screen shows the gadget smaller than its size (the
    // size stays the one chosen).
    void setShownSmaller(bool smaller);
    bool isShownSmaller() const;
    // Transparency in percent (0 opaque).
    void setTransparency(int transparency);
    int transparency() const;
    void setHideLabelsTimeout(int seconds);
    int hideLabelsTimeout() const;
    void setGoHomepageTimeout(int seconds);
    int goHomepageTimeout() const;
    // Skins offered: the names found in a folder, plus the compiled-in ones.
    void loadSkins(const QString &skinsDirPath);
    void setSkin(const QString &skin);
    QString skin() const;
    // Temperature unit code: 0 Celsius, 1 Fahrenheit.
    void setTemperatureUnit(int unit);
    int temperatureUnit() const;
    void setLaunchAtStartup(bool launch);
    bool launchAtStartup() const;
    // The installation project file; an empty path stands for the default project. False
    // (and nothing changes) in demo mode, where the project cannot be changed.
    bool setProjectFilePath(const QString &path);
    QString projectFilePath() const { return m_projectFilePath; }

    // A file path in that width: whole, else the folders between its root and its file
    // name shortened in their middle (the name stays whole), else the name itself
    // shortened in its middle.
    static QString fittedPath(const QString &path, const QFontMetrics &metrics, int width);

    // Demo mode: the project fields are disabled.
    void setIsInDemoMode(bool on);
    bool isInDemoMode() const { return m_isInDemoMode; }
    // In full screen the gadget size cannot be previewed, so the size field is disabled.
    void setFullScreenMode(bool on);
    bool isFullScreenMode() const { return m_isFullScreenMode; }
    // Gives every combo box the width of the widest one.
    void adjustComboboxesToTheWidestOne();
    // Maximizes the dialog, or restores it when maximized.
    void showMaxRestore();

    // Fits the project field's text to its width.
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Confirms (OK) or cancels, then closes: dialogClosed() follows.
    void accept() override;
    void reject() override;

    QString m_projectFilePath;
    bool m_isCancelled = true;

Q_SIGNALS:
    void chooseInstallationConfigurationFile();
    void reloadDefault();
    void dialogClosed();
    void dimensionChanged(int dimension);
    void transparencyChanged(int transparency);

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    // Keeps the dialog at least as high as its texts need at its width: the word-wrapped
    // note under the size slider takes more lines the narrower the dialog is.
    void keepTextsWhole();
    void updateProjectField();
    void finish(bool confirmed);

    QComboBox *m_languageBox;
    QSlider *m_dimensionSlider;
    QLabel *m_dimensionValue;
    QLabel *m_dimensionNote;
    QSlider *m_transparencySlider;
    QLabel *m_transparencyValue;
    QSpinBox *m_hideLabelsBox;
    QSpinBox *m_goHomeBox;
    QComboBox *m_skinBox;
    QComboBox *m_temperatureBox;
    QCheckBox *m_launchBox;
    QLineEdit *m_projectField;
    QPushButton *m_chooseButton;
    QPushButton *m_defaultButton;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
    QLabel *m_labels[9];
    bool m_isInDemoMode = false;
    bool m_isFullScreenMode = false;
    bool m_finished = false;
};

} // namespace Gadgets
} // namespace Kelvora
