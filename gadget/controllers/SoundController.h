#pragma once

#include "gadget/shell/BaseController.h"
#include "gadgets/CommandControl.h"
#include "utilities/ItemKey.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

namespace Kelvora {
namespace Devices {
class AmplifierDevice;
class SoundSourceDevice;
} // namespace Devices

namespace DeviceControl {
namespace Controllers {

/*
 * The sound page: the sound sources (tuners and track players) and the amplifiers of
 * every gateway, on a basic (mono) or a multichannel sound system.
 *
 * The amplifiers are the wheel's icons, each with a volume slider (percent) and a
 * drop-down of the sources of its gateway; the sources have no icon and show as
 * drop-down items and in the amplifiers' info text. A click on an amplifier opens ON /
 * OFF (and PREV / NEXT for every amplifier but the general one); the slider sets the
 * volume, the drop-down the source of the amplifier's area.
 *
 * Per gateway and area the page keeps the number of the source active there, as the
 * bus reports it (current-source events, active areas, a mono system's active source).
 *
 * A gateway's sources are taken from the project in project order, one per source
 * number, at most as many as its sound system has (4 basic, 8 multichannel), as the
 * gateway simulator does. An amplifier whose WHERE text is empty
 * (an amplifier group) offers no bus command: no buttons, and its slider and drop-down
 * send nothing. Drop-down items that the page replaces stay alive (disconnected) until
 * the page goes, as views made before the change may still point to them.
 */
class SoundController : public BaseController
{
    Q_OBJECT

public:
    static const int AMPLIFIER_MAX_VALUE;
    static const QString ON_BUTTON_ID;
    static const QString OFF_BUTTON_ID;
    static const QString NEXT_BUTTON_ID;
    static const QString PREV_BUTTON_ID;

    explicit SoundController(NavigationWindow *window);
    ~SoundController() override;

    int controlledPageId() const override;
    int controlledPageType() const override;
    int loadDevices(const Devices::Configuration *configuration) override;
    bool handleNavigationIconClicked(const NavigationIcon &icon, int segment, bool generated) override;
    void handleFavoriteElementClick(FavoriteWindow *window, Gadgets::SvgElement *element) override;
    void handleFavoriteSliderChanged(FavoriteWindow *window) override;
    void updateStatus(int serverId) override;
    void settingsLoaded() override;
    void updateDeviceStatus(Devices::BaseDevice *device) override;
    void updateControlsCache() override;
    void retranslateUi() override;
    void updateUIforDevice(const Devices::BaseDevice *device) override;
    void initializeFavorite(FavoriteWindow *window) override;
    QString elementsSuffix() const override;
    QuorinDriver::Address::DeviceType defaultDeviceType() const override;

    void soundMessageReceived(const QuorinDriver::OpenDriver *driver,
                              const QuorinDriver::UserMessages::SoundMessage &message,
                              const QuorinDriver::Message &source, bool isMonitor) override;

    // The area of an amplifier: 0 for the general one, the point of an area amplifier,
    // else the address's area.
    static int getDeviceArea(const Devices::BaseDevice *device);
    // The source active in the amplifier's area, or null.
    Devices::SoundSourceDevice *getSourceByAmplifier(const Devices::AmplifierDevice *amplifier) const;
    // The amplifiers of a gateway whose area's active source is that number.
    QList<Devices::AmplifierDevice *> getAmplifiersBySource(int serverId, int sourceNumber) const;
    QList<Devices::SoundSourceDevice *> getSoundSources() const;
    QList<Devices::AmplifierDevice *> getAmplifiers() const;
    QList<Gadgets::Models::DropDownItemModel *> getSoundSourceModelsForDevice(int deviceId) const;
    void setAmplifierSource(Devices::AmplifierDevice *amplifier, int sourceNumber);
    // Sets an amplifier's volume from a slider percent (0 to 100).
    void setDeviceLevel(int deviceId, double percent);
    QList<Gadgets::CommandControl::ButtonData> getDeviceButtons(const Devices::BaseDevice *device) const;
    void handleButtonById(Devices::BaseDevice *device, const QString &buttonId);
    void handleNextButton(Devices::BaseDevice *device);
    void handlePrevButton(Devices::BaseDevice *device);
    void deviceInfoFromSource(const Devices::SoundSourceDevice *source, bool &ok, QString &text) const;
    QString getFrequencyString(const Devices::SoundSourceDevice *source) const;
    void updateSourceFromMessage(Devices::SoundSourceDevice *source,
                                 const QuorinDriver::UserMessages::SoundMessage &message);
    void updateAmplifierFromMessage(Devices::AmplifierDevice *amplifier,
                                    const QuorinDriver::UserMessages::SoundMessage &message);
    void updateNavigationIcons();
    void clearSoundSourcesModels();
    void resetAmplifiersDropDownModels();

    Gadgets::CommandControl *commandControl() const { return m_commandControl; }
    int selectedDeviceId() const { return m_selectedDeviceId; }
    bool isMultichannel(int serverId) const { return m_multichannelServers.value(serverId, false); }
    // The number of the source active in an area of a gateway; -1 when none is known.
    int activeSource(int serverId, int area) const;
    QList<Gadgets::Models::DropDownItemModel *> sourceModels() const { return m_sourceModels; }
    double volumePercent(int deviceId) const { return m_volumePercents.value(deviceId, -1.0); }

private Q_SLOTS:
    void onCommandElementClick(Kelvora::Gadgets::SvgElement *const element);
    void onSliderValueChanged(int sliderIndex);
    void onSourceChanged(int labelIndex, int itemIndex, const Kelvora::Gadgets::Models::DropDownItemModel *model);
    void onSourceChanged(int itemIndex, const Kelvora::Gadgets::Models::DropDownItemModel *model);
    void onSourceDescriptionChanged(QString text);

private:
    Devices::SoundSourceDevice *sourceOfModel(const Gadgets::Models::DropDownItemModel *model) const;
    void setActiveSource(int serverId, int area, int sourceNumber);
    // The next (or previous) station of a tuner, track of a player or auxiliary source.
    void stepSource(Devices::BaseDevice *device, bool next);
    // The WHERE texts of the page's requests.
    static QString generalWhere();
    static QString sourceWhere(const Devices::BaseDevice *device);
    static QString amplifierWhere(const Devices::BaseDevice *device);
    static QString onOffWhere(const Devices::BaseDevice *device);
    static QString areaWhere(int area);

    QMap<int, bool> m_multichannelServers;
    Gadgets::CommandControl *m_commandControl;
    int m_selectedDeviceId;
    QHash<Utilities::ItemKey, int> m_activeSources;
    QMap<int, double> m_volumePercents;
    QList<Gadgets::Models::DropDownItemModel *> m_sourceModels;
    // Items replaced by a reload or new names: views made before may still point to
    // them, so they stay (disconnected) until the page goes.
    QList<Gadgets::Models::DropDownItemModel *> m_retiredSourceModels;
    // The wheel, while it exists (it may go before the page at shut-down).
    QPointer<Gadgets::NavigationControl> m_wheel;
};

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
