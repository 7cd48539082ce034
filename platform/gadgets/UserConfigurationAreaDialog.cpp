/*
 * Builds the settings form and keeps the edited values in its widgets, so most setters and getters
 * go straight to a slider, box or check box. The project path is the exception: it lives in
 * m_projectFilePath, and the field shows only a text fitted to its width, made again by
 * updateProjectField() whenever the path, the width, the font or the language changes. Slider
 * moves go out at once as signals, while OK and Cancel meet in finish(), which records the outcome
 * before it emits dialogClosed(). The dialog applies and stores nothing itself. Its minimum height
 * follows its width, so that wrapped text is not cut off.
 */
#include "gadgets/UserConfigurationAreaDialog.h"

#include "gadgets/ThemeProvider.h"
#include "utilities/WidgetUtilities.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include <algorithm>

namespace Kelvora {
namespace Gadgets {

namespace {
// Indexes m_labels and at the same time numbers the rows of the form: the buddy loop in the
// constructor takes row i for label i. A new entry therefore needs its addRow() call at the same
// position, and LabelCount must stay equal to the size of m_labels in the header.
enum LabelIndex {
    LabelLanguage,
    LabelDimension,
    LabelTransparency,
    LabelHideLabels,
    LabelGoHome,
    LabelSkin,
    LabelTemperature,
    LabelLaunch,
    LabelProject,
    LabelCount
};
} // namespace

UserConfigurationAreaDialog::UserConfigurationAreaDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("userConfigurationAreaDialog"));
    setModal(false);
    // The object must outlive its window, because the opener reads the values back after the
    // dialog has closed.
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_languageBox = new QComboBox(this);
    m_languageBox->setObjectName(QStringLiteral("languageBox"));
    m_dimensionSlider = new QSlider(Qt::Horizontal, this);
    m_dimensionSlider->setObjectName(QStringLiteral("dimensionSlider"));
    m_dimensionSlider->setRange(MIN_DIMENSION, MAX_DIMENSION);
    m_dimensionValue = new QLabel(this);
    m_dimensionNote = new QLabel(this);
    m_dimensionNote->setObjectName(QStringLiteral("dimensionNote"));
    m_dimensionNote->setWordWrap(true);
    // Hidden explicitly, so that showing the dialog does not show the note too and
    // isShownSmaller() starts as false.
    m_dimensionNote->setVisible(false);
    m_transparencySlider = new QSlider(Qt::Horizontal, this);
    m_transparencySlider->setObjectName(QStringLiteral("transparencySlider"));
    m_transparencySlider->setRange(0, MAX_TRANSPARENCY);
    m_transparencyValue = new QLabel(this);
    m_hideLabelsBox = new QSpinBox(this);
    m_hideLabelsBox->setObjectName(QStringLiteral("hideLabelsBox"));
    m_hideLabelsBox->setRange(0, MAX_TIMEOUT);
    m_goHomeBox = new QSpinBox(this);
    m_goHomeBox->setObjectName(QStringLiteral("goHomeBox"));
    m_goHomeBox->setRange(0, MAX_TIMEOUT);
    m_skinBox = new QComboBox(this);
    m_skinBox->setObjectName(QStringLiteral("skinBox"));
    m_temperatureBox = new QComboBox(this);
    m_temperatureBox->setObjectName(QStringLiteral("temperatureBox"));
    // The texts stay empty until retranslateUi() fills them in by index. The item data is the unit
    // code, and setTemperatureUnit() relies on index and code being the same number.
    m_temperatureBox->addItem(QString(), 0);
    m_temperatureBox->addItem(QString(), 1);
    m_launchBox = new QCheckBox(this);
    m_launchBox->setObjectName(QStringLiteral("launchBox"));
    m_projectField = new QLineEdit(this);
    m_projectField->setObjectName(QStringLiteral("projectField"));
    // Read-only because the text may be a shortened path or the words for the default project; it
    // must never be read back as the path.
    m_projectField->setReadOnly(true);
    // Lets eventFilter() see the field's own resize and font changes, on which the shortened text
    // depends.
    m_projectField->installEventFilter(this);
    m_chooseButton = new QPushButton(this);
    m_chooseButton->setObjectName(QStringLiteral("chooseButton"));
    m_defaultButton = new QPushButton(this);
    m_defaultButton->setObjectName(QStringLiteral("defaultButton"));
    m_okButton = new QPushButton(this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    for (int i = 0; i < LabelCount; ++i)
        m_labels[i] = new QLabel(this);

    auto *form = new QFormLayout;
    auto *dimensionRow = new QHBoxLayout;
    dimensionRow->addWidget(m_dimensionSlider, 1);
    dimensionRow->addWidget(m_dimensionValue);
    auto *dimensionField = new QVBoxLayout;
    dimensionField->addLayout(dimensionRow);
    dimensionField->addWidget(m_dimensionNote);
    auto *transparencyRow = new QHBoxLayout;
    transparencyRow->addWidget(m_transparencySlider, 1);
    transparencyRow->addWidget(m_transparencyValue);
    auto *projectRow = new QHBoxLayout;
    projectRow->addWidget(m_projectField, 1);
    projectRow->addWidget(m_chooseButton);
    projectRow->addWidget(m_defaultButton);
    form->addRow(m_labels[LabelLanguage], m_languageBox);
    form->addRow(m_labels[LabelDimension], dimensionField);
    form->addRow(m_labels[LabelTransparency], transparencyRow);
    form->addRow(m_labels[LabelHideLabels], m_hideLabelsBox);
    form->addRow(m_labels[LabelGoHome], m_goHomeBox);
    form->addRow(m_labels[LabelSkin], m_skinBox);
    form->addRow(m_labels[LabelTemperature], m_temperatureBox);
    form->addRow(m_labels[LabelLaunch], m_launchBox);
    form->addRow(m_labels[LabelProject], projectRow);
    // A label's mnemonic key moves the focus to its buddy. The size, transparency and project rows
    // hold a layout instead of a widget, so widget() gives null for them here and the three calls
    // after the loop name their buddies.
    for (int i = 0; i < LabelCount; ++i)
        m_labels[i]->setBuddy(form->itemAt(i, QFormLayout::FieldRole)->widget());
    m_labels[LabelDimension]->setBuddy(m_dimensionSlider);
    m_labels[LabelTransparency]->setBuddy(m_transparencySlider);
    m_labels[LabelProject]->setBuddy(m_projectField);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    auto *main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addStretch(1);
    main->addLayout(buttons);

    // valueChanged also fires when setDimension() changes the value, so filling the dialog from
    // code emits dimensionChanged() just as a drag does. The same holds for the transparency
    // slider below.
    connect(m_dimensionSlider, &QSlider::valueChanged, this, [this](int value) {
        m_dimensionValue->setText(tr("%1 %").arg(value));
        Q_EMIT dimensionChanged(value);
    });
    connect(m_transparencySlider, &QSlider::valueChanged, this, [this](int value) {
        m_transparencyValue->setText(tr("%1 %").arg(value));
        Q_EMIT transparencyChanged(value);
    });
    connect(m_chooseButton, &QPushButton::clicked, this,
            &UserConfigurationAreaDialog::chooseInstallationConfigurationFile);
    connect(m_defaultButton, &QPushButton::clicked, this, &UserConfigurationAreaDialog::reloadDefault);
    connect(m_okButton, &QPushButton::clicked, this, &UserConfigurationAreaDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &UserConfigurationAreaDialog::reject);

    // The first texts are set by hand: the size slider moved from 0 to its minimum of 20 before
    // the signals were connected, and the transparency slider has not moved from 0 at all.
    m_dimensionValue->setText(tr("%1 %").arg(m_dimensionSlider->value()));
    m_transparencyValue->setText(tr("%1 %").arg(m_transparencySlider->value()));
    retranslateUi();
    updateProjectField();
}

UserConfigurationAreaDialog::~UserConfigurationAreaDialog() = default;

namespace {
// The project field shows at least this many characters of a path.
const int PROJECT_FIELD_CHARACTERS = 28;

// The width a line edit takes beside its text: its frame, its margins and the cursor.
int textChrome(const QLineEdit *edit)
{
    // Asks the style how much of a trial width of 1000 is left for the text, so the answer does
    // not depend on the field's present width. If the style leaves 994 and there are no text
    // margins, the result is 1000 - 994 + 4 + 1 = 11.
    QStyleOptionFrame option;
    option.initFrom(edit);
    const int wide = 1000;
    option.rect = QRect(0, 0, wide, std::max(edit->height(), 20));
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    // QLineEdit keeps two pixels on each side of its text, and one for the cursor.
    return wide - contents.width() + margins.left() + margins.right() + 2 * 2 + 1;
}
} // namespace

// Sets every fixed text, both at construction and on a language change. The entries of the
// language and skin boxes are data from outside and stay as they were loaded.
void UserConfigurationAreaDialog::retranslateUi()
{
    setWindowTitle(tr("Settings"));
    m_labels[LabelLanguage]->setText(tr("&Language:"));
    m_labels[LabelDimension]->setText(tr("Gadget &size:"));
    m_dimensionNote->setText(tr("This screen is too small for this size: it shows the gadget smaller."));
    m_labels[LabelTransparency]->setText(tr("&Transparency:"));
    m_labels[LabelHideLabels]->setText(tr("&Hide labels after:"));
    m_labels[LabelGoHome]->setText(tr("Back to &home page after:"));
    m_labels[LabelSkin]->setText(tr("S&kin:"));
    m_labels[LabelTemperature]->setText(tr("Temperature &unit:"));
    m_labels[LabelLaunch]->setText(tr("Start at &login:"));
    m_labels[LabelProject]->setText(tr("&Project:"));
    m_hideLabelsBox->setSuffix(tr(" s"));
    m_goHomeBox->setSuffix(tr(" s"));
    // The special text replaces the number at the box's minimum, so a time-out of 0 reads as
    // "Never".
    m_hideLabelsBox->setSpecialValueText(tr("Never"));
    m_goHomeBox->setSpecialValueText(tr("Never"));
    m_temperatureBox->setItemText(0, tr("Celsius (°C)"));
    m_temperatureBox->setItemText(1, tr("Fahrenheit (°F)"));
    m_launchBox->setText(tr("Start the gadget when I log in"));
    m_chooseButton->setText(tr("&Choose..."));
    m_defaultButton->setText(tr("&Default"));
    m_okButton->setText(tr("OK"));
    m_cancelButton->setText(tr("Cancel"));
    m_dimensionSlider->setAccessibleName(tr("Gadget size"));
    m_transparencySlider->setAccessibleName(tr("Transparency"));
    m_projectField->setAccessibleName(tr("Project"));
    // The words for the default project are translated as well, so the field has to be written
    // again.
    updateProjectField();
}

// Refills the box from scratch. Each entry shows the locale's display name, or its English name
// when that is empty, and carries the locale code that language() returns.
void UserConfigurationAreaDialog::setLanguage(
        const QString &language, const QList<Kelvora::Utilities::Localization::LocaleData> &locales)
{
    m_languageBox->clear();
    for (const auto &locale : locales) {
        const QString shown = locale.displayName().isEmpty() ? locale.englishName()
                                                             : locale.displayName();
        m_languageBox->addItem(shown, locale.locale());
    }
    int index = m_languageBox->findData(language);
    // A code that is not on offer gets its own entry, with the code as its text, so that
    // language() still returns what was set.
    if (index < 0 && !language.isEmpty()) {
        m_languageBox->addItem(language, language);
        index = m_languageBox->count() - 1;
    }
    // For an empty code without an entry the index is -1. That clears the selection the box made
    // when its first item was added, and language() then gives an empty string.
    m_languageBox->setCurrentIndex(index);
}

QString UserConfigurationAreaDialog::language() const
{
    return m_languageBox->currentData().toString();
}

// The slider limits the value to its range: 250 becomes 200 and 5 becomes 20. A caller that needs
// the accepted size must read dimension() back.
void UserConfigurationAreaDialog::setDimension(int dimension)
{
    m_dimensionSlider->setValue(dimension);
}

int UserConfigurationAreaDialog::dimension() const
{
    return m_dimensionSlider->value();
}

void UserConfigurationAreaDialog::setShownSmaller(bool smaller)
{
    m_dimensionNote->setVisible(smaller);
}

bool UserConfigurationAreaDialog::isShownSmaller() const
{
    // Asks for the note's own hidden flag, since isVisible() would also be false whenever the
    // dialog itself is not on screen.
    return !m_dimensionNote->isHidden();
}

// Limited to 0 to MAX_TRANSPARENCY by the slider, so 100 becomes 90 and the gadget cannot be made
// fully invisible from here.
void UserConfigurationAreaDialog::setTransparency(int transparency)
{
    m_transparencySlider->setValue(transparency);
}

int UserConfigurationAreaDialog::transparency() const
{
    return m_transparencySlider->value();
}

// The box limits the seconds to 0 to MAX_TIMEOUT; a negative value becomes 0, which the box shows
// as "Never". The home page time-out works the same way.
void UserConfigurationAreaDialog::setHideLabelsTimeout(int seconds)
{
    m_hideLabelsBox->setValue(seconds);
}

int UserConfigurationAreaDialog::hideLabelsTimeout() const
{
    return m_hideLabelsBox->value();
}

void UserConfigurationAreaDialog::setGoHomepageTimeout(int seconds)
{
    m_goHomeBox->setValue(seconds);
}

int UserConfigurationAreaDialog::goHomepageTimeout() const
{
    return m_goHomeBox->value();
}

// Merges the compiled-in skin folders with those of the given folder and lists each name once.
// With "Default" compiled in and "Blue" and "Default" in the folder, the box offers "Blue" and
// "Default". An empty path leaves only the compiled-in skins.
void UserConfigurationAreaDialog::loadSkins(const QString &skinsDirPath)
{
    // Read before clear() empties the box, so that the selection survives a reload.
    const QString current = skin();
    QStringList skins = QDir(ThemeProvider::THEMES_RESOURCE_PATH)
                                .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (!skinsDirPath.isEmpty()) {
        const QStringList own = QDir(skinsDirPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &name : own)
            if (!skins.contains(name))
                skins.append(name);
    }
    skins.sort();
    m_skinBox->clear();
    for (const QString &name : skins)
        m_skinBox->addItem(name, name);
    // A selected skin that is no longer found is added again by setSkin(). Without an earlier
    // selection, the box keeps the first name of the sorted list.
    if (!current.isEmpty())
        setSkin(current);
}

// Works like setLanguage(): an unknown name gets an entry of its own, and an empty one clears the
// selection. Loading the skins first keeps the names in sorted order, because an added entry goes
// to the end.
void UserConfigurationAreaDialog::setSkin(const QString &skin)
{
    int index = m_skinBox->findData(skin);
    if (index < 0 && !skin.isEmpty()) {
        m_skinBox->addItem(skin, skin);
        index = m_skinBox->count() - 1;
    }
    m_skinBox->setCurrentIndex(index);
}

QString UserConfigurationAreaDialog::skin() const
{
    return m_skinBox->currentData().toString();
}

void UserConfigurationAreaDialog::setTemperatureUnit(int unit)
{
    // Codes other than 1 select Celsius, so the box is never left without a selection.
    m_temperatureBox->setCurrentIndex(unit == 1 ? 1 : 0);
}

int UserConfigurationAreaDialog::temperatureUnit() const
{
    return m_temperatureBox->currentData().toInt();
}

void UserConfigurationAreaDialog::setLaunchAtStartup(bool launch)
{
    m_launchBox->setChecked(launch);
}

bool UserConfigurationAreaDialog::launchAtStartup() const
{
    return m_launchBox->isChecked();
}

// Goes through here rather than through the public member, because assigning m_projectFilePath
// directly would bypass the demo mode check and leave the old text in the field.
bool UserConfigurationAreaDialog::setProjectFilePath(const QString &path)
{
    if (m_isInDemoMode)
        return false;
    m_projectFilePath = path;
    updateProjectField();
    return true;
}

// Take "/home/user/plant.xml" at 10 pixels a character, ellipsis included: 200 in all. In a width
// of 150 the root, the separator and the name take 110, which leaves 40 for a shortened
// "home/user". In a width of 115 only 5 are left, less than the ellipsis needs, so the name stands
// alone; its 90 fit, so it stays whole.
QString UserConfigurationAreaDialog::fittedPath(const QString &path, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(path) <= width)
        return path;
    // Looks for both separators, so the split works on native paths of either style.
    const int slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    // With no separator, or only the one at the very start, there are no folders to shorten.
    if (slash <= 0)
        return metrics.elidedText(path, Qt::ElideMiddle, width);
    // The root and the file name whole, the folders between shortened in their middle;
    // else the name itself shortened.
    const QString head = path.left(1);
    const QString separator = path.mid(slash, 1);
    const QString name = path.mid(slash + 1);
    // Negative when the name alone is too wide; the test below then fails too and the name gets
    // shortened.
    const int room = width - metrics.horizontalAdvance(head + separator + name);
    if (room >= metrics.horizontalAdvance(QStringLiteral("\u2026")))
        return head + metrics.elidedText(path.mid(1, slash - 1), Qt::ElideMiddle, room) + separator + name;
    return metrics.elidedText(name, Qt::ElideMiddle, width);
}

