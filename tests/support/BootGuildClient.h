#pragma once

#include "game/GameScenes.h"
#include "game/GuildClient.h"
#include "guild/GuildManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "player/handler/PlayerHandler.h"

namespace TestSupport {

// The boot's guild client (the content's kept root "boot/GuildClient"), placed as the boot scene
// places it, across scene loads; pointed at `handler` as the game points it at the player's load.
inline Corvane::Guild::GuildManager* PlaceBootGuildClient(Corvane::Players::PlayerHandler* handler = nullptr) {
    Platform::GameObject* placed = Corvane::Game::GameScenes::PlaceRoot("boot/GuildClient");
    if (placed == nullptr) return nullptr;
    Platform::Object::DontDestroyOnLoad(placed);
    if (handler != nullptr) Corvane::Game::GuildClient::FollowPlayer(*handler);
    return placed->GetComponent<Corvane::Guild::GuildManager>();
}

}  // namespace TestSupport
