#pragma once

#include <string>

#include "player/helpers/IRankedVisualAssets.h"

namespace Corvane::Assets {

// The ranked rewards' flags and auras out of the ranked configuration's bundle: the flag's asset
// name from FlagRewardPathSquidAMFormat for Squid archers and mages, else FlagRewardPathFormat, the
// aura's from GfxRewardPathFormat, each with {0} = the position. Without the configuration nothing
// is loaded and the model keeps no visual.
class RankedVisualAssets : public Players::IRankedVisualAssets {
public:
    void LoadFlag(const Units::UnitType& unitType, int position, Loaded loaded) override;
    void LoadAura(int position, Loaded loaded) override;

    // The asset name of a format for a position.
    static std::string AssetName(const std::string& format, int position);

private:
    static void Load(const std::string& format, int position, Loaded loaded);
};

}  // namespace Corvane::Assets
