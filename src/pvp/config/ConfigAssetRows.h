/*
 * Describes the mode's configuration assets to the registry at compile time and builds the lookup
 * tables derived from them. Each asset type has a specialisation of ConfigAssetRow with its name,
 * bundle and stage mask. Rows that declare Cache also define how their data is stored: it loads
 * the asset, converts it and sets one or more registry slots, passing null when the load gave
 * nothing. Readers of a derived table therefore depend on that row's Cache having run first.
 */
#pragma once

// Which asset of this folder loads under which name, from which bundle and in which stages; the
// composition root (src/game/) registers them with the registry.

#include "core/registry/Alias.h"
#include "platform/math/Color.h"
#include "pvp/config/ArchetypeCollectionAsset.h"
#include "pvp/config/ChampionshipChestsAsset.h"
#include "pvp/config/ChestRaritySequenceAsset.h"
#include "pvp/config/FormationBuffsAsset.h"
#include "pvp/config/LeagueChestConfigAsset.h"
#include "pvp/config/MinionBuffsAsset.h"
#include "pvp/config/MinionsAsset.h"
#include "pvp/config/ModelsAsset.h"
#include "pvp/config/MultiplayerActiveSkillAsset.h"
#include "pvp/config/MultiplayerConfigAsset.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/config/MultiplayerGuildRaidUpgradBoxAsset.h"
#include "pvp/config/MultiplayerPassiveSkillCollection.h"
#include "pvp/config/MultiplayerShopEventAsset.h"
#include "pvp/config/MultiplayerUpgradeBoxAsset.h"
#include "pvp/config/PrestigeRewardsAsset.h"
#include "pvp/config/ShopCageAsset.h"
#include "pvp/config/SinglePlayerChestsAsset.h"
#include "pvp/config/TimedChestConfigAsset.h"
#include "pvp/config/TutorialChestsAsset.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Corvane {

// The tables the registry keeps of the player-against-player assets, each in a slot of its own.
namespace Multiplayer::Slots {
// Minion game data by minion id, from the minions collection.
struct Minions {
    using Slot = std::unordered_map<int, MinionGameData>;
};
// Active skill game data by skill name.
struct ActiveSkills {
    using Slot = std::unordered_map<std::string, MultiplayerActiveSkillGameData>;
};
// The colours of the active skills' texts by tag.
struct ActiveSkillsColors {
    using Slot = std::unordered_map<std::string, Platform::Color>;
};
}  // namespace Multiplayer::Slots

