#include "gadget/shell/MessageBoxes.h"

#include "log/Logger.h"
#include "utilities/KeyboardHandBack.h"
#include "utilities/Localization/PathDirection.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace Kelvora {
namespace DeviceControl {

namespace {

MessageBoxes::Handler &handler()
{
    static MessageBoxes::Handler s_handler;
    return s_handler;
}

QMessageBox::Icon boxIcon(MessageBoxes::Icon icon)
{
    switch (icon) {
    case MessageBoxes::Warning:
        return QMessageBox::Warning;
    case MessageBoxes::Critical:
        return QMessageBox::Critical;
    case MessageBoxes::Question:
        return QMessageBox::Question;
    case MessageBoxes::Information:
        break;
    }
    return QMessageBox::Information;
}

} // namespace

int MessageBoxes::show(const Request &request)
{
    // What the user was told, in the order told, for whoever reads the log afterwards (the
    // paths as they stand, without the marks that set their direction on the screen).
    static const QRegularExpression directionMarks(QStringLiteral("[\\x{200E}\\x{200F}\\x{2066}-\\x{2069}]"));
    Log::Logger(Log::Logger::SeverityInfo)
            << "Message box: "
            << QString(request.text).remove(directionMarks).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (handler())
        return handler()(request);
    // The window the box is about takes the keys again when it closes.
    const Utilities::KeyboardHandBack handBack(request.parent ? request.parent : QApplication::activeWindow());

    // Each line reads in its own direction, one that starts with a path too.
    QMessageBox box(boxIcon(request.icon), request.title,
                    Utilities::Localization::PathDirection::linesInDirection(request.text),
                    QMessageBox::NoButton, request.parent);
    // The texts name projects, files and devices: shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    QList<QAbstractButton *> buttons;
    for (const QString &text : request.buttons)
        buttons.append(box.addButton(text, QMessageBox::AcceptRole));
    if (request.defaultButton >= 0 && request.defaultButton < buttons.size())
        box.setDefaultButton(qobject_cast<QPushButton *>(buttons.at(request.defaultButton)));
    if (request.escapeButton >= 0 && request.escapeButton < buttons.size())
        box.setEscapeButton(buttons.at(request.escapeButton));
    box.exec();
    const int index = int(buttons.indexOf(box.clickedButton()));
    return index >= 0 ? index : request.escapeButton;
}

int MessageBoxes::showOk(Icon icon, QWidget *parent, const QString &title, const QString &text)
{
    Request request;
    request.icon = icon;
    request.parent = parent;
    request.title = title;
    request.text = text;
    request.buttons = QStringList { QCoreApplication::translate("QObject", "OK") };
    return show(request);
}

void MessageBoxes::setHandler(Handler newHandler)
{
    handler() = std::move(newHandler);
}

bool MessageBoxes::hasHandler()
{
    return bool(handler());
}

} // namespace DeviceControl
} // namespace Kelvora
