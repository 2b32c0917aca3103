/*
 * Builds, edits and samples a curve of keyframes. The constructors and SetKeys feed their keys
 * through AddKey, which keeps the list sorted with no time twice, and Evaluate depends on that
 * order for its binary search. Evaluate first brings a time outside the keys back into their span
 * through Wrap, then blends the two neighbouring keys with Hermite.
 */
#include "platform/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/math/Mathf.h"

namespace Platform {
namespace {
// Tangents are slopes in value per unit of time, so they are multiplied by dt to fit the 0 to 1
// range of s. With keys (0, 0) and (2, 10), flat tangents and time 1, s is 0.5, h01 is 0.5 and the
// result is 5.
float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    const float dt = b.time - a.time;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent) || dt <= 0) return a.value;
    const float s = (time - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

// Takes the offset from the first key, not a time. For a length of 2, Loop turns -0.5 into 1.5,
// and PingPong turns 2.5 into 1.5 on the way back.
float Wrap(WrapMode mode, float offset, float length) {
    switch (mode) {
        case WrapMode::Loop: return Mathf::Repeat(offset, length);
        case WrapMode::PingPong: return Mathf::PingPong(offset, length);
        case WrapMode::Clamp: break;
    }
    return Mathf::Clamp(offset, 0.0f, length);
}
}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

// Input may be unsorted. AddKey's refusals are ignored here, so of several keys with one time the
// first stays, and a key with a NaN time is dropped.
void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_.clear();
    for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would make the slope below divide by zero, so a single key with the start value
    // stands for the whole curve.
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    const float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{Keyframe(timeStart, valueStart, 0, tangent), Keyframe(timeEnd, valueEnd, tangent, 0)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, value)};
    return AnimationCurve{Keyframe(timeStart, value), Keyframe(timeEnd, value)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
    // The two-argument keys have zero tangents, so the curve leaves and arrives flat, which gives
    // the ease.
    return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // A NaN time compares false with every key and would run the search below off the end of the
    // list.
    if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
    const float start = keys_.front().time;
    const float end = keys_.back().time;
    const float length = end - start;
    if (time < start) time = start + Wrap(preWrapMode, time - start, length);
    if (time > end) time = start + Wrap(postWrapMode, time - start, length);
    if (time <= start) return keys_.front().value;
    if (time >= end) return keys_.back().value;
    // Picks the first key strictly later than time, so a time exactly on a key starts the segment
    // to its right and yields that key's own value, also after a step.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    return Hermite(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(Keyframe key) {
    // A NaN time has no place in the order and would break the binary searches.
    if (std::isnan(key.time)) return -1;
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) return -1;
    const auto index = at - keys_.begin();
    keys_.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    if (index < 0 || index >= length()) return -1;
    const Keyframe old = keys_[static_cast<std::size_t>(index)];
    // The key leaves the list before it is added again, so it cannot clash with its own time, and
    // the returned index counts without it. Moving key 0 of times 0, 1, 2 to time 1.5 returns 1.
    keys_.erase(keys_.begin() + index);
    const int placed = AddKey(key);
    if (placed >= 0) return placed;
    // The new time was taken or NaN; the old key goes back where it stood, which keeps the list
    // sorted.
    keys_.insert(keys_.begin() + index, old);
    return index;
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

}  // namespace Platform
