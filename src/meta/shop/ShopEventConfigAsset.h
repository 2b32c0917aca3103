#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::ShopEvent {

// The ticket-paid event shop.
class ShopEventConfigAsset {
};

inline void from_json(const nlohmann::json& j, ShopEventConfigAsset&) {
    Platform::Json::RequireObject(j, "ShopEventConfigAsset");
}

}  // namespace Corvane::ShopEvent
