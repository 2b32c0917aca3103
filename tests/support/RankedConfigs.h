#pragma once

#include <memory>
#include <vector>

#include "app/config/RankedConfigurationAsset.h"
#include "core/registry/Alias.h"
#include "player/helpers/RankedUtil.h"

namespace TestSupport {

// Ranked configurations as the tests need them.
struct RankedConfigs {
    // One ranked level: a location whose only level is `levelId`, with those rewards.
    static Corvane::Configuration::RankedLevelConfig Level(int levelId,
                                                           std::vector<std::shared_ptr<POCO::Ranking::LevelRankingReward>> rewards = {}) {
        Corvane::Configuration::RankedLevelConfig ranked;
        ranked.Location = std::make_shared<Corvane::Level::LocationAsset>();
        Corvane::Level::Level level;
        level.Id = levelId;
        ranked.Location->Levels = {level};
        ranked.RankedRewards = std::move(rewards);
        return ranked;
    }
    // In use as the configuration's caching puts it: the asset, and its first level's rewards.
    static void Use(const std::shared_ptr<Corvane::Configuration::RankedConfigurationAsset>& config) {
        Corvane::Util::Alias::Set<Corvane::Configuration::RankedConfigurationAsset>(config);
        Corvane::Players::RankedUtil::Release();
        if (config && !config->LevelsConfig.empty()) Corvane::Players::RankedUtil::RankedRewards = config->LevelsConfig.front().RankedRewards;
    }
    static void Forget() {
        Corvane::Util::Alias::Set<Corvane::Configuration::RankedConfigurationAsset>(nullptr);
        Corvane::Players::RankedUtil::Release();
    }
};

}  // namespace TestSupport
