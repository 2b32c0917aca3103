#pragma once

#include <cstdint>

#include "net/records/pvp/ClassType.h"
#include "social/notifications/NotificationIconInteractive.h"

namespace Corvane::Notifications {

// The badge of an item of the player-against-player inventory: its id and its kind must both match.
// Seeing it consumes nothing; the inventory clears all item badges when it closes.
class MultiplayerNotificationIconItem final : public NotificationIconInteractive {
public:
    std::int32_t Id = -1;
    POCO::Multiplayer::ClassType ItemType = POCO::Multiplayer::ClassType::MINION;

    virtual void Set(std::int32_t id, POCO::Multiplayer::ClassType itemType);

protected:
    void OnNotificationAdded(const Badge& notification) override;
    void OnNotificationRemoved(const Badge& notification) override;
    void OnNotificationBecameVisible() override {}

private:
    bool Matches(const Badge& notification) const;
};

}  // namespace Corvane::Notifications
