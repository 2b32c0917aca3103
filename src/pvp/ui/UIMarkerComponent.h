#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Sprite.h"

namespace Corvane::Multiplayer {

// A marker that stays laid out whether lit or not (a crown on a chest): only its sprite's alpha moves,
// so the row of markers never reflows.
class UIMarkerComponent : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Sprite> Marker;

    void Enable();
    void Disable();
    bool IsEnabled() const;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Multiplayer
