#pragma once


#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Corvane::Gameplay::Level {

// An aid for the people who build levels (setting the level of spawn points); in a running level it removes itself at creation.
class LevelBaker : public Platform::Component {
public:
    int NewLevel = 0;
    void Awake() override { Platform::Object::Destroy(this); }
};

}  // namespace Corvane::Gameplay::Level
