#pragma once

#include <cstdint>
#include <memory>

#include "core/loop/LoopForget.h"
#include "core/collections/Action.h"
#include "core/collections/CVList.h"
#include "core/loop/IUpdatable.h"
#include "level/presentation/hud/BossSkillBarWrapper.h"
#include "level/presentation/hud/BossSkillInstance.h"
#include "level/presentation/hud/IBossSkillBarHost.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "units/core/skills/BossSkillCasterComponent.h"
#include "core/registry/ContextStates.h"
#include "units/Generations.h"
#include "level/LevelStateSlot.h"

namespace Corvane::Gameplay::UI::Ingame {

// The row of skill buttons of the player's boss: one per active skill that is not a basic attack,
// its icon filled by readiness, emptied during a cast that cannot be cancelled and while the boss
// carries a unit (except the throw skill, whose button is in view only then). Clicks go to the host.
//
// Lifetime contract: the level scene calls Setup (after the input handler, before the boss
// controllers) and Release at its end. The boss controller calls OnBossAdded once the player's boss is
// in the level; the build waits for the icons over frames and is dropped if Release comes first.
class BossSkillBarHandler final : public GameLoop::IUpdatable {
public:
    static constexpr float HideDistance = 280.0f;
    static constexpr float MoveTime = 0.25f;

    static void Setup(const BossSkillBarWrapper& wrapper, IBossSkillBarHost* host);
    static void Release();

    // Starts building the bar for the boss's caster (once; later calls are ignored). The caster lives
    // inside its owner (the boss): the bar holds the owner weakly and reads the caster, its skills and
    // their definitions only while the owner is there, so a boss destroyed mid-level leaves a bar of
    // empty buttons that no longer reach it.
    static void OnBossAdded(Unit::Components::BossSkillCasterComponent* caster, Platform::Object* owner);

    static void HideSkillBar();
    static void ShowSkillBar();

    static bool IsBuilt() { return S()._instance != nullptr && S()._instance->_registered; }
    static const Collections::CVList<BossSkillInstance>* Skills() { return S()._skills.get(); }
    static Platform::GameObject* SkillContainer() { return S()._skillContainer.Get(); }

    // Readiness of a skill: 1 when ready, else the share of its cooldown that has passed.
    static float Readiness(float currentCooldown, float maxCooldown);

    // Moves the dynamic-skill template one place to the left (no part of the game sets it yet).
    bool HasDynamicSkill = false;
    // Marks the level's bar as holding a dynamic skill (the boss spawn, when it gives one).
    static void MarkDynamicSkill() {
        if (S()._instance != nullptr) S()._instance->HasDynamicSkill = true;
    }

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

    static void OnSkillClicked(int index);

private:
    static Platform::Task Build(std::uint32_t generation, Unit::Components::BossSkillCasterComponent* caster);
    // The boss's caster while its owner lives; null once the owner is gone.
    static Unit::Components::BossSkillCasterComponent* LiveCaster();
    static void ShowSkill(BossSkillInstance& skill);
    static void HideSkill(BossSkillInstance& skill);
    static void MoveSkill(BossSkillInstance& skill, float y);
    static void SetFill(BossSkillInstance& skill, float fill);

    bool _registered = false;

    // What one fight (or level) keeps of it, in the running context; see LevelContext.
    struct State final : Util::ContextStates::State {
        static constexpr ::Corvane::Level::LevelStateSlot Slot = ::Corvane::Level::LevelStateSlot::BossSkillBarHandler;
        // The number of its last set-up or release (Generations): a task started before it is stale. Bumped by
        // Setup and Release, so a build or icon load from an earlier bar finds it gone.
        std::uint32_t _generation = ::Corvane::Gameplay::Unit::Generations::Next();
        // A context that ends before its release takes the controller off the frame loop first.
        ~State() override { GameLoop::ForgetInLoop(_instance.get()); }
        std::unique_ptr<BossSkillBarHandler> _instance;
        IBossSkillBarHost* _host = nullptr;
        BossSkillBarWrapper _prefabWrapper;
        // Read only through LiveCaster: the pointer is good while _casterOwner is.
        Unit::Components::BossSkillCasterComponent* _bossSkillCaster = nullptr;
        Platform::ObjectRef<Platform::Object> _casterOwner;
        std::unique_ptr<Collections::CVList<BossSkillInstance>> _skills;
        Platform::ObjectRef<Platform::GameObject> _skillContainer;
        Callbacks::Action<int> _onSkillClicked;
        bool _beginHidden = false;
        bool _buildStarted = false;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::UI::Ingame
