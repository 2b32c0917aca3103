#pragma once

#include <functional>

#include "app/IPlayerLoader.h"
#include "platform/engine/ObjectRef.h"
#include "player/handler/PlayerHandler.h"

namespace Corvane::App {

// The start-up's road to the player: the player handler loads the player of the device identity
// (or creates one after the name panel) and, on its first OnPlayerLoaded, the start-up is told
// whether the initial tutorial is finished. The listener unregisters itself after that first call,
// and when the loader goes away first.
class PlayerHandlerLoader final : public IPlayerLoader {
public:
    // The handler to use; none: the current one, or a new one on a kept object.
    explicit PlayerHandlerLoader(Players::PlayerHandler* handler = nullptr) : handler_(handler) {}
    ~PlayerHandlerLoader() override;
    PlayerHandlerLoader(const PlayerHandlerLoader&) = delete;
    PlayerHandlerLoader& operator=(const PlayerHandlerLoader&) = delete;

    void LoadPlayer(std::function<void(bool finishedInitialTutorial)> loaded) override;

    // Points the services that hear the player handler's loads (the guild client) at it before the
    // player loads; installed by the game, none: the handler stands alone.
    static inline void (*AddPlayerServices)(Players::PlayerHandler& handler) = nullptr;

private:
    void OnPlayerLoaded();
    void StopListening();

    Platform::ObjectRef<Players::PlayerHandler> handler_;
    std::function<void(bool)> loaded_;
    bool listening_ = false;
};

}  // namespace Corvane::App
