/*
 * Supplies interpolation, distance, screen-shape, navigation and scatter helpers together with a
 * stepped arc flight. ArcAnimation reads the start point, derives a raised control point, builds
 * the flight through RunArcAnimation and hands it, wrapped in a step object, to
 * ComponentEventUtil; each step then passes one curve point to the setter. The cached screen
 * factor is the only state kept here between calls, while the scatter helpers also advance the
 * global random generator.
 */
#include "core/util/MathUtils.h"

#include "core/registry/ComponentEventUtil.h"
#include "core/util/CVRandom.h"
#include "platform/device/DeviceInfo.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/pathfinding/PathFinder.h"
#include "platform/tasks/Task.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Corvane::Utils {

using Platform::Color;
using Platform::Vector2;
using Platform::Vector3;
using Platform::Vector4;

namespace {
// Marks the factor as not yet computed. Only a screen about 6.2 times as wide as high would yield
// this value, and it would merely be computed again on each call.
constexpr float kUnsetMultiplier = -10.0f;

// Steps the flight on the engine's task runner, one step a frame, with the frame's deltas. A step
// object rather than a coroutine so that resetting it reports that the flight cannot be reset.
class ArcAnimationSteps final : public Platform::IEnumerator {
public:
    // Takes the flight by value, so the setter and curve live as long as the step object.
    explicit ArcAnimationSteps(ArcAnimationTask arc) : _arc(std::move(arc)) {}
    bool MoveNext() override { return _arc.MoveNext(Platform::Time::deltaTime(), Platform::Time::unscaledDeltaTime()); }
    Platform::TaskYield& Current() override { return _current; }
    void Reset() override { _arc.Reset(); }

private:
    ArcAnimationTask _arc;
    Platform::TaskYield _current;
};

// The walkable nodes of one graph; the index wraps like the path requests' own graph masks.
Platform::Pathfinding::NearestNodeConstraint GraphConstraint(int navigationGraphIndex) {
    // Masking keeps the shift below 32, beyond which it would be undefined for a 32-bit value:
    // index 33 selects bit 1, and -1 selects bit 31.
    return Platform::Pathfinding::NearestNodeConstraint::WalkableOn(
        1u << (static_cast<unsigned>(navigationGraphIndex) & 31u));
}
}  // namespace

const Vector3 MathUtils::Flat{1.0f, 0.0f, 1.0f};
float MathUtils::_resMultiplier = kUnsetMultiplier;

ArcAnimationTask::ArcAnimationTask(Setter setter, Vector3 initialPosition, Vector3 midPosition, Vector3 endPosition,
                                   float duration, Curve curve, bool ignoreTimeScale)
    : _setter(std::move(setter)),
      _curve(std::move(curve)),
      _initialPosition(initialPosition),
      _midPosition(midPosition),
      _endPosition(endPosition),
      _duration(duration),
      _ignoreTimeScale(ignoreTimeScale) {}

bool ArcAnimationTask::MoveNext(float deltaTime, float unscaledDeltaTime) {
    // Written as a negated comparison so that a NaN time also ends the flight. A duration of zero
    // or less ends it here, before the division and without a call to the setter.
    if (!(_elapsed < _duration)) return false;
    _elapsed += _ignoreTimeScale ? unscaledDeltaTime : deltaTime;
    // The share is not clamped. With a duration of 1 and 0.96 elapsed, a delta of 0.08 gives 1.04,
    // so a curve function must accept inputs above 1.
    const float share = _elapsed / _duration;
    const float progress = _curve ? _curve(share) : share;
    if (_setter) _setter(MathUtils::GetQuadraticCoordinates(progress, _initialPosition, _midPosition, _endPosition));
    // The step that reaches the duration still returns true; the end is reported by the following
    // call.
    return true;
}

void ArcAnimationTask::Reset() { throw std::logic_error("an arc animation cannot be reset"); }

