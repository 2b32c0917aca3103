/*
 * Gives the id-to-level map its JSON reader.
 */
#pragma once

#include "core/collections/SerializableDictionary.h"
#include "level/flow/Level.h"

namespace Corvane::Level {

// Levels by their id.
class LevelByIdDictionary : public SerializableDictionary<int, Level> {};

// Without the cast to the base, this overload would call itself without end.
inline void from_json(const nlohmann::json& j, LevelByIdDictionary& d) { from_json(j, static_cast<SerializableDictionary<int, Level>&>(d)); }

}  // namespace Corvane::Level
