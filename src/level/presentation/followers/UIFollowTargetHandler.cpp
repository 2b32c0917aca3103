/*
 * Works in two phases per frame: FrameStep computes where each live follower belongs and whether
 * it shows, then AfterUpdateStep eases its content there. CreateFollower takes an object from its
 * template's pool and appends it to the live lists those steps walk; RemoveFollower takes it out,
 * and the object can be reused once inactive. The live lists run parallel, so one index means the
 * same follower in each, and entries leave them through DropFromLists. The pointing and stretching
 * handlers run the base step first, then read the positions it left on the followers. Setup must
 * supply both cameras before anything is placed.
 */
#include "level/presentation/followers/UIFollowTargetHandler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/StatusComponent.h"

namespace Corvane::Followers {

using Platform::Vector3;

namespace {

// A follower without a box counts as a point: it is clamped by its centre alone and adds no extent
// in a collision.
float BoxWidth(const UIFollowTargetEnhanced& f) { return f.BoundingBoxWidget ? static_cast<float>(f.BoundingBoxWidget->Width()) : 0.0f; }
float BoxHeight(const UIFollowTargetEnhanced& f) { return f.BoundingBoxWidget ? static_cast<float>(f.BoundingBoxWidget->Height()) : 0.0f; }

// Tells three cases apart: no entity, an entity that is not paused, and a paused one. hasEntity is
// written on each path, and an entity without a status component counts as present and not paused.
bool EntityPaused(const UIFollowTargetEnhanced& f, bool& hasEntity) {
    hasEntity = false;
    auto* entity = f.Entity.Get();
    if (entity == nullptr) return false;
    hasEntity = true;
    auto* status = entity->GetEntityComponent<Gameplay::Unit::Components::StatusComponent>(
        Gameplay::Unit::EntityComponentIds::StatusComponent);
    return status != nullptr && Gameplay::Unit::StatusUtil::HasStatus(*status, Gameplay::Unit::EntityStatus::Paused);
}

}  // namespace

// A failed lookup stores null, so the next call searches the scene again.
UIFollowTargetHandler* UIFollowTargetHandler::Instance() {
    if (auto* stored = _instance->Get()) return stored;
    auto* found = Platform::Object::FindObjectOfType<UIFollowTargetHandler>();
    _instance = found;
    return found;
}

void UIFollowTargetHandler::Awake() { _instance = this; }

void UIFollowTargetHandler::OnDestroy() {
    // The next scene must not reach a handler of the last one.
    if (_instance->Get() == this) _instance->Reset();
}

void UIFollowTargetHandler::Start() {
    if (BoundingBox) StartCoroutine(BakeCorners());
}

// Gives way once before measuring, and resolves the box after the wait because the widget may be
// gone by then. The box is taken as centred on its position: 800 x 600 at (100, 0) gives the
// corners (-300, -300) and (500, 300).
Platform::Task UIFollowTargetHandler::BakeCorners() {
    co_yield nullptr;
    Platform::UI::Widget* box = BoundingBox.Get();
    if (box == nullptr) co_return;
    const Vector3 p = box->GetGameObject()->GetTransform().LocalPosition();
    const float w = static_cast<float>(box->Width());
    const float h = static_cast<float>(box->Height());
    BotLeftCorner = Vector3(p.x - w / 2.0f, p.y - h / 2.0f, 0.0f);
    TopRightCorner = Vector3(p.x + w / 2.0f, p.y + h / 2.0f, 0.0f);
}

// A template without the follower component is refused before anything is stored, so the earlier
// cameras and default stay in force. A null template is accepted: it changes the cameras and keeps
// the default.
void UIFollowTargetHandler::Setup(Platform::Camera* gameCam, Platform::Camera* uiCam, Platform::GameObject* templ) {
    if (templ != nullptr && templ->GetComponent<UIFollowTargetEnhanced>() == nullptr) {
        Platform::Debug::LogError("Cannot create follower. This prefab does not have a UIFollowTargetEnhanced component.");
        return;
    }
    _gameCamera = gameCam;
    _uiCamera = uiCam;
    if (templ != nullptr) _defaultTemplate = templ;
}

// Both go together: the index maps a template to a position in _objects, and an entry left behind
// would point past the emptied list. Nothing is destroyed here.
void UIFollowTargetHandler::Release() {
    _objects.clear();
    _templateIndex.clear();
}

// Reuses the first inactive object in the template's pool and clones a new one when there is none.
// A null template means the default from Setup; without either, an error is logged and null
// returned.
UIFollowTargetEnhanced* UIFollowTargetHandler::CreateFollower(Platform::GameObject* target, const Vector3& offset,
                                                              Platform::GameObject* templ, bool startHidden) {
    if (templ == nullptr) templ = _defaultTemplate.Get();
    if (templ == nullptr) {
        Platform::Debug::LogError("No prefab configured or passed in UIFollowTargetHandler.");
        return nullptr;
    }
    auto& pool = PoolOf(*templ);
    int followerIndex = -1;
    Platform::GameObject* object = nullptr;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        Platform::GameObject* candidate = pool[i].Get();
        if (candidate != nullptr && !candidate->ActiveInHierarchy()) {
            object = candidate;
            followerIndex = static_cast<int>(i);
            object->SetActive(true);
            break;
        }
    }
    if (object == nullptr) {
        object = CloneFollower(*templ);
        object->SetActive(true);
        pool.emplace_back(object);
        followerIndex = static_cast<int>(pool.size()) - 1;
    }
    auto* follower = object->GetComponent<UIFollowTargetEnhanced>();
    if (follower == nullptr) return nullptr;
    // A reused object starts without the forced-hidden mark of its last use: a follower created while
    // the others are force-hidden would otherwise never show.
    follower->ClearForcedHidden();
    follower->Setup(target, _gameCamera.Get(), _uiCamera.Get(), offset);
    // The lists must grow together and in the same order, since removal uses one index for them
    // all. OnFollowerCreated below adds the matching entry of a derived handler.
    _objectsToMove.emplace_back(follower);
    _objectsToMoveTransforms.emplace_back(follower->Content.Get());
    // The index passed here is the object's place in its pool, not in the live lists.
    follower->CreateFollower(followerIndex);
    // Comes after CreateFollower, whose opening work, such as a bubble's fade-in, would otherwise
    // start after the hide.
    if (startHidden) follower->HideFollower(true);
    OnFollowerCreated(follower);
    return follower;
}

