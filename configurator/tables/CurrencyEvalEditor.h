#pragma once

#include "utilities/Devices/DeviceEnums.h"

#include <QComboBox>

namespace Kelvora {
namespace Configurator {
namespace Editors {

/*
 * A combo of every currency, in the order the currencies are declared, each with its
 * text and its code as item data. A currency the list lacks leaves the first item
 * current; the delegates then write nothing unless the user picks one.
 */
class CurrencyEvalEditor : public QComboBox
{
    Q_OBJECT

public:
    CurrencyEvalEditor(Kelvora::Utilities::Devices::DeviceEnums::Currency current, QWidget *parent);
};

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
