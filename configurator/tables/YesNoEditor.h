#pragma once

#include <QComboBox>

namespace Kelvora {
namespace Configurator {
namespace Editors {

// A combo of false (user data 0) and true (user data 1).
class YesNoEditor : public QComboBox
{
    Q_OBJECT

public:
    YesNoEditor(bool value, QWidget *parent);
};

} // namespace Editors
} // namespace Configurator
} // namespace Kelvora