// Pools are keyed by the template's instance id, and an empty one is made on the first request.
// The reference points into _objects, so it must not be kept across a call that adds a pool for
// another template: that may move the outer vector.
std::vector<Platform::ObjectRef<Platform::GameObject>>& UIFollowTargetHandler::PoolOf(const Platform::GameObject& templ) {
    auto found = _templateIndex.find(templ.GetInstanceID());
    if (found == _templateIndex.end()) {
        // The position is read before the pool is appended, so it is the one the pool then takes:
        // 0 for the first template, 1 for the second.
        found = _templateIndex.emplace(templ.GetInstanceID(), static_cast<int>(_objects.size())).first;
        _objects.emplace_back();
    }
    return _objects[static_cast<std::size_t>(found->second)];
}

// The clone goes under Container, or under the handler itself when none is set, and takes that
// parent's layer instead of the template's.
Platform::GameObject* UIFollowTargetHandler::CloneFollower(Platform::GameObject& templ) {
    Platform::Transform* parent = Container ? &Container->GetTransform() : &GetGameObject()->GetTransform();
    Platform::GameObject* object = Platform::Object::Instantiate(&templ, parent);
    object->SetLayer(parent->GetGameObject()->Layer());
    return object;
}

// The count is a total, not an addition: a pool of 3 warmed to 5 gains 2 clones, and one that
// already holds 5 gains none. Followers in use count too.
void UIFollowTargetHandler::WarmPool(Platform::GameObject* templ, int count) {
    if (templ == nullptr || templ->GetComponent<UIFollowTargetEnhanced>() == nullptr || count <= 0) return;
    auto& pool = PoolOf(*templ);
    // A pooled follower destroyed from outside no longer counts.
    std::erase_if(pool, [](const auto& ref) { return !ref; });
    const auto wanted = static_cast<std::size_t>(count);
    pool.reserve(wanted);
    while (pool.size() < wanted) {
        Platform::GameObject* object = CloneFollower(*templ);
        // CreateFollower treats an inactive object as free, so a clone left active would never be
        // handed out.
        object->SetActive(false);
        // Baked now rather than as it wakes, at its first use mid-level: its lists are made here.
        if (auto* follower = object->GetComponent<UIFollowTargetEnhanced>(); follower != nullptr && !follower->IsBaked) follower->Bake();
        pool.emplace_back(object);
    }
    ReserveLive(wanted);
}

