#include "game/HiredBossBundles.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "app/assets/CVAssetManager.h"
#include "core/collections/EnumCache.h"
#include "core/registry/Alias.h"
#include "items/ItemCollectionAsset.h"
#include "items/equipment/ModelEquipmentSwitcher.h"
#include "player/helpers/BossUtil.h"
#include "platform/log/LogSink.h"
#include "platform/msgpack/DecodeError.h"

namespace Corvane::Game {

namespace {

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsRing(Units::Items::EquipmentSlot slot) {
    using Units::Items::EquipmentSlot;
    return slot == EquipmentSlot::Ring01 || slot == EquipmentSlot::Ring02 || slot == EquipmentSlot::Ring03 ||
           slot == EquipmentSlot::Ring04 || slot == EquipmentSlot::AnyFinger;
}

}  // namespace

std::vector<std::string> HiredBossBundles::GameplayBundles(const POCO::BossForHire& boss) {
    std::vector<std::string> bundles;
    std::optional<Units::UnitType> type;
    try {
        type = Players::BossUtil::GetUnitType(boss.UnitType);
    } catch (const Platform::MsgPack::DecodeError& error) {
        Platform::Debug::LogError("boss for hire " + std::to_string(boss.BossId) + ": " + error.what());
    }
    if (type) {
        bundles.push_back("boss/" + Lowered(Utils::EnumCache<Units::UnitClassNew>::String(type->Class)));
        bundles.push_back(Units::Items::ModelEquipmentSwitcher::AnimatorBundle(*type, false));
    }
    const auto catalogue = Util::Alias::Get<Units::Items::ItemCollectionAsset>();
    std::vector<std::string> equipment;
    if (type && catalogue && boss.EquippedItems) {
        for (const auto& item : *boss.EquippedItems) {
            const Units::Items::EquipmentConfig* config = item ? catalogue->EquipmentById(item->Id) : nullptr;
            if (config == nullptr || IsRing(config->Slot)) continue;
            Units::UnitType lookup = *type;
            if (config->Slot == Units::Items::EquipmentSlot::Weapon) lookup.Spec = config->Type.Spec;
            Units::Items::EquipmentPrefabHolder holder;
            if (!config->Prefabs.TryGetValue(lookup, holder)) continue;
            for (const std::string& name : holder.AssetBundleNames) {
                if (std::find(equipment.begin(), equipment.end(), name) == equipment.end()) equipment.push_back(name);
            }
        }
    }
    bundles.insert(bundles.end(), equipment.begin(), equipment.end());
    bundles.push_back("sprites/bossavatars");
    return bundles;
}

void HiredBossBundles::LoadHiredBossBundles(const std::vector<std::shared_ptr<POCO::BossForHire>>& bosses,
                                            std::function<void()> loaded) {
    std::vector<std::string> names;
    for (const auto& boss : bosses) {
        if (!boss) continue;
        const std::vector<std::string> own = GameplayBundles(*boss);
        names.insert(names.end(), own.begin(), own.end());
    }
    if (names.empty()) {
        if (loaded) loaded();
        return;
    }
    Assets::CVAssetManager::LoadMultipleBundlesWithDependencies(
        names, [loaded = std::move(loaded)](const std::vector<Assets::LoadedBundle>&) {
            if (loaded) loaded();
        });
}

}  // namespace Corvane::Game
