/*
 * Helps the program start: it picks the Qt platform from environment variables, asks the user
 * questions, and builds an argument vector with absolute paths. Questions go to a replaceable
 * handler and fall back to a message box when none is set. The argument vector owns its bytes, so
 * it must outlive any use of its pointers.
 */
#include "gadget/shell/StartUp.h"

#include "gadget/shell/CommandLine.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace Kelvora {
namespace DeviceControl {

namespace {

StartUp::QuestionHandler &questionHandler()
{
    static StartUp::QuestionHandler handler;
    return handler;
}

int messageBoxQuestion(const QString &title, const QString &text, const QStringList &buttons, int defaultButton)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton);
    QList<QAbstractButton *> added;
    for (const QString &buttonText : buttons)
        added.append(box.addButton(buttonText, QMessageBox::ActionRole));
    if (defaultButton >= 0 && defaultButton < added.size())
        box.setDefaultButton(static_cast<QPushButton *>(added.at(defaultButton)));
    box.exec();
    // An index into buttons, or -1 when the clicked button is not one of them.
    return added.indexOf(box.clickedButton());
}

} // namespace

// The order of the checks matters: an explicit QT_QPA_PLATFORM wins, then a missing DISPLAY, and
// only then the session type. With WAYLAND_DISPLAY=wayland-0 and DISPLAY=:0 the result is
// PlatformXcb; without DISPLAY it is PlatformNoX.
StartUp::PlatformChoice StartUp::choosePlatform(const QProcessEnvironment &environment)
{
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return PlatformAsIs;
    const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
            || environment.value(QStringLiteral("XDG_SESSION_TYPE")).compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
    const bool x11 = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    if (!x11)
        return PlatformNoX;
    return wayland ? PlatformXcb : PlatformAsIs;
}

QString StartUp::platformMessage(PlatformChoice choice)
{
    switch (choice) {
    case PlatformXcb:
        return QStringLiteral("Wayland session: running on XWayland (xcb), which the gadget's input shapes need");
    case PlatformNoX:
        return QStringLiteral("Sentrel needs an X11 display (an X server or XWayland): DISPLAY is not set. "
                              "Set QT_QPA_PLATFORM to run on another Qt platform anyway.");
    case PlatformAsIs:
        break;
    }
    return QString();
}

void StartUp::setQuestionHandler(QuestionHandler handler)
{
    questionHandler() = std::move(handler);
}

int StartUp::askQuestion(const QString &title, const QString &text, const QStringList &buttons, int defaultButton)
{
    if (questionHandler())
        return questionHandler()(title, text, buttons, defaultButton);
    return messageBoxQuestion(title, text, buttons, defaultButton);
}

StartUp::ArgumentVector::ArgumentVector(int argc, char **argv, const QString &workingDirectory)
{
    QStringList decoded;
    for (int i = 0; i < argc; ++i)
        decoded.append(QString::fromLocal8Bit(argv[i]));
    // The next loop pairs entries by index, so absoluteArguments() must return as many entries as
    // it was given, in the same order.
    m_arguments = CommandLine::absoluteArguments(decoded, workingDirectory);
    for (int i = 0; i < m_arguments.size(); ++i) {
        // Arguments that stayed as they were keep their bytes, whatever their encoding.
        m_storage.append(m_arguments.at(i) == decoded.at(i) ? QByteArray(argv[i]) : m_arguments.at(i).toLocal8Bit());
    }
    // Taken only after m_storage is complete, since the pointers lead into its byte arrays; the
    // closing null is not counted in m_argc.
    for (QByteArray &bytes : m_storage)
        m_pointers.append(bytes.data());
    m_pointers.append(nullptr);
    m_argc = argc;
}

} // namespace DeviceControl
} // namespace Kelvora
