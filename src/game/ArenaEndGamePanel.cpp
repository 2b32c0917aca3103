/*
 * Places the end-of-match card from its template and returns its popup, once the popup's panel has
 * proved to be the expected type. A card that fails is destroyed again and null is returned.
 */
#include "game/ArenaEndGamePanel.h"

#include <string>

#include "game/GameScenes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "pvp/ui/MultiplayerEndGamePanel.h"
#include "ui/CVUIPopup.h"
#include "ui/CVUIState.h"

namespace Corvane::Game {

UI::CVUIPopup* ArenaEndGamePanel::Build(Platform::GameObject* parent) {
    Platform::GameObject* placed = GameScenes::PlaceRoot(TemplatePath);
    auto* popup = placed != nullptr ? placed->GetComponent<UI::CVUIPopup>() : nullptr;
    // The cast gives null for an empty panel as well as for one of another type, so one test
    // rejects both.
    if (popup == nullptr || dynamic_cast<Multiplayer::GUI::Panels::MultiplayerEndGamePanel*>(popup->Panel.Get()) == nullptr) {
        Platform::Debug::LogError("ArenaEndGamePanel: \"scenes/" + std::string(TemplatePath) + "\" holds no popup with its end-of-match panel");
        if (placed != nullptr) Platform::Object::Destroy(placed);
        return nullptr;
    }
    // Parented only after the check, so a rejected card never hangs under the interface.
    if (parent != nullptr) placed->GetTransform().SetParent(&parent->GetTransform(), false);
    return popup;
}

}  // namespace Corvane::Game
