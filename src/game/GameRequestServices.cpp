/*
 * Forwards each request to the overlay, analytics facade, text table or device identity as it
 * stands at that moment, and keeps no state of its own. LoadedCorrectly and MainText look up the
 * same main table, so the first being true means the table has texts, while a single key may still
 * be missing.
 */
#include "game/GameRequestServices.h"

#include "app/LoaderHandler.h"
#include "app/assets/CVAssetManager.h"
#include "app/localization/LocalizationUtil.h"
#include "app/localization/SystemLanguage.h"
#include "platform/device/DeviceInfo.h"
#include "player/handler/PlayerHandler.h"
#include "player/platform/CVAnalytics.h"

namespace Corvane::Game {

void GameRequestServices::Show() {
    // The overlay is fetched anew for each call, so one that appears or goes away between Show and
    // Hide leaves no stale pointer here.
    if (App::LoaderHandler* loader = App::LoaderHandler::Instance()) loader->Show();
}

void GameRequestServices::Hide() {
    if (App::LoaderHandler* loader = App::LoaderHandler::Instance()) loader->Hide();
}

void GameRequestServices::CustomEvent(std::string_view eventName, std::string_view eventKey, std::string_view eventParameter,
                                      Network::Service::CVAnalyticsEventType eventType, bool checkForAdditionalEvents) {
    Analytics::CVAnalytics::CustomEvent(eventName, eventKey, eventParameter, eventType, checkForAdditionalEvents);
}

bool GameRequestServices::LoadedCorrectly() const {
    const auto* table = Localization::LocalizationUtil::GetManagerByType(Localization::LocalizationManagerType::Main);
    // The null check has to come before the look into Data, because the table may not exist yet.
    return Assets::CVAssetManager::LoadedCorrectly && table != nullptr && !table->Data.empty();
}

std::optional<std::string> GameRequestServices::MainText(std::string_view key) const {
    const auto* table = Localization::LocalizationUtil::GetManagerByType(Localization::LocalizationManagerType::Main);
    if (table == nullptr) return std::nullopt;
    // The caller has its own words for a key the table lacks: no default text stands in here.
    const auto it = table->Data.find(std::string(key));
    if (it == table->Data.end()) return std::nullopt;
    return it->second;
}

std::string GameRequestServices::CurrentLanguageName() const {
    return Localization::ToString(Localization::LocalizationUtil::CurrentLanguage);
}

std::string GameRequestServices::UniqueDeviceId() const {
    const std::string& id = Players::PlayerHandler::UniqueDeviceId();
    // An empty id counts as no identity yet, so the answer can change once the player handler has
    // one.
    return id.empty() ? Platform::DeviceInfo::deviceUniqueIdentifier() : id;
}

}  // namespace Corvane::Game
