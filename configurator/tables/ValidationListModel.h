#pragma once

#include "devices/Validation/ValidationItem.h"

#include <QAbstractListModel>

namespace Kelvora {
namespace Configurator {
namespace TableModels {

// The findings of the last validation: text and a warning or error icon per row.
class ValidationListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ValidationListModel(QObject *parent);

    // Replaces the findings; attached views see a model reset.
    void setValidationItems(const QList<Devices::Validation::ValidationItem> &items);
    QList<Devices::Validation::ValidationItem> validationItems() const { return m_items; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<Devices::Validation::ValidationItem> m_items;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
