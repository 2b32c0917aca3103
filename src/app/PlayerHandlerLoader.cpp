/*
 * Finds or creates the player handler, prepares what depends on it and starts its loading; the
 * answer comes back through OnPlayerLoaded, which passes the tutorial flag to the stored callback.
 * All wiring is done before Init, so a load that ends quickly still finds its listener and
 * services in place.
 */
#include "app/PlayerHandlerLoader.h"

#include "app/GameManager.h"
#include "app/localization/LocalizationUtil.h"
#include "platform/engine/GameObject.h"
#include "player/handler/PlayerItemsContext.h"

namespace Corvane::App {
namespace {

// The game manager of the loaded scenes, if any, says whether the server is in maintenance.
bool GameManagerIsOnMaintenance() {
    const auto* manager = Platform::Object::FindObjectOfType<GameManager>();
    return manager != nullptr && manager->IsOnMaintenance();
}

}  // namespace

PlayerHandlerLoader::~PlayerHandlerLoader() { StopListening(); }

void PlayerHandlerLoader::LoadPlayer(std::function<void(bool)> loaded) {
    Players::PlayerHandler* handler = handler_.Get();
    if (handler == nullptr) handler = Players::PlayerHandler::Instance();
    if (handler == nullptr) {
        auto* object = Platform::GameObject::Create("PlayerHandler");
        Platform::Object::DontDestroyOnLoad(object);
        handler = object->AddComponent<Players::PlayerHandler>();
    }
    handler_ = Platform::ObjectRef<Players::PlayerHandler>(handler);
    // The item rules read the loaded player from here on.
    if (Units::Items::IItemsPlayerContext::Current == nullptr) Players::PlayerItemsContext::Install();
    // Set only when empty, so a check installed earlier stays in force.
    if (Players::PlayerHandler::IsOnMaintenance == nullptr) {
        Players::PlayerHandler::IsOnMaintenance = &GameManagerIsOnMaintenance;
    }
    // The texts' language waits for the account's language.
    Localization::LocalizationUtil::ListenForPlayer(*handler);
    loaded_ = std::move(loaded);
    // A second LoadPlayer drops the earlier registration first, so one load does not answer twice.
    StopListening();
    handler->OnPlayerLoaded.Register({this, &PlayerHandlerLoader::OnPlayerLoaded});
    listening_ = true;
    if (AddPlayerServices != nullptr) AddPlayerServices(*handler);
    handler->Init();
}

void PlayerHandlerLoader::OnPlayerLoaded() {
    StopListening();
    Players::PlayerHandler* handler = handler_.Get();
    // A missing handler or player counts as an unfinished tutorial.
    const bool finished = handler != nullptr && handler->Player && handler->Player->FinishedInitialTutorial;
    // Moved out and cleared before the call, so the callback may itself start LoadPlayer without
    // its new callback being wiped.
    auto loaded = std::move(loaded_);
    loaded_ = nullptr;
    if (loaded) loaded(finished);
}

void PlayerHandlerLoader::StopListening() {
    if (!listening_) return;
    listening_ = false;
    // The handler may be gone before the loader; then there is nothing to unregister from.
    if (Players::PlayerHandler* handler = handler_.Get()) {
        handler->OnPlayerLoaded.Unregister({this, &PlayerHandlerLoader::OnPlayerLoaded});
    }
}

}  // namespace Corvane::App
