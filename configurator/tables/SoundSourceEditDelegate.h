#pragma once

#include "configurator/tables/BaseEditDelegate.h"

#include <QList>

namespace Kelvora {
namespace Configurator {
namespace EditDelegates {

/*
 * The editors of a sound source's properties: the area as a combo of the areas the
 * address verifier allows, the type as a combo of the types a sound source may take,
 * the description as a line edit. A combo writes only a choice the user made, so a
 * stored value that its list lacks stays as it is.
 */
class SoundSourceEditDelegate : public BaseEditDelegate
{
    Q_OBJECT

public:
    explicit SoundSourceEditDelegate(QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    // A combo without parent of the values (shown as areas), current the one equal to
    // current, else the first.
    QComboBox *getEditorCombo(const QList<int> &values, int current) const;
};

} // namespace EditDelegates
} // namespace Configurator
} // namespace Kelvora
