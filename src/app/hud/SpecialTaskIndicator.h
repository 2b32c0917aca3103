#pragma once

#include <vector>

#include "platform/camera/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Sprite.h"

// A screen-space pointer to a target of the level: 150 units above it while it is on screen, 90 units
// inside the screen edge (found by a ray against the edge colliders) with its arrow turned outward while
// it is not. The projection and the edge test run on alternate frames, the movement every frame.
class SpecialTaskIndicator : public Platform::Component {
public:
    Platform::ObjectRef<Platform::GameObject> target;
    Platform::ObjectRef<Platform::Camera> gameCamera;
    Platform::ObjectRef<Platform::Camera> uiCamera;
    bool disableIfInvisible = true;
    std::vector<Platform::ObjectRef<Platform::GameObject>> objectsToDisableInvisible;
    bool disableIfVisible = false;
    std::vector<Platform::ObjectRef<Platform::GameObject>> objectsToDisableVisible;
    Platform::Vector3 visibleOffset{0.0f, 150.0f, 0.0f};
    std::vector<Platform::ObjectRef<Platform::GameObject>> childObjects;
    Platform::ObjectRef<Platform::GameObject> taskColliderHolder;
    Platform::ObjectRef<Platform::GameObject> targetTrans;
    Platform::ObjectRef<Platform::GameObject> mTrans;
    Platform::ObjectRef<Platform::GameObject> arrowPivot;
    int layerMask = 0;
    Platform::ObjectRef<Platform::UI::Sprite> ProgressBar;
    Platform::RaycastHit hit;
    bool isVisible = false;
    bool mIsVisible = false;
    Platform::Vector3 objPosViewport;
    Platform::Vector3 objDir;
    Platform::Vector3 targetAngles;
    Platform::Vector3 offset;
    bool fixedSkip = false;
    Platform::Vector3 point;

    void Setup(Platform::GameObject* tgt, Platform::Camera* uiCam, Platform::Camera* gameCam);

    void Start() override;
    void Update() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void Project();
    void TestEdge();
    void Move();
    void Switch(const std::vector<Platform::ObjectRef<Platform::GameObject>>& objects, bool active);
};
