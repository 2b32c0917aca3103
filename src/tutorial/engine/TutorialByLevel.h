#pragma once

#include <cstdint>

#include "tutorial/engine/TutorialType.h"

namespace Corvane::Tutorials {

// A tutorial that falls due once the player has cleared the level; LevelId is the level's place in
// the campaign (CampaignLevel::Id gives its shipped id).
struct TutorialByLevel {
    TutorialByLevel() = default;
    TutorialByLevel(Tutorials::TutorialType tutorialType, std::int32_t levelId) : TutorialType(tutorialType), LevelId(levelId) {}

    Tutorials::TutorialType TutorialType = Tutorials::TutorialType::None;
    std::int32_t LevelId = 0;
};

}  // namespace Corvane::Tutorials
