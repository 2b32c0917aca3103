/*
 * Flies four kinds of pooled projectile from launch to return. A launch takes an instance from its
 * pool, fills in its flight data, activates it through BeginCommon and adds it to the list for its
 * kind. OnUpdate then walks those lists, moves each flight and asks the skill about hits, until a
 * Stop method takes the flight off its list. An instance without trail effects is freed there;
 * otherwise it stays out of the pool until FreeToPool brings it back to the matching Free method.
 * Lists and counters live in the state of the running context and must change together.
 */
#include "level/flow/projectiles/ProjectileController.h"

#include <algorithm>
#include <cmath>

#include "core/loop/GameLoopManager.h"
#include "core/pools/scene/ScenePool.h"
#include "core/util/CVRandom.h"
#include "core/util/MathUtils.h"
#include "level/flow/ArcExplosiveProjectile.h"
#include "level/flow/ArcSeekerProjectile.h"
#include "level/flow/LineProjectile.h"
#include "level/flow/SeekerProjectile.h"
#include "level/presentation/GfxUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/math/Quaternion.h"
#include "level/LevelContext.h"

namespace Corvane::Gameplay::Level {

// The state is looked up on each call rather than cached, so the static methods work on whichever
// level context is running.
ProjectileController::State& ProjectileController::S() { return ::Corvane::Level::LevelContext::StateOf<State>(); }

// Makes the controller on first use and keeps it in the state. Release clears only _instance, so a
// later Setup in the same context gets this same object again.
ProjectileController* ProjectileController::Controller() {
    State& state = S();
    if (state._controller == nullptr) state._controller = std::make_unique<ProjectileController>();
    return state._controller.get();
}

namespace {

using Pool::Scene::ScenePool;

// Gives null both when there is no pool table for T and when the table has no entry for the id, so
// callers need a single check.
template <class T>
Pool::CVPool<T>* PoolOf(int32_t uniqueId) {
    auto* table = ScenePool::Pools<T>();
    return table != nullptr ? table->Item(uniqueId, nullptr) : nullptr;
}

// Launches start here and stop on null before any list or count is touched. The setup check comes
// first because without a registered controller nothing would move the flight or end it. The kind
// is used only in the log text.
template <class T>
T* Take(int32_t uniqueId, const char* kind) {
    if (!ProjectileController::IsSetup()) {
        Platform::Debug::LogError(std::string("ProjectileController: not set up; no ") + kind + " launched");
        return nullptr;
    }
    Pool::CVPool<T>* pool = PoolOf<T>(uniqueId);
    if (pool == nullptr) {
        Platform::Debug::LogError(std::string("ProjectileController: no ") + kind + " pool for " + std::to_string(uniqueId));
        return nullptr;
    }
    return pool->UseInstance();
}

// Takes the steps shared by the launches, after the caller has filled in the fields of its own
// kind. The skill is kept as a plain pointer, so its owner is recorded beside it; SkillGone must
// be asked before that pointer is used.
template <class T, class Skill>
void BeginCommon(T& projectile, Skill& skill, const Platform::Vector3& start, const Platform::Vector3& casterScale) {
    projectile.Skill = &skill;
    projectile.SetSkillOwner(skill.ProjectileSkillOwner());
    Platform::Transform& transform = projectile.GetGameObject()->GetTransform();
    // Place and scale are set while the object is still inactive, so it does not show up where its
    // previous flight ended. BeginFlight comes last, when the trail can start on an active object
    // at the launch point.
    transform.SetPosition(start);
    transform.SetLocalScale(casterScale);
    projectile.GetGameObject()->SetActive(true);
    projectile.BeginFlight();
}

// Hides the object before handing it back, since the pool may give it out again from then on. The
// pool is found by the projectile's own id; if it no longer exists, the object just stays
// inactive.
template <class T>
void FreeCommon(T& projectile) {
    projectile.GetGameObject()->SetActive(false);
    if (auto* pool = PoolOf<T>(projectile.UniqueId())) pool->FreeInstance(&projectile);
}

// A zero direction has no heading to look along, so the transform keeps the turn it has.
void Face(Platform::Transform& transform, const Platform::Vector3& direction) {
    if (direction.sqrMagnitude() > 0.0f) transform.SetRotation(Platform::Quaternion::LookRotation(direction));
}

// Turns a transform to a flat heading (x, 0, z) and gives the unit heading; a zero heading keeps the
// turn and gives the current forward. The turn from the forward axis to the heading is the quaternion
// (0, x, 0, length + z) scaled to unit length (as the general look rotation would give it for a flat
// direction, without its basis); length + z is formed without cancellation for a heading backwards.
Platform::Vector3 FaceFlat(Platform::Transform& transform, float x, float z, bool root) {
    // Worked case: x = 3, z = 4 gives length 5, w = 9 and normSqr = 90, so the turn is about (0,
    // 0.316, 0, 0.949) and the returned heading is (0.6, 0, 0.8).
    const float lengthSqr = x * x + z * z;
    // Written as a negated comparison so that a NaN length also takes this way out instead of
    // reaching the divisions below.
    if (!(lengthSqr > 0.0f)) return transform.Forward();
    const float length = std::sqrt(lengthSqr);
    // Both forms equal length + z. For x = 3, z = -4 the second gives 9 / (5 + 4) = 1, the same as
    // 5 - 4, but without subtracting two nearly equal numbers when the heading points almost
    // straight back.
    const float w = z >= 0.0f ? length + z : x * x / (length - z);
    const float normSqr = x * x + w * w;
    Platform::Quaternion turn(0.0f, std::copysign(1.0f, x), 0.0f, 0.0f);  // exactly backwards: half a turn
    if (normSqr > 0.0f) {
        const float inverse = 1.0f / std::sqrt(normSqr);
        turn = Platform::Quaternion(0.0f, x * inverse, 0.0f, w * inverse);
    }
    // For an object without a parent the local turn is the world turn, so the caller's root flag
    // picks the cheaper write. Passing true for a parented transform would turn it relative to its
    // parent.
    if (root) {
        transform.SetLocalRotation(turn);
    } else {
        transform.SetRotation(turn);
    }
    const float inverseLength = 1.0f / length;
    return {x * inverseLength, 0.0f, z * inverseLength};
}

// Puts the middle point halfway along the path and raises it by the path's length, or by twice the
// least height if that is more. From (0, 0, 0) to (6, 0, 8) with a least height of 3 the rise is
// max(6, 10) = 10, giving (3, 10, 4); with a least height of 8 the rise is 16.
Platform::Vector3 ArcMiddle(const Platform::Vector3& start, const Platform::Vector3& end, float minimunHeight) {
    const Platform::Vector3 d = end - start;
    Platform::Vector3 middle = start + d / 2.0f;
    middle.y += std::max(2.0f * minimunHeight, d.magnitude());
    return middle;
}

// Where a followed target is now, or where it was last seen.
Platform::Vector3 TargetPoint(Platform::ObjectRef<Platform::GameObject>& target, Platform::Vector3& lastSeen) {
    // lastSeen belongs to the projectile and is refreshed while the target exists, so the frame
    // after the target goes still has a point to fly to.
    if (Platform::GameObject* go = target.Get()) lastSeen = go->GetTransform().Position();
    return lastSeen;
}

// Reports no hit when there is no skill to ask. The owner check has to precede the call, because
// Skill may point to an object that went away with its owner.
template <class T>
bool SkillTest(T& projectile) {
    if (projectile.Skill == nullptr || projectile.SkillGone()) return false;
    return projectile.Skill->CheckProjectileCollision(projectile);
}

// The count drops only when an entry was really erased, so stopping a projectile that is not in
// the list leaves both as they were. The erase keeps the order of the remaining flights.
template <class T>
void RemoveFrom(std::vector<T*>& list, int& count, T& projectile) {
    auto it = std::find(list.begin(), list.end(), &projectile);
    if (it == list.end()) return;
    list.erase(it);
    --count;
}

}  // namespace

// Setting _instance is what makes IsSetup true and so allows launches. The reserved 64 entries per
// list only spare early reallocations; the lists can grow past that.
void ProjectileController::Setup() {
    S()._instance = Controller();
    S()._seekers.reserve(64);
    S()._arcSeekers.reserve(64);
    S()._lines.reserve(64);
    S()._arcExplosives.reserve(64);
    GameLoop::GameLoopManager::RegisterUpdate(S()._instance);
}

void ProjectileController::Release() {
    // Leaves the frame loop while _instance still points to the controller; clearing the pointer
    // first would lose the object to unregister.
    if (S()._instance != nullptr && S()._instance->RegisteredOnUpdate()) GameLoop::GameLoopManager::UnregisterUpdate(S()._instance);
    S()._instance = nullptr;
    S()._seekers.clear();
    S()._arcSeekers.clear();
    S()._lines.clear();
    S()._arcExplosives.clear();
    // OnUpdate decides by these counts whether to walk a list, so they are reset together with the
    // lists.
    S()._seekerCount = S()._arcSeekerCount = S()._lineCount = S()._arcExplosiveCount = 0;
}

// Each launch resets the per-flight values because the instance may carry those of an earlier
// flight. They are set before BeginCommon activates the object.
SeekerProjectile* ProjectileController::LaunchSeekerProjectile(int32_t uniqueId, IHasProjectile<SeekerProjectile>& skill,
                                                               Platform::Transform& targetTransform, const Platform::Vector3& source,
                                                               const Platform::Vector3& casterScale) {
    auto* p = Take<SeekerProjectile>(uniqueId, "seeker");
    if (p == nullptr) return nullptr;
    p->TargetTransform = targetTransform.GetGameObject();
    p->LastTargetPosition = targetTransform.Position();
    // Squared once here so that the arrival test in UpdateSeekers can compare squared distances
    // and needs no square root.
    p->SqrStoppingDistance = p->StoppingDistance * p->StoppingDistance;
    p->RemainingTimeToLive = p->TimeToLive;
    // The random offset, drawn from the skip count, spreads the first hit tests so that seekers
    // launched together need not all test on the same frame.
    p->NextFrameToCheckCollisions =
        GameLoop::GameLoopManager::FrameCount() +
        static_cast<uint32_t>(Wrappers::CVRandom::GlobalRandom().RangeI(static_cast<int32_t>(p->FramesToSkipPerCollisionCheck)));
    BeginCommon(*p, skill, source, casterScale);
    S()._seekers.push_back({p, &p->GetGameObject()->GetTransform()});
    ++S()._seekerCount;
    return p;
}

ArcSeekerProjectile* ProjectileController::LaunchArcSeekerProjectile(int32_t uniqueId, IHasProjectile<ArcSeekerProjectile>& skill,
                                                                     Platform::Transform& targetTransform, const Platform::Vector3& source,
                                                                     const Platform::Vector3& casterScale) {
    // The negative speed selects the speed held by the projectile itself.
    return LaunchArcSeekerProjectileWithSpeed(uniqueId, skill, targetTransform, source, casterScale, -1.0f);
}

ArcSeekerProjectile* ProjectileController::LaunchArcSeekerProjectileWithSpeed(int32_t uniqueId, IHasProjectile<ArcSeekerProjectile>& skill,
                                                                              Platform::Transform& targetTransform,
                                                                              const Platform::Vector3& source,
                                                                              const Platform::Vector3& casterScale, float speed) {
    auto* p = Take<ArcSeekerProjectile>(uniqueId, "arc seeker");
    if (p == nullptr) return nullptr;
    p->TargetTransform = targetTransform.GetGameObject();
    p->LastTargetPosition = targetTransform.Position();
    p->StartPosition = source;
    // The middle is fixed from the target's place at launch. Later frames move only the end of the
    // curve with the target.
    p->MiddlePosition = ArcMiddle(source, p->LastTargetPosition, p->MinimunHeight);
    // Zero counts as a given speed, not as a missing one, and such a flight ends at its first
    // update. The value goes into a separate field so that ProjectileSpeed stays intact for the
    // instance's next launch.
    p->InstanceProjectileSpeed = speed >= 0.0f ? speed : p->ProjectileSpeed;
    p->TranslatePercentage = 0.0f;
    p->LastPosition = source;
    BeginCommon(*p, skill, source, casterScale);
    S()._arcSeekers.push_back(p);
    ++S()._arcSeekerCount;
    return p;
}

LineProjectile* ProjectileController::LaunchLineProjectile(int32_t uniqueId, IHasProjectile<LineProjectile>& skill,
                                                           const Platform::Vector3& source, const Platform::Vector3& direction, float range,
                                                           const Platform::Vector3& casterScale) {
    auto* p = Take<LineProjectile>(uniqueId, "line projectile");
    if (p == nullptr) return nullptr;
    Platform::Vector3 end = source + direction * range;
    // The end is levelled to the source's height before the flight time is derived, so a sloping
    // direction gives a shorter flight. A level unit direction with range 12 and speed 8 lasts 12
    // / 8 = 1.5 seconds.
    end.y = source.y;
    p->StartPosition = source;
    p->TargetPosition = end;
    // No speed cannot land: the flight ends at its first frame.
    p->EndTime = Platform::Time::time() + (p->ProjectileSpeed > 0.0f ? (end - source).magnitude() / p->ProjectileSpeed : 0.0f);
    // NextFrameToCheckCollisions is left as the instance's previous flight left it (0 when new).
    BeginCommon(*p, skill, source, casterScale);
    // This turn steers the flight, since UpdateLines moves along the transform's forward and does
    // not aim at TargetPosition. With a zero range the previous turn stays.
    Face(p->GetGameObject()->GetTransform(), end - source);
    S()._lines.push_back(p);
    ++S()._lineCount;
    return p;
}

ArcExplosiveProjectile* ProjectileController::LaunchArcExplosiveProjectile(int32_t uniqueId, IHasProjectile<ArcExplosiveProjectile>& skill,
                                                                           const Platform::Vector3& initialPosition,
                                                                           const Platform::Vector3& targetPosition,
                                                                           const Platform::Vector3& casterScale) {
    // Flattened in the same way as the stored TargetPosition, so the middle is worked out for the
    // point where the flight lands.
    const Platform::Vector3 ground(targetPosition.x, 0.0f, targetPosition.z);
    // The rise needs the template's least height: take the instance first, then place its middle.
    auto* p = LaunchArcExplosiveProjectileWithMidPoint(uniqueId, skill, initialPosition, initialPosition, targetPosition, casterScale);
    if (p == nullptr) return nullptr;
    // Replacing the middle after the launch is in time because the curve is first read in
    // UpdateArcExplosives.
    p->MiddlePosition = ArcMiddle(initialPosition, ground, p->MinimunHeight);
    return p;
}

ArcExplosiveProjectile* ProjectileController::LaunchArcExplosiveProjectileWithMidPoint(
    int32_t uniqueId, IHasProjectile<ArcExplosiveProjectile>& skill, const Platform::Vector3& initialPosition,
    const Platform::Vector3& midPoint, const Platform::Vector3& targetPosition, const Platform::Vector3& casterScale) {
    auto* p = Take<ArcExplosiveProjectile>(uniqueId, "arc explosive");
    if (p == nullptr) return nullptr;
    p->StartPosition = initialPosition;
    p->MiddlePosition = midPoint;
    p->TargetPosition = Platform::Vector3(targetPosition.x, 0.0f, targetPosition.z);
    // Progress is worked out from this clock time, not summed per frame, so uneven frames do not
    // add up to a drift.
    p->StartTime = Platform::Time::time();
    BeginCommon(*p, skill, initialPosition, casterScale);
    S()._arcExplosives.push_back(p);
    ++S()._arcExplosiveCount;
    return p;
}

// The counts let kinds with nothing in flight be skipped.
void ProjectileController::OnUpdate() {
    if (S()._seekerCount > 0) UpdateSeekers();
    if (S()._arcSeekerCount > 0) UpdateArcSeekers();
    if (S()._lineCount > 0) UpdateLines();
    if (S()._arcExplosiveCount > 0) UpdateArcExplosives();
}

void ProjectileController::UpdateSeekers() {
    const float dt = Platform::Time::deltaTime();
    const uint32_t frame = GameLoop::GameLoopManager::FrameCount();
    // The index advances only for flights that go on. A stop erases entry i and the next one
    // slides into its place, so advancing there would skip a seeker for this frame.
    for (std::size_t i = 0; i < S()._seekers.size();) {
        SeekerProjectile& p = *S()._seekers[i].Projectile;
        p.RemainingTimeToLive -= dt;
        if (p.RemainingTimeToLive <= 0.0f || p.SkillGone()) {
            StopSeekerProjectile(p);
            continue;
        }
        Platform::Transform& transform = *S()._seekers[i].Transform;
        // A seeker at the root of the scene (as pooled ones are) has its world place and turn in its
        // local ones: no walk up a hierarchy to read or write them.
        const bool root = transform.Parent() == nullptr;
        Platform::Vector3 position = root ? transform.LocalPosition() : transform.Position();
        Platform::Vector3 aim = TargetPoint(p.TargetTransform, p.LastTargetPosition);
        // Taking the seeker's own height leaves only horizontal distance in the arrival test
        // below, so a target standing higher or lower can still be reached.
        aim.y = position.y;
        // A seeker flies flat: its heading has no height, so the turn is about the vertical axis only.
        const Platform::Vector3 forward = FaceFlat(transform, aim.x - position.x, aim.z - position.z, root);
        position += forward * (p.ProjectileSpeed * dt);
        if (root) {
            transform.SetLocalPosition(position);
        } else {
            transform.SetPosition(position);
        }
        // The comparison is strict: a test at frame 100 with a skip of 5 stores 105, and the next
        // test comes at frame 106.
        if (p.NextFrameToCheckCollisions < frame) {
            if (SkillTest(p)) {
                StopSeekerProjectile(p);
                continue;
            }
            p.NextFrameToCheckCollisions = frame + p.FramesToSkipPerCollisionCheck;
        }
        // Flying flat at the aim's height, the seeker is where it was just put.
        if ((aim - position).sqrMagnitude() < p.SqrStoppingDistance) {
            (void)SkillTest(p);
            // The skill gets a last test on arrival, even if its regular test is not due, and the
            // flight ends whatever the answer.
            StopSeekerProjectile(p);
            continue;
        }
        ++i;
    }
}

// Progress is a fraction of the curve, so the speed is in curves per second: at speed 2 a flight
// takes about half a second whatever its distance.
void ProjectileController::UpdateArcSeekers() {
    const float dt = Platform::Time::deltaTime();
    for (std::size_t i = 0; i < S()._arcSeekers.size();) {
        ArcSeekerProjectile& p = *S()._arcSeekers[i];
        if (p.SkillGone()) {
            StopArcSeekerProjectile(p);
            continue;
        }
        const Platform::Vector3 end = TargetPoint(p.TargetTransform, p.LastTargetPosition);
        // The point is taken before the progress advances, so the first update shows the curve at
        // 0. The live end bends the curve after a moving target.
        const Platform::Vector3 point = Corvane::Utils::MathUtils::GetQuadraticCoordinates(p.TranslatePercentage, p.StartPosition, p.MiddlePosition, end);
        Platform::Transform& transform = p.GetGameObject()->GetTransform();
        // At progress 0 there is no earlier point on the curve to give a heading, so facing starts
        // with the second update.
        if (p.TranslatePercentage > 0.0f) Face(transform, point - p.LastPosition);
        // No speed never lands: such a flight ends at once.
        p.TranslatePercentage = p.InstanceProjectileSpeed > 0.0f ? p.TranslatePercentage + p.InstanceProjectileSpeed * dt : 1.0f;
        p.LastPosition = point;
        transform.SetPosition(point);
        if (p.TranslatePercentage >= 1.0f) {
            (void)SkillTest(p);
            StopArcSeekerProjectile(p);
            continue;
        }
        ++i;
    }
}

void ProjectileController::UpdateLines() {
    const float dt = Platform::Time::deltaTime();
    const uint32_t frame = GameLoop::GameLoopManager::FrameCount();
    const float now = Platform::Time::time();
    for (std::size_t i = 0; i < S()._lines.size();) {
        LineProjectile& p = *S()._lines[i];
        if (p.SkillGone()) {
            StopLineProjectile(p);
            continue;
        }
        Platform::Transform& transform = p.GetGameObject()->GetTransform();
        // Worked out before the hit test but applied after it, so the regular test sees the
        // projectile where the last frame left it.
        const Platform::Vector3 next = transform.Position() + transform.Forward() * (p.ProjectileSpeed * dt);
        // Here the stored frame itself is due: a test at frame 100 with a skip of 5 is followed by
        // one at 105. The flight goes on after a hit, as the result is not used.
        if (frame >= p.NextFrameToCheckCollisions) {
            (void)SkillTest(p);
            p.NextFrameToCheckCollisions = frame + p.FramesToSkipPerCollisionCheck;
        }
        transform.SetPosition(next);
        // The flight ends by time, not by distance to TargetPosition, and tests once more at the
        // place just set.
        if (now >= p.EndTime) {
            (void)SkillTest(p);
            StopLineProjectile(p);
            continue;
        }
        ++i;
    }
}

void ProjectileController::UpdateArcExplosives() {
    const float now = Platform::Time::time();
    for (std::size_t i = 0; i < S()._arcExplosives.size();) {
        ArcExplosiveProjectile& p = *S()._arcExplosives[i];
        if (p.SkillGone()) {
            StopArcExplosiveProjectile(p);
            continue;
        }
        // No duration cannot divide: it lands at once.
        const float percent = p.Duration > 0.0f ? (now - p.StartTime) / p.Duration : 1.0f;
        Platform::Transform& transform = p.GetGameObject()->GetTransform();
        // Progress follows from the clock: started at 10 with a duration of 2, time 10.5 gives
        // 0.25 and time 12 lands. This is the only update that asks the skill, so nothing is hit
        // on the way.
        if (percent >= 1.0f) {
            (void)SkillTest(p);
            StopArcExplosiveProjectile(p);
            continue;
        }
        const Platform::Vector3 point = Corvane::Utils::MathUtils::GetQuadraticCoordinates(percent, p.StartPosition, p.MiddlePosition, p.TargetPosition);
        Face(transform, point - p.TargetPosition);
        transform.SetPosition(point);
        ++i;
    }
}

void ProjectileController::StopSeekerProjectile(SeekerProjectile& p) {
    // Seeker entries pair the projectile with its transform, so they are matched by their
    // Projectile member instead of through RemoveFrom.
    auto it = std::find_if(S()._seekers.begin(), S()._seekers.end(), [&p](const SeekerFlight& f) { return f.Projectile == &p; });
    if (it != S()._seekers.end()) {
        S()._seekers.erase(it);
        --S()._seekerCount;
    }
    p.EndFlight();
    // With no trail effects there is no fade to wait for, so the instance goes back at once.
    if (p.TotalGfxs == 0) {
        FreeSeekerProjectile(p);
        return;
    }
    if (p.DestroyGfx != nullptr) {
        Gfx::GfxUtil::PlayPooledGfxAt(p.DestroyGfx->UniqueId(), p.GetGameObject(), p.GetGameObject()->GetTransform().LocalScale(), 1.0f);
    }
}

void ProjectileController::StopArcSeekerProjectile(ArcSeekerProjectile& p) {
    RemoveFrom(S()._arcSeekers, S()._arcSeekerCount, p);
    // The flight is ended before the count is looked at, so that fades reported from here on count
    // toward freeing.
    p.EndFlight();
    if (p.TotalGfxs == 0) {
        FreeArcSeekerProjectile(p);
        return;
    }
    const auto& transform = p.GetGameObject()->GetTransform();
    if (p.DestroyGfx != nullptr) Gfx::GfxUtil::PlayPooledGfxAtPosition(p.DestroyGfx->UniqueId(), transform.Position(), transform.LocalScale(), 1.0f);
}

void ProjectileController::StopLineProjectile(LineProjectile& p) {
    RemoveFrom(S()._lines, S()._lineCount, p);
    const auto& transform = p.GetGameObject()->GetTransform();
    // Played before the free below, so place and scale are read while the instance still belongs
    // to this flight, with or without a trail.
    if (p.ExplosionGfx != nullptr) {
        Gfx::GfxUtil::PlayPooledGfxAtPosition(p.ExplosionGfx->UniqueId(), transform.Position(), transform.LocalScale(), 1.0f);
    }
    p.EndFlight();
    if (p.TotalGfxs == 0) FreeLineProjectile(p);
}

void ProjectileController::StopArcExplosiveProjectile(ArcExplosiveProjectile& p) {
    RemoveFrom(S()._arcExplosives, S()._arcExplosiveCount, p);
    p.EndFlight();
    if (p.TotalGfxs == 0) {
        FreeArcExplosiveProjectile(p);
        return;
    }
    const auto& transform = p.GetGameObject()->GetTransform();
    if (p.ExplosionGfx != nullptr) {
        Gfx::GfxUtil::PlayPooledGfxAtPosition(p.ExplosionGfx->UniqueId(), transform.Position(), transform.LocalScale(), 1.0f);
    }
}

void ProjectileController::FreeSeekerProjectile(SeekerProjectile& p) { FreeCommon(p); }
void ProjectileController::FreeArcSeekerProjectile(ArcSeekerProjectile& p) { FreeCommon(p); }
// The hit list belongs to one flight. Clearing it here keeps the next launch of this instance from
// starting with entities already marked as hit.
void ProjectileController::FreeLineProjectile(LineProjectile& p) {
    p.Skill = nullptr;
    p.HittedEntities.Clear();
    FreeCommon(p);
}
void ProjectileController::FreeArcExplosiveProjectile(ArcExplosiveProjectile& p) { FreeCommon(p); }

// These overrides lead the base class's untyped call back to the Free method of each kind, which
// finds the pool by the concrete type.
void SeekerProjectile::FreeToPool() { ProjectileController::FreeSeekerProjectile(*this); }
void ArcSeekerProjectile::FreeToPool() { ProjectileController::FreeArcSeekerProjectile(*this); }
void LineProjectile::FreeToPool() { ProjectileController::FreeLineProjectile(*this); }
void ArcExplosiveProjectile::FreeToPool() { ProjectileController::FreeArcExplosiveProjectile(*this); }

}  // namespace Corvane::Gameplay::Level
