#pragma once

#include "devices/Configuration.h"

#include <memory>

// The demonstration house of examples/demo-house.sxprj: two gateways (one at a fixed
// address, one found by discovery) and sixty devices of every family.
namespace DemoHouse {

std::unique_ptr<Kelvora::Devices::Configuration> build();

} // namespace DemoHouse
