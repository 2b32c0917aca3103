#pragma once

#include "platform/engine/Component.h"

namespace Corvane::Multiplayer {

// Publishes its object's world position to every shader as "_Position" (its fourth component 0),
// each frame, so the arena's materials can draw around it wherever it stands.
class ShaderPosition final : public Platform::Component {
public:
    static constexpr const char* PropertyName = "_Position";

    void Update() override;
};

}  // namespace Corvane::Multiplayer
