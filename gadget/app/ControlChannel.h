#pragma once

#include <QObject>

class QSocketNotifier;

namespace Kelvora {
namespace DeviceControl {

class NavigationWindow;
namespace Controllers {
class NavigationController;
}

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
 *   "favorite <icon id>" drags that shown icon off the wheel, as the user makes a favorite
 *                        ("favorite <id>" or "favorite refused"),
 *   "favorites"  answers "favorites" and "<device id>:<sub-device id>" for every favorite
 *                window that is shown,
 *   "marks"      answers "marks" and the ids of the shown icons that carry the favorite mark,
 *   "compositing"  answers "compositing 1" while the windows are translucent over the
 *                desktop, "compositing 0" while they are cut to the gadget (no compositing
 *                manager),
 *   "geometry"   answers "geometry available=<rect> wheel=<rect> shown=<rect>": the
 *                available geometry of the gadget's screen, the wheel, and the wheel with
 *                its carousel windows (global "x,y,width,height"),
 *   "drawn"      answers "drawn" and the global rectangles that the gadget's windows may
 *                draw on, each as "<owner>=x,y,width,height": "main" for the wheel and what
 *                the main window shows with it, "carousel<n>" for a shown data window of the
 *                carousel (n its place from the front: 0 the front window, 1 the windows
 *                right behind it, ...; windows as far back share a place), "favorite" for
 *                a favorite window; nothing of a hidden window,
 *   "where <element id>"  answers "where x,y": the global point at the middle of that
 *                element of the wheel (its buttons: "navigationClose", "navigationResize",
 *                ...), else of the information plate ("infoConfig"), else of the carousel's
 *                front window ("energyViewTariff"), else of the first favorite that has it
 *                ("favoriteCenter"), where a user clicks it; "where failed" for none shown,
 *   "dialog"     answers "dialog size=<percent> smaller=<0|1>" for the open settings dialog
 *                (the size its slider shows, and whether it says that the screen shows the
 *                gadget smaller), "dialog none" while none is open,
 *   "hide"       clicks the wheel's close button, which hides the main window ("hidden" or
 *                "hide failed"),
 *   "labels"     answers "labels" and a one-line JSON array with an object for each text
 *                label shown on the wheel, on the favorites and on the information plate:
 *                {"id": <icon's device or page id, 0 on the plate>, "name": "<whole text>",
 *                "drawn": ["<line as drawn>", ...], "where": "wheel"|"favorite"|"info",
 *                "covered": <bool>} (an elided line carries its "…"; a wheel label's second
 *                row is an object of its own with the same id; covered: another label's
 *                plate, text or slider bar, a carousel window or another favorite lies
 *                over a part of what it draws, or an open command button over its text);
 *                nothing of the wheel while its labels are hidden,
 *   "wheel <page>"  turns the wheel to that page of its icons (counted from 0) and answers
 *                "wheel <page>/<pages>",
 *   "plate"      answers "plate <differing> of <compared>": the pixels inside the information
 *                plate's outline as the screen shows them, against the plate's own picture
 *                painted at the scale it is shown at (the pixels where that picture is
 *                opaque are compared; "plate failed" while it is not shown),
 *   "settings"   opens the settings dialog as the info plate's button does ("settings shown"),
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
    QByteArray labels(Controllers::NavigationController *controller) const;
    QByteArray drawn(Controllers::NavigationController *controller) const;
    QByteArray plateOnScreen() const;
    QByteArray where(Controllers::NavigationController *controller, const QString &id) const;

    NavigationWindow *m_window;
    QSocketNotifier *m_notifier;
    bool m_painted = false;
};

} // namespace DeviceControl
} // namespace Kelvora
