/*
 * Passes a reward to the installed popup, or reports closing at once so the caller's flow
 * continues.
 */
#include "game/ShopChestPopups.h"

#include "screens/map/results/IChestOpeningPopups.h"

namespace Corvane::Game {

void ShopChestPopups::OpenChestPopup(const std::shared_ptr<POCO::RewardInfo>& reward, std::function<void()> closed) {
    if (auto* popups = GUI::Panels::IChestOpeningPopups::Current) {
        popups->OpenChestOpeningPopup(reward, std::move(closed));
    } else if (closed) {
        // Tested first, since calling an empty std::function throws.
        closed();
    }
}

}  // namespace Corvane::Game