// Only watches: the event always goes on to the base class, so the field handles it as usual.
// Refitting on a resize does not feed back, since the minimum width set there depends on the name
// and the font, not on the present width.
bool UserConfigurationAreaDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_projectField && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        updateProjectField();
    return QDialog::eventFilter(watched, event);
}

void UserConfigurationAreaDialog::updateProjectField()
{
    if (m_projectFilePath.isEmpty()) {
        m_projectField->setText(tr("Default project"));
        m_projectField->setToolTip(QString());
        m_projectField->setMinimumWidth(0);
    } else {
        // The whole path where it fits, else shortened in the middle of its folder; the
        // field keeps room for the file name.
        const QString path = QDir::toNativeSeparators(m_projectFilePath);
        const QFontMetrics metrics(m_projectField->font());
        const int chrome = textChrome(m_projectField);
        const QString name = QFileInfo(m_projectFilePath).fileName();
        // The larger of two widths: "/…/" with the file name, or PROJECT_FIELD_CHARACTERS average
        // characters. With an average of 7 pixels and a name text of 150, that is 28 * 7 = 196,
        // plus the chrome.
        m_projectField->setMinimumWidth(
                std::max(metrics.horizontalAdvance(QStringLiteral("/\u2026/") + name),
                         metrics.averageCharWidth() * PROJECT_FIELD_CHARACTERS)
                + chrome);
        m_projectField->setText(fittedPath(path, metrics, m_projectField->width() - chrome));
        m_projectField->setToolTip(Kelvora::Utilities::WidgetUtilities::plainToolTip(path));
    }
    // setText() leaves the cursor at the end, which would scroll a text wider than the field to
    // its tail; position 0 shows its beginning.
    m_projectField->setCursorPosition(0);
}

