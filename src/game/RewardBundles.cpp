/*
 * Works out which asset bundles a reward's display needs and loads them together before calling
 * back. BundlesOfReward first gathers what the reward and its boosters hold, then turns items,
 * minerals and fragments into bundle names, and last drops the names the bundle table does not
 * know. LoadRewardBundles hands that list to the asset manager. The atlas manager and the
 * equipment catalogue come from the registry, and without them the names they would supply are
 * left out.
 */
#include "game/RewardBundles.h"

#include <algorithm>
#include <utility>

#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "core/registry/Alias.h"
#include "items/ItemCollectionAsset.h"
#include "items/bosses/BossInformation.h"
#include "meta/atlas/AtlasManagerAsset.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"

namespace Corvane::Game {

namespace {

// An absent list and an empty one count alike as nothing.
template <class T>
bool HasAny(const Wire::List<T>& list) {
    return list.has_value() && !list->empty();
}

// Keeps the order in which names were first seen, so the chest's bundle stays in front.
void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

// The fragment's kind with every "any" part the current boss's.
Units::UnitType ForCurrentBoss(Units::UnitType type) {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const Units::Items::BossInformation* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    // Without a boss the kind goes on unchanged, its "any" parts included.
    if (boss == nullptr) return type;
    // Each part is filled on its own: a fragment for AnyClass with a fixed race takes the boss's
    // class and keeps its race.
    if (type.Race == Units::UnitRace::AnyPlayableRace) type.Race = boss->UnitType.Race;
    if (type.Class == Units::UnitClassNew::AnyClass) type.Class = boss->UnitType.Class;
    if (type.Spec == Units::UnitSpec::AnySpec) type.Spec = boss->UnitType.Spec;
    return type;
}

}  // namespace

std::vector<std::string> RewardBundles::BundlesOfReward(const POCO::RewardInfo& reward) {
    std::vector<std::string> names{OpenChestBundle};
    // An absent booster list ends here with the chest alone. A list that is present but empty goes
    // on, and the reward's own items, minerals and fragments still count.
    if (!reward.BoosterReward.has_value()) return names;

    bool items = false;
    bool minerals = false;
    std::vector<std::shared_ptr<POCO::Fragment>> fragments;
    for (const auto& booster : *reward.BoosterReward) {
        if (!booster) continue;
        items = items || HasAny(booster->Items);
        minerals = minerals || HasAny(booster->Minerals);
        if (booster->Fragments) fragments.insert(fragments.end(), booster->Fragments->begin(), booster->Fragments->end());
    }
    if (reward.Fragments) fragments.insert(fragments.end(), reward.Fragments->begin(), reward.Fragments->end());
    items = items || HasAny(reward.Items);
    minerals = minerals || HasAny(reward.Minerals);

    const auto atlases = Util::Alias::Get<Meta::AtlasManagerAsset>();
    if (atlases && items) names.push_back(atlases->TrinketItemIconAtlasAssetBundlePath);
    if (atlases && minerals) names.push_back(atlases->MineralItemIconAtlasAssetBundlePath);

    const auto catalogue = Util::Alias::Get<Units::Items::ItemCollectionAsset>();
    for (const auto& fragment : fragments) {
        const Units::Items::EquipmentConfig* config = fragment && catalogue ? catalogue->EquipmentById(fragment->Id) : nullptr;
        if (config == nullptr) continue;
        if (atlases) AddOnce(names, atlases->GetItemIconAssetBundle(config->Tier, config->Type.Class, config->Source, config->SetIndex));
        Units::Items::EquipmentPrefabHolder holder;
        // Without models for this kind the fragment still keeps the icon atlas added above.
        if (!config->Prefabs.TryGetValue(ForCurrentBoss(config->Type), holder)) continue;
        for (const std::string& name : holder.AssetBundleNames) AddOnce(names, name);
    }

    std::vector<std::string> known;
    for (const std::string& name : names) {
        if (name.empty()) continue;  // an equipment without an icon atlas entry
        // When the table did not load correctly no name can be checked against it, so each counts
        // as listed; otherwise the whole reward would lose its bundles.
        const bool listed = !Assets::AssetBundleUtil::LoadedAssetBundleTableCorrectly ||
                            Assets::AssetBundleUtil::GetAssetBundleTableEntry(name) != nullptr;
        if (listed) {
            known.push_back(name);
        } else {
            Platform::Debug::LogWarning("reward bundles: \"" + name + "\" is not a bundle of the game; the reward is shown without it");
        }
    }
    return known;
}

void RewardBundles::LoadRewardBundles(const POCO::RewardInfo& reward, std::function<void()> loaded) {
    Assets::CVAssetManager::LoadMultipleBundlesWithDependencies(
        BundlesOfReward(reward), [loaded = std::move(loaded)](const std::vector<Assets::LoadedBundle>&) {
            if (loaded) loaded();
        });
}

}  // namespace Corvane::Game
