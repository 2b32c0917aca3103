#pragma once

#include "core/registry/ConfigAssetHolder.h"
#include "level/flow/Level.h"

#include <vector>

namespace Corvane::Level {

// The level lookups over the holder's locations.
class LevelLookup {
public:
    static Level* LevelById(Utils::ConfigAssetHolder& holder, int id);
    // The dependencies of the first level (smallest id) of a pass through the map; cached per pass.
    static const std::vector<int>* GetPlaythroughDependecies(Utils::ConfigAssetHolder& holder, int playthroughIndex);
};

}  // namespace Corvane::Level
