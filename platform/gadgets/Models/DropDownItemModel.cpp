/*
 * Holds an id and a text; setText() emits textChanged only for a different text, once the new one
 * is stored.
 */
#include "gadgets/Models/DropDownItemModel.h"

namespace Kelvora {
namespace Gadgets {
namespace Models {

DropDownItemModel::DropDownItemModel(int id, const QString &text, QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_text(text)
{
}

void DropDownItemModel::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    Q_EMIT textChanged(m_text);
}

} // namespace Models
} // namespace Gadgets
} // namespace Kelvora
