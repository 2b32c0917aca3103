#pragma once

#include <string>

namespace Corvane::Guild {

// The guild's badges on the notification manager: a guild badge is known by its id ("RequestFragment"
// for the fragment request button). The notification layer installs it; with none no badge shows.
class IGuildBadges {
public:
    virtual ~IGuildBadges() = default;
    virtual void AddGuildBadge(const std::string& id) = 0;
    virtual void RemoveGuildBadge(const std::string& id) = 0;
    // Every guild badge goes: the player has no guild (left, kicked, or none once loaded).
    virtual void RemoveAllGuildBadges() = 0;

    static inline IGuildBadges* Current = nullptr;
};

}  // namespace Corvane::Guild
