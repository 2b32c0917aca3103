#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Sprite.h"

namespace Corvane::Multiplayer::GUI {

// The marker of one formation cell on a formation's description: the archetype the cell asks for.
class CellArchetype : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Sprite> Icon;

    void SetIcon(const std::string& spriteName);

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Multiplayer::GUI
