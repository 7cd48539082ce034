#pragma once

#include <QString>
#include <Qt>
#include <QStringList>

#include <functional>

class QWidget;

namespace Kelvora {
namespace DeviceControl {

/*
 * Every message box of the gadget goes through show(): a modal box with the given icon,
 * title, text and buttons (translated texts, left to right). The answer is the index of
 * the clicked button, or the escape button (-1: the box was closed without a choice).
 * Each box's text goes to the log (information severity) as it is shown.
 *
 * A handler set with setHandler() answers instead of a real box (tests use it: no test
 * waits on a modal dialog); an empty handler brings the real boxes back.
 */
class MessageBoxes
{
public:
    enum Icon { Information, Warning, Critical, Question };

    struct Request
    {
        Icon icon = Information;
        QWidget *parent = nullptr;
        QString title;
        QString text;
        QStringList buttons;
        int defaultButton = 0;
        int escapeButton = -1;
    };

    using Handler = std::function<int(const Request &request)>;

    static int show(const Request &request);
    // A box with one "OK" button (translated in the context "QObject"), as errors,
    // warnings and information use; default button 0, escape button -1.
    static int showOk(Icon icon, QWidget *parent, const QString &title, const QString &text);

    static void setHandler(Handler handler);
    static bool hasHandler();
};

} // namespace DeviceControl
} // namespace Kelvora
