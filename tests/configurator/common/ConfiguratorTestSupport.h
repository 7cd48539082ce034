#pragma once

// Test support for the configurator: a prompter that answers every box and file dialog
// from a script and records them, a small project, and the model tester in fatal mode.

#include "configurator/common/Prompter.h"
#include "devices/ActuatorDeviceProperties.h"
#include "devices/Configuration.h"
#include "devices/SensorDeviceProperties.h"
#include "devices/ShutterDeviceProperties.h"
#include "devices/WebServerDeviceProperties.h"

#include "utilities/InitSettings.h"
#include "utilities/PathProvider.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QDir>
#include <QList>
#include <QStringList>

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
    QString getOpenFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return m_files.isEmpty() ? QString() : m_files.takeFirst();
    }
    QString getSaveFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return m_files.isEmpty() ? QString() : m_files.takeFirst();
    }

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
};

inline QAbstractItemModelTester *attachTester(QAbstractItemModel *model)
{
    return new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Fatal,
                                        model);
}

inline void emptyHome()
{
    QDir(QString::fromLocal8Bit(qgetenv("SENTREL_ROOT"))).removeRecursively();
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

} // namespace TestSupport