// Specialises the registry's template for one asset type, so adding an asset means adding a row of
// this shape. The slot filled here is keyed by MultiplayerConfiguration, not by the asset type of
// the row.
template <>
struct Util::ConfigAssetRow<Multiplayer::MultiplayerConfigAsset> {
    static constexpr std::string_view Name = "MultiplayerConfig";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Essential;
    // Stages is a bit mask, so one row can belong to two stages; the flags are joined with a
    // bitwise or.
    static constexpr unsigned Stages = Util::AliasStage::Essentials | AliasStage::Multiplayer;
    // Declared in rows that store something other than the bare asset; the bodies stand below the
    // rows.
    static void Cache();
};
template <>
struct Util::ConfigAssetRow<Multiplayer::ArchetypeCollectionAsset> {
    static constexpr std::string_view Name = "ArchetypeCollection";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Essential;
    // Belongs to Essentials alone, without the Multiplayer flag that its neighbours carry.
    static constexpr unsigned Stages = Util::AliasStage::Essentials;
};
template <>
struct Util::ConfigAssetRow<Multiplayer::TimedChestConfigAsset> {
    // The string is what the asset is loaded by and need not follow the type name:
    // TimedChestsConfig here, against TimedChestConfigAsset. Renaming the class must leave it
    // alone.
    static constexpr std::string_view Name = "TimedChestsConfig";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Multiplayer;
    static constexpr unsigned Stages = Util::AliasStage::Multiplayer;
};
template <>
struct Util::ConfigAssetRow<Multiplayer::LeagueChestConfigAsset> {
    static constexpr std::string_view Name = "LeagueChestConfig";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Multiplayer;
    static constexpr unsigned Stages = Util::AliasStage::Multiplayer;
};
template <>
struct Util::ConfigAssetRow<Multiplayer::MultiplayerPassiveSkillCollection> {
    static constexpr std::string_view Name = "MultiplayerPassiveSkillCollection";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Multiplayer;
    static constexpr unsigned Stages = Util::AliasStage::Multiplayer;
};
template <>
struct Util::ConfigAssetRow<Multiplayer::ShopCageAsset> {
    static constexpr std::string_view Name = "ShopCageConfig";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Multiplayer;
    static constexpr unsigned Stages = Util::AliasStage::Multiplayer;
    // Fills two slots, the asset itself and the price table taken from it.
    static void Cache();
};
template <>
struct Util::ConfigAssetRow<Multiplayer::MinionsAsset> {
    static constexpr std::string_view Name = "MinionsCollection";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Multiplayer;
    static constexpr unsigned Stages = Util::AliasStage::Multiplayer;
    // Stores the table by minion id under Slots::Minions; the asset itself is not set by this
    // row's Cache.
    static void Cache();
};
template <>
struct Util::ConfigAssetRow<Multiplayer::ChestRaritySequenceAsset> {
    static constexpr std::string_view Name = "ChestRaritySequence";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Multiplayer;
    static constexpr unsigned Stages = Util::AliasStage::Multiplayer;
};
template <>
struct Util::ConfigAssetRow<Multiplayer::PrestigeRewardsAsset> {
    static constexpr std::string_view Name = "PrestigeRewards";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Multiplayer;
    static constexpr unsigned Stages = Util::AliasStage::Multiplayer;
};
template <>
struct Util::ConfigAssetRow<Multiplayer::SinglePlayerChestsAsset> {
    static constexpr std::string_view Name = "SinglePlayerChests";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Multiplayer;
    static constexpr unsigned Stages = Util::AliasStage::Multiplayer;
};
template <>
struct Util::ConfigAssetRow<Multiplayer::MinionBuffsAsset> {
    static constexpr std::string_view Name = "MinionBuffsConfig";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Multiplayer;
    static constexpr unsigned Stages = Util::AliasStage::Multiplayer;
};
template <>
struct Util::ConfigAssetRow<Multiplayer::FormationBuffsAsset> {
    static constexpr std::string_view Name = "FormationBuffsConfig";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Multiplayer;
    static constexpr unsigned Stages = Util::AliasStage::Multiplayer;
};
template <>
struct Util::ConfigAssetRow<Multiplayer::MultiplayerActiveSkillAsset> {
    // One asset under this name feeds both the skill table and the colour table, so a wrong name
    // would empty the two together.
    static constexpr std::string_view Name = "ActiveSkillsCooldownCollection";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Multiplayer;
    static constexpr unsigned Stages = Util::AliasStage::Multiplayer;
    static void Cache();
};
template <>
struct Util::ConfigAssetRow<Multiplayer::MultiplayerGuildRaidUpgradBoxAsset> {
    static constexpr std::string_view Name = "MultiplayerGuildRaidUpgradeDropConfig";
    // Bundle and stage are independent: this asset comes from the Misc bundle but is still part of
    // the Multiplayer stage.
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Misc;
    static constexpr unsigned Stages = Util::AliasStage::Multiplayer;
};
template <>
struct Util::ConfigAssetRow<Multiplayer::MultiplayerUpgradeBoxAsset> {
    static constexpr std::string_view Name = "UpgradeBoxConfig";
    // Also taken from Misc, so moving the asset to the mode's own bundle means changing this line
    // with it.
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Misc;
    static constexpr unsigned Stages = Util::AliasStage::Multiplayer;
};
// No rule of the mode reads it; it is cached with the mode's other assets so that a bundle lacking it
// is told at start-up.
template <>
struct Util::ConfigAssetRow<Multiplayer::ModelsAsset> {
    static constexpr std::string_view Name = "ModelsConfig";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Multiplayer;
    static constexpr unsigned Stages = Util::AliasStage::Multiplayer;
};
template <>
struct Util::ConfigAssetRow<Multiplayer::ChampionshipChestsAsset> {
    static constexpr std::string_view Name = "ChampionshipChests";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Multiplayer;
    // A mask of 0 shares no bit with a stage, so code that needs these chests has to request them
    // itself.
    static constexpr unsigned Stages = 0u;  // loaded on demand only
};
template <>
struct Util::ConfigAssetRow<Multiplayer::TutorialChestsAsset> {
    static constexpr std::string_view Name = "TutorialChests";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Multiplayer;
    static constexpr unsigned Stages = 0u;  // loaded on demand only
};
template <>
struct Util::ConfigAssetRow<Multiplayer::MultiplayerShopEventAsset> {
    static constexpr std::string_view Name = "MultiplayerShopEvents";
    static constexpr Util::ConfigBundle Bundle = Util::ConfigBundle::Multiplayer;
    // With no stage bit set, the shop events are not among the assets that a stage selects by its
    // mask.
    static constexpr unsigned Stages = 0u;  // loaded on demand only
};

