#!/usr/bin/env python3
"""Writes driver/QuorinEnums.h.

The command and dimension lists are long and regular (scenario and CEN push-button
ranges), and moc has to see every enumerator literally, so the header is generated
from the tables below and committed. Run it from the repository root after changing
a table: python3 driver/tools/generate_quorin_enums.py
"""
import pathlib

CONNECTION_TYPES = [
    ("ConnectionTypeAction", 1), ("ConnectionTypeMonitor", 2),
    ("ConnectionTypeNotify", 3), ("ConnectionTypeScenario", 4),
]
CONNECTION_STATUS = [
    ("StatusClosed", 0), ("StatusIdle", 1), ("StatusWaitingForOpen", 2),
    ("StatusWaitingForAuthorization", 3), ("StatusWaitingForConfirmAuthorization", 4),
    ("StatusWaitingForServerAck", 5), ("StatusTimeoutAfterError", 6),
]
MESSAGE_TYPES = [
    ("MessageError", 0), ("MessageAck", 1), ("MessageNack", 2), ("MessageStandard", 3),
    ("MessageDimensionValue", 4), ("MessagePassword", 50), ("MessageStatusRequest", 100),
    ("MessageDimensionRequest", 101),
]
SYSTEM_TYPES = [
    ("SystemNone", -1), ("SystemScenarios", 0), ("SystemLighting", 1),
    ("SystemAutomation", 2), ("SystemPowerManagement", 3), ("SystemHeatingAdjustment", 4),
    ("SystemMultimedia", 7), ("SystemInterfaceDevice", 13), ("SystemCen", 15),
    ("SystemLoadManagement", 18), ("SystemSoundDiffusion", 22), ("SystemLighting2", 24),
    ("SystemCenPlus", 25), ("SystemLightingDiagnostic", 1001),
    ("SystemHeatingDiagnostic", 1004), ("SystemLightingGateway", 1013),
]


def commands():
    c = [("CommandNone", 0, None)]
    c.append((None, None, "scenarios (WHO 0)"))
    for n in range(1, 33):
        c.append(("CommandScenariosStartStop%d" % n, n, None))
    c += [("CommandScenariosStartRecording", 40, None), ("CommandScenariosEndRecording", 41, None),
          ("CommandScenariosEraseScenario", 42, None), ("CommandScenariosLockUnit", 43, None),
          ("CommandScenariosUnlockUnit", 44, None),
          ("CommandScenariosUnavailableCentralUnit", 45, None),
          ("CommandScenariosMemoryFull", 46, None)]
    c.append((None, None, "lighting (WHO 1)"))
    lighting = [
        "TurnOff", "TurnOn", "20Perc", "30Perc", "40Perc", "50Perc", "60Perc", "70Perc",
        "80Perc", "90Perc", "100Perc", "OnFor1Min", "OnFor2Min", "OnFor3Min", "OnFor4Min",
        "OnFor5Min", "OnFor15Min", "OnFor30Sec", "OnFor0_5Sec", "NoLoad", "BlinkFor0_5Sec",
        "BlinkFor1Sec", "BlinkFor1_5Sec", "BlinkFor2Sec", "BlinkFor2_5Sec", "BlinkFor3Sec",
        "BlinkFor3_5Sec", "BlinkFor4Sec", "BlinkFor4_5Sec", "BlinkFor5Sec", "UpLevel",
        "DownLevel",
    ]
    for what, name in enumerate(lighting):
        c.append(("CommandLighting" + name, 100000 + what, None))
    c += [("CommandLightingPresenceDetected", 100034, None),
          ("CommandLightingNoPresenceDetected", 100039, None)]
    c.append((None, None, "automation (WHO 2)"))
    c += [("CommandAutomationStop", 200000, None), ("CommandAutomationUp", 200001, None),
          ("CommandAutomationDown", 200002, None)]
    c.append((None, None, "heating (WHO 4)"))
    c += [(n, v, None) for n, v in [
        ("CommandTemperatureLocked", 400020), ("CommandTemperatureNotLocked", 400021),
        ("CommandTemperatureUnlock", 400040), ("CommandTemperatureProtectionWinter", 400102),
        ("CommandTemperatureOffWinter", 400103), ("CommandTemperatureManualWinter", 400110),
        ("CommandTemperatureAutomaticWinter", 400111),
        ("CommandTemperatureProtectionSummer", 400202), ("CommandTemperatureOffSummer", 400203),
        ("CommandTemperatureManualSummer", 400210),
        ("CommandTemperatureAutomaticSummer", 400211),
        ("CommandTemperatureProtectionGeneric", 400302),
        ("CommandTemperatureOffGeneric", 400303), ("CommandTemperatureManualGeneric", 400310),
        ("CommandTemperatureAutomaticGeneric", 400311)]]
    c.append((None, None, "CEN (WHO 15): push button n is 1500000 + n"))
    for n in range(0, 256):
        c.append(("CommandCenPushButton%d" % n, 1500000 + n, None))
    c.append((None, None, "load management (WHO 18)"))
    c += [(n, v, None) for n, v in [
        ("CommandLoad_OLD_DayPerHour", 1800052), ("CommandLoad_OLD_MonthPerHour", 1800053),
        ("CommandLoad_OLD_MonthPerDay", 1800056), ("CommandLoadDayPerHour", 1800057),
        ("CommandLoadMonthPerHour", 1800058), ("CommandLoadMonthPerDay", 1800059),
        ("CommandLoadMonthPerDayPrev", 1800510), ("CommandLoadForceActuator", 1800073),
        ("CommandLoadEndForceActuator", 1800074), ("CommandLoadResetCounters", 1800075)]]
    c.append((None, None, "sound diffusion (WHO 22)"))
    c += [(n, v, None) for n, v in [
        ("CommandSoundDiffusionTurnOff", 2200000), ("CommandSoundDiffusionTurnOn", 2200034),
        ("CommandSoundDiffusionCurrentSource", 2200002),
        ("CommandSoundDiffusionNextStation", 2200009),
        ("CommandSoundDiffusionPrevStation", 2200010),
        ("CommandSoundDiffusionNextTrack", 2200011),
        ("CommandSoundDiffusionPrevTrack", 2200012), ("CommandSoundDiffusionAskRDS", 2200031),
        ("CommandSoundDiffusionSetSource", 2200035)]]
    c.append((None, None, "CEN plus and scenario plus (WHO 25)"))
    c += [(n, v, None) for n, v in [
        ("CommandCenPlusStart", 2500011), ("CommandCenPlusStop", 2500012),
        ("CommandCenPlusShortPresure", 2500021), ("CommandCenPlusExtendedPresureStart", 2500022),
        ("CommandCenPlusExtendedPresure", 2500023),
        ("CommandCenPlusExtendedPresureRelease", 2500024)]]
    c.append((None, None, "lighting gateway (WHO 1013)"))
    c.append(("CommandLightingGatewayRecognizeGatewayType", 101300013, None))
    return c


