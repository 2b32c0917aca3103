/*
 * Answers the boss controllers from the game manager and the skill catalogue. Both are looked up
 * on each call and not kept, so one that appears or goes later is noticed at the next question.
 */
#include "game/LevelBossControllerServices.h"

#include "app/GameManager.h"
#include "core/registry/Alias.h"
#include "platform/engine/Object.h"
#include "units/skills/SkillCollectionAsset.h"

namespace Corvane::Game {

bool LevelBossControllerServices::IsPlaying() {
    const auto* manager = Platform::Object::FindObjectOfType<App::GameManager>();
    return manager != nullptr && manager->State == App::GameState::Playing;
}

float LevelBossControllerServices::TrinketChanceToCast(int activeSkillId) {
    const auto catalogue = Util::Alias::Get<Units::SkillCollectionAsset>();
    const Units::TrinketSkillInfo* trinket = catalogue != nullptr ? catalogue->TrinketSkillById(activeSkillId) : nullptr;
    return trinket != nullptr ? trinket->ChanceToCast : 0.0f;
}

}  // namespace Corvane::Game
