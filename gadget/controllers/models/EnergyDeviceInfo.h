#pragma once

#include "gadget/controllers/models/EnergyDataConversation.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QTimer;

namespace Kelvora {
namespace Devices {
class EnergyDevice;
}
namespace Gadgets {
class EnergyDataContainer;
}

namespace DeviceControl {
namespace Models {

/*
 * The energy page's bookkeeping of one meter: the meter, its two data windows (in the
 * carousel and beside its favorite; either is null once deleted), its request
 * conversation, whether its updates are considered started, and the probe that decides
 * whether the meter speaks the newer energy interface (a single-shot timer of
 * NEW_INTERFACE_RESPONSE_TIMEOUT_EXTENDED started when the probe is sent).
 *
 * The conversation's signals are repeated by the info, so the page listens to the info
 * alone.
 */
class EnergyDeviceInfo : public QObject
{
    Q_OBJECT

public:
    // The driver's wait for an answer, and a second more: set at program start.
    static int NEW_INTERFACE_RESPONSE_TIMEOUT;
    static int NEW_INTERFACE_RESPONSE_TIMEOUT_EXTENDED;

    EnergyDeviceInfo(Devices::EnergyDevice *device, Gadgets::EnergyDataContainer *carouselDialog,
                     Gadgets::EnergyDataContainer *favoriteDialog, bool hasAutoUpdateStarted,
                     QObject *parent = nullptr);
    ~EnergyDeviceInfo() override;

    // One shared info without meter or windows.
    static EnergyDeviceInfo &invalid();

    Devices::EnergyDevice *device() const { return m_device; }
    QPointer<Gadgets::EnergyDataContainer> carouselDialog() const { return m_carouselDialog; }
    QPointer<Gadgets::EnergyDataContainer> favoriteDialog() const { return m_favoriteDialog; }
    void setFavoriteDialog(Gadgets::EnergyDataContainer *dialog);

    bool hasAutoUpdateStarted() const { return m_hasAutoUpdateStarted; }
    void setHasAutoUpdateStarted(bool started) { m_hasAutoUpdateStarted = started; }

    EnergyDataConversation &conversation() { return m_conversation; }
    const EnergyDataConversation &conversation() const { return m_conversation; }

    bool requestedNewInterfaceExistence() const { return m_requestedNewInterfaceExistence; }
    void setRequestedNewInterfaceExistence(bool requested);
    QTimer *newInterfaceTimer() const { return m_newInterfaceTimer; }

    // A meter and its carousel window.
    bool isValid() const;
    // The conversation awaits answers for the view the carousel window shows now.
    bool shouldUpdateUI() const;
    // The carousel window, then the favorite window; either may be null.
    QList<Gadgets::EnergyDataContainer *> dialogs() const;

Q_SIGNALS:
    void newInterfaceExistenceResponseTimedOut();
    void dataResponseTimedOut();
    void allResponsesReceived();

private:
    Devices::EnergyDevice *m_device;
    QPointer<Gadgets::EnergyDataContainer> m_carouselDialog;
    QPointer<Gadgets::EnergyDataContainer> m_favoriteDialog;
    bool m_hasAutoUpdateStarted;
    EnergyDataConversation m_conversation;
    bool m_requestedNewInterfaceExistence;
    QTimer *m_newInterfaceTimer;
};

} // namespace Models
} // namespace DeviceControl
} // namespace Kelvora
