#pragma once

#include "level/presentation/sound/MultiplayerSkillSoundGroup.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/combat/FindTargetType.h"
#include "units/core/combat/Teams.h"
#include "units/core/skills/ISkillDefinition.h"
#include "units/npc/skills/BasicSkillDefinitionWrapper.h"
#include "units/npc/skills/MultiplayerAnimationSkillDefinitionWrapper.h"
#include "units/npc/skills/OffensiveSkillDefinitionWrapper.h"

namespace Corvane::Multiplayer {

// The settings every minion skill carries: whom it looks for, its cast animations and effect, where
// its caster stands, its cooldown and priority, its reach and hit, and its automatic sounds.
class BasicDefinition final : public Gameplay::Unit::Skills::ISkillDefinition {
public:
    Gameplay::Unit::FindTargetType FindTargetType = Gameplay::Unit::FindTargetType::NEAREST;
    // HeroesTeam looks for the caster's enemies, PlayerTeam for its allies; any other finds nothing.
    Gameplay::Unit::Teams Team = Gameplay::Unit::Teams::HeroesTeam;
    Gameplay::Unit::Npc::MultiplayerAnimationSkillDefinitionWrapper Cast;
    Gameplay::Unit::Npc::BasicSkillDefinitionWrapper Basic;
    Gameplay::Unit::Npc::OffensiveSkillDefinitionWrapper Attack;
    // A sound group template of the skills bundle; copies of the skill share it.
    Platform::ObjectRef<Sound::MultiplayerSkillSoundGroup> SoundGroup;

    float GetCooldown() const override { return Basic.Cooldown; }
    int GetDefaultPriority() const override { return Basic.DefaultPriority; }
    bool GetIsBasicAttack() const override { return Basic.IsBasicAttack; }
    Gameplay::Unit::Skills::SkillCastPositionChooserType GetPositionChooserType() const override { return Basic.PositionChooserType; }
    const Sound::MultiplayerSkillSoundGroup* Sounds() const { return SoundGroup.Get(); }
};

}  // namespace Corvane::Multiplayer
