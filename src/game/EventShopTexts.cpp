/*
 * Hands the request on to the shop under the language's string name; on false, done is dropped
 * without being called.
 */
#include "game/EventShopTexts.h"

#include "meta/shop/ShopUtil.h"

namespace Corvane::Game {

bool EventShopTexts::Load(Localization::SystemLanguage language, std::function<void(std::optional<std::string>)> done) {
    if (!Shop::ShopUtil::HasDynamicShopEvent()) return false;
    Shop::ShopUtil::GetCurrentEventLocalizationData(Localization::ToString(language), std::move(done));
    return true;
}

}  // namespace Corvane::Game