// Disables the widgets only. The refusal to change the path is in setProjectFilePath(), so the
// path held so far stays readable.
void UserConfigurationAreaDialog::setIsInDemoMode(bool on)
{
    m_isInDemoMode = on;
    m_chooseButton->setEnabled(!on);
    m_defaultButton->setEnabled(!on);
    m_projectField->setEnabled(!on);
}

void UserConfigurationAreaDialog::setFullScreenMode(bool on)
{
    m_isFullScreenMode = on;
    m_dimensionSlider->setEnabled(!on);
}

// Measures the boxes once: size hints of 120, 180 and 90 give all three a minimum of 180. Call it
// after the boxes are filled and translated, as later items do not change these minimums.
void UserConfigurationAreaDialog::adjustComboboxesToTheWidestOne()
{
    const QList<QComboBox *> boxes { m_languageBox, m_skinBox, m_temperatureBox };
    int widest = 0;
    for (QComboBox *box : boxes) {
        box->setMinimumWidth(0);
        widest = qMax(widest, box->sizeHint().width());
    }
    for (QComboBox *box : boxes)
        box->setMinimumWidth(widest);
}

void UserConfigurationAreaDialog::showMaxRestore()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void UserConfigurationAreaDialog::accept()
{
    finish(true);
}

void UserConfigurationAreaDialog::reject()
{
    finish(false);
}