Vector3 MathUtils::GetQuadraticCoordinates(float percent, Vector3 iniPos, Vector3 midPos, Vector3 endPos) {
    // The three weights add up to 1. At percent 0.5 they are 0.25, 0.5 and 0.25, which is why
    // raising the control point by 4 lifts the middle of the curve by only 2.
    const float a = 1.0f - percent;
    return iniPos * (a * a) + midPos * ((percent + percent) * a) + endPos * (percent * percent);
}

ArcAnimationTask MathUtils::RunArcAnimation(ArcAnimationTask::Setter setter, Vector3 initialPosition,
                                            Vector3 midPosition, Vector3 endPosition, float duration,
                                            ArcAnimationTask::Curve curve, bool ignoreTimeScale) {
    return ArcAnimationTask(std::move(setter), initialPosition, midPosition, endPosition, duration, std::move(curve),
                            ignoreTimeScale);
}

Vector3 MathUtils::ArcMidPosition(Vector3 start, Vector3 targetPosition, float arcHeight) {
    // From (0, 0, 0) to (10, 2, 0) with a height of 4, the halfway point (5, 1, 0) becomes the
    // control point (5, 5, 0), and the curve passes through (5, 3, 0).
    Vector3 mid = start + (targetPosition - start) * 0.5f;
    mid.y += arcHeight;
    return mid;
}

Platform::TaskHandle MathUtils::ArcAnimation(const Platform::Transform* transformToMove, float arcHeight,
                                             Vector3 targetPosition, float duration, ArcAnimationTask::Curve curve,
                                             ArcAnimationTask::Setter setter, bool ignoreTimeScale) {
    if (transformToMove == nullptr) return {};
    // The start is read once and the pointer is not kept, so moving the transform later does not
    // bend the flight.
    const Vector3 start = transformToMove->Position();
    return Util::ComponentEventUtil::Execute(std::make_unique<ArcAnimationSteps>(
        RunArcAnimation(std::move(setter), start, ArcMidPosition(start, targetPosition, arcHeight), targetPosition,
                        duration, std::move(curve), ignoreTimeScale)));
}

Vector3 MathUtils::GetClampedPosition(Vector3 position, int navigationGraphIndex) {
    auto* finder = Platform::Pathfinding::PathFinder::Active();
    if (finder == nullptr) return position;
    const auto nearest = finder->GetNearest(position, GraphConstraint(navigationGraphIndex));
    return nearest.Node != nullptr ? nearest.Position : position;
}

bool MathUtils::IsReachable(Vector3 initialPosition, Vector3 targetPosition, int navigationGraphIndex) {
    auto* finder = Platform::Pathfinding::PathFinder::Active();
    if (finder == nullptr) return false;
    const auto constraint = GraphConstraint(navigationGraphIndex);
    const auto from = finder->GetNearest(initialPosition, constraint);
    const auto to = finder->GetNearest(targetPosition, constraint);
    // Both nodes must exist before the finder is asked about a path between them. A missing finder
    // or node counts as unreachable here, whereas GetClampedPosition hands its input back.
    if (from.Node == nullptr || to.Node == nullptr) return false;
    return finder->IsPathPossible(from.Node, to.Node);
}

Vector2 MathUtils::GetCurrentResolution() {
    return Vector2(static_cast<float>(Platform::DeviceInfo::screenWidth()),
                   static_cast<float>(Platform::DeviceInfo::screenHeight()));
}

float MathUtils::ResolutionMultiplier() {
    // The exact comparison works because the marker is assigned, never calculated. A resolution
    // change after the first call goes unnoticed until Release restores the marker.
    if (_resMultiplier == kUnsetMultiplier) _resMultiplier = ResolutionMultiplierFor(GetCurrentResolution());
    return _resMultiplier;
}

float MathUtils::ResolutionMultiplierFor(Vector2 resolution) {
    // A screen that reports no height yet is laid out as 16:9 rather than as infinitely wide.
    if (!(resolution.y > 0.0f)) return 0.0f;
    // The divisor is the gap between 16:9 and 4:3. 1920x1080 gives 0, 1024x768 gives 1, and
    // 2160x1080, with a ratio of 2, gives -0.5.
    return (1.7777778f - resolution.x / resolution.y) / 0.44444445f;
}