def dimensions():
    d = [("DimensionNone", 0, None)]
    groups = [
        ("lighting (WHO 1)", [
            ("DimensionLightingSetLevelAtSpeed", 100001), ("DimensionLightingTimers", 100002),
            ("DimensionLightingLuxValue", 100006), ("DimensionLightingGranularityValue", 100007)]),
        ("heating (WHO 4)", [
            ("DimensionHeatingAdjustmentTemperature", 400000),
            ("DimensionHeatingAdjustmentFancoilSetup", 400011),
            ("DimensionHeatingAdjustmentOffset", 400013),
            ("DimensionHeatingAdjustmentSetpointTemperature", 400014),
            ("DimensionHeatingAdjustmentExternalProbe", 400015),
            ("DimensionHeatingAdjustmentAirConditioner", 400022)]),
        ("gateway (WHO 13)", [
            ("DimensionInterfaceDeviceTime", 1300000), ("DimensionInterfaceDeviceDate", 1300001),
            ("DimensionInterfaceDeviceIP", 1300010), ("DimensionInterfaceDeviceNetMask", 1300011),
            ("DimensionInterfaceDeviceMAC", 1300012), ("DimensionInterfaceDeviceType", 1300015),
            ("DimensionInterfaceDeviceFirmware", 1300016),
            ("DimensionInterfaceDeviceUptime", 1300019),
            ("DimensionInterfaceDeviceDateTime", 1300022),
            ("DimensionInterfaceDeviceDescription", 1300027)]),
        ("load management (WHO 18); the numbering is the protocol's own", [
            ("DimensionLoadMonthTotal", 1800052), ("DimensionLoadCurrentMonthTotal", 1800053),
            ("DimensionLoadCurrentDayTotal", 1800054), ("DimensionLoad_OLD_DayPerHour", 1800056),
            ("DimensionLoad_OLD_MonthPerHour", 1800057),
            ("DimensionLoad_OLD_MonthPerDay", 1800510), ("DimensionLoadDayPerHour", 1800511),
            ("DimensionLoadMonthPerHour", 1800512), ("DimensionLoadMonthPerDay", 1800513),
            ("DimensionLoadMonthPerDayPrev", 1800514), ("DimensionLoadStartAutoUpdate", 1801200),
            ("DimensionLoadEnergyInstantData", 1800113), ("DimensionLoadGasInstantData", 1801130),
            ("DimensionLoadHeatInstantData", 1801132), ("DimensionLoadWaterInstantData", 1801134),
            ("DimensionLoadActuatorStatus", 1800071), ("DimensionLoadAskCounters", 1800072)]),
        ("sound diffusion (WHO 22)", [
            ("DimensionSoundDiffusionVolume", 2200001), ("DimensionSoundDiffusionFrequency", 2200005),
            ("DimensionSoundDiffusionTrackStation", 2200006), ("DimensionSoundDiffusionRDS", 2200010),
            ("DimensionSoundDiffusionFrequencyChannel", 2200011),
            ("DimensionSoundDiffusionStatus", 2200012),
            ("DimensionSoundDiffusionActiveAMB", 2200013)]),
        ("lighting 2 (WHO 24)", [("DimensionLighting2LuxValue", 2400018)]),
        ("lighting diagnostic (WHO 1001)", [
            ("DimensionLightingDiagnostic1", 100100007), ("DimensionLightingDiagnostic2", 100100011)]),
        ("lighting gateway (WHO 1013)", [
            ("DimensionLightingIsLightingGateway", 101300030),
            ("DimensionLightingIsNotLightingGateway", 101300031)]),
    ]
    for title, rows in groups:
        d.append((None, None, title))
        d += [(n, v, None) for n, v in rows]
    return d


