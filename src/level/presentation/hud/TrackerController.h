#pragma once

#include <cstdint>
#include <memory>

#include "core/loop/LoopForget.h"
#include "core/collections/CVList.h"
#include "core/loop/IUpdatable.h"
#include "core/pools/CVPool.h"
#include "level/presentation/hud/TrackerInstance.h"
#include "level/presentation/hud/TrackerType.h"
#include "level/presentation/hud/VisibilityState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Panel.h"
#include "core/registry/ContextStates.h"
#include "level/LevelStateSlot.h"

namespace Corvane::Gameplay::UI::InGame::Trackers {

// Screen-edge trackers: pooled Tracker widgets that follow a target on the Trackers follower layer,
// stay inside its area and show or hide themselves by their rules. They fade in game time (4 alpha
// units per second), so they stand still while the game is paused.
//
// Lifetime contract: a scene that supplies a tracker parent and defines the Trackers layer calls
// Setup after the follower controller and Release before it. A record pointer is the caller's until
// it unregisters. Widgets come from the scene pool of Tracker keyed by the tracker type.
class TrackerController final : public GameLoop::IUpdatable {
public:
    static constexpr int32_t Capacity = 10;
    static constexpr float FadeSpeed = 4.0f;

    static void Setup(Platform::GameObject* trackerParent);
    static void Release();

    static TrackerInstance* RegisterTracker(TrackerType type, Platform::GameObject* target);
    static void UnregisterTracker(TrackerInstance* instance, bool instantly);
    static void ShowInstance(TrackerInstance* instance);
    static void HideInstance(TrackerInstance* instance);
    static void ShowHealthBarPanel();
    static void HideHealthBarPanel();

    static const Collections::CVList<TrackerInstance*>* Instances() { return S()._instances.get(); }
    // The record is registered and still serves the registration it was handed out for (records are
    // pooled: a pointer alone may name a later tracker). Only the address is compared until then.
    static bool IsLive(const TrackerInstance* instance, std::uint32_t registration);
    static Misc::VisibilityState PanelVisibility() { return S()._panelVisibility; }

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

private:
    static void InnerUnregisterTracker(TrackerInstance* instance, int32_t index);
    static int32_t IndexOf(const TrackerInstance* instance);

    bool _registered = false;

    // What one fight (or level) keeps of it, in the running context; see LevelContext.
    struct State final : Util::ContextStates::State {
        static constexpr ::Corvane::Level::LevelStateSlot Slot = ::Corvane::Level::LevelStateSlot::TrackerController;
        // A context that ends before its release takes the controller off the frame loop first.
        ~State() override { GameLoop::ForgetInLoop(_instance.get()); }
        std::unique_ptr<TrackerController> _instance;
        std::uint32_t _registrations = 0;
        Platform::ObjectRef<Platform::GameObject> _trackerParent;
        Platform::ObjectRef<Platform::UI::Panel> _trackerPanel;
        std::unique_ptr<Collections::CVList<TrackerInstance*>> _instances;
        std::unique_ptr<Pool::CVPool<TrackerInstance>> _pool;
        Misc::VisibilityState _panelVisibility = Misc::VisibilityState::Visible;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::UI::InGame::Trackers
