#pragma once

#include "devices/ConfigUtilities.h"

#include <QAbstractItemModel>
#include <QList>
#include <QModelIndex>
#include <QString>
#include <QVariant>

namespace Kelvora {
namespace Configurator {
namespace TableModels {

/*
 * The shared working of the small two-column tables that show a list of codes as one
 * yes/no row per code: a label column and a value column that tells (and edits) whether
 * the list holds the row's code. The tables keep their own rows, labels and texts and
 * call these for the rest.
 */
namespace CodeListRows {

// Whether (row, column) lies in a flat table of rows x columns under parent.
inline bool isCell(int row, int column, const QModelIndex &parent, int rows, int columns)
{
    return !parent.isValid() && row >= 0 && row < rows && column >= 0 && column < columns;
}

// The number of rows (or columns) under parent of a flat table that has count of them.
inline int countUnder(const QModelIndex &parent, int count)
{
    return parent.isValid() ? 0 : count;
}

// Whether index is one of model's cells on a row that stands for a code (code >= 0).
inline bool isCodeCell(const QModelIndex &index, const QAbstractItemModel *model, int code)
{
    return index.isValid() && index.model() == model && code >= 0;
}

// What the label column shows for role.
inline QVariant labelData(const QString &label, int role)
{
    return role == Qt::DisplayRole ? QVariant(label) : QVariant();
}

// What the value column shows for role: "yes"/"no" to read, the bool to edit.
inline QVariant yesNoData(bool value, int role)
{
    if (role == Qt::DisplayRole)
        return Kelvora::Devices::ConfigUtilities::getYesNoString(value);
    if (role == Qt::EditRole || role == Qt::UserRole)
        return value;
    return QVariant();
}

// The flags of a cell the table lets be used; only the value column is edited.
inline Qt::ItemFlags cellFlags(bool valueColumn)
{
    if (valueColumn)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

// Makes codes hold code (on) or not hold it (!on); false when it already was so.
template <typename Code>
bool setHeld(QList<Code> &codes, Code code, bool on)
{
    const bool held = codes.contains(code);
    if (on == held)
        return false;
    if (on)
        codes.append(code);
    else
        codes.removeAll(code);
    return true;
}

} // namespace CodeListRows

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
