#pragma once

#include "devices/BaseDeviceProperties.h"
#include "devices/BaseObserver.h"
#include "devices/ThermoregulationCommandProperties.h"
#include "utilities/Devices/DeviceEnums.h"

#include <QList>

namespace Kelvora {
namespace Devices {

/*
 * A probe (8001, 8002), a zone (8003, 8004; with or without fan coil) or an air
 * conditioner: basic (4001, driven by favourite commands and an OFF command) or
 * advanced (4003, described by its temperature range, step, modes, fan speeds and
 * swing). Temperatures are degrees Celsius.
 *
 * The record owns its commands. Inside a project every command gets an id from the
 * project; alone, a record numbers its commands above every id it knows. The OFF
 * command gets its id when it is first changed or shown.
 */
class ThermoregulationDeviceProperties : public BaseDeviceProperties
{
public:
    static constexpr int MAX_COMMANDS_COUNT = 10;
    static constexpr int MIN_TEMPERATURE = 5;
    static constexpr int MAX_TEMPERATURE = 40;
    static const double DEFAULT_MIN_TEMPERATURE;
    static const double DEFAULT_MAX_TEMPERATURE;
    static const double DEFAULT_STEP;

    using AirConditionerMode = Kelvora::Utilities::Devices::DeviceEnums::AirConditionerMode;
    using AirConditionerSpeed = Kelvora::Utilities::Devices::DeviceEnums::AirConditionerSpeed;
    using AirConditionerSwing = Kelvora::Utilities::Devices::DeviceEnums::AirConditionerSwing;

    ThermoregulationDeviceProperties(int id, DeviceType deviceType, const DeviceAddress &address,
                                     const QString &description, bool hasFancoil = false);
    ThermoregulationDeviceProperties(const ThermoregulationDeviceProperties &other);
    ~ThermoregulationDeviceProperties() override;

    BaseDeviceProperties *clone() const override;
    DeviceFamily deviceFamily() const override;
    DeviceGroup deviceGroup() const override;
    AddressType addressType() const override;
    QList<DeviceType> getAllowedTypes() const override;
    bool isValid() const override;
    bool equals(const BaseDeviceProperties &other) const override;
    void setIdAllocator(IdAllocator *allocator) override;

    bool isZone() const;
    bool isAirConditioner() const;

    bool hasFancoil() const { return m_hasFancoil; }
    void setHasFancoil(bool hasFancoil);
    bool showOffCommand() const { return m_showOffCommand; }
    void setShowOffCommand(bool show);
    ThermoregulationCommandProperties offCommand() const { return m_offCommand; }
    void setOffCommand(const ThermoregulationCommandProperties &command);

    // The favourite commands in stored order; the record owns them.
    QList<ThermoregulationCommandProperties *> commands() const { return m_commands; }
    // Takes ownership and gives the command a fresh id; false (command deleted) when
    // the record already holds MAX_COMMANDS_COUNT commands.
    bool addCommand(ThermoregulationCommandProperties *command);
    // Removes and deletes the command; false when the record has no such command.
    bool removeCommand(int commandId);
    bool removeCommand(ThermoregulationCommandProperties *command);
    void clearCommands();
    ThermoregulationCommandProperties *getCommand(int commandId) const;
    // Favourite commands plus the OFF command when shown.
    int commandsCount() const;

    double minTemperature() const { return m_minTemperature; }
    void setMinTemperature(double celsius);
    double maxTemperature() const { return m_maxTemperature; }
    void setMaxTemperature(double celsius);
    double step() const { return m_step; }
    void setStep(double celsius);

    QList<AirConditionerMode> airConditioningModes() const { return m_airConditioningModes; }
    void setAirConditioningModes(const QList<AirConditionerMode> &modes);
    QList<AirConditionerSpeed> fanSettings() const { return m_fanSettings; }
    void setFanSettings(const QList<AirConditionerSpeed> &speeds);
    bool swingPresence() const { return m_swingPresence; }
    void setSwingPresence(bool presence);
    // Off and on when the swing is present, else nothing.
    QList<AirConditionerSwing> airConditionerSwings() const;

    // Every id the record's commands use (the OFF command included).
    QList<int> commandIds() const;
    // Gives new ids to the commands whose id isUsed says is taken.
    void renumberCommands();

    bool m_hasFancoil;
    bool m_showOffCommand;
    ThermoregulationCommandProperties m_offCommand;
    double m_minTemperature;
    double m_maxTemperature;
    double m_step;
    QList<AirConditionerMode> m_airConditioningModes;
    QList<AirConditionerSpeed> m_fanSettings;
    bool m_swingPresence;

private:
    // Passes the changes of the commands on as changes of the record.
    class CommandObserver : public BaseObserver
    {
    public:
        explicit CommandObserver(ThermoregulationDeviceProperties *owner) : m_owner(owner) { }
        void registerChange(ChangeArgs args, BaseObservable *source) override;

    private:
        ThermoregulationDeviceProperties *m_owner;
    };

    int nextCommandId() const;
    ThermoregulationDeviceProperties &operator=(const ThermoregulationDeviceProperties &) = delete;

    QList<ThermoregulationCommandProperties *> m_commands;
    CommandObserver m_commandObserver;
};

} // namespace Devices
} // namespace Kelvora
