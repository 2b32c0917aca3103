#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"

namespace Corvane::Offer::GUI {

class OfferMenuItem;

// The menu of offer tiles; set in the scene. The grid's object is the tiles' parent.
struct OfferMenuItemsReference {
    Platform::ObjectRef<OfferMenuItem> OfferMenuItemTemplate;
    Platform::ObjectRef<Platform::UI::ScrollView> OffersScrollView;
    Platform::ObjectRef<Platform::UI::Grid> OffersGrid;
};

}  // namespace Corvane::Offer::GUI
