#pragma once

#include "gadgets/Utilities/IconRenderer.h"

#include <QList>
#include <QMetaType>
#include <QSet>
#include <QString>

namespace Kelvora {
namespace Gadgets {
namespace Models {

class DropDownItemModel;

/*
 * One icon of the navigation wheel (or of a command button): its id, drawing, texts,
 * state and the value range that its segment's slider shows. A value type, passed by
 * value through signals.
 *
 * The label of the icon's segment shows the tooltip (the device's name) when it is set,
 * else the text. An icon without picture shows its text (a value) in the icon's place.
 *
 * A state may have a picture of its own: an icon that is off, or has no status yet, is
 * drawn from the theme element "<element id>_off" where the theme has one (a presence
 * sensor without presence), else from its own element.
 */
class NavigationIcon
{
public:
    enum State {
        StateNormal = 0,
        StateNoStatus = 1,
        StateOff = 2,
        StateSelected = 3,
        StateDisabled = 4
    };

    NavigationIcon();
    NavigationIcon(const Utilities::IconRenderer &renderer, const QString &text, int id);

    // The device id, a unique id of a sub-device, or a page id (home icons).
    int m_id = 0;

    const Utilities::IconRenderer &renderer() const { return m_renderer; }
    void setRenderer(const Utilities::IconRenderer &renderer) { m_renderer = renderer; }
    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    QString tooltip() const { return m_tooltip; }
    void setTooltip(const QString &tooltip) { m_tooltip = tooltip; }
    // The text of the icon's label: the tooltip when set, else the text.
    QString labelText() const;
    // The unit of a value text drawn in the icon's place ("lx", "°C"); drawn under it.
    QString textUnit() const { return m_textUnit; }
    void setTextUnit(const QString &unit) { m_textUnit = unit; }
    // Where the icon has no picture, its text is drawn large in the icon's place.
    bool drawsText() const { return !m_renderer.isValid() && !m_text.isEmpty(); }

    // 0 normal, 1 no status yet, 2 off, 3 selected, 4 disabled; other values count as 0.
    int state() const { return m_state; }
    void setState(int state);
    // The theme variant of the picture in a state ("_off"), empty for the picture itself.
    static QString stateVariant(int state);
    // Draws the picture as its state shows it (see above) into the rectangle.
    void render(QPainter *painter, const QRectF &target) const;

    bool supportsValue() const { return m_supportsValue; }
    void setSupportsValue(bool supports) { m_supportsValue = supports; }
    double value() const { return m_value; }
    void setValue(double value) { m_value = value; }
    double valueStep() const { return m_valueStep; }
    void setValueStep(double step) { m_valueStep = step; }
    int valuePrecision() const { return m_valuePrecision; }
    void setValuePrecision(int precision) { m_valuePrecision = precision; }
    // Format of the value text: "%1" stands for the number ("%1 kWh"); empty: the number.
    QString valueFormat() const { return m_valueFormat; }
    void setValueFormat(const QString &format) { m_valueFormat = format; }
    double minValue() const { return m_minValue; }
    void setMinValue(double value) { m_minValue = value; }
    double maxValue() const { return m_maxValue; }
    void setMaxValue(double value) { m_maxValue = value; }
    // Steps (counted from the minimum) that the slider skips.
    QSet<int> invalidValueSteps() const { return m_invalidValueSteps; }
    void setInvalidValueSteps(const QSet<int> &steps) { m_invalidValueSteps = steps; }
    // The value text of the icon's value in its format and precision.
    QString formattedValue() const;
    // A value in a format: "%1" replaced by the number with that many decimals.
    static QString formatValue(double value, int precision, const QString &format);

    bool supportsExtendedInfo() const { return m_supportsExtendedInfo; }
    void setSupportsExtendedInfo(bool supports) { m_supportsExtendedInfo = supports; }
    QString dropDownText() const { return m_dropDownText; }
    void setDropDownText(const QString &text) { m_dropDownText = text; }
    QList<DropDownItemModel *> dropDownItemsModels() const { return m_dropDownItemsModels; }
    void setDropDownItemsModels(const QList<DropDownItemModel *> &models) { m_dropDownItemsModels = models; }
    // A click opens a second level (drawn with an expansion mark).
    bool willExpand() const { return m_willExpand; }
    void setWillExpand(bool expand) { m_willExpand = expand; }

    // Icons are equal when every field is.
    bool operator==(const NavigationIcon &other) const;
    bool operator!=(const NavigationIcon &other) const { return !(*this == other); }

private:
    Utilities::IconRenderer m_renderer;
    QString m_text;
    QString m_tooltip;
    QString m_textUnit;
    int m_state = StateNormal;
    bool m_supportsValue = false;
    double m_value = 0.0;
    double m_valueStep = 1.0;
    int m_valuePrecision = 0;
    QString m_valueFormat;
    double m_minValue = 0.0;
    double m_maxValue = 0.0;
    QSet<int> m_invalidValueSteps;
    bool m_supportsExtendedInfo = false;
    QString m_dropDownText;
    QList<DropDownItemModel *> m_dropDownItemsModels;
    bool m_willExpand = false;
};

} // namespace Models
} // namespace Gadgets
} // namespace Kelvora

Q_DECLARE_METATYPE(Kelvora::Gadgets::Models::NavigationIcon)
