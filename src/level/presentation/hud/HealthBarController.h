#pragma once

#include <cstdint>
#include <memory>

#include "core/loop/LoopForget.h"
#include "core/collections/Action.h"
#include "core/collections/CVList.h"
#include "core/loop/IUpdatable.h"
#include "core/pools/CVPool.h"
#include "level/presentation/hud/HealthBarInstance.h"
#include "level/presentation/hud/VisibilityState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "units/core/combat/Teams.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "core/registry/ContextStates.h"
#include "level/LevelStateSlot.h"

namespace Corvane::Gameplay::UI::InGame::HealthBar {

// The health bars of a level: a widget over every unit with a bar type, tinted by team, draining
// smoothly when hurt with a slower trail behind, and the boss's HUD bar drawn by width. Bars and the
// whole bar layer fade in real time, so they go on fading while the game is paused.
//
// Lifetime contract: the level scene calls Setup (after the follower controller) and Release (before
// it). A unit unregisters its bar before it is released; a record pointer is the caller's only until
// it unregisters (a second unregistration does nothing). Widgets come from the scene pool of
// EntityHealthBar keyed by the bar type and go back to it.
class HealthBarController final : public GameLoop::IUpdatable {
public:
    using Alive = Unit::Components::AliveEntityComponent;
    static constexpr int32_t Capacity = 50;

    static void Setup(Platform::GameObject* healthBarParent, float fadeSpeed);
    static void Release();
    static bool IsSetUp() { return S()._instance != nullptr; }

    static void RegisterEntityHealthBar(Alive* aliveComponent, Unit::Teams team);
    static HealthBarInstance* RegisterBossHealthBar(Alive* aliveComponent, int minSize, int maxSize,
                                                    Platform::UI::Sprite* healthBarSprite,
                                                    Platform::UI::Sprite* backgroundHealthBarSprite);
    static void UnregisterHealthBar(HealthBarInstance* instance, bool instantly);

    static void ShowInstance(HealthBarInstance* instance);
    static void HideInstance(HealthBarInstance* instance);
    static void ShowHealthBarPanel();
    static void HideHealthBarPanel();

    // The unit's bar over its head (the link the unit keeps to it); null when it has none. A HUD bar
    // on the same unit is not this link, and removing it leaves the link alone.
    static HealthBarInstance* EntityBarOf(const Alive* aliveComponent);

    static const Collections::CVList<HealthBarInstance*>* Instances() { return S()._instances.get(); }
    static Misc::VisibilityState PanelVisibility() { return S()._panelVisibility; }
    static Platform::GameObject* Container() { return S()._container.Get(); }

    // The fraction a bar shows for a unit: current over default health, kept within 0..1 (a unit
    // without health shows an empty bar).
    static float HealthFraction(const Alive& alive);
    // Width of a boss bar at a fraction: minSize + nearest((maxSize - minSize) * fraction).
    static int BossBarWidth(int minSize, int maxSize, float fraction);

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

private:
    static void OnHealthChange(Alive* alive);
    static void InnerUnregisterHealthBar(HealthBarInstance* instance, int32_t index);
    static int32_t IndexOf(const HealthBarInstance* instance);
    static void AnimateBars(HealthBarInstance& instance, float dt);
    static void ApplyFraction(const HealthBarInstance& instance, Platform::UI::Sprite* sprite, float fraction);
    static Platform::GameObject* EnsureContainer();
    static Platform::UI::Widget* ContainerOf(const HealthBarInstance& instance);

    bool _registered = false;

    // What one fight (or level) keeps of it, in the running context; see LevelContext.
    struct State final : Util::ContextStates::State {
        static constexpr ::Corvane::Level::LevelStateSlot Slot = ::Corvane::Level::LevelStateSlot::HealthBarController;
        // A context that ends before its release takes the controller off the frame loop first, and
        // hands the bars still shown back to their pool, which frees only what it holds.
        ~State() override {
            GameLoop::ForgetInLoop(_instance.get());
            if (_pool == nullptr || _instances == nullptr) return;
            for (int32_t i = 0; i < _instances->Count; ++i) _pool->FreeInstance((*_instances)[i]);
        }
        std::unique_ptr<HealthBarController> _instance;
        Platform::ObjectRef<Platform::GameObject> _healthBarParent;
        Platform::ObjectRef<Platform::UI::Panel> _healthBarPanel;
        Callbacks::Action<Alive*> _onHealthChange;
        std::unique_ptr<Collections::CVList<HealthBarInstance*>> _instances;
        std::unique_ptr<Pool::CVPool<HealthBarInstance>> _pool;
        Misc::VisibilityState _panelVisibility = Misc::VisibilityState::Visible;
        Platform::ObjectRef<Platform::GameObject> _container;
        float _fadeSpeed = 4.0f;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::UI::InGame::HealthBar
