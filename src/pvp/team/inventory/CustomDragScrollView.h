#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/ITouchReceiver.h"

namespace Corvane::Multiplayer {

class CustomScrollView;

// On every card of the row: the touches that land on a card move the row.
class CustomDragScrollView : public Platform::Component, public Platform::UI::ITouchReceiver {
public:
    Platform::ObjectRef<CustomScrollView> ScrollView;

    void Awake() override;
    void OnPress(bool pressed) override;
    void OnDrag(float dx, float dy);
    void OnScroll(float delta);

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Multiplayer
