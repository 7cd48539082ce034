#pragma once

#include "configurator/tables/EconomicEvalEditor.h"

#include <QAbstractItemModel>

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {
namespace EconomicEvaluation {

/*
 * Copies a confirmed economic evaluation dialog into a meter or load record: presence,
 * currency, tariff, in that order. Returns whether the record changed; the caller then
 * tells the views that the row changed (its cell text and its validity may have).
 */
template<typename Record>
bool writeBack(const Editors::EconomicEvalEditor *dialog, Record *record)
{
    if (!dialog || !record || !dialog->accepted())
        return false;
    const bool changed = record->isEconomicEvaluationEnabled() != dialog->presence() ||
            record->currency() != dialog->currency() || record->tariff() != dialog->tariff();
    if (!changed)
        return false;
    record->setIsEconomicEvaluationEnabled(dialog->presence());
    record->setCurrency(dialog->currency());
    record->setTariff(dialog->tariff());
    return true;
}

// Tells the views of a table that every cell of a row may have changed.
inline void announceRow(QAbstractItemModel *model, const QModelIndex &index)
{
    const int columns = model->columnCount();
    if (columns > 0)
        Q_EMIT model->dataChanged(model->index(index.row(), 0), model->index(index.row(), columns - 1));
}

} // namespace EconomicEvaluation
} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
