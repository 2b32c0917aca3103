#pragma once

namespace Corvane::Game {

// The battle's template types: the unit "MultiplayerUnit" (the NPC unit fields), a minion model's
// "MultiplayerModelInfo", the arena's "DomeController" and "MultiplayerConditionManager"; the two
// ranged units "RangedDPSUnit" and "RangedAreaDPSUnit" (the NPC unit fields, "DeathGfx" and
// "SoundGroups" naming templates of the models bundle, and their shot, "RangedAttack" or
// "RangedAreaAttack", naming a skill asset of the skills bundle of the shot's own kind).
class MultiplayerTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Game
