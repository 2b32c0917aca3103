#pragma once

#include "platform/engine/Component.h"

namespace Corvane::Gameplay::Lighting {

// Marks an object whose meshes a lit object's run-time collection leaves unlit.
class VertexDynamicUnlitObject : public Platform::Component {};

}  // namespace Corvane::Gameplay::Lighting
