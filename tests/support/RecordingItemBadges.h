#pragma once

#include <string>
#include <utility>
#include <vector>

#include "player/model/IItemBadges.h"

namespace TestSupport {

// The item badges as a slot or the player's model asks for them, in order.
class RecordingItemBadges final : public Corvane::Players::IItemBadges {
public:
    std::vector<std::string> Raised;
    // (badge object, key) for each slot that pointed its badge.
    std::vector<std::pair<Platform::GameObject*, int>> InventoryShown;
    std::vector<std::pair<Platform::GameObject*, int>> FragmentShown;

    void AddInventoryBadge(int slotPosition, float delay) override {
        Raised.push_back("slot " + std::to_string(slotPosition) + " after " + std::to_string(delay));
    }
    void RemoveInventoryBadge(int slotPosition, float wait) override {
        Raised.push_back("unmark " + std::to_string(slotPosition) + " after " + std::to_string(wait));
    }
    void AddFragmentBadge(int setId) override { Raised.push_back("recipe " + std::to_string(setId)); }
    void ShowInventoryBadge(Platform::GameObject* icon, int slotPosition) override { InventoryShown.emplace_back(icon, slotPosition); }
    void ShowFragmentBadge(Platform::GameObject* icon, int setId) override { FragmentShown.emplace_back(icon, setId); }
};

}  // namespace TestSupport