// Adds to what is live already: with 2 live followers and a count of 5, the lists get room for 7.
void UIFollowTargetHandler::ReserveLive(std::size_t count) {
    count += _objectsToMove.size();
    _objectsToMove.reserve(count);
    _objectsToMoveTransforms.reserve(count);
}

int UIFollowTargetHandler::GetFollowerIndex(const UIFollowTargetEnhanced* follower) const {
    // Refused before the search, because a destroyed follower's handle reads null and would match.
    if (follower == nullptr) return -1;
    for (std::size_t i = 0; i < _objectsToMove.size(); ++i) {
        if (_objectsToMove[i].Get() == follower) return static_cast<int>(i);
    }
    return -1;
}

// The hook runs before the base lists shrink, so a derived list is cut at an index that still
// names the same follower in each. The index must be valid: it is not checked here.
void UIFollowTargetHandler::DropFromLists(int index) {
    OnFollowerRemovedAt(index);
    _objectsToMove.erase(_objectsToMove.begin() + index);
    _objectsToMoveTransforms.erase(_objectsToMoveTransforms.begin() + index);
}

// Ends the object for good, where RemoveFollower leaves it in its pool for another use. A follower
// that is no longer live is still taken out of its pool and destroyed.
void UIFollowTargetHandler::DestroyFollower(UIFollowTargetEnhanced* follower) {
    if (follower == nullptr) return;
    Platform::GameObject* object = follower->GetGameObject();
    // A destroyed follower must not stay in the live lists, where every frame would still place it.
    const int index = GetFollowerIndex(follower);
    if (index >= 0) DropFromLists(index);
    for (auto& pool : _objects) {
        auto it = std::find_if(pool.begin(), pool.end(), [object](const auto& ref) { return ref.Get() == object; });
        if (it != pool.end()) {
            pool.erase(it);
            break;
        }
    }
    Platform::Object::Destroy(object);
}

// The index is a hint. It is used if that slot holds this follower; otherwise the list is
// searched, as earlier removals shift the later slots. A follower that is not live is left alone,
// so a second call does nothing.
void UIFollowTargetHandler::RemoveFollower(UIFollowTargetEnhanced* follower, int followerIndex, bool instant) {
    if (follower == nullptr) return;
    if (followerIndex < 0 || followerIndex >= static_cast<int>(_objectsToMove.size()) ||
        _objectsToMove[static_cast<std::size_t>(followerIndex)].Get() != follower) {
        followerIndex = GetFollowerIndex(follower);
    }
    if (followerIndex < 0) return;
    // Dropped before the follower is told, so that whatever its removal sets off finds the lists
    // already without it. From here on the frame steps no longer move it, even while it fades.
    DropFromLists(followerIndex);
    follower->RemoveFollower(instant);
}

void UIFollowTargetHandler::HideAllFollowers(bool instant) {
    for (std::size_t i = _objectsToMove.size(); i-- > 0;) {
        if (auto* f = _objectsToMove[i].Get()) f->ForceHideFollower(instant);
    }
}

void UIFollowTargetHandler::ShowAllFollowers() {
    for (std::size_t i = _objectsToMove.size(); i-- > 0;) {
        if (auto* f = _objectsToMove[i].Get()) f->ForceShowFollower();
    }
}

void UIFollowTargetHandler::RemoveAllFollowers(bool instant) {
    // Walks from the back, so an erase moves no slot still to be visited. The size is tested again
    // in each round because a removal may set off others that shorten the list.
    for (std::size_t i = _objectsToMove.size(); i-- > 0;) {
        if (i >= _objectsToMove.size()) continue;
        auto* f = _objectsToMove[i].Get();
        // An empty handle has no follower to notify, but its slot must still go from each parallel
        // list.
        if (f == nullptr) {
            DropFromLists(static_cast<int>(i));
            continue;
        }
        RemoveFollower(f, static_cast<int>(i), instant);
    }
}

