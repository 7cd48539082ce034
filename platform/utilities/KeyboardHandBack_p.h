#pragma once

#include "utilities/KeyboardHandBack.h"

#include <QObject>

#include <memory>

namespace Kelvora {
namespace Utilities {

// The hand-back that a dialog shown rather than run holds from its show to its hide; a
// child of the dialog.
class HandBackWhileShown : public QObject
{
    Q_OBJECT

public:
    explicit HandBackWhileShown(QWidget *dialog);
    ~HandBackWhileShown() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_dialog;
    std::unique_ptr<KeyboardHandBack> m_handBack;
};

} // namespace Utilities
} // namespace Kelvora
