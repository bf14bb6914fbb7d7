// The PCI configuration space of a computer with one board, by either of the two mechanisms.
#pragma once

#include "platform/pc/machine.h"
#include "platform/pc/video/card_model.h"

namespace pc {

std::shared_ptr<PortDevice> MakePciBus(const PciBoard& board);

} // namespace pc
