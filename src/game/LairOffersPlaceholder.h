#pragma once

#include "game/SeamPlaceholder.h"
#include "screens/lair/items/ILairOffers.h"

namespace Corvane::Game {

// Until the offers are built no offer holds fragments, and none can be selected.
class LairOffersPlaceholder final : public Lair::Items::ILairOffers, public SeamPlaceholder {
public:
    LairOffersPlaceholder() : SeamPlaceholder("ILairOffers", "offers") {}
    std::vector<FragmentOffer> FragmentOffersFor(int) const override {
        Asked();
        return {};
    }
    void SelectOffer(int) override { Asked(); }
};

}  // namespace Corvane::Game
