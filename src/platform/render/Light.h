#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Color.h"

namespace Platform {

// An engine light. It lights nothing here; scenes hold them and the game moves, parents and switches
// them. Object::FindObjectsOfType<Light>() finds the live ones.
class Light : public Component {
public:
    Color color = Color(1, 1, 1, 1);
    float intensity = 1.0f;
    float range = 10.0f;
};

}  // namespace Platform