void MathUtils::Release() { _resMultiplier = kUnsetMultiplier; }

float MathUtils::Lerp(float from, float to, float value) {
    if (value < 0.0f) return from;
    if (value > 1.0f) return to;
    return (to - from) * value + from;
}

// Weighting both ends returns exactly `to` at value 1 when the ends are finite; the form used in
// Lerp can miss it by a rounding error.
float MathUtils::LerpUnclamped(float from, float to, float value) { return to * value + (1.0f - value) * from; }

float MathUtils::InverseLerp(float from, float to, float value) {
    // The two branches let the range run either way, since the clamping tests swap with its
    // direction. From 10 to 0, a value of 7.5 gives 0.25, 12 gives 0 and -1 gives 1.
    if (from < to) {
        if (value < from) return 0.0f;
        if (value > to) return 1.0f;
    } else {
        if (value < to) return 1.0f;
        if (value > from) return 0.0f;
        // Equal ends would divide zero by zero.
        if (from == to) return 0.0f;
    }
    return (value - from) / (to - from);
}

// The ends must differ, as nothing here guards the division. Values outside the range give shares
// outside 0 to 1: 15 on 0 to 10 gives 1.5.
float MathUtils::InverseLerpUnclamped(float from, float to, float value) { return (value - from) / (to - from); }

float MathUtils::SmoothStep(float from, float to, float value) {
    if (value < 0.0f) return from;
    if (value > 1.0f) return to;
    return SmoothStepUnclamped(from, to, value);
}

float MathUtils::SmoothStepUnclamped(float from, float to, float value) {
    // The cubic 3v² - 2v³ is flat at 0 and 1: 0.25 becomes 0.15625 and 0.5 stays 0.5. Beyond that
    // interval it turns back, so 1.5 gives 0 and the result is `from` again.
    const float t = value * value * (value * -2.0f + 3.0f);
    return t * to + (1.0f - t) * from;
}

float MathUtils::SuperLerp(float from, float to, float from2, float to2, float value) {
    // An empty source range would divide zero by zero.
    if (from2 == to2) return from;
    // std::clamp needs its lower bound first, so the bounds are sorted to allow a reversed source
    // range. Mapping 10..20 onto 0..100 turns 15 into 50 and 25 into 100.
    const float clamped = std::clamp(value, std::min(from2, to2), std::max(from2, to2));
    return (to - from) * ((clamped - from2) / (to2 - from2)) + from;
}

float MathUtils::SuperLerpUnclamped(float from, float to, float from2, float to2, float value) {
    // The source ends must differ. On the same 10..20 to 0..100 mapping, 25 runs on to 150.
    return (to - from) * ((value - from2) / (to2 - from2)) + from;
}

// A value past either end returns that end unchanged. The vector versions below clamp alike and
// leave the blend to their unclamped forms.
Color MathUtils::ColorLerp(Color c1, Color c2, float value) {
    if (value > 1.0f) return c2;
    if (value < 0.0f) return c1;
    return c1 + (c2 - c1) * value;
}

Vector2 MathUtils::Vector2Lerp(Vector2 v1, Vector2 v2, float value) {
    if (value > 1.0f) return v2;
    if (value < 0.0f) return v1;
    return Vector2LerpUnclamped(v1, v2, value);
}

Vector3 MathUtils::Vector3Lerp(Vector3 v1, Vector3 v2, float value) {
    if (value > 1.0f) return v2;
    if (value < 0.0f) return v1;
    return Vector3LerpUnclamped(v1, v2, value);
}

Vector4 MathUtils::Vector4Lerp(Vector4 v1, Vector4 v2, float value) {
    if (value > 1.0f) return v2;
    if (value < 0.0f) return v1;
    return Vector4LerpUnclamped(v1, v2, value);
}

