#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Offer {

// The offer catalogue.
class OfferCollectionAsset {
};

inline void from_json(const nlohmann::json& j, OfferCollectionAsset&) {
    Platform::Json::RequireObject(j, "OfferCollectionAsset");
}

}  // namespace Corvane::Offer
