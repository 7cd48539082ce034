#pragma once

// Test support for the configurator: a prompter that answers every box and file dialog
// from a script and records them, a small project, the model tester in fatal mode, and
// what the table tests share: a shown table window, opening a cell's editor, reading a
// cell's red warning, clicking a dialog's button, capturing the log, driving the central
// editor (showing it, selecting a node or a row, reading the rows) and resetting what a
// test left behind.

#include "configurator/common/Prompter.h"
#include "configurator/shell/ActionManager.h"
#include "configurator/shell/AdminConfigurator.h"
#include "configurator/shell/DevicesTree.h"
#include "configurator/shell/DevicesTreeModel.h"
#include "devices/ActuatorDeviceProperties.h"
#include "devices/Configuration.h"
#include "devices/MetaTypes.h"
#include "devices/SensorDeviceProperties.h"
#include "devices/Serialization/XmlSerializer.h"
#include "devices/ShutterDeviceProperties.h"
#include "devices/WebServerDeviceProperties.h"

#include "log/Logger.h"
#include "utilities/InitSettings.h"
#include "utilities/PathProvider.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QColor>
#include <QImage>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPushButton>
#include <QSize>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <QSettings>
#include <QDir>
#include <QList>
#include <QMessageBox>
#include <QStringList>

#include <functional>
#include <memory>

namespace TestSupport {

class FakePrompter : public Kelvora::Configurator::Prompter
{
public:
    struct Seen
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QStringList buttons;
        int defaultButton;
        int escapeButton;
    };

    FakePrompter() { Kelvora::Configurator::Prompter::setInstance(this); }
    ~FakePrompter() override { Kelvora::Configurator::Prompter::setInstance(nullptr); }

    // The next box is answered with the button of this text ("" closes it without one).
    void answer(const QString &buttonText) { m_answers.append(buttonText); }
    void answerFile(const QString &path) { m_files.append(path); }

    int ask(const Box &box) override
    {
        Seen seen{box.icon, box.title, box.text, {}, box.defaultButton, box.escapeButton};
        for (const Button &button : box.buttons)
            seen.buttons.append(button.text);
        m_seen.append(seen);
        if (m_answers.isEmpty())
            return box.defaultButton;
        const QString text = m_answers.takeFirst();
        return int(seen.buttons.indexOf(text));
    }
    QString getOpenFileName(QWidget *, const QString &, const QString &folder, const QString &) override
    {
        m_folders.append(folder);
        return m_files.isEmpty() ? QString() : m_files.takeFirst();
    }
    QString getSaveFileName(QWidget *, const QString &, const QString &folder, const QString &) override
    {
        m_folders.append(folder);
        return m_files.isEmpty() ? QString() : m_files.takeFirst();
    }
    // The folders the file dialogs were to open in, in order.
    QStringList folders() const { return m_folders; }

    QList<Seen> seen() const { return m_seen; }
    QStringList texts() const
    {
        QStringList result;
        for (const Seen &s : m_seen)
            result.append(s.text);
        return result;
    }
    void clear() { m_seen.clear(); }

private:
    QList<Seen> m_seen;
    QStringList m_answers;
    QStringList m_files;
    QStringList m_folders;
};

// Answers like FakePrompter, but shows each box for real first, as a modal message box
// whose nested event loop runs until the hook of the box (if any) has returned.
class ModalPrompter : public FakePrompter
{
public:
    std::function<void()> whileShowing;

    int ask(const Box &box) override
    {
        QMessageBox shown(box.icon, box.title, box.text, QMessageBox::Ok, box.parent);
        shown.setWindowModality(Qt::ApplicationModal);
        shown.show();
        if (whileShowing) {
            const std::function<void()> hook = std::move(whileShowing);
            whileShowing = nullptr;
            hook();
        }
        shown.hide();
        return FakePrompter::ask(box);
    }
};

inline QAbstractItemModelTester *attachTester(QAbstractItemModel *model)
{
    return new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Fatal,
                                        model);
}

// A new window of size holding a table view of the same size; the test puts its model
// in the view (as the model's parent) and shows both with showTable().
inline QTableView *tableWindow(std::unique_ptr<QWidget> &window, const QSize &size)
{
    window.reset(new QWidget);
    window->resize(size);
    auto *view = new QTableView(window.get());
    view->resize(size);
    return view;
}

