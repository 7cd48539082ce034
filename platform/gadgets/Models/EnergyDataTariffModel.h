#pragma once

#include "gadgets/Models/EnergyTariffItemData.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QColor>
#include <QList>
#include <QString>

#include <functional>

namespace Kelvora {
namespace Gadgets {
namespace Models {

/*
 * The tariff table of the energy page: one row per meter with economic evaluation, in
 * the order they were added, keyed by the meter's id. Columns: name, address number,
 * family, tariff (the only editable cell) and "<currency>/<unit>".
 *
 * Editing a tariff (setData on the tariff column with a number of at least 0, given as a
 * number or as text in the C or the user's locale) stores it and emits
 * energyTariffItemDataChanged(id); anything else is refused and changes nothing. The
 * model does not judge the range of a tariff: its owner does, on that signal. An edit to the value already held changes nothing and signals nothing.
 *
 * Colours come from the theme: the element named by setThemeElementId() (for example
 * "energy_tariff") and its variants "<id>Header", "<id>Row", "<id>RowAlternate",
 * "<id>Text" and "<id>HeaderText" are read by readThemeSettings(), each as the colour
 * at the centre of the drawn element; a theme without them keeps the built-in colours.
 * They are offered through Qt::BackgroundRole and Qt::ForegroundRole (rows) and through
 * headerData (header).
 */
class EnergyDataTariffModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { ColumnName = 0, ColumnAddress, ColumnFamily, ColumnTariff, ColumnUnit, ColumnCount };
    // Decimals of a tariff as shown.
    static constexpr int TARIFF_DECIMALS = 4;

    explicit EnergyDataTariffModel(QObject *parent = nullptr);
    ~EnergyDataTariffModel() override;

    void setThemeElementId(const QString &id);
    QString themeElementId() const { return m_themeElementId; }
    // Reads the colours of the theme element (see above).
    void readThemeSettings();
    QColor headerColor() const { return m_headerColor; }
    QColor headerTextColor() const { return m_headerTextColor; }
    QColor rowColor() const { return m_rowColor; }
    QColor alternateRowColor() const { return m_alternateRowColor; }
    QColor textColor() const { return m_textColor; }

    // Removes every row.
    void clear();
    // Adds a row for the meter id, or replaces the row it has.
    void addEnergyItem(int id, const EnergyTariffItemData &data);
    bool hasEnergyItem(int id) const;
    // The row of the meter id; a default item (value INVALID_VALUE) for an unknown id.
    EnergyTariffItemData energyItemAt(int id) const;
    // Row of a meter id, -1 when unknown; meter id of a row, -1 when out of range.
    int rowOfId(int id) const;
    int idAt(int row) const;
    QList<int> ids() const;

    void setFamily(int id, const QString &family);
    void setCurrency(int id, const QString &currency);
    void setUnit(int id, const QString &unit);
    void setName(int id, const QString &name);
    // Sets the tariff of a meter as an edit does (emits energyTariffItemDataChanged).
    bool setTariff(int id, double value);
    // The header texts again, in the current language.
    void retranslate();

    static QString tariffText(double value);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

Q_SIGNALS:
    // The user changed the tariff of the meter id.
    void energyTariffItemDataChanged(int id);

private:
    struct Row {
        int id;
        EnergyTariffItemData data;
    };
    bool isOwnIndex(const QModelIndex &index) const;
    void changeRow(int id, int column, const std::function<void(EnergyTariffItemData &)> &change);

    QList<Row> m_rows;
    QString m_themeElementId;
    QStringList m_headers;
    QColor m_headerColor;
    QColor m_headerTextColor;
    QColor m_rowColor;
    QColor m_alternateRowColor;
    QColor m_textColor;
};

} // namespace Models
} // namespace Gadgets
} // namespace Kelvora
