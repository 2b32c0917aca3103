#pragma once

#include <map>
#include <vector>

#include "screens/lair/items/ILairOffers.h"

namespace TestSupport {

// The offer catalogue as the lair's drop lists ask it: the test lists the offers per item and reads
// which offer the shop was opened on.
class RecordingLairOffers : public Corvane::Lair::Items::ILairOffers {
public:
    std::map<int, std::vector<FragmentOffer>> ByItem;
    std::vector<int> Selected;

    std::vector<FragmentOffer> FragmentOffersFor(int itemId) const override {
        auto it = ByItem.find(itemId);
        return it != ByItem.end() ? it->second : std::vector<FragmentOffer>{};
    }
    void SelectOffer(int offerId) override { Selected.push_back(offerId); }
};

}  // namespace TestSupport
