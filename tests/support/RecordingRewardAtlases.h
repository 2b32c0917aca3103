#pragma once

#include <string>
#include <vector>

#include "player/helpers/RewardItemGui.h"

namespace TestSupport {

// Icon atlas requests, held until the test answers them: what was asked ("item <tier> <class>
// <source> <set>", "trinket", "heirloom", "mineral", "booster") and the waiting callbacks in order.
class RecordingRewardAtlases final : public Corvane::Players::IRewardAtlases {
public:
    std::vector<std::string> Asked;
    std::vector<Loaded> Waiting;

    void GetItemIconAtlas(Loaded loaded, Corvane::Units::Items::EquipmentTier tier, Corvane::Units::UnitClassNew unitClass,
                          Corvane::Units::Items::EquipmentSource source, int setIndex) override {
        Asked.push_back("item " + std::to_string(static_cast<int>(tier)) + " " + std::to_string(static_cast<int>(unitClass)) +
                        " " + std::to_string(static_cast<int>(source)) + " " + std::to_string(setIndex));
        Waiting.push_back(std::move(loaded));
    }
    void GetTrinketItemIconAtlas(Loaded loaded) override {
        Asked.push_back("trinket");
        Waiting.push_back(std::move(loaded));
    }
    void GetHeirloomItemIconAtlas(Loaded loaded) override {
        Asked.push_back("heirloom");
        Waiting.push_back(std::move(loaded));
    }
    void GetMineralItemIconAtlas(Loaded loaded) override {
        Asked.push_back("mineral");
        Waiting.push_back(std::move(loaded));
    }
    void ShopBoosterIconAtlas(Loaded loaded) override {
        Asked.push_back("booster");
        Waiting.push_back(std::move(loaded));
    }
    // Every waiting request is answered with the atlas.
    void Answer(const std::string& atlas) {
        auto waiting = std::move(Waiting);
        Waiting.clear();
        for (auto& loaded : waiting) {
            if (loaded) loaded(atlas);
        }
    }
};

}  // namespace TestSupport
