#pragma once

/*
 * The picture a control draws of itself (its paint()), in its own coordinates, on a
 * background: what the tests of the gadgets' drawing look at.
 */

#include "gadgets/SvgControl.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QtMath>

inline QImage controlPicture(Kelvora::Gadgets::SvgControl &control, const QColor &background = Qt::transparent)
{
    QImage image(qCeil(control.width()), qCeil(control.height()), QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    control.paint(&painter);
    return image;
}
