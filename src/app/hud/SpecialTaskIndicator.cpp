/*
 * Projects the target from the game camera into the UI, tests whether an edge collider lies in
 * front of that spot, and eases the indicator and its arrow towards the result. Project places
 * taskColliderHolder, TestEdge reads that position a frame later and places targetTrans, and Move
 * follows targetTrans. The steps share objPosViewport, objDir and isVisible, so their order
 * matters. Setup has to supply the target and both cameras; without a target Update does nothing.
 */
#include "app/hud/SpecialTaskIndicator.h"

#include "platform/engine/CloneMap.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"

namespace {

// Goes depth first and adds t's own object before those of its children.
void CollectBelow(Platform::Transform& t, std::vector<Platform::ObjectRef<Platform::GameObject>>& into) {
    into.emplace_back(t.GetGameObject());
    for (std::size_t i = 0; i < t.ChildCount(); ++i) CollectBelow(*t.GetChild(i), into);
}

void FlattenZ(Platform::Transform& t) {
    Platform::Vector3 local = t.LocalPosition();
    local.z = 0.0f;
    t.SetLocalPosition(local);
}

}  // namespace

void SpecialTaskIndicator::Setup(Platform::GameObject* tgt, Platform::Camera* uiCam, Platform::Camera* gameCam) {
    target = tgt;
    uiCamera = uiCam;
    gameCamera = gameCam;
}

void SpecialTaskIndicator::Start() {
    // Clearing first keeps objects already in the public list from being entered twice.
    childObjects.clear();
    CollectBelow(GetGameObject()->GetTransform(), childObjects);
}

void SpecialTaskIndicator::Update() {
    if (!target) return;
    // fixedSkip starts false, so the first frame projects and the second tests; the edge test
    // therefore has a fresh holder position to work from.
    if (!fixedSkip) {
        Project();
    } else {
        TestEdge();
    }
    fixedSkip = !fixedSkip;
    Move();
}

void SpecialTaskIndicator::Project() {
    Platform::Camera* game = gameCamera.Get();
    Platform::Camera* ui = uiCamera.Get();
    Platform::GameObject* holder = taskColliderHolder.Get();
    if (game == nullptr || ui == nullptr || holder == nullptr) return;
    objPosViewport = game->WorldToViewportPoint(target->GetTransform().Position());
    holder->GetTransform().SetPosition(ui->ViewportToWorldPoint(objPosViewport));
    // The depth from the projection is dropped, so the direction TestEdge takes from this local
    // position stays in the plane.
    FlattenZ(holder->GetTransform());
}

void SpecialTaskIndicator::TestEdge() {
    Platform::Camera* ui = uiCamera.Get();
    Platform::GameObject* holder = taskColliderHolder.Get();
    Platform::GameObject* self = mTrans.Get();
    if (ui == nullptr || holder == nullptr || self == nullptr) return;
    // The direction comes from the holder's local position but the ray starts at the parent of
    // mTrans, so the holder has to be laid out around that same point with matching axes.
    objDir = holder->GetTransform().LocalPosition().normalized();
    isVisible = true;
    Platform::Transform* centre = self->GetTransform().Parent();
    const Platform::Vector3 origin = centre != nullptr ? centre->Position() : Platform::Vector3();
    // The ray ends at the projected target: a hit means an edge lies between the centre and the
    // target, while an edge beyond the target does not count.
    const float reach = Platform::Vector3::Distance(origin, holder->GetTransform().Position());
    if (Platform::Physics::Raycast(Platform::Ray(origin, objDir), hit, reach, layerMask)) {
        point = hit.point;
        isVisible = false;
        // On a hit the edge point replaces the projected target; without one, objPosViewport still
        // holds what Project stored.
        objPosViewport = ui->WorldToViewportPoint(hit.point);
    }
    // Despite its name this is a direction, not angles: the pivot's up axis faces away from the
    // target in both cases.
    targetAngles = isVisible ? Platform::Vector3::up : -objDir;
    // Objects are switched when the visibility changes, not on each test.
    if (isVisible != mIsVisible) {
        if (disableIfInvisible) Switch(objectsToDisableInvisible, isVisible);
        if (disableIfVisible) Switch(objectsToDisableVisible, !isVisible);
        mIsVisible = isVisible;
    }
    if (Platform::GameObject* goal = targetTrans.Get()) {
        goal->GetTransform().SetPosition(ui->ViewportToWorldPoint(objPosViewport));
        FlattenZ(goal->GetTransform());
    }
}

void SpecialTaskIndicator::Switch(const std::vector<Platform::ObjectRef<Platform::GameObject>>& objects, bool active) {
    // Every object of the list, however long (an empty list means all of the indicator's own).
    const auto& list = objects.empty() ? childObjects : objects;
    for (const auto& ref : list) {
        if (Platform::GameObject* go = ref.Get()) go->SetActive(active);
    }
}

void SpecialTaskIndicator::Move() {
    if (Platform::GameObject* arrow = arrowPivot.Get()) {
        const Platform::Vector3 up = Platform::Vector3::Lerp(arrow->GetTransform().Up(), targetAngles, 0.6f);
        // A zero vector gives no direction to turn to, so the arrow keeps its rotation then.
        if (up.sqrMagnitude() > 0.0f) arrow->GetTransform().SetRotation(Platform::Quaternion::FromToRotation(Platform::Vector3::up, up));
    }
    Platform::GameObject* self = mTrans.Get();
    Platform::GameObject* goalObject = targetTrans.Get();
    if (self == nullptr || goalObject == nullptr) return;
    Platform::Vector3 goal = goalObject->GetTransform().LocalPosition();
    // Off screen, an edge point at x 403 with direction (1, 0, 0) gives a goal of 313; from x 0
    // the first step is a fifth of the way, 62.6, floored to 62. On screen each step covers four
    // fifths.
    goal = isVisible ? goal + visibleOffset : goal - objDir * 90.0f;
    Platform::Vector3 local =
        Platform::Vector3::Lerp(self->GetTransform().LocalPosition(), goal, isVisible ? 0.8f : 0.2f);
    local.x = Platform::Mathf::Floor(local.x);
    local.y = Platform::Mathf::Floor(local.y);
    local.z = 0.0f;
    self->GetTransform().SetLocalPosition(local);
}

void SpecialTaskIndicator::RemapReferences(const Platform::CloneMap& map) {
    target = map.Map(target);
    gameCamera = map.Map(gameCamera);
    uiCamera = map.Map(uiCamera);
    for (auto& ref : objectsToDisableInvisible) ref = map.Map(ref);
    for (auto& ref : objectsToDisableVisible) ref = map.Map(ref);
    for (auto& ref : childObjects) ref = map.Map(ref);
    taskColliderHolder = map.Map(taskColliderHolder);
    targetTrans = map.Map(targetTrans);
    mTrans = map.Map(mTrans);
    arrowPivot = map.Map(arrowPivot);
    ProgressBar = map.Map(ProgressBar);
}
