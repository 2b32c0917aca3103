#pragma once

#include "net/records/base/FormatterTable.h"

namespace Corvane::Network::Records {

// The rows of the item, equipment, material and potion records and of the inventory,
// equipment, crafting and potion requests.
void AddInventoryServerRecordRows(Wire::FormatterTable& table);
void AddInventoryRequestRecordRows(Wire::FormatterTable& table);

}  // namespace Corvane::Network::Records
