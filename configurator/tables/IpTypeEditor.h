#pragma once

#include <QComboBox>

namespace Kelvora {
namespace Configurator {
namespace Editors {

// The address type of a gateway: static IP address (user data 0) or dynamic (1).
class IpTypeEditor : public QComboBox
{
    Q_OBJECT

public:
    IpTypeEditor(int currentType, QWidget *parent);
};

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
