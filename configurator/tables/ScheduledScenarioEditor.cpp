/*
 * Builds one panel per command from the scenario's stored items and hands the edited items back
 * through the create methods. Each panel's help text goes to the dialog's displayHelpMessage()
 * slot. The enable and disable panels also report presence changes to two slots that copy the
 * state across, while the start and stop panels have no such link.
 */
#include "configurator/tables/ScheduledScenarioEditor.h"

#include "configurator/tables/ScenarioItemEditor.h"
#include "devices/ScenarioDeviceProperties.h"

#include <QVBoxLayout>

namespace Kelvora {
namespace Configurator {
namespace Editors {

namespace {
const int WIDTH = 350;
const int HEIGHT = 585;
} // namespace

ScheduledScenarioEditor::ScheduledScenarioEditor(const Devices::ScenarioDeviceProperties &scenario,
                                                 QWidget *parent)
    : BaseEditorDialog(false, parent)
{
    init(scenario);
}

void ScheduledScenarioEditor::init(const Devices::ScenarioDeviceProperties &scenario)
{
    setMinimumSize(WIDTH, HEIGHT);
    setWindowTitle(tr("Scheduled scenario"));
    setAccessibleName(tr("Scheduled scenario"));
    contentLayout()->setSpacing(0);
    m_enableEditor = new ScenarioItemEditor(scenario.enableItem(), QObject::tr("Enable"), this);
    m_disableEditor = new ScenarioItemEditor(scenario.disableItem(), QObject::tr("Disable"), this);
    m_startEditor = new ScenarioItemEditor(scenario.startItem(), QObject::tr("Start"), this);
    m_stopEditor = new ScenarioItemEditor(scenario.stopItem(), QObject::tr("Stop"), this);
    for (ScenarioItemEditor *panel : {m_enableEditor, m_disableEditor, m_startEditor, m_stopEditor}) {
        contentLayout()->addWidget(panel);
        connect(panel, SIGNAL(helpMessageChanged(QString)), this, SLOT(displayHelpMessage(QString)));
    }
    // The stretch takes the spare height, so the panels stay packed at the top.
    contentLayout()->addStretch(100);
    // Connected once both panels exist, because each slot reads both pointers.
    connect(m_enableEditor, SIGNAL(presenceChanged()), this, SLOT(enablePresenceChanged()));
    connect(m_disableEditor, SIGNAL(presenceChanged()), this, SLOT(disablePresenceChanged()));
}

QSize ScheduledScenarioEditor::sizeHint() const
{
    return QSize(WIDTH, HEIGHT);
}

Devices::ScheduledScenarioItem ScheduledScenarioEditor::createEnableItem() const
{
    return m_enableEditor->createItem();
}

Devices::ScheduledScenarioItem ScheduledScenarioEditor::createDisableItem() const
{
    return m_disableEditor->createItem();
}

Devices::ScheduledScenarioItem ScheduledScenarioEditor::createStartItem() const
{
    return m_startEditor->createItem();
}

Devices::ScheduledScenarioItem ScheduledScenarioEditor::createStopItem() const
{
    return m_stopEditor->createItem();
}

void ScheduledScenarioEditor::enablePresenceChanged()
{
    // The comparison stops the two slots from calling each other without end. Switching enable on
    // sets disable on; if that raises the disable signal, disablePresenceChanged() finds both
    // equal and does nothing.
    if (m_enableEditor->presence() != m_disableEditor->presence())
        m_disableEditor->setPresence(m_enableEditor->presence());
}

void ScheduledScenarioEditor::disablePresenceChanged()
{
    // Mirror of enablePresenceChanged(): here the disable panel is the source and the enable panel
    // follows.
    if (m_enableEditor->presence() != m_disableEditor->presence())
        m_enableEditor->setPresence(m_disableEditor->presence());
}

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