// Clearing isRunning stops both frame steps, so the rules in PlaceFollower cannot show a follower
// again until RestartFollowers.
void UIFollowTargetHandler::StopFollowers() {
    isRunning = false;
    for (auto& ref : _objectsToMove) {
        if (auto* f = ref.Get()) f->HideFollower(false);
    }
}

// Shows the followers without testing their rules; the next frame step applies those again.
void UIFollowTargetHandler::RestartFollowers() {
    isRunning = true;
    for (auto& ref : _objectsToMove) {
        if (auto* f = ref.Get()) f->ShowFollower();
    }
}

// Measures against the nearer side on each axis, and gives zero when the box already fits there.
// With an area from -100 to 100 and a width of 20, t.x = 95 gives -10 - (95 - 100) = -5, which
// puts the centre at 90; t.x = -95 gives +5.
Vector3 UIFollowTargetHandler::ClampToArea(const Vector3& t, const Vector3& bl, const Vector3& tr, float w, float h) {
    Vector3 clamp;
    clamp.x = t.x < (bl.x + tr.x) / 2.0f ? std::max(0.0f, w / 2.0f - (t.x - bl.x)) : std::min(0.0f, -w / 2.0f - (t.x - tr.x));
    clamp.y = t.y < (bl.y + tr.y) / 2.0f ? std::max(0.0f, h / 2.0f - (t.y - bl.y)) : std::min(0.0f, -h / 2.0f - (t.y - tr.y));
    return clamp;
}

// The caller must have checked that the target exists, as it is used here without a test. Leaves
// the position and clamp on the follower for the collision pass and AfterUpdateStep; the content
// itself is not moved here.
void UIFollowTargetHandler::PlaceFollower(UIFollowTargetEnhanced& follower, Platform::Camera& gameCamera,
                                          Platform::Camera& uiCamera) {
    Platform::GameObject* target = follower.Target.Get();
    Vector3 p = target->GetTransform().Position();
    Vector3 boss;
    if (PlayerBossAnchor && PlayerBossAnchor(boss)) {
        const Vector3 d = p - boss;
        // Pulls a far target in along the line from the boss: one 80 units away is placed as if it
        // stood 50 away in the same direction.
        if (d.sqrMagnitude() > BossDistanceLimit * BossDistanceLimit) p = boss + d.normalized() * BossDistanceLimit;
    }
    Vector3 viewport = gameCamera.WorldToViewportPoint(p);
    viewport.z = 0.0f;
    follower.TargetViewportPosition = viewport;
    Platform::UI::Widget* movement = follower.MovementWidget.Get();
    if (movement == nullptr) return;
    Platform::Transform& mt = movement->GetGameObject()->GetTransform();
    // Set in world space and read back in local space, which turns the projected point into the
    // coordinates the corners and offsets are compared in.
    mt.SetPosition(uiCamera.ViewportToWorldPoint(viewport));
    follower.TargetLocalPosition = mt.LocalPosition() + follower.TargetOffset;

    if (VisibilityDistance > 0.0f) {
        const Vector3 l = mt.LocalPosition();
        const float s = l.sqrMagnitude();
        if (s > VisibilityDistance * VisibilityDistance) follower.TargetLocalPosition = follower.TargetLocalPosition - l.normalized() * VisibilityDistance;
        // The distance is measured in the movement widget's local space, from its parent's origin
        // and without TargetOffset. The return keeps the rules below from showing the follower
        // again in this frame. A MaxDistance of zero means no limit.
        if (follower.MaxDistance != 0.0f && s > follower.MaxDistance * follower.MaxDistance) {
            follower.HideFollower(false);
            return;
        }
    }
    // The rules for showing and hiding below depend on the clamp, so without the bounding area
    // they do not run.
    if (!LimitToBoundingBox) return;
    const Vector3 clamp = ClampToArea(follower.TargetLocalPosition, BotLeftCorner, TopRightCorner, BoxWidth(follower), BoxHeight(follower));
    follower.BoundingBoxOffsetClamped = Vector3(clamp.x, clamp.y, 0.0f);
    bool hasEntity = false;
    const bool paused = EntityPaused(follower, hasEntity);
    // A shift on either axis means the box reaches past the area. The hide comes first here, so a
    // follower with both flags ends with the show.
    if (clamp.x != 0.0f || clamp.y != 0.0f) {
        if (HideIfOutOfBounds) follower.HideFollower(false);
        if (follower.HideIfInsideBounds) follower.ShowFollower();
    } else {
        // Here the hide comes last, so a paused entity's follower ends hidden even when the first
        // rule showed it. With no entity and neither flag set, the follower stays as it is.
        if (HideIfOutOfBounds || (hasEntity && !paused)) follower.ShowFollower();
        if (follower.HideIfInsideBounds || (hasEntity && paused)) follower.HideFollower(false);
    }
}

