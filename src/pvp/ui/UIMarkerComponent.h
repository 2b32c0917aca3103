#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Sprite.h"

namespace Corvane::Multiplayer {

// A marker the mode's screens light and dim (a crown on a chest, a victory towards the next chest, the
// full-slots warning): only its sprite's alpha moves, so a row of markers never reflows.
class UIMarkerComponent final : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Sprite> Marker;
    // Whether it was last lit; a template may start it lit.
    bool Enabled = false;

    void Enable();
    void Disable();
    bool IsEnabled() const;
    // The marker's alpha (0 without a sprite).
    float Alpha() const;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Multiplayer
