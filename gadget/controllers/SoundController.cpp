/*
 * Shows amplifiers as wheel icons with volume, switching, track stepping and a choice of sound
 * source, and keeps them in step with the bus. Sources are devices as well but get no icon: what
 * they play is written on the icons of the amplifiers set to them. The link is m_activeSources,
 * keyed by gateway and area; bus events write it, drawing and track stepping read it. User actions
 * send commands and the device state follows from the bus, except for the volume of multi-address
 * amplifiers, which is set at once. loadDevices has to run before settingsLoaded, which makes the
 * drop-down items from the loaded sources.
 */
#include "gadget/controllers/SoundController.h"
#include "gadget/controllers/PageControllerHelpers_p.h"

#include "devices/AmplifierDevice.h"
#include "devices/Configuration.h"
#include "devices/DeviceAddress.h"
#include "devices/SoundSourceDevice.h"
#include "driver/OpenDriver.h"
#include "driver/UserMessages/SoundMessage.h"
#include "gadget/shell/FavoriteWindow.h"
#include "gadget/shell/NavigationWindow.h"
#include "gadgets/FavoriteControl.h"
#include "gadgets/Models/DropDownItemModel.h"
#include "gadgets/NavigationControl.h"
#include "gadgets/NavigationLabels.h"
#include "gadgets/ThemeProvider.h"

#include <cmath>

