#pragma once

#include <string>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/tasks/Task.h"
#include "units/core/entities/BossType.h"
#include "units/core/rules/BossSetupParts.h"
#include "units/core/rules/IBossSkillAsset.h"
#include "core/registry/ContextStates.h"
#include "units/UnitStateSlot.h"

namespace Corvane::Gameplay::Unit {

// The boss rules of the unit core: the set-up that turns a boss's parts into a working unit (its
// components, its skills copied from their assets, loaded once per level, its caster, movement,
// root motion, world place, combatant and passive skills), its release and stop, and the code of a
// boss's specialisation in its class, which names its animation and effect assets.
class BossControllerUtil {
public:
    static constexpr float AutoAttackSecondsCooldown = 1.5f;

    // The level's skill asset cache, from its set-up to its end.
    static void Setup();
    static void Release();
    static int LoadedSkillCount() { return static_cast<int>(S()._loadedSkills.size()); }

    // A frame-stepped task: skills not yet loaded cost one wait each, cached ones none. A boss
    // destroyed meanwhile ends the task without touching it.
    static Platform::Task SetupBoss(BossSetupParts parts);
    static void ReleaseBoss(BossSetupParts& parts);
    // Stops what the options name, then, whatever they are, drops a carried unit at the origin and
    // takes the boss off the heal requests.
    static void StopBoss(BossSetupParts& parts, std::int32_t options);
    // Every boss of the player-boss controller, then of the AI-boss controller, stopped with the
    // options and paused; a controller the level has not made holds none. Defined beside the boss
    // controllers (BossControllerUtilAllBosses.cpp), which the unit core stands below.
    static void StopAndPauseAllBosses(std::int32_t options);
    // Both controllers' bosses unpaused.
    static void UnpauseAllBosses();
    // The boss's next automatic attack waits `AutoAttackSecondsCooldown` of game time from now (a
    // blink's landing).
    static void DelayNextAutoAttack(BossSetupParts& parts);
    static void RegisterPassiveSkill(Components::BossSkillCasterComponent& caster);
    static void UnregisterPassiveSkill(Components::BossSkillCasterComponent& caster);

    static std::string GetSpecAbreviation(Bosses::BossSpec specialisation, Bosses::BossClass bossClass);

private:
    static void AddSkill(BossSetupParts& parts, const IBossSkillAsset& asset, int skillId);
    // One passive skill object per learned passive skill that makes one, set up and kept by the caster.
    static void AddPassiveSkills(BossSetupParts& parts);
    // What one fight (or level) keeps of it, in the running context; see UnitContext.
    struct State final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::BossControllerUtil;
        std::unordered_map<int, std::shared_ptr<const IBossSkillAsset>> _loadedSkills;
        bool _setUp = false;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Unit
