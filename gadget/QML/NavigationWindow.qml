import DeviceControl 2.0
import QtQuick

NavigationQMLWrapper {
    id: wrapper
    objectName: "wrapper"
    width: 1000
    height: 1000
    x: 0
    y: 0

    property Rotation carouselRotation: Rotation {
        origin.x: carousel.width / 2
        origin.y: carousel.height / 2
        angle: 0
    }

    Carousel {
        id: carousel
        z: wrapper.z + 1
        width: wrapper.width + 250
        height: wrapper.height + 250
        anchors.centerIn: parent
        transform: wrapper.carouselRotation
        rotationAngle: wrapper.carouselRotation.angle
        yRotationAngle: wrapper.yRotationAngle
        gadgetRadius: wrapper.gadgetRadius
        visible: wrapper.isCarouselVisible
        delegateScaleFactor: wrapper.carouselDelegateScaleFactor
        wrapperHeight: wrapper.height
        currentIndex: wrapper.currentIndex
        onCurrentIndexChanged: {
            if (wrapper.currentIndex !== currentIndex)
                wrapper.currentIndex = currentIndex
        }
        onMovementEnded: wrapper.onCarouselMovementEnded()
    }

    onCurrentIndexChanged: {
        if (carousel.currentIndex !== currentIndex)
            carousel.currentIndex = currentIndex
    }

    onAngleToCenterChanged: {
        var angle = -Math.floor(angleToCenter / 45 + 0.5) * 45
        if (angle === 0)
            angle = 0 // no negative zero
        if (carouselRotation.angle !== angle)
            carouselRotation.angle = angle
    }
}
