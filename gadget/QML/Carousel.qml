import DeviceControl 2.0
import QtQuick

// The ring of data windows turning around the wheel.
PathView {
    id: view
    objectName: "view"
    focus: true
    model: carouselModel

    property real delegateDefaultScaleFactor: 0.5
    property real delegateFullScreenScaleFactor: 0.85
    property real delegateScaleFactor: delegateDefaultScaleFactor
    property real delegateMinimumScale: 0.35
    property real gadgetRadius: 80
    property int gadgetMargin: 18
    property real vanishPointOffset: 20
    property real yRotationAngle: 0
    property real yRotationAngleOverride: 0
    property int visibleItemCount: 5
    // The angle the carousel is turned by (its rotation transform's angle).
    property real rotationAngle: 0
    // Height of the gadget the carousel turns around.
    property real wrapperHeight: height
    // The wheel's disc, its info plate and the buttons at the wheel's corners (a list of
    // rects), from the middle of the carousel in its units before the carousel's rotation
    // (set by the carousel controller): no window lies over them. A window that would
    // shrinks, to no less than giveWayShare of its scale on the path, or else is hidden.
    property rect wheelDisc: Qt.rect(0, 0, 0, 0)
    property rect plateRect: Qt.rect(0, 0, 0, 0)
    property var cornerButtons: []
    property real giveWayShare: 0.5

    preferredHighlightBegin: 0
    preferredHighlightEnd: 0
    highlightRangeMode: PathView.StrictlyEnforceRange

    function firstControl() {
        if (count === 0 || !model || model.length === 0)
            return null
        var item = model[0]
        return item ? item.control : null
    }
    function delegateWidth() {
        var control = firstControl()
        return control ? control.originalWidth : 260
    }
    function delegateHeight() {
        var control = firstControl()
        return control ? control.originalHeight : 180
    }
    // The scale up to s at which the window of that delegate keeps clear of the wheel's
    // disc and plate; 0 when none from s × giveWayShare up does.
    function roomScale(item, s) {
        var buttons = cornerButtons || []
        if (wheelDisc.width <= 0 && plateRect.width <= 0 && buttons.length === 0)
            return s
        var a = rotationAngle * Math.PI / 180
        // Scaled about its origin; upright before the carousel's rotation.
        var ox = item.width / 2
        var oy = item.height / 2
        var px = item.x + ox - width / 2
        var py = item.y + oy - height / 2
        var cx = px * Math.cos(a) - py * Math.sin(a)
        var cy = px * Math.sin(a) + py * Math.cos(a)
        var c = item.controlObject
        var x0 = c ? Math.min(0, c.x) : 0
        var y0 = c ? Math.min(0, c.y) : 0
        var x1 = c ? Math.max(item.width, c.x + c.width) : item.width
        var y1 = c ? Math.max(item.height, c.y + c.height) : item.height
        var disc = wheelDisc
        var plate = plateRect
        function apart(l, r, t, b, box) {
            return box.width <= 0 || l >= box.x + box.width || r <= box.x || t >= box.y + box.height || b <= box.y
        }
        function clear(k) {
            var l = cx + k * (x0 - ox)
            var r = cx + k * (x1 - ox)
            var t = cy + k * (y0 - oy)
            var b = cy + k * (y1 - oy)
            for (var j = 0; j < buttons.length; ++j)
                if (!apart(l, r, t, b, buttons[j]))
                    return false
            if (disc.width > 0) {
                var wx = disc.x + disc.width / 2
                var wy = disc.y + disc.height / 2
                var nx = Math.max(l, Math.min(wx, r)) - wx
                var ny = Math.max(t, Math.min(wy, b)) - wy
                if (nx * nx + ny * ny < disc.width * disc.width / 4)
                    return false
            }
            return apart(l, r, t, b, plate)
        }
        if (clear(s))
            return s
        var low = s * giveWayShare
        if (!clear(low))
            return 0
        var high = s
        for (var i = 0; i < 8; ++i) {
            var middle = (low + high) / 2
            if (clear(middle))
                low = middle
            else
                high = middle
        }
        return low
    }
    function delegateDiagonal() {
        var w = delegateWidth() * delegateScaleFactor
        var h = delegateHeight() * delegateScaleFactor
        return Math.sqrt(w * w + h * h)
    }

    path: CarouselPath {
        id: carouselPath
        tension: 0.45
        height: view.wrapperHeight * 0.8
        x: view.width / 2 + view.gadgetRadius * 0
        y: (view.height - carouselPath.height) / 2
        hiddenPath: view.count > view.visibleItemCount ? (view.count - view.visibleItemCount) / view.count : 0
        width: {
            var a = view.rotationAngle * 3.14159 / 180
            var d = Math.abs(Math.sin(a)) * view.delegateHeight() * view.delegateScaleFactor / 2
                    + Math.abs(Math.cos(a)) * view.delegateWidth() * view.delegateScaleFactor / 2
            var e = view.width / 2 + view.gadgetRadius - carouselPath.x
            return d + e + view.gadgetMargin
        }
    }

    delegate: SvgControlObjectWrapper {
        id: delegateItem
        controlObject: modelData ? modelData.control : null
        smooth: true
        width: controlObject ? controlObject.originalWidth : 0
        height: controlObject ? controlObject.originalHeight : 0

        readonly property bool shown: view.count <= view.visibleItemCount
                                      || (x + width / 2) > carouselPath.x + view.vanishPointOffset
        readonly property real pathScale: ((1 - Math.abs(carouselPath.height / 2 - (y - carouselPath.y + height / 2))
                                              / (carouselPath.height / 2)) * (1 - view.delegateMinimumScale)
                                           + view.delegateMinimumScale) * view.delegateScaleFactor

        // Its scale on the path, or less where it would lie over the wheel. The front window
        // is the one the user asked for: where no scale keeps it clear of the wheel it is
        // still shown, at the least scale a window gives way to.
        readonly property real clearScale: shown ? view.roomScale(delegateItem, pathScale) : 0
        readonly property real roomScale: clearScale > 0 || !shown || !PathView.isCurrentItem
                                          ? clearScale : pathScale * view.giveWayShare

        visible: shown && roomScale > 0
        scale: visible ? roomScale : 0
        opacity: visible && view.delegateScaleFactor !== 0 ? pathScale / view.delegateScaleFactor : 0
        z: scale * 100

        transform: [
            Rotation {
                origin.x: delegateItem.width / 2
                origin.y: delegateItem.height / 2
                angle: -view.rotationAngle
            },
            Rotation {
                origin.x: delegateItem.width / 2
                origin.y: delegateItem.height / 2
                axis { x: 0; y: 1; z: 0 }
                angle: view.yRotationAngleOverride !== 0 ? view.yRotationAngleOverride : view.yRotationAngle
            }
        ]

        MouseArea {
            anchors.fill: parent
            onClicked: {
                if (index !== view.currentIndex)
                    view.currentIndex = index
            }
        }
    }
}
