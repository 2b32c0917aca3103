/*
 * Takes each chest through Idle, Open and Closed by comparing game time with three deadlines fixed
 * when the chest is placed. SpawnLoot takes a holder from the global pool and adds an instance to
 * the running list; OnUpdate, called by the frame loop after Setup, advances the list;
 * FreeInstance hands the holder back. The list, the id counter and the controller itself live in
 * the running context's state, which the code reaches through S().
 */
#include "level/flow/projectiles/LootController.h"

#include "core/loop/GameLoopManager.h"
#include "core/pools/GlobalPool.h"
#include "level/flow/LootHolder.h"
#include "level/flow/PoolKinds.h"
#include "level/flow/projectiles/ProjectileUtil.h"
#include "level/presentation/GfxUtil.h"
#include "level/presentation/effects/SimpleGFXHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "units/boss/controllers/IPlayerControlledBossSource.h"
#include "units/core/entities/IUnitComponent.h"
#include "level/LevelContext.h"

namespace Corvane::Gameplay::Level {

LootController::State& LootController::S() { return ::Corvane::Level::LevelContext::StateOf<State>(); }

LootController* LootController::Controller() {
    State& state = S();
    if (state._controller == nullptr) state._controller = std::make_unique<LootController>();
    return state._controller.get();
}

// A repeated Setup first releases the earlier one, so chests still running are given back and the
// controller is not registered on the loop a second time.
void LootController::Setup() {
    if (S()._instance != nullptr) Release();
    S()._instances.clear();
    S()._instances.reserve(2);
    S()._instance = Controller();
    GameLoop::GameLoopManager::RegisterUpdate(S()._instance);
    ILootController::Current = S()._instance;
}

// Chests are freed from the back, so removing one moves no other. The pointer to the controller is
// cleared last because the two steps before it still compare against it; a loot controller that
// someone else has put in Current stays there.
void LootController::Release() {
    while (!S()._instances.empty()) {
        FreeInstance(S()._instances.back());
        S()._instances.pop_back();
    }
    if (S()._instance != nullptr && S()._instance->RegisteredOnUpdate()) GameLoop::GameLoopManager::UnregisterUpdate(S()._instance);
    if (ILootController::Current == S()._instance) ILootController::Current = nullptr;
    S()._instance = nullptr;
}

void LootController::SpawnLoot(const Platform::Vector3& position, const Platform::Quaternion& rotation) {
    auto* pool = Pool::GlobalPool::Pool<Slots::Loot>();
    LootHolder* holder = pool != nullptr ? pool->UseInstance() : nullptr;
    if (holder == nullptr) {
        Platform::Debug::LogError("LootController.SpawnLoot: no loot holder pool; no chest placed");
        return;
    }
    LootInstance instance;
    // The count goes up before it is used, so the first chest gets id 1 and 0 stays the value of
    // an instance that was never placed.
    instance.Id = ++S()._nextId;
    instance.Holder = Platform::ObjectRef<LootHolder>(holder);
    const float now = Platform::Time::time();
    instance.CurrentState = LootState::Idle;
    // The deadlines are absolute times, each built on the one before. Placed at 10 with an open
    // delay of 0.5 and a close delay of 2, a chest opens at 10.5, closes at 12.5 and is given back
    // at 13.5, one second after closing.
    instance.OpenChestTime = now + holder->OpenDelay;
    instance.CloseChestTime = instance.OpenChestTime + holder->CloseDelay;
    instance.EndTime = instance.CloseChestTime + 1.0f;
    Platform::Transform& transform = holder->GetGameObject()->GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    if (holder->SpawnGfxReference != nullptr) {
        Gfx::GfxUtil::PlayUnscaledDefaultPooledGfxAtPosition(holder->SpawnGfxReference->UniqueId(), position, 1.0f);
    }
    S()._instances.push_back(instance);
    // Activated last, so whatever runs on activation already finds the chest at its new position
    // and rotation.
    holder->GetGameObject()->SetActive(true);
}

// A chest changes state at most once per update, even when a long frame passes several deadlines.
// With deadlines 10.5, 12.5 and 13.5 and a first update at 14, it opens in that update, closes in
// the next and is freed in the third, so no trigger is skipped.
void LootController::OnUpdate() {
    const float now = Platform::Time::time();
    // The index moves on only when the chest stays in the list. Erasing shifts the next chest into
    // the same index, and the reference to the erased one must not be used afterwards.
    for (std::size_t i = 0; i < S()._instances.size();) {
        LootInstance& instance = S()._instances[i];
        LootHolder* holder = instance.Holder.Get();
        if (holder == nullptr) {
            // Its chest went with its pool: nothing is left to open or close.
            StopLootGfx(instance);
            S()._instances.erase(S()._instances.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        switch (instance.CurrentState) {
            case LootState::Idle:
                if (now >= instance.OpenChestTime) {
                    instance.CurrentState = LootState::Open;
                    if (auto* animator = holder->AnimationController.Get()) {
                        animator->SetTrigger(Platform::Animator::StringToHash(holder->OpenAnimationTriggerName));
                    }
                    if (auto* open = holder->OpenGfx.Get()) open->Play();
                    if (holder->LootGfxReference != nullptr) {
                        const Platform::Vector3 at = holder->GetGameObject()->GetTransform().Position() + Platform::Vector3::up;
                        if (auto* effect = Gfx::GfxUtil::PlayUnscaledDefaultPooledGfxAtPosition(holder->LootGfxReference->UniqueId(), at, 1.0f)) {
                            instance.GfxInstance = effect;
                            // Effects are pooled, so the pointer alone does not tell this playing
                            // from a later one; the run number does.
                            instance.GfxRun = effect->Run();
                        }
                    }
                }
                break;
            case LootState::Open:
                // Moved before the deadline is tested, so in the closing update the effect is put
                // at the very end of its path before it is stopped.
                MoveGfx(instance);
                if (now >= instance.CloseChestTime) {
                    instance.CurrentState = LootState::Closed;
                    if (auto* animator = holder->AnimationController.Get()) {
                        animator->SetTrigger(Platform::Animator::StringToHash(holder->CloseAnimationTriggerName));
                    }
                    if (auto* open = holder->OpenGfx.Get()) open->Stop(false);
                    StopLootGfx(instance);
                }
                break;
            case LootState::Closed:
                MoveGfx(instance);
                if (now >= instance.EndTime) {
                    FreeInstance(instance);
                    S()._instances.erase(S()._instances.begin() + static_cast<std::ptrdiff_t>(i));
                    continue;
                }
                break;
        }
        ++i;
    }
}

// The position is worked out anew from the elapsed share of the open time, not added up frame by
// frame. Open from 10.5 to 12.5, the loot is a quarter of the way at 11. The boss's point is read
// on each call, so the path bends after a boss that moves.
void LootController::MoveGfx(LootInstance& instance) {
    Gfx::PoolableGFXHandler* effect = instance.GfxInstance.Get();
    if (effect == nullptr || effect->Run() != instance.GfxRun || instance.Holder.Get() == nullptr) return;
    const float span = instance.CloseChestTime - instance.OpenChestTime;
    // No closing delay: the loot is on the boss as soon as the chest opens.
    const float fraction = span > 0.0f ? Platform::Mathf::Clamp01((Platform::Time::time() - instance.OpenChestTime) / span) : 1.0f;
    const Platform::Vector3 from = instance.Holder->GetGameObject()->GetTransform().Position();
    Platform::Vector3 to = from;
    if (auto* source = Unit::Controllers::IPlayerControlledBossSource::Current.Get()) {
        if (auto* boss = source->PlayerControlledBossUnit(); boss != nullptr && boss->Entity() != nullptr) {
            if (auto* point = ProjectileUtil::GetTransformToShootAt(*boss->Entity())) to = point->Position();
        }
    }
    effect->GetGameObject()->GetTransform().SetPosition(Platform::Vector3::Lerp(from, to, fraction));
}

// The reference and run are dropped even when the effect already belongs to another run. A second
// call therefore does nothing, which lets both the closing step and FreeInstance call it.
void LootController::StopLootGfx(LootInstance& instance) {
    Gfx::PoolableGFXHandler* effect = instance.GfxInstance.Get();
    if (effect != nullptr && effect->Run() == instance.GfxRun) effect->Stop(false, instance.GfxRun);
    instance.GfxInstance.Reset();
    instance.GfxRun = 0;
}

// Does not take the instance out of the running list; the caller does that afterwards. Clearing
// the holder reference means a repeated call cannot hand the same chest to the pool twice.
void LootController::FreeInstance(LootInstance& instance) {
    if (LootHolder* holder = instance.Holder.Get()) {
        if (auto* open = holder->OpenGfx.Get()) open->Stop(false);
        if (auto* pool = Pool::GlobalPool::Pool<Slots::Loot>()) pool->FreeInstance(holder);
    }
    instance.Holder.Reset();
    StopLootGfx(instance);
}

}  // namespace Corvane::Gameplay::Level
