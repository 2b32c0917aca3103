#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/ITouchReceiver.h"

namespace Corvane::Lair {

// A class pedestal's hold-to-read control: while a finger holds the pedestal its class tooltip shows,
// and it fades away when the finger slides off or lifts.
class ClassSelectionPopup : public Platform::Component, public Platform::UI::ITouchReceiver {
public:
    int popupIndex = 0;

    void OnLongPress(bool pressed, bool released) override;
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<ClassSelectionPopup>(*this); }
};

}  // namespace Corvane::Lair
