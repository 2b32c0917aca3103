#pragma once

#include <span>

#include "units/boss/skills/BossSkillAssetJson.h"
#include "units/boss/skills/BossSkillAssetKinds.h"
#include "units/boss/skills/mage/BossMageChainLightningDefinition.h"

namespace Corvane::Gameplay::Unit::BossSkills {

// The Mage skills' rows of the boss skill asset kinds: each makes its component from the asset's
// "Definition" by the field table of its kind (missing fields keep their defaults; a field of the
// wrong type throws).
class MageSkillAssetKinds {
public:
    static std::span<const BossSkillAssetKind> Kinds();

    // The chain lightning's own fields (the Mage's skill and the trinket share them).
    static constexpr auto ChainLightningFields = BossSkillAssetJson::Table<BossMageChainLightningDefinition>(
        "BossMageChainLightningDefinition",
        BossSkillAssetJson::F("LightningId", &BossMageChainLightningDefinition::LightningId),
        BossSkillAssetJson::F("StartWidth", &BossMageChainLightningDefinition::StartWidth),
        BossSkillAssetJson::F("EndWidth", &BossMageChainLightningDefinition::EndWidth),
        BossSkillAssetJson::F("JumpInterval", &BossMageChainLightningDefinition::JumpInterval),
        BossSkillAssetJson::F("MaxInitialLightningCount", &BossMageChainLightningDefinition::MaxInitialLightningCount),
        BossSkillAssetJson::F("JumpRange", &BossMageChainLightningDefinition::JumpRange),
        BossSkillAssetJson::F("AlltimeMaxJumps", &BossMageChainLightningDefinition::AlltimeMaxJumps));
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
