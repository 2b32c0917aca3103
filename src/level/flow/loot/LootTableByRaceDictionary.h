#pragma once

#include "core/collections/SerializableDictionary.h"
#include "level/flow/loot/LootTableByClassDictionary.h"

namespace Corvane::Level {

// Authored loot tables by race (a unit race value), then by boss class.
class LootTableByRaceDictionary : public SerializableDictionary<int, LootTableByClassDictionary> {};

inline void from_json(const nlohmann::json& j, LootTableByRaceDictionary& d) {
    from_json(j, static_cast<SerializableDictionary<int, LootTableByClassDictionary>&>(d));
}

}  // namespace Corvane::Level
