import DeviceControl 2.0
import QtQuick

LoadDataQMLWrapper {
    id: loadData
    objectName: "loadData"
    width: 1000
    height: 1000
}
