#pragma once

#include "platform/engine/Component.h"

namespace Corvane::Multiplayer {

// The developers' stand-in for the interface's state holder in scenes built without one: it defines
// nothing, so the sample mode data's bake may ask it to define its essentials in any scene.
class DebugCVUIStateHolder final : public Platform::Component {
public:
    void Awake() override {}
    static void DefineEssentials() {}
};

}  // namespace Corvane::Multiplayer
