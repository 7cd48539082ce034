#pragma once

#include "gadgets/CommandControl.h"
#include "gadgets/Models/NavigationIcon.h"
#include "gadgets/SvgControlObject.h"
#include "gadgets/Utilities/DrawnText.h"
#include "gadgets/Utilities/IconRenderer.h"

#include <QFont>
#include <QList>
#include <QStringList>
#include <QSet>

namespace Kelvora {
namespace Gadgets {

class SvgButton;

namespace Models {
class DropDownItemModel;
}

/*
 * The root control of a favorite window: one device's plate with its icon (which also
 * drags the window), label (editable by a double click), slider, refresh, resize and
 * close buttons, and a command area under the plate that opens with the device's
 * command buttons (a first row and, beside a chosen button, a second row).
 *
 * The label takes its place and the room beside it up to the close button; a name too long
 * for it takes a smaller font, then two lines (and the slider's row where nothing else is
 * drawn there); only a name that fits none of these is shortened, in its middle.
 *
 * m_commandControlsExtent is the height the open command area adds under the plate;
 * 0 while it is closed. The slider may be hidden while the command area is closed
 * (setHideSliderOnCollapse), or only its value text (setHideSliderTextOnCollapse).
 *
 * Right to left the favorite is its own mirror: the icon at the right, the label and the
 * slider at its left (the slider filling from the right), the close, resize and refresh
 * buttons at the left, each taking clicks where it is drawn. The label, a user's name, and
 * the slider's value run in their own direction; the information line in the layout's.
 */
class FavoriteControl : public SvgControlObject
{
    Q_OBJECT

public:
    static const QString BACKGROUND_ID;
    static const QString CENTER_BUTTON_ID;
    static const QString RESIZE_BUTTON_ID;
    static const QString CLOSE_BUTTON_ID;
    static const QString REFRESH_BUTTON_ID;
    static const QString SIZE_ID;
    static const QString LABEL_ID;
    static const QString SLIDER_ID;
    static const QString COMMAND_AREA_ID;
    static const QString COMMAND_BUTTON_ID;
    static const QString COMMAND_BUTTON_2_ID;

    explicit FavoriteControl(QQuickItem *parent = nullptr);
    ~FavoriteControl() override;

    // The element whose bounds give the favorite's size for the scale range.
    SvgElement *sizeItem() const { return m_sizeItem; }

    // Icon.
    void updateContent(const Models::NavigationIcon &icon);
    Models::NavigationIcon icon() const { return m_icon; }
    Utilities::IconRenderer iconRenderer() const { return m_icon.renderer(); }
    void setIconRenderer(const Utilities::IconRenderer &renderer);

    // Label.
    void setLabelText(const QString &text);
    QString labelText() const { return m_labelText; }
    // The text being offered during labelTextChanged (cleaned like a wheel label).
    QString editedText() const { return m_editedText; }
    bool isEditingLabel() const { return m_editing; }
    // The label's lines as they are drawn (an elided line carries its "…").
    QStringList drawnLabelLines() const;
    // Every text drawn (the label's lines, or its edit box's text, then the slider's value
    // or the information line), with its place, alignment and direction.
    QList<Utilities::DrawnText> drawnTexts() const;
    bool startEditing();
    void endEditing(bool commit);
    void setLabelSupportsExtendedInfo(bool supports);
    void setLabelExtendedInfo(const QString &text);
    void setLabelDropDownItemsModels(const QList<Models::DropDownItemModel *> &models);

    // Slider.
    void setSliderVisible(bool visible);
    bool isSliderVisible() const { return m_sliderVisible; }
    void setHideSliderOnCollapse(bool hide);
    void setHideSliderTextOnCollapse(bool hide);
    // Bar, value text and draggable handle.
    void setSliderComponentsVisibility(bool imageVisible, bool textVisible, bool handleVisible);
    void setSliderValue(double value);
    double sliderValue() const { return m_slider.value(); }
    void setSliderValueStep(double step);
    double sliderValueStep() const { return m_slider.valueStep(); }
    void setSliderValuePrecision(int precision);
    void setSliderValueFormat(const QString &format);
    void setSliderValueBounds(double minValue, double maxValue, double step);
    double sliderMinValue() const { return m_slider.minValue(); }
    double sliderMaxValue() const { return m_slider.maxValue(); }
    void setSliderInvalidValueSteps(const QSet<int> &steps);
    QString sliderText() const;
    // Whether the slider bar is drawn now.
    bool isSliderShown() const;

