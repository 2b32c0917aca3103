#pragma once

#include "platform/engine/Component.h"

namespace Platform {
class Animator;
}

namespace Corvane::Gameplay::Gfx {

// Sets the animator trigger "Play" every time its object is enabled.
class CvAnimatedObject : public Platform::Component {
public:
    CvAnimatedObject() = default;
    CvAnimatedObject(const CvAnimatedObject& other) : Platform::Component(other) {}

    void Awake() override;
    void OnEnable() override;

private:
    Platform::Animator* myAnimator = nullptr;
};

}  // namespace Corvane::Gameplay::Gfx
