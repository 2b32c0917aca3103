/*
 * Extends the common booster record with four lists of ids and fills both parts from one JSON
 * object.
 */
#pragma once

#include <vector>

#include "meta/shop/BaseBooster.h"

namespace Corvane::Booster {

// A shop booster of fixed contents: the ids of what it gives.
class StaticShopBooster : public BaseBooster {
public:
    const char* ClassName() const override { return "StaticShopBooster"; }
    std::vector<int> Fragments;
    std::vector<int> Minerals;
    std::vector<int> MineralFragments;
    std::vector<int> Trinkets;
};

// The JSON library finds this function by argument-dependent lookup, so it has to stay in the
// namespace of StaticShopBooster.
inline void from_json(const nlohmann::json& j, StaticShopBooster& a) {
    Platform::Json::RequireObject(j, "StaticShopBooster");
    ReadBaseBooster(j, a);
    Platform::Json::Read(j, "Fragments", a.Fragments);
    Platform::Json::Read(j, "Minerals", a.Minerals);
    Platform::Json::Read(j, "MineralFragments", a.MineralFragments);
    Platform::Json::Read(j, "Trinkets", a.Trinkets);
}

}  // namespace Corvane::Booster
