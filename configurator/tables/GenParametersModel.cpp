/*
 * Shows the application's language and temperature unit as two label and value rows and writes
 * edits straight into the shared GUI properties. setupModelData builds the rows once, and
 * getFieldType recognises them by node address for reading, writing and help. The display role
 * gives readable names, while the other supported roles give the locale code or the unit's number,
 * which is also what setData expects. A write that is refused or changes nothing returns false and
 * sends no signal.
 */
#include "configurator/tables/GenParametersModel.h"

#include "configurator/shell/DeviceTreeItem.h"
#include "configurator/shell/MainWindow.h"
#include "devices/ConfigUtilities.h"
#include "devices/GuiProperties.h"

namespace Kelvora {
namespace Configurator {
namespace TableModels {

using Utilities::Localization::LocaleData;

namespace {
enum FieldType { FieldNone = 0, FieldLanguage = 1, FieldTemperature = 2 };
}

// The properties are held by reference, not copied, so they must outlive the model.
GenParametersModel::GenParametersModel(Devices::GuiProperties &guiProperties, QObject *parent)
    : BaseTreeModel(parent), m_guiProperties(guiProperties), m_languageItem(nullptr),
      m_temperatureItem(nullptr)
{
    setupModelData();
}

void GenParametersModel::setupModelData()
{
    DeviceTreeItem *root = rootNode();
    root->setData(QList<QVariant>{QStringLiteral("Root node"), -1});
    // The node is linked to the root and also kept as a member, because its address is what
    // identifies the row later.
    m_languageItem = new DeviceTreeItem(QList<QVariant>{tr("Language")}, root);
    root->appendChild(m_languageItem);
    m_temperatureItem = new DeviceTreeItem(QList<QVariant>{tr("Temperature")}, root);
    root->appendChild(m_temperatureItem);
}

QList<LocaleData> GenParametersModel::availableLocales() const
{
    return MainWindow::locales();
}

int GenParametersModel::getFieldType(const QModelIndex &index) const
{
    // An invalid or foreign index gives FieldNone. setData does no index check of its own and
    // relies on this one.
    if (!index.isValid() || index.model() != this || !index.internalPointer())
        return FieldNone;
    const auto *node = static_cast<DeviceTreeItem *>(index.internalPointer());
    if (node == m_languageItem)
        return FieldLanguage;
    if (node == m_temperatureItem)
        return FieldTemperature;
    return FieldNone;
}

QString GenParametersModel::getLanguageName(const QString &locale) const
{
    const QList<LocaleData> locales = availableLocales();
    for (const LocaleData &entry : locales) {
        // The code must match exactly, and the first match wins. An unknown code gives an empty
        // string, so the cell looks blank although the edit role still returns the stored code.
        if (entry.locale() == locale)
            return entry.displayName();
    }
    return QString();
}

QVariant GenParametersModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || !index.internalPointer())
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::UserRole)
        return QVariant();
    const auto *node = static_cast<DeviceTreeItem *>(index.internalPointer());
    // The label is the same for the display, edit and user roles.
    if (index.column() == COLUMN_LABEL_INDEX)
        return node->data(0);
    if (index.column() != COLUMN_VALUE_INDEX)
        return QVariant();
    const bool display = role == Qt::DisplayRole;
    switch (getFieldType(index)) {
    case FieldLanguage:
        return display ? QVariant(getLanguageName(m_guiProperties.language()))
                       : QVariant(m_guiProperties.language());
    case FieldTemperature:
        // Both arms are wrapped in QVariant because a text and a number have no common type for
        // the conditional operator.
        return display ? QVariant(Devices::ConfigUtilities::getTemperatureString(
                                 m_guiProperties.temperatureUnit()))
                       : QVariant(int(m_guiProperties.temperatureUnit()));
    default:
        return QVariant();
    }
}

bool GenParametersModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(role);
    switch (getFieldType(index)) {
    case FieldLanguage: {
        // A write that changes nothing is not reported as done.
        const QString language = value.toString();
        if (language == m_guiProperties.language())
            return false;
        // The code is stored as given; the list of locales is consulted only when the name is
        // displayed.
        m_guiProperties.setLanguage(language);
        break;
    }
    case FieldTemperature: {
        // Only the two units are written: another number would silently become Celsius.
        bool ok = false;
        const int unit = value.toInt(&ok);
        if (!ok || (unit != Devices::TemperatureUnitCelsius &&
                    unit != Devices::TemperatureUnitFahrenheit))
            return false;
        // Compared as numbers: writing Celsius while Celsius is set ends here.
        if (unit == int(m_guiProperties.temperatureUnit()))
            return false;
        // The cast is sound because the test above let through just the two enumerators.
        m_guiProperties.setTemperatureUnit(static_cast<Devices::TemperatureUnit>(unit));
        break;
    }
    default:
        return false;
    }
    // Reached only after a real change, with the new value already stored, so a view that reads
    // the cell in response gets it.
    Q_EMIT dataChanged(index, index);
    return true;
}

HelpMessage GenParametersModel::getHelpMessage(const QModelIndex &index) const
{
    switch (getFieldType(index)) {
    case FieldLanguage:
        return HelpMessage(tr("Language"), tr("Set the language of the application"));
    case FieldTemperature:
        return HelpMessage(tr("Temperature"), tr("Set the temperature unit that will be displayed"));
    default:
        // Indexes that belong to neither row get the empty message.
        return s_emptyMessage;
    }
}

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
