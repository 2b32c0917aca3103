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
// earns and the chest-opening popup, whose class lies beside the mode. The composition root installs
// the game's; with none, a purchase earns no points, no soul-stone pack is sold and the chest
// opening is skipped for the rewards.
class IMultiplayerShopServices {
public:
    // A soul-stone pack of the game's shop catalogue.
    struct SoulStonePack {
        int Id = 0;
        int PriceSoft = 0;
        int SoulStoneAmmount = 0;
        int StorePosition = 0;
    };

    virtual ~IMultiplayerShopServices() = default;

    // The VIP points a price in rubies earns, before any bonus.
    virtual int ConvertHardCurrencyToVipPoints(int hardCurrency) const = 0;
    // Sets the chest-opening popup up to reveal the content in the chest model of that name.
    virtual UI::PopupFill ChestOpening(std::shared_ptr<POCO::Multiplayer::ChestContent> content,
                                       const std::string& modelName) const = 0;

    // The catalogue's soul-stone packs by StorePosition, ascending (equal positions keep their order).
    virtual std::vector<SoulStonePack> OrderedSoulStonePacks() const = 0;

    static inline IMultiplayerShopServices* Current = nullptr;
};

}  // namespace Corvane::Multiplayer
