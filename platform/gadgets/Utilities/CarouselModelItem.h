#pragma once

#include <QObject>
#include <QPointer>

namespace Kelvora {
namespace Gadgets {

class SvgControlObject;

namespace Utilities {

// One item of the carousel's model: the control that the carousel shows.
class CarouselModelItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *control READ controlObject CONSTANT)

public:
    CarouselModelItem(SvgControlObject *control, QObject *parent = nullptr);

    SvgControlObject *control() const;
    QObject *controlObject() const;

private:
    QPointer<SvgControlObject> m_control;
};

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
