#pragma once

#include <string>

#include "core/collections/Callback.h"
#include "items/catalogues/EquipmentConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/ITouchReceiver.h"

namespace Corvane::Lair::Items {

// One item place of a schematic set row: which item of the set it shows (by slot kind and
// specialisation), the fragments held of it out of those needed, and a tap that reports the slot.
class SchematicSlot : public Platform::Component, public Platform::UI::ITouchReceiver {
public:
    using EquipmentConfig = Units::Items::EquipmentConfig;

    Units::Items::EquipmentSlot Slot = Units::Items::EquipmentSlot::None;
    Units::UnitSpec Spec = Units::UnitSpec::AnySpec;
    const EquipmentConfig* Equipment = nullptr;
    bool IsCompleted = false;
    // What the slot shows.
    std::string FrameSprite;
    std::string IconSprite;
    std::string RankSprite;  // empty: hidden
    std::string CompletionText;  // empty: the label and its background are hidden
    bool Selected = false;
    int Badge = -1;
    // The slot's completed-recipe badge (optional), pointed at `Badge`.
    Platform::ObjectRef<Platform::GameObject> Notification;

    ::Callback<SchematicSlot*> OnItemClick{1, false};

    // `fragments` is the player's count of the item, -1 when the player's fragment list does not
    // name it (which, in request mode, is what leaves the slot incomplete).
    void Setup(const EquipmentConfig* config, int fragments, bool requestMode);
    void OnClick() override { OnItemClick.Call(this); }

private:
    void SetBadge(int setId);
};

}  // namespace Corvane::Lair::Items
