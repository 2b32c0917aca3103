#pragma once

// Which asset of this folder loads under which name, from which bundle and in which stages; the
// composition root (src/game/) registers them with the registry.

#include "core/registry/Alias.h"
#include "player/helpers/PlaythroughConfigurationAsset.h"

#include <string_view>

namespace Corvane {

template <>
struct Util::ConfigAssetRow<Players::PlaythroughConfigurationAsset> {
    static constexpr std::string_view Name = "PlaythroughConfiguration";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Essential;
    static constexpr unsigned Stages = Util::AliasStage::Essentials;
};

}  // namespace Corvane
