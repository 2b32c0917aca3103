#pragma once


#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Corvane::Gameplay::Level {

// An aid for the people who build levels (shifting the delays of spawn points); in a running level it removes itself at creation.
class DelayBaker : public Platform::Component {
public:
    float DelayToAdd = 0.0f;
    void Awake() override { Platform::Object::Destroy(this); }
};

}  // namespace Corvane::Gameplay::Level
