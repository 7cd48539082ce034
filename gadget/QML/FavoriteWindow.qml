import DeviceControl 2.0
import QtQuick

FavoriteQMLWrapper {
    id: favorite
    objectName: "favorite"
    width: 1000
    height: 1000
}
