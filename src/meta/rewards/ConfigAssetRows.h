#pragma once

// Which asset of this folder loads under which name, from which bundle and in which stages; the
// composition root (src/game/) registers them with the registry.

#include "core/registry/Alias.h"
#include "meta/rewards/DailyLoginRewardCollection.h"

#include <memory>
#include <string>
#include <string_view>

namespace Corvane {

template <>
struct Util::ConfigAssetRow<LoginRewards::DailyLoginRewardCollection> {
    static constexpr std::string_view Name = "DailyLoginRewardCollection";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Essential;
    static constexpr unsigned Stages = Util::AliasStage::Essentials | AliasStage::Rest;
};

}  // namespace Corvane
