import DeviceControl 2.0
import QtQuick

// A half ellipse bulging to the right of x, closed by a straight back line; the
// fraction hiddenPath of the items is squeezed onto the back line.
Path {
    id: path
    objectName: "path"

    property real width: 0
    property real height: 0
    property real x: 0
    property real y: 0
    property real margin: 0
    property real cx: width / 2
    property real cy: height / 2
    property real rx: width - margin
    property real ry: height / 2 - margin
    property real mx: rx * tension
    property real my: ry * tension
    property real tension: 0.41
    property real hiddenPath: 0

    startX: rx + x
    startY: cy + y

    PathPercent { value: 0.0 }
    PathCubic {
        control1X: path.rx + path.x; control1Y: path.cy + path.my + path.y
        control2X: path.mx + path.x; control2Y: path.cy + path.ry + path.y
        x: path.x; y: path.cy + path.ry + path.y
    }
    PathPercent { value: (1 - path.hiddenPath) / 2 }
    PathLine { x: path.x; y: path.cy - path.ry + path.y }
    PathPercent { value: (1 - path.hiddenPath) / 2 + path.hiddenPath }
    PathCubic {
        control1X: path.mx + path.x; control1Y: path.cy - path.ry + path.y
        control2X: path.rx + path.x; control2Y: path.cy - path.my + path.y
        x: path.rx + path.x; y: path.cy + path.y
    }
    PathPercent { value: 1 }
}
