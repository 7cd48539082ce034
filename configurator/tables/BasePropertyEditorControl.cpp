/*
 * Stacks a title button over a property table and keeps the widget's height in step with the
 * table's rows. A click on the button runs showBtnClicked(), which calls the virtual
 * onShowButtonClicked() to hide or show the table. The sizes come from sizeHint() and
 * updateTableHeight(), both of which read the model set from outside through table().
 */
#include "configurator/tables/BasePropertyEditorControl.h"

#include "utilities/InitSettings.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using Kelvora::Utilities::InitSettings;

namespace Kelvora {
namespace Configurator {
namespace Editors {

BasePropertyEditorControl::BasePropertyEditorControl(const QString &title, QWidget *parent)
    : QWidget(parent), m_table(nullptr), m_expandButton(nullptr)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_expandButton = new QPushButton(title, this);
    m_expandButton->setObjectName(QStringLiteral("expandButton"));
    // Selects the [selected="true"] rule of the style sheet below. Qt does not restyle a widget
    // when a property changes, so code that sets it later must also repolish the button.
    m_expandButton->setProperty("selected", false);

    m_table = new QTableView(this);
    m_table->setAccessibleName(title);
    m_table->verticalHeader()->setDefaultSectionSize(ROW_HEIGHT);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Moving to a cell already opens its editor, by mouse or keyboard; a click on a selected cell
    // or the edit key opens it again after it was closed.
    m_table->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                             QAbstractItemView::EditKeyPressed);

    layout->addWidget(m_expandButton);
    layout->addWidget(m_table);

    setStyleSheet(QStringLiteral("QTableView::selected {  color: red; } QTableView::item { max-height: 20; } #expandButton { background: qlineargradient(x1: 0.5, y1: 0, x2: 0.5, y2: 1, stop: 0 rgba( ")
                  + InitSettings::lightGradientColor() + QStringLiteral("), stop: 1 rgba( ")
                  + InitSettings::darkGradientColor()
                  + QStringLiteral(" )); text-align: left;font-weight: bold; border: 1 solid rgb( 40,40,40 );   min-height: 20; padding: 0 0 0 5; }  #expandButton:pressed{ padding: 2 0 0 7; } ")
                  + QStringLiteral("#expandButton[selected=\"true\"]")
                  + QStringLiteral("{ color: white; background: qlineargradient(x1: 0.5, y1: 0, x2: 0.5, y2: 1, stop: 0 rgba( ")
                  + InitSettings::selectionLightGradientColor() + QStringLiteral("), stop: 1 rgba( ")
                  + InitSettings::selectionDarkGradientColor() + QStringLiteral(" )); }"));
    m_expandButton->setIcon(QIcon(QStringLiteral(":/Images/expand_collapse.png")));
    m_expandButton->setIconSize(QSize(16, 16));
    connect(m_expandButton, &QPushButton::clicked, this, &BasePropertyEditorControl::showBtnClicked);
}

void BasePropertyEditorControl::setTitle(const QString &text)
{
    m_expandButton->setText(text);
    m_table->setAccessibleName(text);
}

void BasePropertyEditorControl::showBtnClicked()
{
    onShowButtonClicked();
}

void BasePropertyEditorControl::onShowButtonClicked()
{
    // isHidden() tells whether the table itself was hidden, even while the parent is not on
    // screen, so the toggle works in both cases. It must come before sizeHint(), which depends on
    // it.
    m_table->setVisible(m_table->isHidden());
    setMinimumSize(sizeHint());
    updateTableHeight();
}

// Call this after the model or its row count changes; without a model it does nothing.
void BasePropertyEditorControl::updateTableHeight()
{
    if (!m_table->model())
        return;
    const int rowHeight = m_table->rowHeight(0);
    m_table->setMinimumHeight(rowHeight);
    // Row 0 stands for all rows, with one extra pixel each: 4 rows of 22 give (22 + 1) * 4 = 92.
    m_table->resize(m_table->width(), (rowHeight + 1) * m_table->model()->rowCount());
    updateGeometry();
}

// Collapsed, the control is as large as its button. Expanded, a 24 pixel button and 4 rows of 22
// give 24 + 88 + 2 = 114; without a model the rows count as 0.
QSize BasePropertyEditorControl::sizeHint() const
{
    if (m_table->isHidden())
        return QSize(m_expandButton->width(), m_expandButton->height());
    const int rows = m_table->model() ? m_table->model()->rowCount() : 0;
    return QSize(m_table->width(), m_expandButton->height() + rows * m_table->rowHeight(0) + 2);
}

void BasePropertyEditorControl::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The table has no model yet in the constructor, so the height that fits its rows is worked
    // out when the control is shown.
    setMinimumHeight(sizeHint().height());
}

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
