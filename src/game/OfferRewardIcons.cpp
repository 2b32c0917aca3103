/*
 * Draws reward icons through creators kept in a static map, keyed by the parent's instance ID,
 * until the parent dies or Release empties the map.
 */
#include "game/OfferRewardIcons.h"

#include <iterator>

#include "net/records/rewards/RewardInfo.h"

namespace Corvane::Game {

std::unordered_map<int, OfferRewardIcons::Entry>& OfferRewardIcons::Creators() {
    static std::unordered_map<int, Entry> creators;
    return creators;
}

void OfferRewardIcons::Show(Platform::GameObject* iconsParent, const POCO::RewardInfo* rewards, int iconsToCreate) {
    auto& creators = Creators();
    // The sweep comes before the null check, so even a call without a parent drops dead entries.
    for (auto it = creators.begin(); it != creators.end();) {
        it = it->second.Parent.Get() == nullptr ? creators.erase(it) : std::next(it);
    }
    if (iconsParent == nullptr) return;
    Entry& entry = creators[iconsParent->GetInstanceID()];
    if (entry.Parent.Get() == nullptr) {
        entry.Parent = iconsParent;
        entry.Creator.RewardsParent = iconsParent;
    }
    // Null rewards clear the icons but keep the creator for the next call.
    if (rewards == nullptr) {
        entry.Creator.ClearAllIcons();
        return;
    }
    entry.Creator.CreateIcons(*rewards, static_cast<GUI::Rewards::IconsToCreate>(iconsToCreate));
}

void OfferRewardIcons::Release() { Creators().clear(); }

}  // namespace Corvane::Game