// A member of a full specialisation is an ordinary function, not a template, so it needs inline to
// be defined in a header included from several sources. It also takes no template<> line of its
// own.
inline void Util::ConfigAssetRow<Multiplayer::MultiplayerConfigAsset>::Cache() {
    auto asset = Util::Alias::LoadConfigAsset<Multiplayer::MultiplayerConfigAsset>(true);
    // Copies the nested configuration into an object of its own, so the slot does not depend on
    // the asset staying loaded. The null check comes first because a failed load has no
    // MultiplayerConfig to copy.
    Util::Alias::Set<Multiplayer::MultiplayerConfiguration>(
        asset ? std::make_shared<Multiplayer::MultiplayerConfiguration>(asset->MultiplayerConfig) : nullptr);
}

// The asset, and its cages' price terms for the value rules below this layer.
inline void Util::ConfigAssetRow<Multiplayer::ShopCageAsset>::Cache() {
    // Loaded once and used for both slots, so the cages and their prices come from the same data.
    auto asset = Util::Alias::LoadConfigAsset<Multiplayer::ShopCageAsset>(true);
    Util::Alias::Set<Multiplayer::ShopCageAsset>(asset);
    // The prices are a separate table built at this moment; a later change to the cages reaches it
    // when Cache runs again.
    Util::Alias::Set<Units::Items::Slots::ShopCagePrices>(
        asset ? std::make_shared<Units::Items::Slots::ShopCagePrices::Slot>(asset->Prices()) : nullptr);
}

// Turns the authored list into a map, so finding a minion by id is one hash lookup instead of a
// scan. As the map holds one entry per id, two minions sharing an id cannot both be found through
// it.
inline void Util::ConfigAssetRow<Multiplayer::MinionsAsset>::Cache() {
    auto asset = Util::Alias::LoadConfigAsset<Multiplayer::MinionsAsset>(true);
    Util::Alias::Set<Multiplayer::Slots::Minions>(
        asset ? std::make_shared<Multiplayer::Slots::Minions::Slot>(asset->ToDict()) : nullptr);
}

// Fills two slots from one asset type: skills by name, then colours by tag. Both are full tables
// built before Set is called, so a reader does not meet one half filled.
inline void Util::ConfigAssetRow<Multiplayer::MultiplayerActiveSkillAsset>::Cache() {
    using Asset = Multiplayer::MultiplayerActiveSkillAsset;
    auto skills = Util::Alias::LoadConfigAsset<Asset>(true);
    Util::Alias::Set<Multiplayer::Slots::ActiveSkills>(
        skills ? std::make_shared<Multiplayer::Slots::ActiveSkills::Slot>(skills->ToDictionary()) : nullptr);
    // The colours use the result of their own load and their own null check, so this slot is
    // decided apart from the skills above.
    auto colors = Util::Alias::LoadConfigAsset<Asset>(true);
    Util::Alias::Set<Multiplayer::Slots::ActiveSkillsColors>(
        colors ? std::make_shared<Multiplayer::Slots::ActiveSkillsColors::Slot>(colors->ColorsToDictionary()) : nullptr);
}

}  // namespace Corvane
