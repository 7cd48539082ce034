#pragma once

#include "configurator/tables/BaseEditorDialog.h"

class QComboBox;

namespace Kelvora {
namespace Configurator {
namespace Editors {

/*
 * The groups of a device in ten combos (0 for no group). A device with more groups than
 * the dialog shows keeps the ones beyond the tenth: they come back after the shown ones.
 */
class GroupsEditor : public BaseEditorDialog
{
    Q_OBJECT

public:
    static const int SHOWN_GROUPS = 10;

    GroupsEditor(const QList<int> &groups, QWidget *parent);

    QSize sizeHint() const override;
    // Appends the chosen groups (no zeros, no repeats), then the kept ones.
    void getSelectedGroups(QList<int> &groups) const;
    static QComboBox *getGroupCombo();

private:
    QList<QComboBox *> m_groupCombos;
    int m_editorWidth;
    int m_editorHeight;
    QList<int> m_keptGroups;
};

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