// Puts model, under the model tester, and delegate in the view and shows the view's
// window; false when the window never shows.
inline bool showTable(QTableView *view, QAbstractItemModel *model, QAbstractItemDelegate *delegate)
{
    attachTester(model);
    view->setItemDelegate(delegate);
    view->setModel(model);
    view->window()->show();
    return QTest::qWaitForWindowExposed(view->window());
}

// Opens the editor of a cell as a user does and returns the widget in the cell (null when
// there is none, for example when the cell opens a dialog instead).
inline QWidget *openEditor(QAbstractItemView *view, const QModelIndex &index)
{
    view->setCurrentIndex(index);
    view->edit(index);
    return view->indexWidget(index);
}

// The editor widget in a cell, opened first when the cell has none open yet (null when
// the cell shows no widget).
inline QWidget *editorIn(QAbstractItemView *view, const QModelIndex &index)
{
    view->setCurrentIndex(index);
    if (!view->indexWidget(index))
        view->edit(index);
    return view->indexWidget(index);
}

// Like openEditor(), but a cell that opens a dialog of type Dialog gives that dialog.
template <typename Dialog>
QWidget *openEditorOrDialog(QAbstractItemView *view, const QModelIndex &index)
{
    QWidget *editor = openEditor(view, index);
    if (!editor)
        editor = view->findChild<Dialog *>();
    return editor;
}

// Whether the delegate paints the cell's warning: a red mark at the right of a 40x20 cell.
inline bool paintsRed(const QAbstractItemDelegate *delegate, const QModelIndex &index)
{
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    delegate->paint(&painter, option, index);
    painter.end();
    const QColor colour = image.pixelColor(38, 10);
    return colour.red() > 200 && colour.green() < 200;
}

// The width that a plain item of the view needs to show the cell's text and icon whole
// (the configurator's delegates give fixed size hints, so they cannot tell).
inline int plainItemWidth(const QAbstractItemView *view, const QModelIndex &index)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    const int icon = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
    option.decorationSize = QSize(icon, icon);
    option.features = QStyleOptionViewItem::HasDisplay;
    const QStyledItemDelegate plain;
    return plain.sizeHint(option, index).width();
}

// Whether the view's delegate paints the warning on the cell (row, column).
inline bool redAt(const QAbstractItemView *view, int row, int column)
{
    return paintsRed(view->itemDelegate(), view->model()->index(row, column));
}

// Empties log and appends to it the text of every line logged from now on.
inline void captureLog(QStringList &log)
{
    log.clear();
    Kelvora::Log::Logger::setSink([&log](int, const QString &text, const QString &) { log.append(text); });
}

// Every item model below owner (the panels' of a dialog included) runs under the model
// tester, once.
inline void attachTesters(QObject *owner)
{
    for (QAbstractItemModel *model : owner->findChildren<QAbstractItemModel *>()) {
        if (!model->findChild<QAbstractItemModelTester *>(QString(), Qt::FindDirectChildrenOnly))
            attachTester(model);
    }
}

// Clicks the push button of this text in dialog; the test fails when there is none.
inline void clickButton(QWidget *dialog, const QString &text)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text() == text) {
            button->click();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no button ") + text));
}

inline void emptyHome()
{
    QDir(QString::fromLocal8Bit(qgetenv("SENTREL_ROOT"))).removeRecursively();
}

// What a logging test does once before its cases: registers the meta types, empties the
// private home and logs verbosely under name, to the log file only.
inline void startLoggedTest(const QString &name)
{
    Kelvora::Devices::MetaTypes::registerAll();
    emptyHome();
    Kelvora::Log::Logger::initialize(Kelvora::Log::Logger::ModeVerbose, name);
    Kelvora::Log::Logger::setStandardErrorEnabled(false);
}

// The demo project the test is given (SENTREL_DEMO_PROJECT), read anew each time; null,
// with the reason in *error, when it cannot be read.
inline Kelvora::Devices::Configuration *readDemo(QString *error)
{
    return Kelvora::Devices::Serialization::XmlSerializer::read(
            QString::fromLocal8Bit(qgetenv("SENTREL_DEMO_PROJECT")), error);
}