namespace Kelvora {
namespace DeviceControl {
namespace Controllers {

using Devices::AmplifierDevice;
using Devices::BaseDevice;
using Devices::DeviceAddress;
using Devices::SoundSourceDevice;
using Gadgets::CommandControl;
using Gadgets::ThemeProvider;
using Gadgets::Models::DropDownItemModel;
using QuorinDriver::Address;
using QuorinDriver::OpenDriver;
using QuorinDriver::UserMessages::SoundMessage;
using Utilities::ItemKey;

const int SoundController::AMPLIFIER_MAX_VALUE = 31;
const QString SoundController::ON_BUTTON_ID = QStringLiteral("ON");
const QString SoundController::OFF_BUTTON_ID = QStringLiteral("OFF");
const QString SoundController::NEXT_BUTTON_ID = QStringLiteral("NEXT");
const QString SoundController::PREV_BUTTON_ID = QStringLiteral("PREV");

namespace {

constexpr int PAGE_TYPE = 23000;
// The areas of a sound system: 0 (the general amplifier's) to 9. Area numbers read from
// frames outside them are ignored.
constexpr int MAX_AREA = 9;
// The areas a gateway-wide source change covers.
constexpr int FIRST_ROOM_AREA = 1;
// Areas 0 and 9 are accepted from frames but lie outside this range, so a gateway-wide change
// leaves their entries in m_activeSources alone.
constexpr int LAST_ROOM_AREA = 8;

// The casts to AmplifierDevice rest on this test. It is enough because loadDevices creates an
// AmplifierDevice for exactly this family; a new class for the family would break the casts.
bool isAmplifier(const BaseDevice *device)
{
    return device && device->properties()->deviceFamily() == Devices::DeviceFamilyAmplifiers;
}

bool isSource(const BaseDevice *device)
{
    return device && device->properties()->deviceFamily() == Devices::DeviceFamilySoundSources;
}

// The family test has to come first, since it makes the cast valid. A null device gives false.
bool isMultiAddressAmplifier(const BaseDevice *device)
{
    return isAmplifier(device) && static_cast<const AmplifierDevice *>(device)->isMultiAddress();
}

Gadgets::RendererContainer *iconRendererFor(const BaseDevice *device)
{
    return ThemeProvider::getRendererFor(isMultiAddressAmplifier(device) ? ThemeProvider::AMPLIFIER_GROUP
                                                                         : ThemeProvider::AMPLIFIER);
}

CommandControl::ButtonData button(const QString &elementId, const QString &buttonId)
{
    return CommandControl::ButtonData(
            Gadgets::Models::NavigationIcon(Gadgets::Utilities::IconRenderer(ThemeProvider::getRendererFor(elementId)),
                                            QString(), 0),
            buttonId);
}

} // namespace

SoundController::SoundController(NavigationWindow *window)
    : BaseController(window)
    , m_commandControl(nullptr)
    , m_selectedDeviceId(0)
    , m_wheel(m_navigationControl)
{
    m_commandControl = PageControllerHelpers::createCommandControl(m_navigationControl);
    connect(m_commandControl, &CommandControl::elementClick, this, &SoundController::onCommandElementClick);
    // The labels belong to the wheel and serve other pages too, so both slots connected here first
    // check that this page is shown.
    if (m_navigationControl && m_navigationControl->m_labels) {
        Gadgets::NavigationLabels *labels = m_navigationControl->m_labels;
        connect(labels, &Gadgets::NavigationLabels::sliderValueChanged, this,
                &SoundController::onSliderValueChanged);
        // Two slots are named onSourceChanged. This one also gets the label index, which leads to
        // the amplifier; favorites use the shorter one and find theirs through the sender.
        connect(labels, &Gadgets::NavigationLabels::row2DropDownItemIconClick, this,
                qOverload<int, int, const DropDownItemModel *>(&SoundController::onSourceChanged));
    }
}

SoundController::~SoundController()
{
    PageControllerHelpers::releaseCommandControl(m_wheel, m_commandControl);
    // The drop-down items are children of the page and go with it.
}

int SoundController::controlledPageId() const
{
    return SOUND_PAGE_ID;
}

int SoundController::controlledPageType() const
{
    return PAGE_TYPE;
}

QString SoundController::elementsSuffix() const
{
    return ThemeProvider::SOUND;
}

Address::DeviceType SoundController::defaultDeviceType() const
{
    return Address::DeviceTypeSoundSource;
}

// ---- WHERE texts ----

QString SoundController::generalWhere()
{
    // Only the area carries a value, the general one, and the three fields after it are marked
    // empty, so the text addresses the whole sound system and not a single source.
    return getAddressText(DeviceAddress(DeviceAddress::ADDRESS_GEN, DeviceAddress::EMPTY_INT_VALUE,
                                        DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE, 0),
                          Address::DeviceTypeSoundSource, Address::DirectionSourceArea);
}

// This and the next two methods read the device's properties without a null check, so callers have
// to test the device first.
QString SoundController::sourceWhere(const BaseDevice *device)
{
    return getAddressText(device->properties()->m_address, Address::DeviceTypeSoundSource,
                          Address::DirectionSourceArea);
}

// Serves status requests and volume commands. Switching uses onOffWhere, with another direction,
// so the two texts must not be exchanged.
QString SoundController::amplifierWhere(const BaseDevice *device)
{
    return getAddressText(device->properties()->m_address, Address::DeviceTypeAmplifier,
                          Address::DirectionSourceArea);
}

// An empty text doubles as the mark of a device that cannot be commanded: it then gets no slider,
// no buttons and no source selection.
QString SoundController::onOffWhere(const BaseDevice *device)
{
    return getAddressText(device->properties()->m_address, getAddressDeviceType(device->properties()->m_deviceType),
                          Address::DirectionRequest);
}

// A source is chosen for an area, not for one amplifier, so the address is built from the area
// number with point 0.
QString SoundController::areaWhere(int area)
{
    return getAddressText(DeviceAddress(area, 0, DeviceAddress::EMPTY_INT_VALUE, DeviceAddress::EMPTY_INT_VALUE, 0),
                          Address::DeviceTypeAmplifier, Address::DirectionRequest);
}

// ---- Devices ----

int SoundController::loadDevices(const Devices::Configuration *configuration)
{
    clearDevices();
    // New items are made only in settingsLoaded; until then the page offers no sources to choose
    // from.
    clearSoundSourcesModels();
    m_multichannelServers.clear();
    m_selectedDeviceId = 0;
    if (configuration) {
        // The source numbers taken per gateway: one source per number (the bus tells
        // sources apart by it alone), at most as many as the sound system has.
        QMap<int, QList<int>> sourceNumbers;
        for (const Devices::BaseDeviceProperties *record : configuration->devices()) {
            const int family = record->deviceFamily();
            const int serverId = configuration->getServerForDevice(record->m_id);
            BaseDevice *device = nullptr;
            if (family == Devices::DeviceFamilySoundSources) {
                QList<int> &numbers = sourceNumbers[serverId];
                // For a source, the area field of the address holds the source number.
                const int number = record->m_address.m_areaId;
                // Skips a number of 0 or less, a repeated one and whatever exceeds the gateway's
                // maximum, so the first in configuration order wins. With a maximum of 2 and the
                // numbers 1, 1, 3, 4, the page keeps 1 and 3: the repeated 1 takes no place, and 4
                // comes when two are taken.
                if (number <= 0 || numbers.contains(number) ||
                    numbers.size() >= configuration->maxSoundSourcesCount(serverId))
                    continue;
                numbers.append(number);
                // Read once per gateway, with its first accepted source. A gateway without sources
                // gets no entry, and the lookups that default to false treat it as not
                // multichannel.
                if (!m_multichannelServers.contains(serverId))
                    m_multichannelServers.insert(serverId, configuration->soundSystemType(serverId) ==
                                                                   Devices::SoundSystemTypeMultichannel);
                device = new SoundSourceDevice(record, serverId);
            } else if (family == Devices::DeviceFamilyAmplifiers) {
                device = new AmplifierDevice(record, serverId);
            } else {
                continue;
            }
            // Nothing has been heard from the bus yet, so the icons built below start without
            // status.
            device->m_isStatusKnown = false;
            m_devices.append(device);
        }
    }
    updateNavigationIcons();
    return m_devices.size();
}

// Sources are skipped, so m_icons can be shorter than m_devices and an icon index must not be used
// as a device index. The slots go through the device id instead.
void SoundController::updateNavigationIcons()
{
    m_icons.clear();
    for (const BaseDevice *device : std::as_const(m_devices)) {
        if (!isAmplifier(device))
            continue;
        NavigationIcon icon(IconRenderer(iconRendererFor(device)), device->name(), device->id());
        // Only known or unknown is settled here; the off state comes with updateUIforDevice.
        icon.setState(device->m_isStatusKnown ? NavigationIcon::StateNormal : NavigationIcon::StateNoStatus);
        icon.setWillExpand(true);
        icon.setSupportsValue(!onOffWhere(device).isEmpty());
        // The volume slider runs in percent.
        icon.setMinValue(0.0);
        icon.setMaxValue(100.0);
        m_icons.append(icon);
    }
}

// Builds a new list on each call. The pointers are those in m_devices, so they must not be kept
// across a loadDevices.
QList<SoundSourceDevice *> SoundController::getSoundSources() const
{
    QList<SoundSourceDevice *> sources;
    for (BaseDevice *device : m_devices) {
        if (isSource(device))
            sources.append(static_cast<SoundSourceDevice *>(device));
    }
    return sources;
}

QList<AmplifierDevice *> SoundController::getAmplifiers() const
{
    QList<AmplifierDevice *> amplifiers;
    for (BaseDevice *device : m_devices) {
        if (isAmplifier(device))
            amplifiers.append(static_cast<AmplifierDevice *>(device));
    }
    return amplifiers;
}

// Gives the area number that serves as key in m_activeSources. The general address gives 0, an
// ADDRESS_AMB address has its area in the point field, and others have it in the area field. So
// ADDRESS_AMB with point 4 and an address with area 4 both give 4 and share one active source.
int SoundController::getDeviceArea(const BaseDevice *device)
{
    const DeviceAddress &address = device->properties()->m_address;
    if (address.m_areaId == DeviceAddress::ADDRESS_GEN)
        return 0;
    if (address.m_areaId == DeviceAddress::ADDRESS_AMB)
        return address.m_pointId;
    return address.m_areaId;
}

// Gives -1 for an area without an entry. Loaded sources have numbers above 0, so it matches none
// of them.
int SoundController::activeSource(int serverId, int area) const
{
    return m_activeSources.value(ItemKey(serverId, area), -1);
}

// Gateway and number both have to match, because source numbers are unique only within a gateway.
// The result is null while the area has no known source, or when its number belongs to no loaded
// one.
SoundSourceDevice *SoundController::getSourceByAmplifier(const AmplifierDevice *amplifier) const
{
    if (!amplifier)
        return nullptr;
    const int number = activeSource(amplifier->m_serverId, getDeviceArea(amplifier));
    for (SoundSourceDevice *source : getSoundSources()) {
        if (source->m_serverId == amplifier->m_serverId && source->number() == number)
            return source;
    }
    return nullptr;
}

// The reverse of getSourceByAmplifier. An area without an entry counts as source 0, which no
// loaded source has, so its amplifiers turn up under no source.
QList<AmplifierDevice *> SoundController::getAmplifiersBySource(int serverId, int sourceNumber) const
{
    QList<AmplifierDevice *> amplifiers;
    for (AmplifierDevice *amplifier : getAmplifiers()) {
        if (amplifier->m_serverId != serverId)
            continue;
        if (m_activeSources.value(ItemKey(serverId, getDeviceArea(amplifier)), 0) == sourceNumber)
            amplifiers.append(amplifier);
    }
    return amplifiers;
}

// Areas outside 0 to 9 are dropped here, so callers can pass numbers straight from a frame. A
// later call replaces the earlier entry: an area has one source at a time.
void SoundController::setActiveSource(int serverId, int area, int sourceNumber)
{
    if (area < 0 || area > MAX_AREA)
        return;
    m_activeSources.insert(ItemKey(serverId, area), sourceNumber);
}

// ---- Drop-down items ----

void SoundController::clearSoundSourcesModels()
{
    // Views (icons, favorites, the wheel's labels) may still point to the items: take
    // them out of every view the page reaches, and keep the items, unheard, until the
    // page goes.
    if (!m_sourceModels.isEmpty()) {
        for (const NavigationIcon &icon : std::as_const(m_icons))
            setDeviceDropDownItemsModels(icon.m_id, {});
        for (FavoriteWindow *window : std::as_const(m_favorites)) {
            if (window && window->m_favoriteControl)
                window->m_favoriteControl->setLabelDropDownItemsModels({});
        }
    }
    for (DropDownItemModel *model : std::as_const(m_sourceModels)) {
        // A retired item may still be shown somewhere; without its connection a late text change
        // no longer reaches onSourceDescriptionChanged.
        disconnect(model, nullptr, this, nullptr);
        m_retiredSourceModels.append(model);
    }
    m_sourceModels.clear();
}

// Can run again at any time, since the previous items are retired first. The order matters: the
// items have to exist before the amplifiers receive them, and the redraw of the sources then fills
// in the texts.
void SoundController::settingsLoaded()
{
    clearSoundSourcesModels();
    for (SoundSourceDevice *source : getSoundSources()) {
        // The item carries the source's device id, not its source number; sourceOfModel leads from
        // it back to the device.
        auto *model = new DropDownItemModel(source->id(), source->name(), this);
        m_sourceModels.append(model);
        // Connected after the item has its first text, so only later changes count as a renaming.
        connect(model, &DropDownItemModel::textChanged, this, &SoundController::onSourceDescriptionChanged);
    }
    resetAmplifiersDropDownModels();
    for (SoundSourceDevice *source : getSoundSources())
        updateUIforDevice(source);
}

// Offers only sources of the device's own gateway, because the choice is sent through that
// gateway's driver. An unknown device gets an empty list, and an item whose device is no longer
// found is left out.
QList<DropDownItemModel *> SoundController::getSoundSourceModelsForDevice(int deviceId) const
{
    QList<DropDownItemModel *> models;
    const BaseDevice *device = getDeviceById(deviceId);
    if (!device)
        return models;
    for (DropDownItemModel *model : m_sourceModels) {
        const BaseDevice *source = getDeviceById(model->id());
        if (source && source->m_serverId == device->m_serverId)
            models.append(model);
    }
    return models;
}

void SoundController::resetAmplifiersDropDownModels()
{
    for (AmplifierDevice *amplifier : getAmplifiers())
        setDeviceDropDownItemsModels(amplifier->id(), getSoundSourceModelsForDevice(amplifier->id()));
}

// The pointer has to be in m_sourceModels first: a retired item gives null even when its id fits a
// device of the new project. The const_cast only serves the lookup in a list of non-const
// pointers; the item is not changed.
SoundSourceDevice *SoundController::sourceOfModel(const DropDownItemModel *model) const
{
    if (!model || !m_sourceModels.contains(const_cast<DropDownItemModel *>(model)))
        return nullptr;
    BaseDevice *device = getDeviceById(model->id());
    return isSource(device) ? static_cast<SoundSourceDevice *>(device) : nullptr;
}

void SoundController::onSourceDescriptionChanged(QString text)
{
    // sender() is set only while a signal is being delivered. A direct call finds no item and ends
    // at the null source below.
    auto *model = qobject_cast<DropDownItemModel *>(sender());
    SoundSourceDevice *source = sourceOfModel(model);
    if (!source)
        return;
    source->setCustomName(text);
    saveSettings();
    // Redrawing the source puts the new name on the icons of the amplifiers set to it.
    updateUIforDevice(source);
}

// ---- Status ----

void SoundController::updateStatus(int serverId)
{
    for (auto it = m_drivers.constBegin(); it != m_drivers.constEnd(); ++it) {
        // A negative serverId stands for every gateway, while 0 or above picks one. Entries
        // without a driver are passed over.
        const int id = it.key();
        if ((serverId >= 0 && id != serverId) || !it.value())
            continue;
        // The two general requests ask about sources, so a gateway on which the page has none is
        // not asked.
        bool hasSource = false;
        for (const SoundSourceDevice *source : getSoundSources())
            hasSource = hasSource || source->m_serverId == id;
        if (!hasSource)
            continue;
        it.value()->requestAvailableSources(generalWhere(), m_multichannelServers.value(id, false));
        it.value()->requestTrackStation(generalWhere());
    }
    BaseController::updateStatus(serverId);
}

void SoundController::updateDeviceStatus(BaseDevice *device)
{
    BaseController::updateDeviceStatus(device);
    if (!device)
        return;
    // A multi-address amplifier is not asked for a status. It counts as on, and as known while its
    // gateway is connected.
    if (isMultiAddressAmplifier(device)) {
        auto *amplifier = static_cast<AmplifierDevice *>(device);
        amplifier->m_isStatusKnown = isServerConnected(amplifier->m_serverId);
        amplifier->setIsOn(true);
        updateUIforDevice(amplifier);
        return;
    }
    // Shown without status until an answer comes in through soundMessageReceived. Without a driver
    // nothing is asked and it stays that way.
    device->m_isStatusKnown = false;
    updateUIforDevice(device);
    OpenDriver *driver = getDriver(device->m_serverId);
    if (!driver)
        return;
    if (isAmplifier(device))
        driver->requestAmplifierStatus(amplifierWhere(device));
    else if (isSource(device))
        driver->requestSourceRDS(sourceWhere(device));
}

// ---- Bus events ----

void SoundController::soundMessageReceived(const OpenDriver *driver, const SoundMessage &message,
                                           const QuorinDriver::Message &, bool)
{
    // An address can match several devices. Each of them takes the fields meant for its own kind
    // and is then redrawn.
    const QList<int> indices = getDeviceIndicesByAddress(message.where(), driver, false);
    for (int index : indices) {
        if (index < 0 || index >= m_devices.size())
            continue;
        BaseDevice *device = m_devices.at(index);
        if (isAmplifier(device))
            updateAmplifierFromMessage(static_cast<AmplifierDevice *>(device), message);
        else if (isSource(device))
            updateSourceFromMessage(static_cast<SoundSourceDevice *>(device), message);
        else
            continue;
        updateUIforDevice(device);
    }
}

// Status 1 means on and 2 off; another value leaves the state as it is, and a negative volume
// means that the frame carries none. A frame with status 0 and volume 12 therefore changes only
// the volume, yet still makes the amplifier known.
void SoundController::updateAmplifierFromMessage(AmplifierDevice *amplifier, const SoundMessage &message)
{
    if (message.m_status == 1)
        amplifier->setIsOn(true);
    else if (message.m_status == 2)
        amplifier->setIsOn(false);
    if (message.m_volume >= 0)
        amplifier->setVolume(message.m_volume);
    amplifier->m_isStatusKnown = true;
}

// Each part of the frame is applied only when present: a negative number, a status of 0 or an
// empty list or text leaves the old state. The area steps all write this source's own number, so
// they add to each other and never compete.
void SoundController::updateSourceFromMessage(SoundSourceDevice *source, const SoundMessage &message)
{
    const int number = source->number();
    const int serverId = source->m_serverId;
    // Decides how far a current-source event reaches. With m_currentSource 3 a multichannel
    // gateway sets area 3 alone, another one areas 1 to 8; a negative value sets no area on
    // either.
    const bool multichannel = m_multichannelServers.value(serverId, false);
    const auto setAreas = [&](int first, int last) {
        for (int area = first; area <= last; ++area)
            setActiveSource(serverId, area, number);
    };

    // Type and channel count only together with a frequency, so a frame without one cannot change
    // the band on its own.
    if (message.m_frequency >= 0) {
        source->setFrequency(message.m_frequency);
        source->setFrequencyType(message.m_frequencyType);
        source->setFrequencyChannel(message.m_frequencyChannel);
    }
    // The same field is a station for a tuner and a track for a player or auxiliary source. Other
    // types ignore it.
    if (message.m_trackStation >= 0) {
        const int type = source->properties()->m_deviceType;
        if (type == Devices::DeviceTypeSoundSourceTuner)
            source->setStation(message.m_trackStation);
        else if (type == Devices::DeviceTypeSoundSourcePlayer || type == Devices::DeviceTypeSoundSourceAuxiliary)
            source->setTrack(message.m_trackStation);
    }
    // Unlike for an amplifier, every status other than 0 and 1 switches the source off, not just
    // 2.
    if (message.m_status != 0)
        source->setIsOn(message.m_status == 1);
    // On a multichannel gateway this flag does not say which rooms are meant, so there only the
    // area fields below assign the source.
    if (message.m_isActiveSource && !multichannel)
        setAreas(FIRST_ROOM_AREA, LAST_ROOM_AREA);
    if (!message.m_rds.isEmpty())
        source->setRds(message.m_rds);
    // Only the flags of real areas count: a longer list changes nothing more.
    for (int area = 0; area < message.m_activeAmbs.size() && area <= MAX_AREA; ++area) {
        // The position in the list is the area number: the flags 0, 1, 0, 1 give this source areas
        // 1 and 3. A flag of 0 does not take an area away.
        if (message.m_activeAmbs.at(area) != 0)
            setActiveSource(serverId, area, number);
    }
    // The general event (area 0) covers every room area, as the general source
    // selection does.
    if (message.m_currentSource == 0)
        setAreas(FIRST_ROOM_AREA, LAST_ROOM_AREA);
    else if (message.m_currentSource > 0 && multichannel)
        setActiveSource(serverId, message.m_currentSource, number);
    else if (message.m_currentSource > 0)
        setAreas(FIRST_ROOM_AREA, LAST_ROOM_AREA);
    source->m_isStatusKnown = true;
}

// ---- Drawing ----

void SoundController::deviceInfoFromSource(const SoundSourceDevice *source, bool &ok, QString &text) const
{
    // For other source types ok becomes false and text holds just the name; both callers then
    // leave the label as it was.
    text = source->name();
    switch (source->m_sourceType) {
    case SoundSourceDevice::SourceTypePlayer:
    case SoundSourceDevice::SourceTypeAuxiliary:
        ok = true;
        text += tr(" - track #") + QString::number(source->m_track);
        break;
    case SoundSourceDevice::SourceTypeTuner: {
        ok = true;
        // Trimmed first, so an RDS text made only of blanks counts as empty and the frequency
        // takes its place.
        QString rds = source->m_rds.trimmed();
        if (rds.isEmpty())
            rds = getFrequencyString(source);
        if (!rds.isEmpty())
            text += QStringLiteral(" - ") + rds;
        break;
    }
    default:
        ok = false;
        break;
    }
}

QString SoundController::getFrequencyString(const SoundSourceDevice *source) const
{
    // In double: any frequency a frame carries stays in range.
    const double f = double(source->m_frequency) * 10000.0;
    const int type = source->m_frequencyType;
    // Types 1 and 4 divide by 1000000, the others by 1000. For type 1, a stored 10156 becomes
    // 101560000, then 101.56, and 101.6 after rounding to one decimal; for type 2, a stored 20
    // becomes 200000 and then 200.
    double value = (type == 1 || type == 4) ? f / 1000000.0 : f / 1000.0;
    value = std::round(value * 10.0) / 10.0;
    // Type 1 needs no branch of its own, because FM is the starting value.
    QString band = tr("FM");
    if (type == 2)
        band = tr("LW");
    else if (type == 3)
        band = tr("MW");
    else if (type == 4)
        band = tr("SW");
    // The format 'g' writes no trailing zeros: 101.6 gives "101.6 FM" and 98.0 gives "98 FM".
    return QStringLiteral("%1 %2").arg(QString::number(value, 'g', 6), band);
}

// For an amplifier this redraws its own icon; for a source it rewrites the text of the amplifiers
// set to it. Device state has to be changed before the call, since it is only read here.
void SoundController::updateUIforDevice(const BaseDevice *device)
{
    if (isAmplifier(device)) {
        const auto *amplifier = static_cast<const AmplifierDevice *>(device);
        const int id = amplifier->id();
        int state = NavigationIcon::StateNoStatus;
        if (amplifier->m_isStatusKnown)
            state = amplifier->m_isOn ? NavigationIcon::StateNormal : NavigationIcon::StateOff;
        setIconState(id, state);
        setIcon(id, iconRendererFor(amplifier));

        // The percent the user chose is kept as long as it still stands for the device's volume. A
        // chosen 40 percent is 12.4, so volume 12: when the bus reports 12 the slider stays at 40
        // and does not jump to 38.7. When it reports 20, the two differ and the slider moves to
        // about 64.5.
        double percent = m_volumePercents.value(id, -1.0);
        const int volume =
                m_volumePercents.contains(id) ? roundHalfAwayFromZero(percent / 100.0 * AMPLIFIER_MAX_VALUE) : 0;
        if (amplifier->m_volume != volume)
            percent = double(amplifier->m_volume) / AMPLIFIER_MAX_VALUE * 100.0;
        setSliderValue(id, percent);

        const SoundSourceDevice *source = getSourceByAmplifier(amplifier);
        // The source's text appears only while the source is on, and never on a general amplifier;
        // otherwise the prompt to select a source takes its place.
        if (source && !amplifier->isGeneral() && source->m_isOn) {
            bool ok = false;
            QString text;
            deviceInfoFromSource(source, ok, text);
            if (ok)
                setDeviceInfo(id, text);
        } else {
            setDeviceInfo(id, tr("Select sound source"));
        }
        setSupportsDeviceInfo(id, true);
    } else if (isSource(device)) {
        const auto *source = static_cast<const SoundSourceDevice *>(device);
        bool ok = false;
        QString text;
        deviceInfoFromSource(source, ok, text);
        // Only amplifiers whose area has this source as its active one are touched. General ones
        // keep the prompt that their own redraw sets.
        for (AmplifierDevice *amplifier : getAmplifiersBySource(source->m_serverId, source->number())) {
            setSupportsDeviceInfo(amplifier->id(), true);
            if (ok && !amplifier->isGeneral())
                setDeviceInfo(amplifier->id(), source->m_isOn ? text : tr("Select sound source"));
        }
    }
}

// ---- Icon clicks and buttons ----

bool SoundController::handleNavigationIconClicked(const NavigationIcon &icon, int segment, bool)
{
    // Returns true only when the click opened the page. Clicks on amplifier icons return false,
    // also when they opened or closed the command control.
    Gadgets::NavigationControl *wheel = m_navigationControl;
    if (!wheel)
        return false;
    if (wheel->m_currentPageId == 0) {
        if (icon.m_id != controlledPageId())
            return false;
        PageControllerHelpers::showPage(wheel, m_window, updateIconsWithFavorites(m_icons),
                                        ThemeProvider::SOUND_SYSTEM, controlledPageId(), elementsSuffix());
        updateSliders(-1);
        // The sliders show the percent the user chose, not the one the volume gives.
        for (AmplifierDevice *amplifier : getAmplifiers())
            updateUIforDevice(amplifier);
        return true;
    }
    if (!isCurrentPage() || indexOfIcon(icon.m_id) < 0)
        return false;
    // The selected id alone does not prove that the control is open, so the wheel is asked as
    // well. Setting the id to 0 lets the next click on this icon open it again.
    if (icon.m_id == m_selectedDeviceId && wheel->m_commandControl1) {
        PageControllerHelpers::closeCommandControl(wheel);
        m_selectedDeviceId = 0;
        updateSliders(-1);
        return false;
    }
    const BaseDevice *device = getDeviceById(icon.m_id);
    if (!device)
        return false;
    const QList<CommandControl::ButtonData> buttons = getDeviceButtons(device);
    // An amplifier without a WHERE text of its own has nothing to offer.
    if (buttons.isEmpty())
        return false;
    PageControllerHelpers::openCommandControl(wheel, m_commandControl, buttons, icon, segment);
    m_selectedDeviceId = icon.m_id;
    updateSliders(segment);
    if (isAmplifier(device))
        updateUIforDevice(device);
    return false;
}

// Serves the wheel and the favorites alike. A general amplifier gets on and off, another amplifier
// also previous and next, and a device without an on/off address nothing.
QList<CommandControl::ButtonData> SoundController::getDeviceButtons(const BaseDevice *device) const
{
    QList<CommandControl::ButtonData> buttons;
    if (!device || onOffWhere(device).isEmpty())
        return buttons;
    buttons.append(button(ThemeProvider::ON, ON_BUTTON_ID));
    buttons.append(button(ThemeProvider::OFF, OFF_BUTTON_ID));
    if (isAmplifier(device) && !static_cast<const AmplifierDevice *>(device)->isGeneral()) {
        buttons.append(button(ThemeProvider::PREV_TRACK, PREV_BUTTON_ID));
        buttons.append(button(ThemeProvider::NEXT_TRACK, NEXT_BUTTON_ID));
    }
    return buttons;
}

void SoundController::onCommandElementClick(Gadgets::SvgElement *const element)
{
    // The command control does not know its device; the id was noted when the control was opened
    // on an icon.
    BaseDevice *device = getDeviceById(m_selectedDeviceId);
    if (device)
        handleButtonById(device, m_commandControl->getButtonId(element));
}

// Common end of button clicks on the wheel and in favorites. An id that is none of the four ends
// before a driver is looked up, so a click on another element sends nothing.
void SoundController::handleButtonById(BaseDevice *device, const QString &buttonId)
{
    if (!device)
        return;
    if (buttonId == NEXT_BUTTON_ID) {
        handleNextButton(device);
        return;
    }
    if (buttonId == PREV_BUTTON_ID) {
        handlePrevButton(device);
        return;
    }
    if (buttonId != ON_BUTTON_ID && buttonId != OFF_BUTTON_ID)
        return;
    const QString where = onOffWhere(device);
    OpenDriver *driver = getDriver(device->m_serverId);
    if (!driver || where.isEmpty())
        return;
    // The amplifier's state is not touched here: it changes when a frame reports it, so the icon
    // does not show a switch that never happened.
    driver->switchAmplifier(where, buttonId == ON_BUTTON_ID, getDeviceArea(device));
}

void SoundController::handleNextButton(BaseDevice *device)
{
    stepSource(device, true);
}

void SoundController::handlePrevButton(BaseDevice *device)
{
    stepSource(device, false);
}

// The step is sent to the source, not to the amplifier, so it concerns every area that plays this
// source. Without a known source nothing is sent.
void SoundController::stepSource(BaseDevice *device, bool next)
{
    if (!isAmplifier(device))
        return;
    OpenDriver *driver = getDriver(device->m_serverId);
    if (!driver)
        return;
    // The two member pointers settle the direction once; what follows only chooses between track
    // and station.
    const auto selectTrack = next ? &OpenDriver::selectNextTrack : &OpenDriver::selectPrevTrack;
    const auto selectStation = next ? &OpenDriver::selectNextStation : &OpenDriver::selectPrevStation;
    const auto *amplifier = static_cast<const AmplifierDevice *>(device);
    // For a general amplifier no source is looked up: the general address gets a track step,
    // whatever types of source there are.
    if (amplifier->isGeneral()) {
        (driver->*selectTrack)(generalWhere());
        return;
    }
    const SoundSourceDevice *source = getSourceByAmplifier(amplifier);
    if (!source)
        return;
    if (source->m_sourceType == SoundSourceDevice::SourceTypeTuner)
        (driver->*selectStation)(sourceWhere(source));
    else if (source->m_sourceType == SoundSourceDevice::SourceTypePlayer ||
             source->m_sourceType == SoundSourceDevice::SourceTypeAuxiliary)
        (driver->*selectTrack)(sourceWhere(source));
}

// ---- Volume ----

void SoundController::setDeviceLevel(int deviceId, double percent)
{
    // Slider moves on the wheel and in favorites both end here. An unknown id gives a null device,
    // which isAmplifier rejects along with the sources.
    BaseDevice *device = getDeviceById(deviceId);
    if (!isAmplifier(device))
        return;
    auto *amplifier = static_cast<AmplifierDevice *>(device);
    const QString where = amplifierWhere(amplifier);
    // A percent that is not a number has no place in a range and no integer value, so it is turned
    // away before the clamping and rounding.
    if (where.isEmpty() || !std::isfinite(percent))
        return;
    percent = qBound(0.0, percent, 100.0);
    // 75 percent is 23.25 and gives volume 23; 100 percent gives 31.
    const int volume = roundHalfAwayFromZero(percent / 100.0 * AMPLIFIER_MAX_VALUE);
    // Stored before the command goes out, so the redraw that follows the bus report finds a
    // percent that fits the volume and leaves the slider where the user put it.
    m_volumePercents.insert(deviceId, percent);
    if (OpenDriver *driver = getDriver(amplifier->m_serverId))
        driver->setAmplifierVolume(where, volume);
    // No status is requested for a multi-address amplifier, so its volume is taken over here
    // instead of waiting for a report.
    if (amplifier->isMultiAddress()) {
        amplifier->setVolume(volume);
        updateUIforDevice(amplifier);
    }
}

void SoundController::onSliderValueChanged(int sliderIndex)
{
    if (!isCurrentPage() || !m_navigationControl || !m_navigationControl->m_labels)
        return;
    // The slider is known by its segment, which gives the icon index and from there the device id.
    // An index outside m_icons is ignored.
    const int index = m_navigationControl->getIconIndexBySegment(sliderIndex);
    if (index < 0 || index >= m_icons.size())
        return;
    setDeviceLevel(m_icons.at(index).m_id, m_navigationControl->m_labels->sliderValue(sliderIndex));
}

// No check of the shown page is needed: the favorite carries its own device id and works beside
// the wheel.
void SoundController::handleFavoriteSliderChanged(FavoriteWindow *window)
{
    if (window && window->m_favoriteControl)
        setDeviceLevel(window->m_deviceId, window->m_favoriteControl->sliderValue());
}

// ---- Source selection ----

void SoundController::onSourceChanged(int labelIndex, int, const DropDownItemModel *model)
{
    if (!isCurrentPage() || !m_navigationControl)
        return;
    const int index = m_navigationControl->getIconIndexBySegment(labelIndex);
    if (index < 0 || index >= m_icons.size())
        return;
    // Icon index and device index differ because sources have no icon, so the device is looked up
    // by id.
    const int deviceIndex = getDeviceIndexById(m_icons.at(index).m_id);
    if (deviceIndex < 0)
        return;
    BaseDevice *device = m_devices.at(deviceIndex);
    // An item that has been retired gives no source here, and its click then sends nothing.
    const SoundSourceDevice *source = sourceOfModel(model);
    if (isAmplifier(device) && source)
        setAmplifierSource(static_cast<AmplifierDevice *>(device), source->number());
}

void SoundController::onSourceChanged(int, const DropDownItemModel *model)
{
    // The signal does not name the favorite, so the sending control is compared with those of the
    // open favorites to find the device. The search ends at the first match.
    QObject *control = sender();
    for (FavoriteWindow *window : std::as_const(m_favorites)) {
        if (!window || window->m_favoriteControl != control)
            continue;
        BaseDevice *device = getDeviceById(window->m_deviceId);
        const SoundSourceDevice *source = sourceOfModel(model);
        if (isAmplifier(device) && source)
            setAmplifierSource(static_cast<AmplifierDevice *>(device), source->number());
        return;
    }
}

// Sends the choice but does not record it: m_activeSources changes when the bus reports the new
// source.
void SoundController::setAmplifierSource(AmplifierDevice *amplifier, int sourceNumber)
{
    if (!amplifier || onOffWhere(amplifier).isEmpty())
        return;
    OpenDriver *driver = getDriver(amplifier->m_serverId);
    if (!driver)
        return;
    // A multichannel gateway keeps one source per area, so a general choice goes out as eight
    // commands, for areas 1 to 8. On another gateway the general amplifier takes the single
    // command below, like any other.
    if (isMultichannel(amplifier->m_serverId) && amplifier->isGeneral()) {
        for (int area = FIRST_ROOM_AREA; area <= LAST_ROOM_AREA; ++area)
            driver->setAreaSoundSource(areaWhere(area), area, sourceNumber);
        return;
    }
    const int area = getDeviceArea(amplifier);
    driver->setAreaSoundSource(areaWhere(area), area, sourceNumber);
}

// ---- Favorites ----

void SoundController::initializeFavorite(FavoriteWindow *window)
{
    BaseController::initializeFavorite(window);
    if (!window || !window->m_favoriteControl || !getDeviceById(window->m_deviceId))
        return;
    Gadgets::FavoriteControl *control = window->m_favoriteControl;
    // Qt::UniqueConnection keeps a repeated initialisation from connecting twice, which would send
    // each source choice twice.
    connect(control, &Gadgets::FavoriteControl::row2DropDownItemIconClick, this,
            qOverload<int, const DropDownItemModel *>(&SoundController::onSourceChanged), Qt::UniqueConnection);
    control->setSliderVisible(true);
    control->setHideSliderOnCollapse(true);
    // Before settingsLoaded there are no items, and the favorite's list is then left untouched.
    if (!m_sourceModels.isEmpty())
        control->setLabelDropDownItemsModels(getSoundSourceModelsForDevice(window->m_deviceId));
}

// A click on the icon shows or hides the buttons; any other element goes to handleButtonById,
// which ignores ids it does not know. The base gets the click in both cases, also when the device
// is no longer found.
void SoundController::handleFavoriteElementClick(FavoriteWindow *window, Gadgets::SvgElement *element)
{
    if (!window || !window->m_favoriteControl)
        return;
    Gadgets::FavoriteControl *control = window->m_favoriteControl;
    BaseDevice *device = getDeviceById(window->m_deviceId);
    if (element == control->m_iconElement) {
        if (control->m_commandControlsExtent > 0) {
            control->hideCommandControls();
        } else if (device) {
            const QList<CommandControl::ButtonData> buttons = getDeviceButtons(device);
            // Without buttons the favorite stays closed and does not open an empty row.
            if (!buttons.isEmpty()) {
                control->setCommand1Buttons(buttons);
                control->showCommandControl1();
            }
        }
    } else if (device) {
        handleButtonById(device, control->getButtonId(element));
    }
    BaseController::handleFavoriteElementClick(window, element);
}

// ---- Other ----

void SoundController::retranslateUi()
{
    // The labels hold finished texts, so a new language shows only after they are built again.
    // Redrawing the amplifiers is enough, because sources are visible only through them.
    BaseController::retranslateUi();
    for (AmplifierDevice *amplifier : getAmplifiers())
        updateUIforDevice(amplifier);
}

void SoundController::updateControlsCache()
{
    BaseController::updateControlsCache();
    // This step is for the time when the command control sits in no window; inside one it is left
    // out.
    if (!m_commandControl->window())
        m_commandControl->updateCache();
}

} // namespace Controllers
} // namespace DeviceControl
} // namespace Kelvora
