// Any text read as the JSON a downloaded bundle carries: as a scene template and as each
// configuration asset below the game's screens (skills, minigames, names, units, bosses, guilds,
// items, alloys, races, playthroughs, the misc, colour, ranked and localization settings, the bundle
// table). Each document first meets the check every asset file meets as it is read; then each reader
// either gives its asset or fails with an error naming it, and never crashes, hangs or leaks. A
// template's component types are those the platform and the level layers declare, so that the fields
// of units, spawners, effects and health bars are driven as the shipped levels write them; each
// input's template and prototype are gone before the next input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/assets/AssetBundleLookupTable.h"
#include "app/config/LocalizationConfigurationAsset.h"
#include "app/config/MiscColorsConfigurationAsset.h"
#include "app/config/MiscConfiguration.h"
#include "app/config/RankedConfigurationAsset.h"
#include "items/AlloyConfigurationAsset.h"
#include "items/ItemCollectionAsset.h"
#include "items/catalogues/RaceCollectionAsset.h"
#include "items/config/GuildConfigurationAsset.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/config/UnitConfigurationAsset.h"
#include "level/flow/scene/SpawnerTemplateTypes.h"
#include "level/presentation/PresentationTemplateTypes.h"
#include "level/presentation/cutscenes/CutsceneTemplateTypes.h"
#include "platform/animation/AnimatorTemplateType.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/AssetNumbers.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "platform/render/MeshRendererTemplateType.h"
#include "platform/ui/UITemplateTypes.h"
#include "player/helpers/PlaythroughConfigurationAsset.h"
#include "units/core/NameCollectionAsset.h"
#include "units/npc/MinigamesConfigurationAsset.h"
#include "units/npc/archetypes/NpcTemplateTypes.h"
#include "units/npc/encounters/evilboss/EvilBossTemplateTypes.h"
#include "units/npc/encounters/explosionbarrels/ExplosionBarrelsTemplateTypes.h"
#include "units/npc/encounters/genius/GeniusTemplateTypes.h"
#include "units/npc/encounters/hammertime/HammerTimeTemplateTypes.h"
#include "units/npc/encounters/outposttower/OutpostTowerBossTemplateTypes.h"
#include "units/npc/encounters/soccer/SoccerTemplateTypes.h"
#include "units/skills/SkillCollectionAsset.h"

namespace {

constexpr std::string_view Label = "fuzz/Asset";

template <class T>
void Read(const std::shared_ptr<nlohmann::json>& document) {
    const auto asset = Platform::AssetLoader::Convert<T>(Platform::AssetResult<nlohmann::json>::Ok(document), Label);
    if (asset ? asset.Asset == nullptr : asset.Error.find(Label) == std::string::npos) std::abort();
}

void ReadTemplate(const nlohmann::json& document) {
    {
        const auto parsed = Platform::SceneTemplate::Parse(document, std::string(Label));
        if (!parsed) {
            if (parsed.Error.find(Label) == std::string::npos) std::abort();
        } else {
            const Platform::GameObject* prototype = parsed.Asset->Prototype();
            if (prototype == nullptr || prototype->ActiveSelf()) std::abort();
        }
    }
    // Nothing a template made may outlive its input: the next one starts on an empty engine.
    Platform::Engine::Reset();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace Corvane::Gameplay;
    Platform::AnimatorTemplateType::Register();
    Platform::MeshRendererTemplateType::Register();
    Platform::UI::UITemplateTypes::Register();
    Level::SpawnerTemplateTypes::Register();
    Unit::Npc::NpcTemplateTypes::Register();
    Unit::Encounters::EvilBossTemplateTypes::Register();
    Unit::Encounters::OutpostTowerBossTemplateTypes::Register();
    Unit::Encounters::SoccerTemplateTypes::Register();
    Unit::Encounters::HammerTimeTemplateTypes::Register();
    Unit::Encounters::ExplosionBarrelsTemplateTypes::Register();
    Unit::Encounters::GeniusTemplateTypes::Register();
    UI::InGame::HealthBar::PresentationTemplateTypes::Register();
    Cutscenes::CutsceneTemplateTypes::Register();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto document = std::make_shared<nlohmann::json>(nlohmann::json::parse(data, data + size, nullptr, false));
    // Refused as the game reads the file, before any reader sees it: malformed text and a number
    // no field can take.
    if (document->is_discarded() || !Platform::AssetNumbers::FirstOutOfRange(*document).empty()) return 0;
    ReadTemplate(*document);
    using namespace Corvane;
    Read<Units::SkillCollectionAsset>(document);
    Read<Units::MinigamesConfigurationAsset>(document);
    Read<Units::NameCollectionAsset>(document);
    Read<Configuration::UnitConfigurationAsset>(document);
    Read<Configuration::PlayerAndBossConfigurationAsset>(document);
    Read<Configuration::GuildConfigurationAsset>(document);
    Read<Units::Items::ItemCollectionAsset>(document);
    Read<Units::Items::AlloyConfigurationAsset>(document);
    Read<Units::RaceCollectionAsset>(document);
    Read<Players::PlaythroughConfigurationAsset>(document);
    Read<Configuration::MiscConfiguration>(document);
    Read<Configuration::MiscColorsConfigurationAsset>(document);
    Read<Configuration::RankedConfigurationAsset>(document);
    Read<Configuration::LocalizationConfigurationAsset>(document);
    Read<Assets::AssetBundleLookupTable>(document);
    Platform::LogSink::Clear();
    return 0;
}
