#include "pvp/ui/PrestigeUpPopup.h"

#include <string>

#include "platform/audio/AudioManager.h"
#include "platform/engine/CloneMap.h"

namespace Corvane::Multiplayer::GUI::Panels {

void PrestigeUpPopup::Setup(int prestigeLevel) {
    _level = prestigeLevel;
    if (auto* label = Prestige.Get()) label->SetText(std::to_string(prestigeLevel));
    Platform::Audio::AudioManager::PlaySound("UI_Wing", 1.0f);
    Platform::Audio::AudioManager::PlaySound("ObjectiveComplete", 1.0f);
}

void PrestigeUpPopup::RemapReferences(const Platform::CloneMap& map) {
    MultiplayerGenericConfirmationPopup::RemapReferences(map);
    Prestige = map.Map(Prestige);
    _level = 0;
}

}  // namespace Corvane::Multiplayer::GUI::Panels
