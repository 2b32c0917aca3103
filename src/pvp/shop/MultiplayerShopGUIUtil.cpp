#include "pvp/shop/MultiplayerShopGUIUtil.h"

namespace Corvane::Multiplayer {

std::string_view MultiplayerShopGUIUtil::CurrencyTextureByType(Players::CurrencyType type) {
    switch (type) {
        case Players::CurrencyType::Soft: return "GOLD_STROKE";
        case Players::CurrencyType::Hard: return "RUBY_STROKE";
        case Players::CurrencyType::Money: return "$";
        case Players::CurrencyType::SoulStone: return "Icon-SoulStone";
        default: return "";
    }
}

}  // namespace Corvane::Multiplayer
