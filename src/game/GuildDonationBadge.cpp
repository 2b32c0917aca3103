/*
 * Sets the asker's id on the fragment request icons found by searching a donation row and its
 * children.
 */
#include "game/GuildDonationBadge.h"

#include "social/notifications/NotificationIconGuildFragmentRequest.h"

namespace Corvane::Game {

void GuildDonationBadge::Show(Platform::GameObject& row, const std::string& requesterId) {
    for (auto* icon : row.GetComponentsInChildren<Notifications::NotificationIconGuildFragmentRequest>(true)) icon->Set(requesterId);
}

}  // namespace Corvane::Game
