import DeviceControl 2.0
import QtQuick

WebServerQMLWrapper {
    id: webServer
    objectName: "webServer"
    width: 1000
    height: 1000
}
