#pragma once

#include <QObject>

class QSocketNotifier;

namespace Kelvora {
namespace DeviceControl {

class NavigationWindow;

/*
 * A line channel on the standard streams through which the benchmark and the end-to-end
 * test drive a running gadget; made only when the environment variable
 * SENTREL_CONTROL_CHANNEL is "1". It writes "first-frame" once the main window has
 * painted, and reads one command per line:
 *   "page <id>"  offers a click on the home icon of that page (as the wheel does),
 *   "home"       emits the wheel's home button click and answers as "current" does,
 *   "current"    answers "current <page id>",
 *   "icons"      answers "icons" and "<id>:<state>" for every icon the wheel shows,
 *   "click <icon id>"    emits the wheel's click on that shown icon ("clicked <id>" or
 *                        "click failed"),
 *   "buttons"   answers "buttons" and the ids of the open command controls' buttons,
 *   "press <button id>"  presses and releases that button of an open command control as
 *                        the keyboard does ("pressed <id>" or "press failed"),
 *   "screenshot <file>"  writes a picture of the whole screen (PNG),
 *   "energy step <-1|1>" moves the date of the carousel's current energy data window
 *                        back or on ("energy date <date text>" or "energy failed"),
 *   "energy request"     presses that window's request button ("energy requested" or
 *                        "energy failed" while its controls are disabled),
 *   "energy chart"       answers "energy chart" and the value of each bar of its chart,
 *   "quit"       runs the navigation controller's quit.
 */
class ControlChannel : public QObject
{
    Q_OBJECT

public:
    static const char *const ENVIRONMENT_VARIABLE;
    static bool isRequested();

    explicit ControlChannel(NavigationWindow *window);
    ~ControlChannel() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void readCommand();

private:
    void answer(const QByteArray &line);
    QByteArray energyCommand(const QByteArray &command);

    NavigationWindow *m_window;
    QSocketNotifier *m_notifier;
    bool m_painted = false;
};

} // namespace DeviceControl
} // namespace Kelvora