// Moves a alone, by the full overlap, along the axis where the overlap is smaller. Inside the test
// ox and oy are zero or negative: with hw 50, dx 40, hh 20 and dy 15 they are -10 and -5, so the
// push is vertical, and an a below b goes down by 5.
void UIFollowTargetHandler::ResolveCollision(UIFollowTargetEnhanced& a, const UIFollowTargetEnhanced& b) {
    const Vector3 pa = a.TargetLocalPosition + a.BoundingBoxOffsetClamped + a.CollisionOffset;
    const Vector3 pb = b.TargetLocalPosition + b.BoundingBoxOffsetClamped + b.CollisionOffset;
    const float hw = (BoxWidth(a) + BoxWidth(b)) / 2.0f;
    const float hh = (BoxHeight(a) + BoxHeight(b)) / 2.0f;
    const float dx = std::fabs(pa.x - pb.x);
    const float dy = std::fabs(pa.y - pb.y);
    if (dx > hw || dy > hh) return;
    const float ox = dx - hw;
    const float oy = dy - hh;
    if (oy > ox) {
        a.CollisionOffset.y += pa.y < pb.y ? oy : -oy;
    } else {
        a.CollisionOffset.x += pb.x > pa.x ? ox : -ox;
    }
}

void UIFollowTargetHandler::FrameStep() {
    // ResolveCollision adds to this offset, so without the reset the pushes of earlier frames
    // would pile up.
    for (auto& ref : _objectsToMove) {
        if (auto* f = ref.Get()) f->CollisionOffset = Vector3();
    }
    // The loop holds iterators into the live list, so nothing called from it may add or remove a
    // follower.
    for (auto& ref : _objectsToMove) {
        UIFollowTargetEnhanced* f = ref.Get();
        if (f == nullptr || !f->IsActive || !f->Target) continue;
        if (!f->Target->ActiveInHierarchy()) {
            f->HideFollower(false);
            continue;
        }
        Platform::Camera* gameCamera = _gameCamera.Get();
        Platform::Camera* uiCamera = _uiCamera.Get();
        if (gameCamera == nullptr || uiCamera == nullptr) return;
        PlaceFollower(*f, *gameCamera, *uiCamera);
    }
    if (!CollideFollowers || _objectsToMove.size() < 2) return;
    const std::size_t n = _objectsToMove.size();
    // A push away from one follower can cause an overlap with another, hence as many passes as
    // followers. Each call reads the offsets the calls before it left. The cost grows with the
    // cube of the count: 4 followers take 4 x 4 x 3 = 48 calls, 10 take 900.
    for (std::size_t pass = 0; pass < n; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            UIFollowTargetEnhanced* a = _objectsToMove[i].Get();
            if (a == nullptr) continue;
            for (std::size_t j = 0; j < n; ++j) {
                const UIFollowTargetEnhanced* b = _objectsToMove[j].Get();
                if (j == i || b == nullptr) continue;
                ResolveCollision(*a, *b);
            }
        }
    }
}

