#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "level/LevelSceneObjects.h"
#include "level/presentation/followers/UIFollowTargetEnhanced.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Widget.h"
#include "level/LevelSeams.h"

namespace Corvane::Followers {

// Keeps 2D widgets over targets in the 3D scene: projects every live follower's target through the
// game camera into the interface camera's space, keeps its box inside the bounding area, pushes
// overlapping followers apart, shows or hides each by its rules, and after the frame's updates moves
// the visible parts 30 % of the way to where they belong. Followers are pooled per template by
// activation and live until the scene ends or DestroyFollower destroys them.
class UIFollowTargetHandler : public Platform::Component {
public:
    static constexpr float BossDistanceLimit = 50.0f;

    Platform::ObjectRef<Platform::GameObject> Container;
    Platform::ObjectRef<Platform::UI::Widget> BoundingBox;
    bool LimitToBoundingBox = true;
    bool CollideFollowers = true;
    bool HideIfOutOfBounds = false;
    float VisibilityDistance = 0.0f;
    Platform::Vector3 BotLeftCorner;
    Platform::Vector3 TopRightCorner;
    bool isRunning = true;

    // Where the player's boss stands, when it keeps distant targets within 50 units on screen (a boss
    // of the EvilBoss race does not); false without one. Installed by the level.
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::PlayerBossAnchor> PlayerBossAnchor{};

    // The last handler created; looked up in the scene when none is stored. A destroyed handler is
    // never returned.
    static UIFollowTargetHandler* Instance();

    virtual void Setup(Platform::Camera* gameCam, Platform::Camera* uiCam, Platform::GameObject* templ);
    // The camera the followers are placed as seen through, null once it is gone.
    Platform::Camera* GameCamera() const { return _gameCamera.Get(); }
    virtual void Release();
    virtual UIFollowTargetEnhanced* CreateFollower(Platform::GameObject* target, const Platform::Vector3& offset,
                                                   Platform::GameObject* templ, bool startHidden);
    // Clones followers of the template, inactive, until its pool holds count, and gives the live lists
    // room for them: the followers a scene asks for mid-play then come from the pool, cloning nothing
    // and growing no list in that frame.
    void WarmPool(Platform::GameObject* templ, int count);
    // Takes the follower out of the live lists and its pool, then destroys it.
    virtual void DestroyFollower(UIFollowTargetEnhanced* follower);
    virtual void RemoveFollower(UIFollowTargetEnhanced* follower, int followerIndex, bool instant);
    int GetFollowerIndex(const UIFollowTargetEnhanced* follower) const;
    virtual void HideAllFollowers(bool instant);
    virtual void ShowAllFollowers();
    virtual void RemoveAllFollowers(bool instant);
    void StopFollowers();
    void RestartFollowers();

    // Weak handles: a follower destroyed from outside reads empty and is skipped.
    const std::vector<Platform::ObjectRef<UIFollowTargetEnhanced>>& LiveFollowers() const { return _objectsToMove; }
    const std::vector<Platform::ObjectRef<Platform::GameObject>>& LiveContents() const { return _objectsToMoveTransforms; }

    // One pair of the overlap resolution: a's push away from b, added to a's collision offset.
    static void ResolveCollision(UIFollowTargetEnhanced& a, const UIFollowTargetEnhanced& b);
    // The shift that brings a box of w x h centred on t back inside bl..tr.
    static Platform::Vector3 ClampToArea(const Platform::Vector3& t, const Platform::Vector3& bl, const Platform::Vector3& tr,
                                         float w, float h);

    void Awake() override;
    void Start() override;
    void Update() override { if (isRunning) FrameStep(); }
    void LateUpdate() override { if (isRunning) AfterUpdateStep(); }
    void OnDestroy() override;

protected:
    virtual void FrameStep();
    virtual void AfterUpdateStep();
    virtual void OnFollowerRemovedAt(int index) { (void)index; }
    virtual void OnFollowerCreated(UIFollowTargetEnhanced* follower) { (void)follower; }
    Platform::Task BakeCorners();
    void PlaceFollower(UIFollowTargetEnhanced& follower, Platform::Camera& gameCamera, Platform::Camera& uiCamera);
    void DropFromLists(int index);
    std::vector<Platform::ObjectRef<Platform::GameObject>>& PoolOf(const Platform::GameObject& templ);
    Platform::GameObject* CloneFollower(Platform::GameObject& templ);
    virtual void ReserveLive(std::size_t count);

    Platform::ObjectRef<Platform::Camera> _uiCamera;
    Platform::ObjectRef<Platform::Camera> _gameCamera;
    Platform::ObjectRef<Platform::GameObject> _defaultTemplate;
    float _tweenSpeed = 0.3f;
    std::unordered_map<int, int> _templateIndex;
    std::vector<std::vector<Platform::ObjectRef<Platform::GameObject>>> _objects;
    std::vector<Platform::ObjectRef<UIFollowTargetEnhanced>> _objectsToMove;
    std::vector<Platform::ObjectRef<Platform::GameObject>> _objectsToMoveTransforms;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSceneObjects::UIFollowTargetHandler> _instance{};
};

// A handler whose followers turn a pointer toward their targets.
class UIFollowTargetPointingHandler : public UIFollowTargetHandler {
protected:
    void FrameStep() override;
    void AfterUpdateStep() override;
    void OnFollowerRemovedAt(int index) override;
    void OnFollowerCreated(UIFollowTargetEnhanced* follower) override;
    void ReserveLive(std::size_t count) override;
    Platform::Vector3 RestingPoint(const UIFollowTargetEnhanced& follower) const;

    std::vector<Platform::ObjectRef<UIFollowTargetPointingEnhanced>> _objectsToMovePointing;
};

// A pointing handler that also stretches each pointer to reach its target.
class UIFollowTargetStretchingHandler : public UIFollowTargetPointingHandler {
public:
    bool StretchWidth = true;

protected:
    void AfterUpdateStep() override;
};

}  // namespace Corvane::Followers
