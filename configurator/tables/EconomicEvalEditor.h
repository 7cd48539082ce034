#pragma once

#include "configurator/tables/BaseEditorDialog.h"
#include "utilities/Devices/DeviceEnums.h"

#include <QModelIndex>

namespace Kelvora {
namespace Configurator {
namespace TableModels {
class EconomicEvalTableModel;
}
namespace Editors {

/*
 * The dialog that edits the economic evaluation of one energy meter or load: presence,
 * currency and tariff in one property table. It hands the three values back through
 * presence(), currency() and tariff(); the table delegates copy them into the record
 * only when accepted() is true.
 */
class EconomicEvalEditor : public BaseEditorDialog
{
    Q_OBJECT

public:
    EconomicEvalEditor(bool presence, Kelvora::Utilities::Devices::DeviceEnums::Currency currency,
                       double tariff, QWidget *parent);

    bool presence() const;
    Kelvora::Utilities::Devices::DeviceEnums::Currency currency() const;
    double tariff() const;

private Q_SLOTS:
    void tableSelectionChanged(QModelIndex current, QModelIndex previous);

private:
    TableModels::EconomicEvalTableModel *m_model;
};

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