void UIFollowTargetHandler::AfterUpdateStep() {
    for (auto& ref : _objectsToMove) {
        UIFollowTargetEnhanced* f = ref.Get();
        if (f == nullptr) continue;
        Platform::GameObject* content = f->Content.Get();
        if (content == nullptr) continue;
        Platform::Transform& ct = content->GetTransform();
        Vector3 c = f->CollisionOffset;
        // Pushes point away from the nearer screen edge.
        const Vector3 world = ct.Position();
        if (world.x > 0.0f) c.x = -c.x;
        if (world.y < 0.0f) c.y = -c.y;
        const Vector3 goal = f->TargetLocalPosition + f->BoundingBoxOffsetClamped + c;
        // Closes a fixed share of the gap per call: with 0.3, a gap of 100 shrinks to 70, then to
        // 49.
        ct.SetLocalPosition(Vector3::Lerp(ct.LocalPosition(), goal, _tweenSpeed));
    }
}

// A follower of another type makes the cast null, and the empty handle is stored all the same:
// skipping it would shift the later entries against the base lists.
void UIFollowTargetPointingHandler::OnFollowerCreated(UIFollowTargetEnhanced* follower) {
    _objectsToMovePointing.emplace_back(dynamic_cast<UIFollowTargetPointingEnhanced*>(follower));
}

void UIFollowTargetPointingHandler::ReserveLive(std::size_t count) {
    UIFollowTargetHandler::ReserveLive(count);
    // Follows the capacity the base list really got, which may exceed the request.
    _objectsToMovePointing.reserve(_objectsToMove.capacity());
}

void UIFollowTargetPointingHandler::OnFollowerRemovedAt(int index) {
    if (index >= 0 && index < static_cast<int>(_objectsToMovePointing.size())) {
        _objectsToMovePointing.erase(_objectsToMovePointing.begin() + index);
    }
}

Vector3 UIFollowTargetPointingHandler::RestingPoint(const UIFollowTargetEnhanced& f) const {
    return f.TargetLocalPosition + f.BoundingBoxOffsetClamped + f.CollisionOffset;
}

// The direction runs from the movement widget, which sits on the projected target, to the
// follower's resting point. With an offset of (0, 50, 0) and no clamp or push it is (0, 1, 0).
// When the two points coincide it stays zero, as there is no length to divide by.
void UIFollowTargetPointingHandler::FrameStep() {
    UIFollowTargetHandler::FrameStep();
    for (auto& ref : _objectsToMovePointing) {
        UIFollowTargetPointingEnhanced* f = ref.Get();
        if (f == nullptr || !f->MovementWidget) continue;
        const Vector3 d = RestingPoint(*f) - f->MovementWidget->GetGameObject()->GetTransform().LocalPosition();
        f->DirectionToPoint = d.sqrMagnitude() > 0.0f ? d.normalized() : Vector3();
    }
}

void UIFollowTargetPointingHandler::AfterUpdateStep() {
    UIFollowTargetHandler::AfterUpdateStep();
    for (auto& ref : _objectsToMovePointing) {
        UIFollowTargetPointingEnhanced* f = ref.Get();
        if (f == nullptr || !f->PointerTransform) continue;
        f->PointerTransform->GetTransform().SetRotation(Platform::Quaternion::FromToRotation(Vector3::up, f->DirectionToPoint));
    }
}

// Eases the chosen side of the sprite toward the distance between target and resting point: from
// 100 toward 200 it goes to 130, then 151. Sizes are whole numbers, so the last steps can round
// away: 199 gives 199.3 and stays 199.
void UIFollowTargetStretchingHandler::AfterUpdateStep() {
    UIFollowTargetPointingHandler::AfterUpdateStep();
    for (auto& ref : _objectsToMovePointing) {
        UIFollowTargetPointingEnhanced* f = ref.Get();
        if (f == nullptr || !f->PointerSprite || !f->MovementWidget) continue;
        const float d = (f->MovementWidget->GetGameObject()->GetTransform().LocalPosition() - RestingPoint(*f)).magnitude();
        Platform::UI::Widget* sprite = f->PointerSprite.Get();
        if (StretchWidth) {
            sprite->SetWidth(Platform::Mathf::RoundToInt(Platform::Mathf::Lerp(static_cast<float>(sprite->Width()), d, 0.3f)));
        } else {
            sprite->SetHeight(Platform::Mathf::RoundToInt(Platform::Mathf::Lerp(static_cast<float>(sprite->Height()), d, 0.3f)));
        }
    }
}

}  // namespace Corvane::Followers
