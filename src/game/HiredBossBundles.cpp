/*
 * Turns a list of bosses into a flat list of bundle names and asks the asset manager for them in
 * one load. GameplayBundles works out one boss's names from its type and worn items, and
 * LoadHiredBossBundles joins these lists in order.
 */
#include "game/HiredBossBundles.h"

#include <optional>
#include <utility>

#include "app/assets/CVAssetManager.h"
#include "core/registry/Alias.h"
#include "items/ItemCollectionAsset.h"
#include "items/equipment/Equipments.h"
#include "items/formulas/ValuesUtil.h"
#include "player/helpers/BossUtil.h"
#include "platform/log/LogSink.h"
#include "platform/msgpack/DecodeError.h"

namespace Corvane::Game {

std::vector<std::string> HiredBossBundles::GameplayBundles(const POCO::BossForHire& boss) {
    std::optional<Units::UnitType> type;
    try {
        type = Players::BossUtil::GetUnitType(boss.UnitType);
    } catch (const Platform::MsgPack::DecodeError& error) {
        Platform::Debug::LogError("boss for hire " + std::to_string(boss.BossId) + ": " + error.what());
    }
    // A type that failed to decode ends here with the avatars alone: the lookup at the end needs
    // the type, so worn items are not read.
    if (!type) return {"sprites/bossavatars"};
    // The boss's set at its own level, kept apart from the player's bosses.
    std::vector<Units::Items::InventoryItem> worn;
    const auto catalogue = Util::Alias::Get<Units::Items::ItemCollectionAsset>();
    if (catalogue && boss.EquippedItems) {
        for (const auto& item : *boss.EquippedItems) {
            if (item) worn.push_back(catalogue->GetInventoryItemFromItem(*item));
        }
    }
    Units::Items::Equipments equips;
    // The level comes from the boss's own experience. The list is passed by address, and worn
    // lives until the return, past the last use of equips.
    equips.SetEquipments(&worn, Units::Items::ValuesUtil::GetExperienceLevel(boss.Experience), boss.BossId, false);
    return Players::BossUtil::GetBossGameplayBundles(*type, equips);
}

void HiredBossBundles::LoadHiredBossBundles(const std::vector<std::shared_ptr<POCO::BossForHire>>& bosses,
                                            std::function<void()> loaded) {
    std::vector<std::string> names;
    for (const auto& boss : bosses) {
        if (!boss) continue;
        const std::vector<std::string> own = GameplayBundles(*boss);
        names.insert(names.end(), own.begin(), own.end());
    }
    // With no names, as for an empty list or one of null entries, the callback runs before this
    // method returns.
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