Vector2 MathUtils::Vector2LerpUnclamped(Vector2 v1, Vector2 v2, float value) { return v1 + (v2 - v1) * value; }
Vector3 MathUtils::Vector3LerpUnclamped(Vector3 v1, Vector3 v2, float value) { return v1 + (v2 - v1) * value; }
Vector4 MathUtils::Vector4LerpUnclamped(Vector4 v1, Vector4 v2, float value) { return v1 + (v2 - v1) * value; }

bool MathUtils::VectorDistanceGreaterThan(Vector3 firstVector, Vector3 secondVector, float value) {
    // Squaring keeps the order of distances but drops the sign of the limit, so -3 tests like 3. A
    // distance exactly at the limit fails both this test and the lesser one.
    return (firstVector - secondVector).sqrMagnitude() > value * value;
}

bool MathUtils::VectorDistanceLesserThan(Vector3 firstVector, Vector3 secondVector, float value) {
    return (firstVector - secondVector).sqrMagnitude() < value * value;
}

bool MathUtils::VectorDistanceLesserEqualThan(Vector3 firstVector, Vector3 secondVector, float value) {
    const float d2 = (firstVector - secondVector).sqrMagnitude();
    const float limit = value * value;
    // The approximate comparison accepts distances that rounding has pushed just past the limit.
    return d2 < limit || Platform::Mathf::Approximately(d2, limit);
}

bool MathUtils::VectorDistanceGreaterThanAndLesserThan(Vector3 firstVector, Vector3 secondVector,
                                                       float valueToBeGreater, float valueToBeLesser) {
    const float d2 = (firstVector - secondVector).sqrMagnitude();
    // Both bounds are exclusive: with 2 and 5, a distance of 3 passes as 9 lies between 4 and 25.
    return d2 < valueToBeLesser * valueToBeLesser && d2 > valueToBeGreater * valueToBeGreater;
}

bool MathUtils::VectorDistanceEquals(Vector3 firstVector, Vector3 secondVector, float value, float tolerance) {
    const float d2 = (firstVector - secondVector).sqrMagnitude();
    // The same tolerance is tighter for larger distances. Around 10, a tolerance of 1 allows only
    // about 0.05 either way, since 10.05 squared is already 101.0025.
    return Platform::Mathf::Abs(d2 - value * value) < tolerance;
}

float MathUtils::MinComponent(Vector3 vector) { return std::min({vector.x, vector.y, vector.z}); }
float MathUtils::MaxComponent(Vector3 vector) { return std::max({vector.x, vector.y, vector.z}); }

Vector3 MathUtils::GetScatteredPositionAround(Vector3 targetPosition, float range) {
    auto& random = Gameplay::Wrappers::CVRandom::GlobalRandom();
    // Separate statements fix the draw order as x, then z; as arguments of one call they could be
    // evaluated in either order.
    const float x = random.RangeF(-1.0f, 1.0f);
    const float z = random.RangeF(-1.0f, 1.0f);
    // Normalising moves the drawn point from the square onto the circle, and the zero y leaves the
    // target's height unchanged.
    return targetPosition + Vector3(x, 0.0f, z).normalized() * range;
}

Vector3 MathUtils::GetScatteredPositionCone(Vector3 originForward, Vector3 target, Vector3 origin, float maxAngle,
                                            float range) {
    // The draw does not depend on the positions, so each call advances the generator alike.
    const float turn = Gameplay::Wrappers::CVRandom::GlobalRandom().OneSigned() * maxAngle;
    Vector3 direction = (target - origin).normalized();
    // With target at origin there is no direction to turn. The fallbacks supply a non-zero one, so
    // that the result still lies `range` away.
    if (direction == Vector3::zero) direction = originForward.normalized();
    if (direction == Vector3::zero) direction = Vector3::forward;
    // Turning about the vertical axis keeps the slope of the direction, so a target above or below
    // the origin still raises or lowers the result.
    return origin + (Platform::Quaternion::AngleAxis(turn, Vector3::up) * direction) * range;
}

} // namespace Corvane::Utils