    // Command area.
    void setCommand1Buttons(const QList<CommandControl::ButtonData> &buttons);
    void showCommandControl1();
    void setCommand2Buttons(const QList<CommandControl::ButtonData> &buttons,
                            bool arrangementFlag, const QPointF &center);
    void showCommandControl2();
    void hideCommandControl2();
    void hideCommandControls();
    void setCommand1SelectedButton(const QString &buttonId);
    // Centre of a command button of either row, in this control's coordinates.
    QPointF getCommandButtonCenter(SvgElement *element) const;
    // The button id of a command button of either row; empty for other elements.
    QString getButtonId(SvgElement *element) const;
    void setCommandControlButtonIcon(const QString &buttonId, const Models::NavigationIcon &icon);
    CommandControl *commandControl1() const { return m_commandControl1; }
    CommandControl *commandControl2() const { return m_commandControl2; }

    // The window is being dragged by the icon.
    bool isMoving() const { return m_moving; }

    void updateCache() override;
    void setCustomScale(double scale) override;
    // The resize handle's tooltip; else the elements'.
    QString toolTipAt(const QPointF &point) const override;
    void paint(QPainter *painter) override;
    void handleMousePress(QGraphicsSceneMouseEvent *event, EventConsumer &consumer) override;
    void handleMouseRelease(QGraphicsSceneMouseEvent *event, void *consumer) override;
    void handleMouseDoubleClick(QGraphicsSceneMouseEvent *event) override;
    void handleMousePressAndMove(QPointF pressScenePos, QGraphicsSceneMouseEvent *event,
                                 void *consumer) override;
    void handleEndPressAndMove(QGraphicsSceneMouseEvent *event) override;
    void handleKeyPress(QKeyEvent *event) override;

    // The point that stays on the screen (the icon's centre), root-item coordinates.
    QPointF m_hotSpot;
    SvgElement *m_iconElement;
    SvgElement *m_refreshElement;
    SvgElement *m_closeElement;
    double m_commandControlsExtent = 0.0;
    // The plate's rectangle, in this control's coordinates.
    QRectF m_rect;

Q_SIGNALS:
    void sliderValueChanged();
    void labelTextChanged(bool &allowed);
    void labelEditStart();
    void labelEditEnd();
    void row2DropDownItemIconClick(int itemIndex,
                                   const Kelvora::Gadgets::Models::DropDownItemModel *model);

private:
    // How the label is drawn: its font and its lines with their places.
    struct LabelLayout
    {
        QString key;
        QFont font;
        QStringList lines;
        QList<QRectF> rects;
    };
    const LabelLayout &labelLayout() const;
    bool isSecondRowFree() const;
    void layoutCommandArea();
    void updateGeometryInfo();
    // The buttons take clicks where the layout's direction draws them.
    void applyDirection();
    // A place of the drawing where the layout's direction puts it.
    QRectF placed(const QRectF &rect) const;
    void updateAccessibility();
    void setSliderFromPoint(const QPointF &point);

    SvgElement *m_sizeItem;
    SvgButton *m_resizeElement;
    Models::NavigationIcon m_icon;
    Models::NavigationIcon m_slider;
    QString m_labelText;
    mutable LabelLayout m_labelLayout;
    QString m_editedText;
    QString m_editText;
    bool m_editing = false;
    QString m_extendedInfo;
    bool m_supportsExtendedInfo = false;
    QList<Models::DropDownItemModel *> m_dropDownModels;
    int m_dropDownIndex = -1;
    bool m_sliderVisible = false;
    bool m_hideSliderOnCollapse = false;
    bool m_hideSliderTextOnCollapse = false;
    bool m_sliderImageVisible = true;
    bool m_sliderTextVisible = true;
    bool m_sliderHandleVisible = true;
    bool m_draggingSlider = false;
    bool m_moving = false;
    CommandControl *m_commandControl1;
    CommandControl *m_commandControl2;
    bool m_command1Shown = false;
    bool m_command2Shown = false;
};

} // namespace Gadgets
} // namespace Kelvora
