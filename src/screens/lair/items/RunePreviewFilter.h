#pragma once

#include "core/collections/Callback.h"
#include "items/EquipmentElement.h"
#include "platform/engine/Component.h"
#include "platform/ui/ITouchReceiver.h"

namespace Corvane::Lair::Items {

// One element button of a set window: a tap reports its element, which recolours the preview.
class RunePreviewFilter : public Platform::Component, public Platform::UI::ITouchReceiver {
public:
    Units::Items::EquipmentElement FilterIndex = Units::Items::EquipmentElement::Regular;
    bool Selected = false;

    ::Callback<Units::Items::EquipmentElement> OnSelect{1, false};

    void OnClick() override { OnSelect.Call(FilterIndex); }
};

}  // namespace Corvane::Lair::Items
