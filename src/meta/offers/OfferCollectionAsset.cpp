/*
 * Reads the offer catalogue from JSON into shared records, keeping their listed order and
 * rejecting a repeated Id.
 */
#include "meta/offers/OfferCollectionAsset.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "meta/offers/OfferConfigJson.h"

namespace Corvane::Offer {

void from_json(const nlohmann::json& j, OfferCollectionAsset& asset) {
    Platform::Json::RequireObject(j, "OfferCollectionAsset");
    asset.Offers.clear();
    const auto offers = j.find("Offers");
    // A missing or null list is an empty catalogue; a value of another type is an error.
    if (offers == j.end() || offers->is_null()) return;
    if (!offers->is_array()) throw std::invalid_argument("OfferCollectionAsset.Offers must be a list");
    for (const nlohmann::json& entry : *offers) {
        auto offer = std::make_shared<POCO::Offer::OfferConfig>();
        POCO::Offer::from_json(entry, *offer);
        // Checked against the offers read so far, so the second of two equal Ids is the one that
        // throws.
        const bool taken = std::any_of(asset.Offers.begin(), asset.Offers.end(),
                                       [&](const auto& listed) { return listed->Id == offer->Id; });
        if (taken) throw std::invalid_argument("OfferCollectionAsset: two offers have the Id " + std::to_string(offer->Id));
        asset.Offers.push_back(std::move(offer));
    }
}

}  // namespace Corvane::Offer
