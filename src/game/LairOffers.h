#pragma once

#include "screens/lair/items/ILairOffers.h"

namespace Corvane::Game {

// The lair's drop lists over the offer catalogue: the fragment rewards of each offer with the
// offer's state for the loaded player at server time, and the way into the shop's offers tab with
// the offer pre-selected.
class LairOffers final : public Lair::Items::ILairOffers {
public:
    std::vector<FragmentOffer> FragmentOffersFor(int itemId) const override;
    void SelectOffer(int offerId) override;
};

}  // namespace Corvane::Game
