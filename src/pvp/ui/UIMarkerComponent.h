#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform::UI {
class Sprite;
}  // namespace Platform::UI

namespace Corvane::Multiplayer {

// A marker the mode's screens light and dim (a victory towards the next chest, the full-slots warning):
// its sprite fully shown or hidden, staying in place.
class UIMarkerComponent final : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Sprite> Marker;
    bool Enabled = false;

    void Enable();
    void Disable();
    // The marker's alpha (0 without a sprite).
    float Alpha() const;
    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Multiplayer
