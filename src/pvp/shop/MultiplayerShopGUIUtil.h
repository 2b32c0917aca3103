#pragma once

#include <string_view>

#include "player/helpers/CurrencyType.h"

namespace Corvane::Multiplayer {

// The pictures the player-against-player shop and rewards show for a currency.
class MultiplayerShopGUIUtil {
public:
    // The sprite of a currency's icon; empty for a currency without one.
    static std::string_view CurrencyTextureByType(Players::CurrencyType type);
};

}  // namespace Corvane::Multiplayer
