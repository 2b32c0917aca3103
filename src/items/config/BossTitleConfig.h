#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Configuration {

// The grade a boss title shows as.
enum class BossTitle { QuestMonster = 0, QuestEliteMonster = 1, QuestBoss = 2 };

// One configured boss title: the id a boss record names and the grade it shows as.
struct BossTitleConfig {
    int TitleId{};
    BossTitle Title = BossTitle::QuestMonster;
};

inline void from_json(const nlohmann::json& j, BossTitleConfig& a) {
    Platform::Json::RequireObject(j, "BossTitleConfig");
    Platform::Json::Read(j, "TitleId", a.TitleId);
    Platform::Json::Read(j, "BossTitle", a.Title);
}

}  // namespace Corvane::Configuration
