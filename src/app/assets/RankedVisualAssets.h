#pragma once

#include <string>

#include "player/helpers/IRankedVisualAssets.h"

namespace Corvane::Assets {

// The ranked rewards' flags and auras, as the ranked configuration loads them from its bundle.
// Without the configuration nothing is loaded and the model keeps no visual.
class RankedVisualAssets : public Players::IRankedVisualAssets {
public:
    void LoadFlag(const Units::UnitType& unitType, int position, Loaded loaded) override;
    void LoadAura(int position, Loaded loaded) override;

    // The asset name of a format for a position.
    static std::string AssetName(const std::string& format, int position);
};

}  // namespace Corvane::Assets
