#pragma once

#include <string>

#include "core/collections/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/ITouchReceiver.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchArea.h"

namespace Corvane::Lair::Items {

// One choice of a schematics filter bar: its place in the bar, the sprite that stands for it (the
// bar's selected icon takes its name) and a tap that reports the choice as a touch.
class SchematicsFilterItem : public Platform::Component, public Platform::UI::ITouchReceiver {
public:
    std::string SpriteName;
    Platform::ObjectRef<Platform::UI::Sprite> MySprite;
    int ItemId = 0;
    Platform::ObjectRef<Platform::UI::TouchArea> MyCollider;
    ::Callback<int, bool> OnSelect{1, false};

    // Takes its collider, the first sprite among its children and that sprite's name.
    void Awake() override;
    void OnClick() override { OnSelect.Call(ItemId, true); }
};

}  // namespace Corvane::Lair::Items
