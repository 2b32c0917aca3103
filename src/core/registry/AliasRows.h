/*
 * Ties asset types to their load data at compile time, with one full specialization of
 * ConfigAssetRow per type, so a row is picked by type and no table is searched at run time. The
 * primary template has no definition: naming a member for a type without a row fails to compile,
 * while a concept that tests for it is simply false. Most rows pair the name and bundle with
 * Field(), a few declare Cache() instead, and some have neither. ConfigAssetRow, ConfigBundle,
 * Alias and the asset types must be declared before this point.
 */
#pragma once

// The asset name, bundle and registry field of every configuration asset type; included by Alias.h.

namespace Corvane::Util {

template <>
struct ConfigAssetRow<Units::SkillCollectionAsset> {
    // The compiler cannot check this text against the contents of a bundle, so a wrong spelling
    // would show up only when the asset is loaded.
    static constexpr std::string_view Name = "SkillCollection";
    static constexpr ConfigBundle Bundle = ConfigBundle::Essential;
    // With auto& the return type follows the member's own type and refers to the member itself;
    // plain auto would return a copy, and writing to that would leave the member unchanged.
    static auto& Field() { return Alias::SkillCollection; }
};
template <>
struct ConfigAssetRow<Configuration::MiscConfiguration> {
    static constexpr std::string_view Name = "MiscConfiguration";
    // The bundle is Essential, not Misc, although the asset's name begins with Misc.
    static constexpr ConfigBundle Bundle = ConfigBundle::Essential;
    static auto& Field() { return Alias::MiscConfig; }
};
template <>
struct ConfigAssetRow<Configuration::GuildConfigurationAsset> {
    static constexpr std::string_view Name = "GuildConfiguration";
    static constexpr ConfigBundle Bundle = ConfigBundle::Essential;
    static auto& Field() { return Alias::GuildConfig; }
};
template <>
struct ConfigAssetRow<Configuration::UnitConfigurationAsset> {
    static constexpr std::string_view Name = "UnitConfiguration";
    static constexpr ConfigBundle Bundle = ConfigBundle::Essential;
    static auto& Field() { return Alias::UnitConfig; }
};
template <>
struct ConfigAssetRow<Configuration::MiscColorsConfigurationAsset> {
    static constexpr std::string_view Name = "MiscColorsConfiguration";
    // Unlike MiscConfiguration, this one is in the Misc bundle, so the two assets depend on
    // different bundles being open.
    static constexpr ConfigBundle Bundle = ConfigBundle::Misc;
    static auto& Field() { return Alias::MiscColorConfig; }
};
template <>
struct ConfigAssetRow<Configuration::PlayerAndBossConfigurationAsset> {
    static constexpr std::string_view Name = "PlayerAndBossConfiguration";
    static constexpr ConfigBundle Bundle = ConfigBundle::Essential;
    static auto& Field() { return Alias::PlayerAndBossConfig; }
};
template <>
struct ConfigAssetRow<Configuration::LocalizationConfigurationAsset> {
    static constexpr std::string_view Name = "LocalizationConfiguration";
    // The only row here that uses the Localization bundle.
    static constexpr ConfigBundle Bundle = ConfigBundle::Localization;
    static auto& Field() { return Alias::LocalizationConfig; }
};
template <>
struct ConfigAssetRow<Events::ElementalWeekAsset> {
    // The asset name ends in Config while the type ends in Asset, so the name cannot be derived
    // from the type.
    static constexpr std::string_view Name = "ElementalWeekConfig";
    static constexpr ConfigBundle Bundle = ConfigBundle::Misc;
    static auto& Field() { return Alias::ElementalWeekConfig; }
};
template <>
struct ConfigAssetRow<Meta::AtlasManagerAsset> {
    static constexpr std::string_view Name = "AtlasManager";
    static constexpr ConfigBundle Bundle = ConfigBundle::Misc;
    static auto& Field() { return Alias::AtlasManager; }
};
template <>
struct ConfigAssetRow<Units::Items::AlloyConfigurationAsset> {
    static constexpr std::string_view Name = "AlloyConfiguration";
    static constexpr ConfigBundle Bundle = ConfigBundle::Essential;
    static auto& Field() { return Alias::AlloyConfiguration; }
};
template <>
struct ConfigAssetRow<Units::Items::ItemCollectionAsset> {
    static constexpr std::string_view Name = "ItemCollection";
    static constexpr ConfigBundle Bundle = ConfigBundle::Essential;
    static auto& Field() { return Alias::ItemCollection; }
};
// This row has neither Field() nor Cache(), so generic code that calls either one without testing
// for it would not compile for this type.
template <>
struct ConfigAssetRow<Units::NameCollectionAsset> {
    static constexpr std::string_view Name = "NameCollection";
    static constexpr ConfigBundle Bundle = ConfigBundle::Misc;
};
template <>
struct ConfigAssetRow<Shop::DynamicShopSettingsAsset> {
    // Setting is singular in the asset name but plural in the type name; the text has to follow
    // the asset.
    static constexpr std::string_view Name = "DynamicShopSetting";
    // The only row here that uses the DynamicShop bundle.
    static constexpr ConfigBundle Bundle = ConfigBundle::DynamicShop;
    static auto& Field() { return Alias::DynamicShopSetting; }
};
template <>
struct ConfigAssetRow<Level::PlaythroughConfigurationAsset> {
    static constexpr std::string_view Name = "PlaythroughConfiguration";
    static constexpr ConfigBundle Bundle = ConfigBundle::Essential;
    static auto& Field() { return Alias::PlaythroughConfiguration; }
};
template <>
struct ConfigAssetRow<SpecialEvents::SpecialEventsAsset> {
    // The asset name ends in Config and the registry member in Configuration, so a search for one
    // does not find the other.
    static constexpr std::string_view Name = "SpecialEventsConfig";
    static constexpr ConfigBundle Bundle = ConfigBundle::Misc;
    static auto& Field() { return Alias::SpecialEventsConfiguration; }
};
// Like NameCollectionAsset, this type has a name and a bundle only.
template <>
struct ConfigAssetRow<Events::EventPopupsAsset> {
    static constexpr std::string_view Name = "EventPopups";
    static constexpr ConfigBundle Bundle = ConfigBundle::Misc;
};
template <>
struct ConfigAssetRow<LoginRewards::DailyLoginRewardCollection> {
    static constexpr std::string_view Name = "DailyLoginRewardCollection";
    static constexpr ConfigBundle Bundle = ConfigBundle::Essential;
    // The member's name drops the word Login that the type and the asset both carry.
    static auto& Field() { return Alias::DailyRewardCollection; }
};
template <>
struct ConfigAssetRow<Offer::OfferCollectionAsset> {
    static constexpr std::string_view Name = "OfferCollection";
    static constexpr ConfigBundle Bundle = ConfigBundle::Essential;
    static auto& Field() { return Alias::OfferCollection; }
};
template <>
struct ConfigAssetRow<VIP::VipConfigAsset> {
    static constexpr std::string_view Name = "VipConfig";
    static constexpr ConfigBundle Bundle = ConfigBundle::Misc;
    static auto& Field() { return Alias::VipConfig; }
};
template <>
struct ConfigAssetRow<Social::NewsAsset> {
    static constexpr std::string_view Name = "NewsConfig";
    static constexpr ConfigBundle Bundle = ConfigBundle::Misc;
    static auto& Field() { return Alias::NewsConfig; }
};
template <>
struct ConfigAssetRow<Configuration::RankedConfigurationAsset> {
    static constexpr std::string_view Name = "RankedConfig";
    static constexpr ConfigBundle Bundle = ConfigBundle::Misc;
    static auto& Field() { return Alias::RankedConfig; }
};
template <>
struct ConfigAssetRow<Units::MinigamesConfigurationAsset> {
    // Here the asset has the long form, Configuration, and the member the short one; the
    // RankedConfig row uses the short form for both.
    static constexpr std::string_view Name = "MinigamesConfiguration";
    static constexpr ConfigBundle Bundle = ConfigBundle::Misc;
    static auto& Field() { return Alias::MinigamesConfig; }
};
template <>
struct ConfigAssetRow<ShopEvent::ShopEventConfigAsset> {
    static constexpr std::string_view Name = "ShopEventConfig";
    static constexpr ConfigBundle Bundle = ConfigBundle::Misc;
    static auto& Field() { return Alias::ShopEventConfig; }
};
template <>
struct ConfigAssetRow<Events::EventsSettingsAsset> {
    static constexpr std::string_view Name = "EventsSettings";
    static constexpr ConfigBundle Bundle = ConfigBundle::Misc;
    static auto& Field() { return Alias::EventsSetting; }
};
template <>
struct ConfigAssetRow<Multiplayer::MultiplayerConfigAsset> {
    static constexpr std::string_view Name = "MultiplayerConfig";
    // The C++ namespace does not decide the bundle: this type is in Multiplayer, yet its asset is
    // in Essential, as is ArchetypeCollection.
    static constexpr ConfigBundle Bundle = ConfigBundle::Essential;
    // Declared without a body, so calls link only if one source file defines it. As a member of a
    // full specialization it is an ordinary function, and its definition is written without a
    // template<> prefix.
    static void Cache();
};
template <>
struct ConfigAssetRow<Multiplayer::TimedChestConfigAsset> {
    // Chests is plural in the asset name, though the type and the member both say TimedChest.
    static constexpr std::string_view Name = "TimedChestsConfig";
    static constexpr ConfigBundle Bundle = ConfigBundle::Multiplayer;
    static auto& Field() { return Alias::TimedChestConfig; }
};
template <>
struct ConfigAssetRow<Multiplayer::LeagueChestConfigAsset> {
    static constexpr std::string_view Name = "LeagueChestConfig";
    static constexpr ConfigBundle Bundle = ConfigBundle::Multiplayer;
    static auto& Field() { return Alias::LeagueChestConfig; }
};
template <>
struct ConfigAssetRow<Multiplayer::ArchetypeCollectionAsset> {
    static constexpr std::string_view Name = "ArchetypeCollection";
    // Essential again, so this asset does not depend on the Multiplayer bundle being open.
    static constexpr ConfigBundle Bundle = ConfigBundle::Essential;
    static auto& Field() { return Alias::ArchetypeCollection; }
};
template <>
struct ConfigAssetRow<Multiplayer::MultiplayerPassiveSkillCollection> {
    static constexpr std::string_view Name = "MultiplayerPassiveSkillCollection";
    static constexpr ConfigBundle Bundle = ConfigBundle::Multiplayer;
    static auto& Field() { return Alias::MultiplayerPassiveSkillCollection; }
};
template <>
struct ConfigAssetRow<Multiplayer::ShopCageAsset> {
    // The member adds Multiplayer to the name, while the asset is plain ShopCageConfig.
    static constexpr std::string_view Name = "ShopCageConfig";
    static constexpr ConfigBundle Bundle = ConfigBundle::Multiplayer;
    static auto& Field() { return Alias::MultiplayerShopCage; }
};
template <>
struct ConfigAssetRow<Multiplayer::MinionsAsset> {
    static constexpr std::string_view Name = "MinionsCollection";
    static constexpr ConfigBundle Bundle = ConfigBundle::Multiplayer;
    // Takes the place of Field(): the row names no registry member, and what is kept of the asset
    // is up to this function's definition.
    static void Cache();
};
template <>
struct ConfigAssetRow<Multiplayer::ChestRaritySequenceAsset> {
    static constexpr std::string_view Name = "ChestRaritySequence";
    static constexpr ConfigBundle Bundle = ConfigBundle::Multiplayer;
    static auto& Field() { return Alias::ChestRaritySequenceConfig; }
};
template <>
struct ConfigAssetRow<Multiplayer::ChampionshipChestsAsset> {
    static constexpr std::string_view Name = "ChampionshipChests";
    static constexpr ConfigBundle Bundle = ConfigBundle::Multiplayer;
    // The member is LeagueRewards although the type and the asset speak of championship chests.
    // LeagueChestConfig is a different asset with its own row.
    static auto& Field() { return Alias::LeagueRewards; }
};
template <>
struct ConfigAssetRow<Multiplayer::PrestigeRewardsAsset> {
    static constexpr std::string_view Name = "PrestigeRewards";
    static constexpr ConfigBundle Bundle = ConfigBundle::Multiplayer;
    static auto& Field() { return Alias::PrestigeRewards; }
};
template <>
struct ConfigAssetRow<Multiplayer::TutorialChestsAsset> {
    static constexpr std::string_view Name = "TutorialChests";
    static constexpr ConfigBundle Bundle = ConfigBundle::Multiplayer;
    static auto& Field() { return Alias::TutorialChestAsset; }
};
template <>
struct ConfigAssetRow<Multiplayer::SinglePlayerChestsAsset> {
    static constexpr std::string_view Name = "SinglePlayerChests";
    // The Multiplayer bundle holds this one too, whatever SinglePlayer in the name suggests.
    static constexpr ConfigBundle Bundle = ConfigBundle::Multiplayer;
    static auto& Field() { return Alias::SinglePlayerChests; }
};
template <>
struct ConfigAssetRow<Multiplayer::MinionBuffsAsset> {
    static constexpr std::string_view Name = "MinionBuffsConfig";
    static constexpr ConfigBundle Bundle = ConfigBundle::Multiplayer;
    static auto& Field() { return Alias::MinionBuffs; }
};
template <>
struct ConfigAssetRow<Multiplayer::FormationBuffsAsset> {
    static constexpr std::string_view Name = "FormationBuffsConfig";
    static constexpr ConfigBundle Bundle = ConfigBundle::Multiplayer;
    static auto& Field() { return Alias::FormationBuffs; }
};
template <>
struct ConfigAssetRow<Multiplayer::MultiplayerActiveSkillAsset> {
    // The word Cooldown appears only in the asset name, so the type name alone does not lead to
    // this text.
    static constexpr std::string_view Name = "ActiveSkillsCooldownCollection";
    static constexpr ConfigBundle Bundle = ConfigBundle::Multiplayer;
    // As with MinionsAsset, the row has Cache() and no Field(), so code that handles rows
    // generically has to allow for both shapes.
    static void Cache();
};
// The specialization is bound to the type exactly as spelled, with Upgrad; the asset name and the
// member spell the word Upgrade.
template <>
struct ConfigAssetRow<Multiplayer::MultiplayerGuildRaidUpgradBoxAsset> {
    static constexpr std::string_view Name = "MultiplayerGuildRaidUpgradeDropConfig";
    static constexpr ConfigBundle Bundle = ConfigBundle::Misc;
    static auto& Field() { return Alias::MultiplayerGuildRaidUpgradeBoxConfig; }
};
template <>
struct ConfigAssetRow<Multiplayer::MultiplayerUpgradeBoxAsset> {
    static constexpr std::string_view Name = "UpgradeBoxConfig";
    // Both upgrade box rows use Misc, so an open Multiplayer bundle alone does not provide them.
    static constexpr ConfigBundle Bundle = ConfigBundle::Misc;
    static auto& Field() { return Alias::MultiplayerUpgradeBoxConfig; }
};
template <>
struct ConfigAssetRow<Multiplayer::MultiplayerShopEventAsset> {
    // Not to be confused with ShopEventConfig, a separate asset that is in the Misc bundle and has
    // its own member.
    static constexpr std::string_view Name = "MultiplayerShopEvents";
    static constexpr ConfigBundle Bundle = ConfigBundle::Multiplayer;
    static auto& Field() { return Alias::MultiplayerShopEvent; }
};

}  // namespace Corvane::Util
