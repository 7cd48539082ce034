import QtQuick
import DeviceControl 2.0

FavoriteQMLWrapper {
    id: favorite
    objectName: "favorite"
    width: 1000
    height: 1000
}
