#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

    // A tweener of T, taken from those the library is done with when one is kept, so that tweens made
    // frame after frame (a bubble's fades, a counter's count-up) reuse their objects instead of
    // allocating each.
    static std::unique_ptr<Tweener> Make(std::string_view kind, Getter getter, Setter setter, T end, float duration) {
        auto& spare = Spare();
        if (spare.empty()) return std::make_unique<Tweener>(std::string(kind), std::move(getter), std::move(setter), end, duration);
        std::unique_ptr<Tweener> tween = std::move(spare.back());
        spare.pop_back();
        tween->Renew(kind, duration);
        tween->getter_ = std::move(getter);
        tween->setter_ = std::move(setter);
        tween->end_ = end;
        tween->start_ = T{};
        tween->change_ = T{};
        return tween;
    }
    // Keeps `count` tweeners of T ready (a scene's set-up, before its steady frames), within the
    // number kept.
    static void Warm(std::size_t count) {
        auto& spare = Spare();
        while (spare.size() < std::min(count, MaxKept)) spare.push_back(std::make_unique<Tweener>(std::string(), Getter(), Setter(), T{}, 0.0f));
    }
    static std::size_t Kept() { return Spare().size(); }
    // As many as the library runs at once by default: enough for every steady frame's fades.
    static constexpr std::size_t MaxKept = 200;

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

    bool Recycle() override {
        auto& spare = Spare();
        if (spare.size() >= MaxKept) return false;
        // What the finished tween captured goes now, as it would with the tween.
        Renew({}, 0.0f);
        getter_ = nullptr;
        setter_ = nullptr;
        spare.emplace_back(this);
        return true;
    }

private:
    static std::vector<std::unique_ptr<Tweener>>& Spare() {
        static std::vector<std::unique_ptr<Tweener>> spare = [] {
            std::vector<std::unique_ptr<Tweener>> room;
            room.reserve(MaxKept);
            return room;
        }();
        return spare;
    }

    Getter getter_;
    Setter setter_;
    T end_;
    T start_{};
    T change_{};
};

}  // namespace Platform::Tweening
