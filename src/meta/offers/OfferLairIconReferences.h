#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"

namespace Corvane::Offer::GUI {

// The lair home screen's offer icon; a field of that screen, set in the scene. The countdown runs on
// CountdownHost (the screen), so it ends with the screen.
struct OfferLairIconReferences {
    Platform::ObjectRef<Platform::GameObject> Parent;
    Platform::ObjectRef<Platform::UI::Texture> OfferTexture;
    Platform::ObjectRef<Platform::UI::Label> NameLabel;
    Platform::ObjectRef<Platform::UI::Label> TimerLabel;
    Platform::ObjectRef<Platform::UI::Label> AvailableOffersCountLabel;
    Platform::ObjectRef<Platform::Component> CountdownHost;
    Platform::TaskHandle Countdown;
};

}  // namespace Corvane::Offer::GUI
