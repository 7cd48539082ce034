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

        visible: shown
        scale: shown ? pathScale : 0
        opacity: shown && view.delegateScaleFactor !== 0 ? scale / view.delegateScaleFactor : 0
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
