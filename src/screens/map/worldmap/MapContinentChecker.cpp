/*
 * Compares the player's beaten levels with the requirement of the current playthrough and colours
 * the continent's materials to match. The result is worked out on enabling and on each call of
 * `Setup`; nothing here listens for progress, so a level beaten while the continent is showing
 * needs another call.
 */
#include "screens/map/worldmap/MapContinentChecker.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/math/Color.h"
#include "platform/render/Renderer.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/PlaythroughClientUtil.h"

namespace Corvane::GUI::WorldMap {

void MapContinentChecker::OnEnable() { Setup(); }

bool MapContinentChecker::Unlocked() const {
    const int playthrough = Players::PlaythroughClientUtil::GetCurrentPlaythroughIndex();
    // The first entry for the playthrough wins. Without one the requirement stays 0, and the
    // continent is lit only if 0 is among the beaten ids.
    int required = 0;
    for (const auto& entry : RequirementConfig) {
        if (entry.PlaythroughIndex == playthrough) {
            required = entry.RequiredChapter;
            break;
        }
    }
    const auto* handler = Players::PlayerHandler::Instance();
    // Without a player nothing counts as beaten, so the continent shows grey.
    if (handler == nullptr || handler->Player == nullptr) return false;
    const auto& beaten = handler->Player->Progression;
    return std::find(beaten.begin(), beaten.end(), required) != beaten.end();
}

void MapContinentChecker::Setup() {
    auto* renderer = GetGameObject()->GetComponent<Platform::Renderer>();
    if (renderer == nullptr) return;
    const Platform::Color tint = Unlocked() ? Platform::Color(1.0f, 1.0f, 1.0f, 1.0f) : Platform::Color(0.5f, 0.5f, 0.5f, 1.0f);
    for (const auto& material : renderer->Materials()) {
        if (material) material->SetColor("_RedColor", tint);
    }
}

}  // namespace Corvane::GUI::WorldMap
