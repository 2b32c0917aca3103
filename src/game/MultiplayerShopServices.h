#pragma once

#include "pvp/team/shop/IMultiplayerShopServices.h"

namespace Corvane::Game {

// The mode's chests and shop on the game's VIP rules, its chest-opening popup, its ruby packs and
// its offers.
class MultiplayerShopServices : public Multiplayer::IMultiplayerShopServices {
public:
    int ConvertHardCurrencyToVipPoints(int hardCurrency) const override;
    UI::PopupFill ChestOpening(std::shared_ptr<POCO::Multiplayer::ChestContent> content,
                               const std::string& modelName) const override;
    std::vector<SoulStonePack> OrderedSoulStonePacks() const override;
    std::vector<RubyPack> OrderedRubyPacks() const override;
    std::vector<Offer> MultiplayerOffers() const override;
    // Whether the player has played the mode's free-cage tutorial (none running the tutorials: played).
    bool FreeChestTutorialPlayed() const override;
};

}  // namespace Corvane::Game
