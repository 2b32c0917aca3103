#pragma once


#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Corvane::Gameplay::Level {

// An aid for the people who build levels (recomputing drop chances); in a running level it removes itself at creation.
class DropCalculator : public Platform::Component {
public:
    float DesiredDropsPerRun = 0.0f;
    void Awake() override { Platform::Object::Destroy(this); }
};

}  // namespace Corvane::Gameplay::Level
