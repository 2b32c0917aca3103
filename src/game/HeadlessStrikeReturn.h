#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Component.h"

namespace Corvane::Game {

// On a headless boss model, beside its animator: once a strike's clip (any state whose clip does not
// loop) has played to its end, the model returns to the walk, as a model's animation controller does
// by its exit transitions. Without it a boss would stay on its strike's last frame and never walk again.
class HeadlessStrikeReturn final : public Platform::Component {
public:
    static constexpr std::string_view WalkState = "Movement";
    static constexpr float FadeSeconds = 0.25f;

    void Update() override;
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<HeadlessStrikeReturn>(*this); }
};

}  // namespace Corvane::Game
