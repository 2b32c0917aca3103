#pragma once

#include "core/collections/SerializableDictionary.h"
#include "items/UnitType.h"
#include "net/records/rewards/RewardInfo.h"

namespace Corvane::Configuration {

// A reward per unit type, looked up by exact unit-type equality: an entry serves one concrete boss
// type, weapon specialisation included.
using RewardInfoByUnitTypeDictionary = SerializableDictionary<Units::UnitType, POCO::RewardInfo>;

}  // namespace Corvane::Configuration
