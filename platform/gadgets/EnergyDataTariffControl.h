#pragma once

#include "gadgets/Models/EnergyDataTariffModel.h"
#include "gadgets/SvgControlObject.h"
#include "gadgets/Utilities/DrawnText.h"

#include <QPointer>
#include <QRectF>
#include <QString>

namespace Kelvora {
namespace Gadgets {

/*
 * The tariff part of an energy data window: the page's tariff table (a shared model,
 * not owned), one row per meter with name, address, family, tariff and unit, drawn
 * from the theme drawing "energyDataTariff" with the model's colours.
 *
 * A click on a row's tariff starts editing it: digits, the decimal point (or comma),
 * Backspace, Enter (stores) and Escape (gives up) edit the text; the minus and plus
 * buttons lower or raise the tariff of the selected row by 0.01 and store it at once.
 * Storing goes through the model (setData on the tariff cell), which refuses text that
 * is no tariff.
 *
 * Right to left the table is its own mirror: the name column at the right, the unit at
 * the left, the minus and plus buttons swapped (taking clicks where they are drawn).
 * The column titles run in the layout's direction, the cells in their own.
 */
class EnergyDataTariffControl : public SvgControlObject
{
    Q_OBJECT

public:
    static const QString DRAWING_ID;
    static const QString BACKGROUND_ID;
    static const QString TABLE_AREA_ID;
    static const QString DECREASE_BUTTON_ID;
    static const QString INCREASE_BUTTON_ID;
    static constexpr double TARIFF_STEP = 0.01;
    // Rows shown at once; more scroll with the mouse wheel.
    static constexpr int VISIBLE_ROWS = 6;

    explicit EnergyDataTariffControl(QQuickItem *parent = nullptr);
    ~EnergyDataTariffControl() override;

    void setTariffTableModel(Models::EnergyDataTariffModel *model);
    Models::EnergyDataTariffModel *tariffTableModel() const { return m_model; }

    // The row being edited or selected, -1 for none.
    int selectedRow() const { return m_selectedRow; }
    void selectRow(int row);
    bool isEditing() const { return m_editing; }
    QString editText() const { return m_editText; }
    // Starts editing the row's tariff (its present value as the text).
    void beginEdit(int row);
    // Stores the edited text; false when the model refused it (the edit goes on).
    bool commitEdit();
    void cancelEdit();
    // Changes the selected row's tariff by steps of TARIFF_STEP (not below 0).
    void stepTariff(int steps);
    int firstVisibleRow() const { return m_firstRow; }
    void scrollRows(int rows);

    // The cell of a row and column (EnergyDataTariffModel::Column) in this control's
    // coordinates; the header row is row -1.
    QRectF cellRect(int row, int column) const;
    // Every text drawn (the column titles, then the visible rows' cells row by row, or the
    // note of an empty table), with its place, alignment and direction.
    QList<Utilities::DrawnText> drawnTexts() const;

    void handleMouseClick(QGraphicsSceneMouseEvent *event) override;
    void handleKeyPress(QKeyEvent *event) override;
    void handleMouseWheel(QGraphicsSceneWheelEvent *event) override;
    void retranslateTexts() override;
    void updateCache() override;
    void paint(QPainter *painter) override;

private:
    void onElementClick(SvgElement *const element);
    void onModelReset();
    QRectF tableArea() const;
    // The buttons take clicks where the layout's direction draws them.
    void applyDirection();

    QPointer<Models::EnergyDataTariffModel> m_model;
    QList<QMetaObject::Connection> m_modelConnections;
    int m_selectedRow = -1;
    bool m_editing = false;
    QString m_editText;
    int m_firstRow = 0;
};

} // namespace Gadgets
} // namespace Kelvora
