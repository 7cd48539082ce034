#pragma once

#include "configurator/tables/BaseTreeModel.h"
#include "utilities/Localization/LocaleData.h"

namespace Kelvora {
namespace Devices {
class GuiProperties;
}
namespace Configurator {
namespace TableModels {

/*
 * The project-wide settings as a label/value tree of two rows: the language of the
 * user interface (shown by its display name, edited as its locale code) and the
 * temperature unit (edited as 0 Celsius, 1 Fahrenheit).
 */
class GenParametersModel : public BaseTreeModel
{
    Q_OBJECT

public:
    static const int COLUMN_LABEL_INDEX = 0;
    static const int COLUMN_VALUE_INDEX = 1;

    GenParametersModel(Devices::GuiProperties &guiProperties, QObject *parent);

    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // 1 language, 2 temperature, 0 for anything else.
    int getFieldType(const QModelIndex &index) const;
    HelpMessage getHelpMessage(const QModelIndex &index) const override;
    // The display name of the first available locale with this code; empty for none.
    QString getLanguageName(const QString &locale) const;
    // The languages offered: the configurator's available locales.
    virtual QList<Utilities::Localization::LocaleData> availableLocales() const;

private:
    void setupModelData();

    Devices::GuiProperties &m_guiProperties;
    DeviceTreeItem *m_languageItem;
    DeviceTreeItem *m_temperatureItem;
};

} // namespace TableModels
} // namespace Configurator
} // namespace Kelvora
