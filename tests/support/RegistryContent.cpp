/*
 * Supplies the configuration assets that registry tests load, written into a temporary content
 * folder. One table pairs each asset name with its bundle folder; WriteRegistryContent walks it to
 * write a bare JSON object for every entry, then gives four of them real values and opens the
 * bundles. An asset that is not in the table gets no file.
 */
#include "support/RegistryContent.h"

#include "app/assets/CVAssetManager.h"

#include <string>

namespace TestSupport {
namespace {
// The table stores views rather than copies; these point at string literals, which last for the
// whole program.
constexpr std::string_view Essential = "scriptableobjects/essential";
constexpr std::string_view Misc = "scriptableobjects/misc";
constexpr std::string_view Multiplayer = "multiplayer/scriptableobjects/misc";
constexpr std::string_view DynamicShop = "dynamicshop/settings";
constexpr std::string_view Localization = "scriptableobjects/localization";
}  // namespace

const std::vector<RegistryAssetFile>& RegistryAssetFiles() {
    // Built on the first call and shared by later ones, so the returned reference stays valid for
    // callers to keep.
    static const std::vector<RegistryAssetFile> files = {
        {Essential, "MiscConfiguration"}, {Essential, "DailyLoginRewardCollection"}, {Essential, "SkillCollection"},
        {Essential, "UnitConfiguration"}, {Essential, "PlayerAndBossConfiguration"}, {Essential, "MultiplayerConfig"},
        {Essential, "OfferCollection"}, {Essential, "ItemCollection"}, {Essential, "PlaythroughConfiguration"},
        {Essential, "AlloyConfiguration"}, {Essential, "ArchetypeCollection"}, {Essential, "GuildConfiguration"},
        {Misc, "MiscColorsConfiguration"}, {Misc, "ElementalWeekConfig"}, {Misc, "AtlasManager"}, {Misc, "VipConfig"},
        {Misc, "NewsConfig"}, {Misc, "RankedConfig"}, {Misc, "MinigamesConfiguration"}, {Misc, "ShopEventConfig"},
        {Misc, "EventsSettings"}, {Misc, "SpecialEventsConfig"}, {Misc, "NameCollection"}, {Misc, "EventPopups"}, {Misc, "RaceCollection"},
        {Misc, "MultiplayerGuildRaidUpgradeDropConfig"}, {Misc, "UpgradeBoxConfig"}, {DynamicShop, "DynamicShopSetting"},
        {Localization, "LocalizationConfiguration"}, {Multiplayer, "TimedChestsConfig"}, {Multiplayer, "LeagueChestConfig"},
        {Multiplayer, "MultiplayerPassiveSkillCollection"}, {Multiplayer, "ShopCageConfig"},
        {Multiplayer, "MinionsCollection"}, {Multiplayer, "ChestRaritySequence"}, {Multiplayer, "ChampionshipChests"},
        {Multiplayer, "PrestigeRewards"}, {Multiplayer, "TutorialChests"}, {Multiplayer, "SinglePlayerChests"},
        {Multiplayer, "MinionBuffsConfig"}, {Multiplayer, "FormationBuffsConfig"},
        {Multiplayer, "ActiveSkillsCooldownCollection"}, {Multiplayer, "MultiplayerShopEvents"}, {Multiplayer, "ModelsConfig"},
    };
    return files;
}

void WriteRegistryContent(const TempContent& content) {
    // The writes below name assets that are also in the table, so they have to follow this loop;
    // done earlier, their content would be followed by a bare object under the same name.
    for (const auto& file : RegistryAssetFiles()) content.WriteBundleAsset(file.Bundle, file.Name, "{}");
    content.WriteBundleAsset(Essential, "UnitConfiguration", R"({"MaximumClassSkillSlots": 4, "BaseCriticalDamage": 1.5})");
    content.WriteBundleAsset(Essential, "MultiplayerConfig", R"({"MultiplayerConfig": {"WinsToChest": 3, "MaxLeague": 20}})");
    // The ids stand as 11, then 7, so code that keeps file order and code that sorts by Id give
    // different results.
    content.WriteBundleAsset(Multiplayer, "MinionsCollection",
                       R"({"Minions": [{"Id": 11, "ArchetypeId": 2, "NameKey": "MinionOgre"},
                                       {"Id": 7, "ArchetypeId": 1, "NameKey": "MinionImp"}]})");
    // Whole numbers and fractions are mixed in the colour, so the reader has to accept both 1 and
    // 0.5 as channel values.
    content.WriteBundleAsset(Multiplayer, "ActiveSkillsCooldownCollection",
                       R"({"ActiveSkills": [{"SkillName": "Fireball", "Cooldown": 4, "InitialCooldown": 1}],
                           "ColorSettings": [{"ExtraInformation": 3, "Color": {"r": 1, "g": 0.5, "b": 0}}]})");
    std::string error;
    // Opening comes last, once every file is in place.
    Corvane::Assets::CVAssetManager::OpenConfigurationBundles(&error);
}

}  // namespace TestSupport
