/*
 * Builds tweens that animate a transform's position, scale or rotation and hands each to Tweens,
 * returning a handle. Plain values go through Make, which turns a getter and a setter into a
 * Tweens::To tween; turns between orientations use RotationTweener, and punches and shakes use
 * OffsetTweener, whose shape is a function of progress. The start value of these last two is read
 * in Startup, at the first step after the delay, and not when the tween is made. The tweens keep
 * an ObjectRef and look the transform up again at each use, so one that has gone is skipped and
 * not written to.
 */
#include "platform/tween/TransformTweens.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/Tweens.h"

namespace Platform::Tweening {

namespace {

using Ref = ObjectRef<Transform>;

// Get and Set work on a Transform reference and need no null test of their own, because the
// wrappers here test first. Both are captured by value, since the tween outlives this call.
template <class T, class Get, class Set>
TweenHandle Make(Transform* transform, const char* kind, T end, float duration, Get get, Set set) {
    if (transform == nullptr) return {};
    Ref ref(transform);
    // With the transform gone there is nothing to read, so a zero value stands in.
    auto getter = [ref, get]() -> T {
        Transform* t = ref.Get();
        return t != nullptr ? get(*t) : T{};
    };
    auto setter = [ref, set](const T& v) {
        if (Transform* t = ref.Get()) set(*t, v);
    };
    TweenHandle h = Tweens::To<T>(getter, setter, end, duration, kind);
    // Target and link are set straight away, before the caller can add its own settings; a later
    // SetTarget or SetLink on the returned handle replaces them.
    h.SetTarget(transform).SetLink(transform);
    return h;
}

// A rotation the short way between two orientations.
class RotationTweener final : public Tween {
public:
    RotationTweener(const char* kind, Ref ref, bool local, Quaternion end, float duration)
        : Tween(kind, duration), ref_(ref), local_(local), end_(end) {}

protected:
    // Returning false makes DoStartup kill the tween before its start callback runs. The start is
    // read in the same space, local or world, that Apply writes.
    bool Startup() override {
        Transform* t = ref_.Get();
        if (t == nullptr) return false;
        start_ = local_ ? t->LocalRotation() : t->Rotation();
        return true;
    }
    void Apply(float eased, int loopIndex) override {
        (void)loopIndex;
        Transform* t = ref_.Get();
        if (t == nullptr) return;
        // Unclamped, so a curve that passes 1 carries the rotation beyond its end before settling:
        // 1.1 turns it a tenth of the arc too far.
        const Quaternion q = Quaternion::SlerpUnclamped(start_, end_, eased);
        if (local_) {
            t->SetLocalRotation(q);
        } else {
            t->SetRotation(q);
        }
    }

private:
    // start_ holds nothing useful until Startup has run; end_ is fixed at construction.
    Ref ref_;
    bool local_;
    Quaternion start_;
    Quaternion end_;
};

// A displacement about the local position the tween found at its start, back to nothing at its end.
class OffsetTweener final : public Tween {
public:
    using Offset = std::function<Vector3(float progress)>;
    OffsetTweener(const char* kind, Ref ref, float duration, Offset offset)
        : Tween(kind, duration), ref_(ref), offset_(std::move(offset)) {}

protected:
    // Later writes are measured from this one reading, so offsets don't pile up from frame to
    // frame.
    bool Startup() override {
        Transform* t = ref_.Get();
        if (t == nullptr) return false;
        origin_ = t->LocalPosition();
        return true;
    }
    void Apply(float eased, int loopIndex) override {
        (void)loopIndex;
        Transform* t = ref_.Get();
        if (t == nullptr) return;
        // From progress 1 on, the stored origin itself is written, so no rounding residue of the
        // offset remains. The whole local position is written each time, which overrides what
        // another tween wrote to it earlier in the same frame.
        t->SetLocalPosition(eased >= 1.0f ? origin_ : origin_ + offset_(eased));
    }

private:
    Ref ref_;
    Offset offset_;
    Vector3 origin_;
};

// The caller can still replace the linear ease through the handle; the offset function then
// receives the eased progress, which may lie outside 0 to 1.
TweenHandle MakeOffset(Transform* transform, const char* kind, float duration, OffsetTweener::Offset offset) {
    if (transform == nullptr) return {};
    TweenHandle h = Tweens::Add(std::make_unique<OffsetTweener>(kind, Ref(transform), duration, std::move(offset)));
    // The swing itself is the shape: the progress runs evenly.
    h.SetEase(Ease::Linear).SetTarget(transform).SetLink(transform);
    return h;
}

// Picks between two ways of interpolating. Beyond360 treats the three angles as a plain vector, so
// going from 0 to 720 about y passes 360 half way and makes two full turns. As quaternions 0 and
// 720 are the same orientation, so the other way would show no turn at all.
TweenHandle MakeRotation(Transform* transform, bool local, Vector3 endEuler, float duration, RotateMode mode) {
    if (transform == nullptr) return {};
    if (mode == RotateMode::FastBeyond360) {
        const char* kind = local ? "LocalRotateBeyond360" : "RotateBeyond360";
        if (local) {
            return Make<Vector3>(transform, kind, endEuler, duration,
                                 [](Transform& t) { return t.LocalEulerAngles(); },
                                 [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); });
        }
        return Make<Vector3>(transform, kind, endEuler, duration, [](Transform& t) { return t.EulerAngles(); },
                             [](Transform& t, const Vector3& v) { t.SetEulerAngles(v); });
    }
    // The end angles become a quaternion here, once, which drops whole turns: 450 degrees ends
    // facing the same way as 90.
    TweenHandle h = Tweens::Add(std::make_unique<RotationTweener>(local ? "LocalRotate" : "Rotate", Ref(transform), local,
                                                                  Quaternion::Euler(endEuler), duration));
    h.SetTarget(transform).SetLink(transform);
    return h;
}

}  // namespace

