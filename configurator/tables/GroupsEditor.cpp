/*
 * Spreads a list of group numbers over a fixed set of combos and gathers it again on request. The
 * constructor puts the first SHOWN_GROUPS entries in the combos and the rest in m_keptGroups;
 * getSelectedGroups() reads both in that order.
 */
#include "configurator/tables/GroupsEditor.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QVBoxLayout>

namespace Kelvora {
namespace Configurator {
namespace Editors {

GroupsEditor::GroupsEditor(const QList<int> &groups, QWidget *parent)
    : BaseEditorDialog(false, parent), m_editorWidth(200), m_editorHeight(380)
{
    setWindowTitle(tr("Groups"));
    setAccessibleName(tr("Groups"));
    auto *form = new QFormLayout();
    contentLayout()->addLayout(form);
    for (int i = 0; i < SHOWN_GROUPS; ++i) {
        QComboBox *combo = getGroupCombo();
        combo->setParent(this);
        const QString label = QCoreApplication::translate("QObject", "Group ") + QString::number(i + 1);
        combo->setAccessibleName(label);
        form->addRow(label, combo);
        m_groupCombos.append(combo);
    }
    for (int i = 0; i < groups.size(); ++i) {
        const int group = groups.at(i);
        if (i >= SHOWN_GROUPS) {
            m_keptGroups.append(group);
            continue;
        }
        // The number doubles as the item index because getGroupCombo() adds 0 to 255 in order; any
        // other number leaves its combo on 0.
        if (group >= 0 && group <= 255)
            m_groupCombos.at(i)->setCurrentIndex(group);
    }
}

QSize GroupsEditor::sizeHint() const
{
    return QSize(m_editorWidth, m_editorHeight);
}

// The list is not cleared first, so numbers already in it count as repeats. Starting empty, combos
// showing 5, 0, 5, 7 give 5, 7.
void GroupsEditor::getSelectedGroups(QList<int> &groups) const
{
    for (const QComboBox *combo : m_groupCombos) {
        if (combo->currentIndex() == 0)
            continue;
        const int group = combo->currentData().toInt();
        if (!groups.contains(group))
            groups.append(group);
    }
    for (int group : m_keptGroups) {
        if (!groups.contains(group))
            groups.append(group);
    }
}

// The combo has no parent, so the caller must take ownership of it.
QComboBox *GroupsEditor::getGroupCombo()
{
    auto *combo = new QComboBox(nullptr);
    for (int n = 0; n <= 255; ++n)
        combo->addItem(QString::number(n), n);
    return combo;
}

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
