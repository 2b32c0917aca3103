#pragma once

namespace Corvane::Multiplayer {

// The mode's badges on the run's notification manager, by the menu they light: the mode inventory's,
// the mode shop's and the league reward's. The game installs it; with none no badge shows.
class IMultiplayerBadges {
public:
    enum class Menu { Inventory, Shop, LeagueReward };

    virtual ~IMultiplayerBadges() = default;
    virtual bool HasBadge(Menu menu) = 0;
    // A badge that shows after `delay` seconds and stays until its screen takes it away.
    virtual void AddBadge(Menu menu, float delay) = 0;
    // The badge taken away (the free cage collected for the day).
    virtual void RemoveBadge(Menu) {}
    // Every new-item badge of the mode's cards taken away (the inventory left).
    virtual void RemoveAllItemBadges() {}

    static inline IMultiplayerBadges* Current = nullptr;
};

}  // namespace Corvane::Multiplayer
