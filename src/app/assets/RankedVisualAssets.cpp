/*
 * Passes flag and aura requests on to the ranked configuration, which it asks the alias registry
 * for at each call instead of keeping a pointer of its own.
 */
#include "app/assets/RankedVisualAssets.h"

#include "app/config/RankedConfigurationAsset.h"
#include "core/registry/Alias.h"

namespace Corvane::Assets {

std::string RankedVisualAssets::AssetName(const std::string& format, int position) {
    return Configuration::RankedConfigurationAsset::AssetName(format, position);
}

void RankedVisualAssets::LoadFlag(const Units::UnitType& unitType, int position, Loaded loaded) {
    // The configuration is held for the call; the load itself keeps only the names.
    if (auto config = Util::Alias::Get<Configuration::RankedConfigurationAsset>()) {
        config->GetFlagTemplate(unitType, position, std::move(loaded));
    }
}

void RankedVisualAssets::LoadAura(int position, Loaded loaded) {
    // With no configuration the callback is dropped uncalled, so a caller must not wait for it.
    if (auto config = Util::Alias::Get<Configuration::RankedConfigurationAsset>()) config->GetAuraGfxTemplate(position, std::move(loaded));
}

}  // namespace Corvane::Assets