// Replaces QDialog's own accept and reject handling, so listeners get dialogClosed() and not
// accepted(), rejected() or finished(). The Escape key also ends here, through reject().
void UserConfigurationAreaDialog::finish(bool confirmed)
{
    // Only the first outcome counts. A repeated click or key press must neither change
    // m_isCancelled nor emit the signal again.
    if (m_finished)
        return;
    m_finished = true;
    // The outcome is stored and the window hidden before the signal, because a listener reads
    // m_isCancelled and the settings while dialogClosed() is being emitted.
    m_isCancelled = !confirmed;
    setResult(confirmed ? QDialog::Accepted : QDialog::Rejected);
    hide();
    Q_EMIT dialogClosed();
}

bool UserConfigurationAreaDialog::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // After the layout has taken a change of contents (the note shown, another language)
    // or of width.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize
        || event->type() == QEvent::Show)
        keepTextsWhole();
    return handled;
}

// Takes the larger of the layout's plain minimum and its height at the present width. With a
// minimum of 420 and 436 needed at the current width, the dialog must be 436 high; made wide
// enough to need only 410, it goes back to 420.
void UserConfigurationAreaDialog::keepTextsWhole()
{
    QLayout *main = layout();
    if (!main)
        return;
    // The layout gives a window only its least size without regard to the width, which
    // leaves a wrapped text fewer lines than it needs.
    int least = main->totalMinimumSize().height();
    if (main->hasHeightForWidth())
        least = std::max(least, main->totalHeightForWidth(width()));
    // Raising the minimum can resize the dialog and so lead back here through event(). The
    // comparison ends that round, because the second pass finds the value already set.
    if (least != minimumHeight())
        setMinimumHeight(least);
}

void UserConfigurationAreaDialog::closeEvent(QCloseEvent *event)
{
    // The window's close button cancels; a close after the dialog finished just closes.
    if (!m_finished) {
        m_finished = true;
        m_isCancelled = true;
        QDialog::closeEvent(event);
        Q_EMIT dialogClosed();
        return;
    }
    QDialog::closeEvent(event);
}

// Changed texts make the layout ask for a new pass, which reaches event() and adapts the minimum
// height to the new language.
void UserConfigurationAreaDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

} // namespace Gadgets
} // namespace Kelvora
