#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Texture.h"

namespace Corvane::Offer::GUI {

// The large view of the selected offer; set in the scene.
struct OfferMainPanelReferences {
    Platform::ObjectRef<Platform::GameObject> OfferContentHolder;
    Platform::ObjectRef<Platform::GameObject> NoOfferElementsHolder;
    Platform::ObjectRef<Platform::UI::Texture> Texture;
    Platform::ObjectRef<Platform::UI::Label> PriceLabel;
    Platform::ObjectRef<Platform::UI::Label> TitleLabel;
    Platform::ObjectRef<Platform::UI::Label> TimerLabel;
    Platform::ObjectRef<Platform::UI::Label> DiscountLabel;
    // The parent of the reward icons (the reward icon creator's grid).
    Platform::ObjectRef<Platform::GameObject> RewardIconsParent;
    Platform::ObjectRef<Platform::UI::ScrollView> RewardScrollView;
    // The running countdown of the view, on the tab's panel.
    Platform::TaskHandle Countdown;
};

}  // namespace Corvane::Offer::GUI