// World space: Position and SetPosition are used as a pair, as LocalMove pairs the local ones.
// Mixing them would make a child of a moved parent jump at the first step.
TweenHandle TransformTweens::Move(Transform* transform, Vector3 end, float duration) {
    return Make<Vector3>(transform, "Move", end, duration, [](Transform& t) { return t.Position(); },
                         [](Transform& t, const Vector3& v) { t.SetPosition(v); });
}

// The setter reads the position afresh at each write and replaces x alone. A position remembered
// from the start would undo what MoveY, MoveZ or game code did to the other axes meanwhile.
TweenHandle TransformTweens::MoveX(Transform* transform, float end, float duration) {
    return Make<float>(transform, "MoveX", end, duration, [](Transform& t) { return t.Position().x; },
                       [](Transform& t, const float& v) {
                           Vector3 p = t.Position();
                           p.x = v;
                           t.SetPosition(p);
                       });
}

TweenHandle TransformTweens::MoveY(Transform* transform, float end, float duration) {
    return Make<float>(transform, "MoveY", end, duration, [](Transform& t) { return t.Position().y; },
                       [](Transform& t, const float& v) {
                           Vector3 p = t.Position();
                           p.y = v;
                           t.SetPosition(p);
                       });
}

TweenHandle TransformTweens::MoveZ(Transform* transform, float end, float duration) {
    return Make<float>(transform, "MoveZ", end, duration, [](Transform& t) { return t.Position().z; },
                       [](Transform& t, const float& v) {
                           Vector3 p = t.Position();
                           p.z = v;
                           t.SetPosition(p);
                       });
}

// The end is relative to the parent, so the tween keeps its path under a parent that moves while
// it runs.
TweenHandle TransformTweens::LocalMove(Transform* transform, Vector3 end, float duration) {
    return Make<Vector3>(transform, "LocalMove", end, duration, [](Transform& t) { return t.LocalPosition(); },
                         [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); });
}

// Reads, changes and writes back the local position at each step, as MoveX does in world space.
TweenHandle TransformTweens::LocalMoveX(Transform* transform, float end, float duration) {
    return Make<float>(transform, "LocalMoveX", end, duration, [](Transform& t) { return t.LocalPosition().x; },
                       [](Transform& t, const float& v) {
                           Vector3 p = t.LocalPosition();
                           p.x = v;
                           t.SetLocalPosition(p);
                       });
}

TweenHandle TransformTweens::LocalMoveY(Transform* transform, float end, float duration) {
    return Make<float>(transform, "LocalMoveY", end, duration, [](Transform& t) { return t.LocalPosition().y; },
                       [](Transform& t, const float& v) {
                           Vector3 p = t.LocalPosition();
                           p.y = v;
                           t.SetLocalPosition(p);
                       });
}

TweenHandle TransformTweens::LocalMoveZ(Transform* transform, float end, float duration) {
    return Make<float>(transform, "LocalMoveZ", end, duration, [](Transform& t) { return t.LocalPosition().z; },
                       [](Transform& t, const float& v) {
                           Vector3 p = t.LocalPosition();
                           p.z = v;
                           t.SetLocalPosition(p);
                       });
}

