#include "tutorial/engine/TutorialResources.h"

#include <memory>
#include <unordered_map>

#include "core/collections/EnumCache.h"
#include "items/UnitRace.h"
#include "items/bosses/BossInformation.h"
#include "platform/engine/CloneMap.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/AvatarComponent.h"
#include "player/model/Player.h"
#include "tutorial/engine/TutorialManager.h"

namespace Corvane::Tutorials {

std::string TutorialResources::GetTexturePath(std::string_view textName) {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    if (boss == nullptr) return {};
    return Corvane::Utils::EnumCache<Units::UnitRace>::String(boss->UnitType.Race) + "-" + std::string(textName);
}

void TutorialResources::RemapReferences(const Platform::CloneMap& map) {
    for (auto& texture : Textures) texture = map.Map(texture);
}

void TutorialResources::Start() {
    Players::IAvatarTextures* textures = Players::IAvatarTextures::Current;
    if (textures == nullptr) return;
    // The pictures this showing has received, by name: a later entry of a name already here takes it
    // at once. The loads answer after the loop, so two entries of one name both load it.
    auto received = std::make_shared<std::unordered_map<std::string, std::string>>();
    for (const auto& ref : Textures) {
        TutorialTexture* texture = ref.Get();
        if (texture == nullptr) continue;
        const std::string name = GetTexturePath(texture->TextureName);
        if (name.empty()) {
            // A speaker before the first boss: the picture keeps what the template shows.
            Platform::Debug::LogWarning("TutorialResources: no current boss to choose the picture \"" + texture->TextureName + "\" by");
            continue;
        }
        Platform::ObjectRef<Platform::UI::Texture> widget = texture->UITexture;
        if (auto held = received->find(name); held != received->end()) {
            if (Platform::UI::Texture* w = widget.Get()) w->TextureName = held->second;
            continue;
        }
        textures->LoadTexture(std::string(TutorialManager::TUTORIAL_ASSET_PATH), name, [received, name, widget](const std::string& loaded) {
            (*received)[name] = loaded;
            if (Platform::UI::Texture* w = widget.Get()) w->TextureName = loaded;
        });
    }
}

}  // namespace Corvane::Tutorials
