#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/tween/Tween.h"

namespace Platform::Tweening {

// Animates a value of type T (float, Vector2, Vector3, Vector4, Color: anything with +, - and a
// float product) from what the getter reads at start to the end value.
template <class T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    Tweener(std::string kind, Getter getter, Setter setter, T end, float duration)
        : Tween(std::move(kind), duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    const T& EndValue() const { return end_; }
    const T& StartValue() const { return start_; }

protected:
    bool Startup() override {
        if (!getter_ || !setter_) return false;
        start_ = getter_();
        if (IsRelative()) end_ = start_ + end_;
        change_ = end_ - start_;
        return true;
    }

    void Apply(float eased, int loopIndex) override {
        T from = start_;
        if (GetLoopType() == LoopType::Incremental) from = start_ + change_ * static_cast<float>(loopIndex);
        setter_(from + change_ * eased);
    }

private:
    Getter getter_;
    Setter setter_;
    T end_;
    T start_{};
    T change_{};
};

}  // namespace Platform::Tweening