// Each axis runs from its own current scale, so an uneven scale changes its proportions on the
// way.
TweenHandle TransformTweens::Scale(Transform* transform, Vector3 end, float duration) {
    return Make<Vector3>(transform, "Scale", end, duration, [](Transform& t) { return t.LocalScale(); },
                         [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}

// Uniform scale: an end of 2 becomes (2, 2, 2) and goes through the vector overload, so its kind
// is "Scale" as well.
TweenHandle TransformTweens::Scale(Transform* transform, float end, float duration) {
    return Scale(transform, Vector3(end, end, end), duration);
}

TweenHandle TransformTweens::Rotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode) {
    return MakeRotation(transform, false, endEuler, duration, mode);
}

TweenHandle TransformTweens::LocalRotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode) {
    return MakeRotation(transform, true, endEuler, duration, mode);
}

// Out-of-range input is corrected, not refused: vibrato below 1 counts as 1 and elasticity is held
// to 0 to 1.
TweenHandle TransformTweens::PunchLocalPosition(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    const float swings = static_cast<float>(vibrato < 1 ? 1 : vibrato);
    const float back = elasticity < 0.0f ? 0.0f : (elasticity > 1.0f ? 1.0f : elasticity);
    return MakeOffset(transform, "PunchLocalPosition", duration, [punch, swings, back](float progress) {
        // Each swing is half a sine wave, so forward and backward swings alternate. With vibrato
        // 2, elasticity 0.5 and a punch of 8 along y, progress 0.25 gives wave 1 and reach 0.75,
        // so 6 up; progress 0.75 gives wave -1, halved by elasticity and scaled by the remaining
        // 0.25, so 1 down.
        const float wave = static_cast<float>(std::sin(static_cast<double>(progress) * swings * 3.14159265358979323846));
        const float reach = (wave < 0.0f ? wave * back : wave) * (1.0f - progress);
        return punch * reach;
    });
}

// Every direction is worked out now and captured by the offset function, so progress alone selects
// a jolt and the frame rate does not alter the sequence.
TweenHandle TransformTweens::ShakeLocalPosition(Transform* transform, float duration, Vector3 strength, int vibrato, float randomness,
                                                bool fadeOut, unsigned seed) {
    const int jolts = vibrato < 1 ? 1 : vibrato;
    // Each jolt's direction in the plane turns from the last by up to randomness degrees either way.
    std::vector<Vector3> directions;
    directions.reserve(static_cast<std::size_t>(jolts));
    // Seed 0 is taken as 1, so both give the same shake.
    unsigned state = seed == 0 ? 1u : seed;
    double angle = 0.0;
    for (int i = 0; i < jolts; ++i) {
        // Unsigned arithmetic wraps on overflow, which the generator relies on. The low 8 bits are
        // dropped and the remaining 24 divided by 2^24, giving a unit from 0 up to but not
        // including 1.
        state = state * 1664525u + 1013904223u;
        const double unit = static_cast<double>(state >> 8) / static_cast<double>(1u << 24);
        // The turn is centred on 180 degrees, which throws each jolt to the far side of the last.
        // Randomness 0 shakes back and forth along one line; 90 gives turns between 90 and 270
        // degrees.
        angle += 180.0 + (unit * 2.0 - 1.0) * static_cast<double>(randomness);
        const double radians = angle * 3.14159265358979323846 / 180.0;
        directions.emplace_back(static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians)), 0.0f);
    }
    return MakeOffset(transform, "ShakeLocalPosition", duration, [strength, directions, fadeOut](float progress) {
        // Progress is cut into equal slots, one per jolt, and the direction is constant within a
        // slot. With 10 jolts, progress 0.57 gives 5.7, so index 5, and a fade of 0.43.
        const float at = progress * static_cast<float>(directions.size());
        // A curve may dip below 0; that is raised to 0 before the conversion to an unsigned index.
        // There is at least one direction, so size() - 1 below cannot wrap.
        std::size_t index = Mathf::FloatToInt<std::size_t>(at < 0.0f ? 0.0 : static_cast<double>(at));
        if (index >= directions.size()) index = directions.size() - 1;
        const float fade = fadeOut ? 1.0f - progress : 1.0f;
        const Vector3& d = directions[index];
        return Vector3(d.x * strength.x, d.y * strength.y, d.z * strength.z) * fade;
    });
}

}  // namespace Platform::Tweening
