/*
 * Keeps the state of one meter for the energy page: a probe timer of its own and a conversation
 * whose two signals it sends on. setRequestedNewInterfaceExistence() starts and stops the timer,
 * and a probe that runs out is reported as newInterfaceExistenceResponseTimedOut().
 * shouldUpdateUI() joins the two sides by comparing the view stored in the conversation with the
 * one in the carousel window, so setParams() has to be called before its answer means anything.
 */
#include "gadget/controllers/models/EnergyDeviceInfo.h"

#include "driver/Driver.h"
#include "gadgets/EnergyDataContainer.h"
#include "gadgets/EnergyDataViewControl.h"

#include <QTimer>

namespace Kelvora {
namespace DeviceControl {
namespace Models {

int EnergyDeviceInfo::NEW_INTERFACE_RESPONSE_TIMEOUT = QuorinDriver::Driver::waitForResponseTimeout();
int EnergyDeviceInfo::NEW_INTERFACE_RESPONSE_TIMEOUT_EXTENDED = QuorinDriver::Driver::waitForResponseTimeout() + 1000;

EnergyDeviceInfo::EnergyDeviceInfo(Devices::EnergyDevice *device, Gadgets::EnergyDataContainer *carouselDialog,
                                   Gadgets::EnergyDataContainer *favoriteDialog, bool hasAutoUpdateStarted,
                                   QObject *parent)
    : QObject(parent)
    , m_device(device)
    , m_carouselDialog(carouselDialog)
    , m_favoriteDialog(favoriteDialog)
    , m_hasAutoUpdateStarted(hasAutoUpdateStarted)
    , m_conversation(nullptr)
    , m_requestedNewInterfaceExistence(false)
    , m_newInterfaceTimer(new QTimer(this))
{
    // Ends after the driver's own answer wait, which a coarse timer could not promise.
    m_newInterfaceTimer->setTimerType(Qt::PreciseTimer);
    m_newInterfaceTimer->setSingleShot(true);
    // The interval is copied here, so a later change of the static value reaches only infos built
    // afterwards.
    m_newInterfaceTimer->setInterval(NEW_INTERFACE_RESPONSE_TIMEOUT_EXTENDED);
    connect(m_newInterfaceTimer, &QTimer::timeout, this, &EnergyDeviceInfo::newInterfaceExistenceResponseTimedOut);
    connect(&m_conversation, &EnergyDataConversation::dataResponseTimedOut, this,
            &EnergyDeviceInfo::dataResponseTimedOut);
    connect(&m_conversation, &EnergyDataConversation::allResponsesReceived, this,
            &EnergyDeviceInfo::allResponsesReceived);
}

EnergyDeviceInfo::~EnergyDeviceInfo() = default;

EnergyDeviceInfo &EnergyDeviceInfo::invalid()
{
    static EnergyDeviceInfo info(nullptr, nullptr, nullptr, false, nullptr);
    return info;
}

void EnergyDeviceInfo::setFavoriteDialog(Gadgets::EnergyDataContainer *dialog)
{
    if (m_favoriteDialog == dialog)
        return;
    m_favoriteDialog = dialog;
}

void EnergyDeviceInfo::setRequestedNewInterfaceExistence(bool requested)
{
    // A repeated true leaves the running countdown alone. The flag also stays true after a
    // time-out, so a new probe needs false first, then true.
    if (m_requestedNewInterfaceExistence == requested)
        return;
    m_requestedNewInterfaceExistence = requested;
    if (requested)
        m_newInterfaceTimer->start();
    else
        m_newInterfaceTimer->stop();
}

bool EnergyDeviceInfo::isValid() const
{
    return m_device && m_carouselDialog;
}

bool EnergyDeviceInfo::shouldUpdateUI() const
{
    // With no answer awaited the result is false, even when both views are equal.
    if (!m_conversation.shouldReceiveResponses() || !m_carouselDialog)
        return false;
    const Gadgets::EnergyDataViewControl *view = m_carouselDialog->energyDataViewControl();
    return view && m_conversation.params() == view->config();
}

QList<Gadgets::EnergyDataContainer *> EnergyDeviceInfo::dialogs() const
{
    return { m_carouselDialog.data(), m_favoriteDialog.data() };
}

} // namespace Models
} // namespace DeviceControl
} // namespace Kelvora
