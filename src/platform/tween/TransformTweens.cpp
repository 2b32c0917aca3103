#include "platform/tween/TransformTweens.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/Tweens.h"

namespace Platform::Tweening {

namespace {

using Ref = ObjectRef<Transform>;

template <class T, class Get, class Set>
TweenHandle Make(Transform* transform, const char* kind, T end, float duration, Get get, Set set) {
    if (transform == nullptr) return {};
    Ref ref(transform);
    auto getter = [ref, get]() -> T {
        Transform* t = ref.Get();
        return t != nullptr ? get(*t) : T{};
    };
    auto setter = [ref, set](const T& v) {
        if (Transform* t = ref.Get()) set(*t, v);
    };
    TweenHandle h = Tweens::To<T>(getter, setter, end, duration, kind);
    h.SetTarget(transform).SetLink(transform);
    return h;
}

// A rotation the short way between two orientations.
class RotationTweener final : public Tween {
public:
    RotationTweener(const char* kind, Ref ref, bool local, Quaternion end, float duration)
        : Tween(kind, duration), ref_(ref), local_(local), end_(end) {}

protected:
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
        const Quaternion q = Quaternion::SlerpUnclamped(start_, end_, eased);
        if (local_) {
            t->SetLocalRotation(q);
        } else {
            t->SetRotation(q);
        }
    }

private:
    Ref ref_;
    bool local_;
    Quaternion start_;
    Quaternion end_;
};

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
    TweenHandle h = Tweens::Add(std::make_unique<RotationTweener>(local ? "LocalRotate" : "Rotate", Ref(transform), local,
                                                                  Quaternion::Euler(endEuler), duration));
    h.SetTarget(transform).SetLink(transform);
    return h;
}

}  // namespace

TweenHandle TransformTweens::Move(Transform* transform, Vector3 end, float duration) {
    return Make<Vector3>(transform, "Move", end, duration, [](Transform& t) { return t.Position(); },
                         [](Transform& t, const Vector3& v) { t.SetPosition(v); });
}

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

TweenHandle TransformTweens::LocalMove(Transform* transform, Vector3 end, float duration) {
    return Make<Vector3>(transform, "LocalMove", end, duration, [](Transform& t) { return t.LocalPosition(); },
                         [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); });
}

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

TweenHandle TransformTweens::Scale(Transform* transform, Vector3 end, float duration) {
    return Make<Vector3>(transform, "Scale", end, duration, [](Transform& t) { return t.LocalScale(); },
                         [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}

TweenHandle TransformTweens::Scale(Transform* transform, float end, float duration) {
    return Scale(transform, Vector3(end, end, end), duration);
}

TweenHandle TransformTweens::Rotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode) {
    return MakeRotation(transform, false, endEuler, duration, mode);
}

TweenHandle TransformTweens::LocalRotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode) {
    return MakeRotation(transform, true, endEuler, duration, mode);
}

}  // namespace Platform::Tweening