// Writes installation settings (for example "Limits/maxDescriptionChars") and reads them.
inline void useInitSettings(const QList<QPair<QString, QVariant>> &values)
{
    {
        QSettings settings(Kelvora::Utilities::PathProvider::initSettingsFullName(),
                           QSettings::IniFormat);
        for (const auto &value : values)
            settings.setValue(value.first, value.second);
    }
    Kelvora::Utilities::InitSettings::readSettings();
}

using namespace Kelvora::Devices;

// Two gateways, "North" and "South"; three lights on the first, one on the second, one
// shutter and one sensor on the first. Gateway ids are in *north and *south.
inline Configuration *makeProject(int *north = nullptr, int *south = nullptr)
{
    auto *project = new Configuration(true);
    const int n = project->addDevice(WebServerDeviceProperties(
            -1, DeviceNetworkAddress(0, QStringLiteral("192.168.1.20"), 20000, 0, 0, QStringLiteral("12345")),
            true, QStringLiteral("North")));
    const int s = project->addDevice(WebServerDeviceProperties(
            -1, DeviceNetworkAddress(0, QStringLiteral("192.168.1.21"), 20000, 0, 0, QStringLiteral("12345")),
            true, QStringLiteral("South")));
    for (int i = 1; i <= 3; ++i)
        project->addDevice(n, new ActuatorDeviceProperties(-1, DeviceTypeActuator,
                                                           DeviceAddress(1, i, 3, -1, 0),
                                                           QStringLiteral("Light %1").arg(i)));
    project->addDevice(s, new ActuatorDeviceProperties(-1, DeviceTypeActuator,
                                                       DeviceAddress(2, 1, 3, -1, 0),
                                                       QStringLiteral("South light")));
    project->addDevice(n, new ShutterDeviceProperties(-1, DeviceTypeShutter,
                                                      DeviceAddress(3, 1, 3, -1, 0),
                                                      QStringLiteral("Blind")));
    project->addDevice(n, new SensorDeviceProperties(-1, DeviceTypePresenceSensor,
                                                     DeviceAddress(4, 1, 3, -1, 0),
                                                     QStringLiteral("Hall sensor")));
    project->clearChanges();
    if (north)
        *north = n;
    if (south)
        *south = s;
    return project;
}

// Shows the central editor at size and gives it the project; false when the window never
// shows.
inline bool showEditor(Kelvora::Configurator::AdminConfigurator &editor, Configuration *project,
                       const QSize &size = QSize(1000, 700))
{
    editor.resize(size);
    editor.show();
    if (!QTest::qWaitForWindowExposed(&editor))
        return false;
    editor.setConfiguration(project);
    return true;
}

// Selects the node of type under the gateway serverId in the central editor's tree, as
// a user does; false when the tree has no such node.
inline bool selectNode(Kelvora::Configurator::AdminConfigurator &editor,
                       Kelvora::Configurator::DevicesTreeModel::NodeType type, int serverId)
{
    const QModelIndex node = editor.devicesTree()->findIndex(type, serverId);
    if (!node.isValid())
        return false;
    editor.devicesTree()->selectionModel()->setCurrentIndex(node, QItemSelectionModel::SelectCurrent);
    return true;
}

// The texts of the first column of the view's rows (none without a model).
inline QStringList descriptions(const QAbstractItemView *view)
{
    QStringList result;
    const QAbstractItemModel *model = view->model();
    for (int row = 0; model && row < model->rowCount(); ++row)
        result.append(model->index(row, 0).data().toString());
    return result;
}

// Makes row the view's current and only selected row, as a click on it does.
inline void selectRow(QAbstractItemView *view, int row)
{
    view->selectionModel()->setCurrentIndex(view->model()->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Selects row of the view and triggers the central editor's action of actionKey on it,
// as a user does with the row's context menu.
inline void actOnRow(QAbstractItemView *view, int row, const QString &actionKey)
{
    selectRow(view, row);
    Kelvora::Configurator::ActionManager::getActionByKey(actionKey)->trigger();
}

// What every table test undoes after each case: the log goes back to its file, the window
// and the project go, and the actions and device errors they left are cleared.
template <typename Window>
void resetTableTest(std::unique_ptr<Window> &window, std::unique_ptr<Configuration> &project)
{
    Kelvora::Log::Logger::setSink(nullptr);
    window.reset();
    project.reset();
    Kelvora::Configurator::ActionManager::removeAllActions();
    Configuration::clearDevicesErrors();
}

} // namespace TestSupport
