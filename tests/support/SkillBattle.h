/*
 * Sets up a small battle around whichever minion assets a test supplies. The constructor registers
 * the configuration and starts the battle, and the destructor ends it and releases the registry.
 * Begin and End can also be called by the test, to stop a battle and start another on the same
 * configuration. Both keep to one order, the context outermost, then the level, then the managers,
 * and a flag records whether there is anything to take down.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/loop/DeathManager.h"
#include "core/loop/WaitForSecondsManager.h"
#include "core/registry/Alias.h"
#include "platform/engine/Engine.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/match/BattleContext.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerUnitController.h"
#include "support/BattleUnits.h"
#include "support/UnitLevel.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/movement/FollowerManager.h"
#include "units/core/movement/MovementManager.h"
#include "units/core/skills/IUnitSkillComponent.h"

namespace TestSupport {

// Minions with neither model nor skill.
struct NoMinionSkills final : Corvane::Multiplayer::IMinionAssets {
    const Platform::SceneTemplate* GetModel(int) override { return nullptr; }
    // Returns no skill whatever name is asked for, so no name has to exist.
    std::unique_ptr<Corvane::Gameplay::Unit::Skills::IUnitSkillComponent> GetSkill(std::string_view) override { return nullptr; }
};

// A battle of its own for the minion skills' tests: tanks of speed 1 whose basic attack is the named
// asset of the given assets, the battle's context, the frame loop, timers, followers, movement and
// effects, set up in the arena's order and released in reverse.
class SkillBattle {
public:
    // The assets are borrowed and handed to the context at each Begin, so they must outlive this
    // object.
    SkillBattle(Corvane::Multiplayer::IMinionAssets* assets, const std::string& basicAttack) : _assets(assets) {
        using namespace Corvane::Multiplayer;
        auto archetypes = std::make_shared<ArchetypeCollectionAsset>();
        ArchetypeInfo tank = BattleTank(1000, 10, basicAttack);
        tank.BaseSpeed = 1.0f;
        archetypes->Archetypes.push_back(tank);
        // Registered here and not in Begin, so that the archetypes survive an End followed by
        // another Begin.
        Corvane::Util::Alias::Set<ArchetypeCollectionAsset>(archetypes);
        Corvane::Util::Alias::Set<MultiplayerConfiguration>(std::make_shared<MultiplayerConfiguration>());
        Begin();
    }
    ~SkillBattle() {
        // Ends the battle while the archetypes and configuration are still registered; the
        // registry goes last.
        End();
        Corvane::Util::Alias::Release();
    }
    SkillBattle(const SkillBattle&) = delete;
    SkillBattle& operator=(const SkillBattle&) = delete;

    // False when the context could not begin, so a test should check it before relying on the
    // battle.
    bool Running() const { return _running; }
    void Begin() {
        using namespace Corvane;
        // Returning here leaves the flag false with no manager set up, which makes the later End
        // do nothing.
        if (Multiplayer::BattleContext::Begin({nullptr, _assets, nullptr}) == nullptr) return;
        _level = std::make_unique<UnitLevel>(40, 2);
        Gameplay::Tasks::DeathManager::Setup();
        Gameplay::Tasks::WaitForSecondsManager::Setup();
        Gameplay::Unit::Movement::FollowerManager::Setup();
        Gameplay::Unit::Movement::MovementManager::Setup();
        Gameplay::Unit::ApplicableEffectManager::Setup();
        Multiplayer::MultiplayerUnitController::Setup();
        _running = true;
    }
    void End() {
        using namespace Corvane;
        // A test may call End itself; the destructor's second call then stops here instead of
        // releasing everything twice.
        if (!_running) return;
        _running = false;
        // The engine is reset while the managers and the level still exist; only then are they
        // released, last set up first.
        Platform::Engine::Reset();
        Multiplayer::MultiplayerUnitController::Release();
        Gameplay::Unit::ApplicableEffectManager::Release();
        Gameplay::Unit::Movement::MovementManager::Release();
        Gameplay::Unit::Movement::FollowerManager::Release();
        Gameplay::Tasks::WaitForSecondsManager::Release();
        Gameplay::Tasks::DeathManager::Release();
        // Dropped after the managers that were set up on top of it, and before the context it was
        // created under.
        _level.reset();
        Multiplayer::BattleContext::End();
    }

private:
    Corvane::Multiplayer::IMinionAssets* _assets;
    std::unique_ptr<UnitLevel> _level;
    bool _running = false;
};

}  // namespace TestSupport
