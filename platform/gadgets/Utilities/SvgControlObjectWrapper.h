#pragma once

#include <QPointer>
#include <QQuickItem>

namespace Kelvora {
namespace Gadgets {

class SvgControlObject;

namespace Utilities {

/*
 * Shows a control that lives elsewhere (a page's data window) inside QML, for example
 * as the carousel's delegate. The control becomes the wrapper's child item while it is
 * shown and is handed back (no visual parent) when the wrapper lets it go or is
 * destroyed; the wrapper never owns it.
 */
class SvgControlObjectWrapper : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QObject *controlObject READ controlObject WRITE setControlObject NOTIFY
                       controlObjectChanged)

public:
    explicit SvgControlObjectWrapper(QQuickItem *parent = nullptr);
    ~SvgControlObjectWrapper() override;

    QObject *controlObject() const;
    void setControlObject(QObject *control);
    SvgControlObject *control() const;

Q_SIGNALS:
    void controlObjectChanged();

private:
    QPointer<SvgControlObject> m_control;
};

} // namespace Utilities
} // namespace Gadgets
} // namespace Kelvora
