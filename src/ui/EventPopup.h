#pragma once

#include "platform/engine/CloneMap.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Texture.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::UI {

// The popup that shows one picture announcing an event; the popup handler opens it with the picture.
class EventPopup : public GenericConfirmationPopup {
public:
    Platform::ObjectRef<Platform::UI::Texture> PopupTexture;

    void RemapReferences(const Platform::CloneMap& map) override {
        GenericConfirmationPopup::RemapReferences(map);
        PopupTexture = map.Map(PopupTexture);
    }
};

}  // namespace Corvane::UI
