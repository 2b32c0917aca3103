#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/PopupFill.h"

namespace POCO::Multiplayer {
struct ChestContent;
}

namespace Corvane::Multiplayer {

// What the mode's chests and shop take from the game's other shop rules: the VIP points a ruby price
// earns, the chest-opening popup, whose class lies beside the mode, the ruby packs and the offers. The composition root installs
// the game's; with none, a purchase earns no points, no soul-stone pack is sold and the chest
// opening is skipped for the rewards.
class IMultiplayerShopServices {
public:
    // A soul-stone pack of the game's shop catalogue: its name and featured badge keys, its icon, and
    // its discount (0 for a pack without one).
    struct SoulStonePack {
        int Id = 0;
        int PriceSoft = 0;
        int SoulStoneAmmount = 0;
        int StorePosition = 0;
        std::string NameKey;
        std::string FeaturedKey;
        std::string IconPath;
        float DiscountAmmount = 0.0f;
    };

    // A ruby pack of the game's shop, as the mode's shop shows it: its rubies with the VIP tier's
    // pack bonus, its VIP points with theirs, and its price in money as the store writes it.
    struct RubyPack {
        int Id = 0;
        std::string NameKey;
        std::string FeaturedKey;
        std::string IconPath;
        int Rubies = 0;
        float DiscountAmmount = 0.0f;
        int VipPoints = 0;
        std::string PriceText;
    };
    // An offer of the mode available now.
    struct Offer {
        int Id = 0;
        std::string TitleNameKey;
        std::string Description;
        float DiscountPercentage = 0.0f;
        int VipPoints = 0;
        std::string PriceText;
    };

    virtual ~IMultiplayerShopServices() = default;

    // The VIP points a price in rubies earns, before any bonus.
    virtual int ConvertHardCurrencyToVipPoints(int hardCurrency) const = 0;
    // Sets the chest-opening popup up to reveal the content in the chest model of that name.
    virtual UI::PopupFill ChestOpening(std::shared_ptr<POCO::Multiplayer::ChestContent> content,
                                       const std::string& modelName) const = 0;

    // The catalogue's soul-stone packs by StorePosition, ascending (equal positions keep their order).
    virtual std::vector<SoulStonePack> OrderedSoulStonePacks() const = 0;
    // The catalogue's ruby packs by StorePosition, ascending.
    virtual std::vector<RubyPack> OrderedRubyPacks() const { return {}; }
    // The mode's offers available now, the soonest to end first.
    virtual std::vector<Offer> MultiplayerOffers() const { return {}; }
    // Whether the free-cage tutorial has been played (none installed: it has).
    virtual bool FreeChestTutorialPlayed() const { return true; }

    static inline IMultiplayerShopServices* Current = nullptr;
};

}  // namespace Corvane::Multiplayer
