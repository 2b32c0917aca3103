#pragma once

#include "core/collections/SerializableDictionary.h"
#include "level/flow/loot/LootTable.h"

namespace Corvane::Level {

// Authored loot tables by boss class (a unit class value).
class LootTableByClassDictionary : public SerializableDictionary<int, LootTable> {};

inline void from_json(const nlohmann::json& j, LootTableByClassDictionary& d) {
    from_json(j, static_cast<SerializableDictionary<int, LootTable>&>(d));
}

}  // namespace Corvane::Level