def simple_enum(name, rows):
    out = ["    enum %s : int {" % name]
    out += ["        %s = %d," % (n, v) for n, v in rows]
    out[-1] = out[-1].rstrip(",")
    out += ["    };", "    Q_ENUM(%s)" % name, ""]
    return out


def long_enum(name, rows, doc):
    out = ["    // " + doc, "    enum %s : int {" % name]
    entries = [r for r in rows]
    last = max(i for i, r in enumerate(entries) if r[0] is not None)
    for i, (n, v, comment) in enumerate(entries):
        if n is None:
            out.append("        // " + comment)
        else:
            out.append("        %s = %d%s" % (n, v, "" if i == last else ","))
    out += ["    };", "    Q_ENUM(%s)" % name, ""]
    return out


def main():
    lines = [
        "// Generated by driver/tools/generate_quorin_enums.py; edit the tables there.",
        "#pragma once",
        "",
        "#include <QObject>",
        "#include <QString>",
        "",
        "namespace Kelvora {",
        "namespace QuorinDriver {",
        "",
        "/*",
        " * The vocabulary of the bus protocol. The enumerations are registered with the",
        " * meta-object so that log lines can name their values; nothing creates an instance.",
        " * Codes that carry a system are WHO * 100000 + code, so scenario commands (WHO 0)",
        " * equal their WHAT. Every enumeration is 32-bit, since frames may carry any number.",
        " */",
        "class QuorinEnums : public QObject",
        "{",
        "    Q_OBJECT",
        "",
        "public:",
    ]
    lines += simple_enum("ConnectionType", CONNECTION_TYPES)
    lines += simple_enum("ConnectionStatus", CONNECTION_STATUS)
    lines += simple_enum("MessageType", MESSAGE_TYPES)
    lines += simple_enum("SystemType", SYSTEM_TYPES)
    cmds = commands()
    dims = dimensions()
    assert sum(1 for r in cmds if r[0]) == 374, sum(1 for r in cmds if r[0])
    lines += long_enum("CommandType", cmds, "WHO * 100000 + WHAT.")
    lines += long_enum("DimensionType", dims, "WHO * 100000 + dimension number.")
    lines += [
        "    // The kind of a WHERE address; not registered, so it has no readable names.",
        "    enum AddressType : int {",
        "        AddressTypeInvalid = 0,",
        "        AddressTypePoint = 1,",
        "        AddressTypeGroup = 2,",
        "        AddressTypeArea = 3,",
        "        AddressTypeGeneral = 4",
        "    };",
        "",
        "    // The name of a value of the named enumeration; a null string when it has none.",
        "    static QString getEnumerationText(const char *enumeration, int value);",
        "    static QString getConnectionTypeText(ConnectionType value);",
        "    static QString getConnectionStatusText(ConnectionStatus value);",
        "    static QString getMessageTypeText(MessageType value);",
        "    static QString getSystemTypeText(SystemType value);",
        "    static QString getCommandTypeText(CommandType value);",
        "    static QString getDimensionTypeText(DimensionType value);",
        "",
        "private:",
        "    QuorinEnums() = delete;",
        "};",
        "",
        "} // namespace QuorinDriver",
        "} // namespace Kelvora",
        "",
    ]
    root = pathlib.Path(__file__).resolve().parent.parent
    (root / "QuorinEnums.h").write_text("\n".join(lines))


if __name__ == "__main__":
    main()
