#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace Kelvora {
namespace Gadgets {
namespace Models {

// The series an energy data window shows: one entry per label (hour, day or month) in
// order, the label text and its values (one value per label: the consumption or money
// of that hour, day or month, already converted for display).
using EnergyConsumptionData = QList<QPair<QString, QList<double>>>;

} // namespace Models
} // namespace Gadgets
} // namespace Kelvora
