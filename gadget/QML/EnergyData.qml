import DeviceControl 2.0
import QtQuick

EnergyDataQMLWrapper {
    id: energyData
    objectName: "energyData"
    width: 1000
    height: 1000
}
