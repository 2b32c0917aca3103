#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "core/loop/LoopForget.h"
#include "core/collections/CVList.h"
#include "core/loop/IUpdatable.h"
#include "core/pools/CVPool.h"
#include "level/presentation/hud/UIFollowerInstance.h"
#include "level/presentation/hud/UIFollowerLayer.h"
#include "level/presentation/hud/UIFollowerLayerDefinition.h"
#include "level/presentation/hud/UIFollowerOptions.h"
#include "platform/camera/Camera.h"
#include "platform/engine/ObjectRef.h"
#include "core/registry/ContextStates.h"
#include "level/LevelStateSlot.h"

namespace Corvane::Gameplay::UI::InGame::UIFollowers {

// Keeps interface widgets over their targets in the level: each frame every follower's target is
// projected through the game camera and its widget placed at the same point of the interface
// camera's view, pushed back inside its layer's area when it must stay there.
//
// Lifetime contract: the level scene calls Setup when it starts and Release when it ends. A record
// handed out by StartFollowing belongs to the controller; its holder stops it (StopFollowing) and
// drops its pointer, and must not use it after Release. Receivers given in the options must outlive
// the follower or stop it first.
class UIFollowerController final : public GameLoop::IUpdatable {
public:
    static constexpr int32_t Capacity = 50;

    static void Setup(Platform::Camera* gameCamera, Platform::Camera* uiCamera);
    static void Release();
    static bool IsSetUp() { return S()._instance != nullptr; }

    static void SetupBoundlessLayer(UIFollowerLayer layer);
    static void SetupWidgetLayer(const Platform::UI::Widget& boundingBox, UIFollowerLayer layer);

    // A layer that was never defined is followed as a boundless one (logged).
    static UIFollowerInstance* StartFollowing(const UIFollowerOptions& options);
    // A record not in the list is only cleared.
    static void StopFollowing(UIFollowerInstance* follower);

    static int32_t FollowerCount() { return S()._uiFollowers != nullptr ? S()._uiFollowers->Count : 0; }

    bool RegisteredOnUpdate() const override { return _registered; }
    void SetRegisteredOnUpdate(bool value) override { _registered = value; }
    void OnUpdate() override;

    // The push that keeps a widget with a box of width w and height h inside the area bl..tr.
    static Platform::Vector3 ComputePush(const Platform::Vector3& desired, const UIFollowerLayerDefinition& layer, float w,
                                         float h, float z);

private:
    static void UpdateFollower(UIFollowerInstance& follower, Platform::Camera& gameCamera, Platform::Camera& uiCamera);

    bool _registered = false;

    // What one fight (or level) keeps of it, in the running context; see LevelContext.
    struct State final : Util::ContextStates::State {
        static constexpr ::Corvane::Level::LevelStateSlot Slot = ::Corvane::Level::LevelStateSlot::UIFollowerController;
        // A context that ends before its release takes the controller off the frame loop first.
        ~State() override { GameLoop::ForgetInLoop(_instance.get()); }
        std::unique_ptr<UIFollowerController> _instance;
        Platform::ObjectRef<Platform::Camera> _gameCamera;
        Platform::ObjectRef<Platform::Camera> _uiCamera;
        std::unique_ptr<Collections::CVList<UIFollowerInstance*>> _uiFollowers;
        std::unique_ptr<Pool::CVPool<UIFollowerInstance>> _pool;
        std::unique_ptr<std::unordered_map<int, UIFollowerLayerDefinition>> _layers;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::UI::InGame::UIFollowers
