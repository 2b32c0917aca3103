/*
 * Binds the asset names of three skills to the functions that build their components from JSON.
 * Two rows use a generic maker with a compile-time field table, while the hammer skill has its own
 * function because one of its values lies outside the definition. Kinds exposes the rows as a
 * span.
 */
#include "units/boss/skills/minigame/MinigameSkillAssetKinds.h"

#include "platform/assets/AssetJson.h"
#include "units/boss/skills/BossSkillAssetJson.h"
#include "units/boss/skills/minigame/BossSoccerKickComponent.h"
#include "units/boss/skills/minigame/MinionGeniusComponent.h"
#include "units/boss/skills/minigame/MinionHammerTimeComponent.h"

namespace Corvane::Gameplay::Unit::BossSkills {

namespace {

using J = BossSkillAssetJson;

using Genius = decltype(MinionGeniusComponent::Definition);
constexpr auto GeniusFields = J::Table<Genius>("MinionGeniusDefinition",
    J::F("LineProjectileId", &Genius::LineProjectileId), J::F("SkillRange", &Genius::SkillRange),
    J::F("ProjectileRadius", &Genius::ProjectileRadius));

using SoccerKick = decltype(BossSoccerKickComponent::Definition);
// The strings are the keys looked up in the asset, so the spelling "BallKickStrengh" has to match
// there too; with a different key the strength would keep its default of 0.
constexpr auto SoccerKickFields = J::Table<SoccerKick>("BossSoccerKickDefinition",
    J::F("Range", &SoccerKick::Range), J::F("BallKickStrengh", &SoccerKick::BallKickStrengh),
    J::F("KnockbackDistance", &SoccerKick::KnockbackDistance), J::F("KnockbackHeight", &SoccerKick::KnockbackHeight));

std::unique_ptr<BossSkillComponent> MakeMinionHammerTime(const nlohmann::json& j) {
    auto skill = J::MakeWithSettings<MinionHammerTimeComponent>(j, "MinionHammerTimeDefinition");
    // The strike's reach is a setting of the component, kept beside its definition in the asset.
    Platform::Json::Read(j, "Range", skill->Range);
    return skill;
}

constexpr BossSkillAssetKind Rows[] = {
    {"MinionGenius", &J::Make<MinionGeniusComponent, GeniusFields>},
    {"MinionHammerTime", &MakeMinionHammerTime},
    {"BossSoccerKick", &J::Make<BossSoccerKickComponent, SoccerKickFields>},
};

}  // namespace

// The span refers to a constexpr array with static storage, so it stays valid for the whole run
// and callers need not copy the rows.
std::span<const BossSkillAssetKind> MinigameSkillAssetKinds::Kinds() { return Rows; }

}  // namespace Corvane::Gameplay::Unit::BossSkills
