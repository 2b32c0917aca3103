#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string_view>
#include <utility>
#include <string>
#include <type_traits>

#include "net/records/quests_stats/FinishBossForHireTutorialTO.h"
#include "net/records/quests_stats/FinishCastingTutorialTO.h"
#include "net/records/inventory/Fragment.h"
#include "net/records/inventory/Mineral.h"
#include "net/records/quests_stats/FinishClassSkillTutorialTO.h"
#include "net/records/quests_stats/FinishInventoryTutorialTO.h"
#include "net/records/quests_stats/FinishQuestTutorialTO.h"
#include "net/records/quests_stats/FinishRaidTutorialTO.h"
#include "ContentConfiguration.h"
#include "Database.h"
#include "PublicPlayer.h"
#include "Router.h"
#include "RecordRules.h"
#include "LuckyCharms.h"
#include "SeededPlayer.h"
#include "VipPrices.h"
#include "screens/lair/PreLoadNameInputPanel.h"
#include "ui/InputValidationHelper.h"
#include "net/records/config/AddBossTO.h"
#include "net/records/config/ActiveSkillTO.h"
#include "net/records/config/BossModel.h"
#include "net/records/config/EquipRaceSkillTO.h"
#include "net/records/config/PassiveSkillTO.h"
#include "net/records/config/RemoveBossTO.h"
#include "net/records/config/RenameBossTO.h"
#include "net/records/config/ResetSkillsTO.h"
#include "net/records/config/SwitchEquipedRaceSkillsTO.h"
#include "net/records/config/SwitchUnlockedActiveSkillsTO.h"
#include "net/records/inventory/EquipItemTO.h"
#include "net/records/inventory/SwitchedEquipedItemTO.h"
#include "net/records/inventory/UnequipItemTO.h"
#include "net/records/player/UpdateAvatarTO.h"
#include "net/records/player/UpdateLanguageTO.h"
#include "net/records/player/UpdateNameTO.h"
#include "net/records/config/UnitTypeText.h"
#include "net/records/player/CreatePlayerTO.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/player/RetrieveByUniqueDeviceIdTO.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/social/Message.h"
#include "meta/vip/VipConfigSO.h"
#include "net/records/vip_offers/VipRecurrentRewardBundle.h"
#include "net/records/vip_offers/VipTiers.h"
#include "net/records/social/BossForHireList.h"
#include "net/records/social/RetrieveBossesForHireTO.h"
#include "net/records/vip_offers/RefillLuckyCharmTO.h"

namespace DevServer {

namespace {

// The business error of a name another player already has.
constexpr const char* ExistingPlayer = "162";

Reply Undecodable(std::string_view action) {
    return Reply::Text(400, std::string("the body of ") + std::string(action) + " does not decode as its record");
}

std::shared_ptr<POCO::PlayerModel> LoadPlayer(const std::vector<std::uint8_t>& stored) {
    if (stored.empty()) {
        return nullptr;
    }
    return Answers::Read<POCO::PlayerModel>(
        std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()));
}

std::vector<std::uint8_t> Stored(const POCO::PlayerModel& player) {
    return Wire::MessagePackSerializer::Serialize(player, Answers::Resolver());
}


// An action on one stored player: the request must decode and name a known player; `edit`
// changes the loaded record (false refuses the request and stores nothing), which is then stored
// again and answered with `TAnswer`.
template <class TRequest, class TAnswer = POCO::Misc::ReturnPackage, class Edit>
void AddPlayerEdit(Router& router, const std::string& path, Edit edit) {
    router.Add("POST", path, [path, edit](RequestContext& context) {
        auto request = Answers::Read<TRequest>(context.Body);
        if (!request || !request->PlayerId) {
            return Undecodable(path);
        }
        const auto editing = context.Db->EditLock();
        auto player = LoadPlayer(context.Db->PlayerById(*request->PlayerId));
        if (!player) {
            return Reply::Text(404, "no player " + *request->PlayerId);
        }
        bool applied = false;
        if constexpr (std::is_invocable_v<Edit, const TRequest&, POCO::PlayerModel&, RequestContext&>) {
            applied = edit(*request, *player, context);
        } else {
            applied = edit(*request, *player);
        }
        if (!applied) {
            return Reply::Text(400, path + " does not apply to this player");
        }
        if (!context.Db->SavePlayer(*player->Id, Stored(*player))) {
            return Reply::Text(500, "the player could not be stored");
        }
        return Reply::Record(Answers::Write(TAnswer{}, context.Answer));
    });
}

// An action whose body is the player id itself.
template <class Edit>
void AddPlayerTextEdit(Router& router, const std::string& action, Edit edit) {
    router.Add("POST", "api/player/" + action, [action, edit](RequestContext& context) {
        auto id = Answers::ReadText(context.Body);
        if (!id) {
            return Undecodable(action);
        }
        const auto editing = context.Db->EditLock();
        auto player = LoadPlayer(context.Db->PlayerById(*id));
        if (!player) {
            return Reply::Text(404, "no player " + *id);
        }
        if constexpr (std::is_invocable_v<Edit, POCO::PlayerModel&, RequestContext&>) {
            if (const std::string refusal = edit(*player, context); !refusal.empty()) {
                return Reply::Text(409, action + ": " + refusal);
            }
        } else {
            edit(*player);
        }
        if (!context.Db->SavePlayer(*player->Id, Stored(*player))) {
            return Reply::Text(500, "the player could not be stored");
        }
        return Reply::Record(Answers::ReturnPackage(context.Answer));
    });
}

// A new player's mailbox holds the mailbox tutorial's message: the built-in one of precompiled id
// 500, whose texts the client has, with its gift of 100 gold.
void GiveTutorialMessage(POCO::PlayerModel& player) {
    auto message = std::make_shared<POCO::Message>();
    message->Id = 1;
    message->PrecompiledMessageId = 500;
    message->PrecompiledMessageExistsLocally = true;
    message->Date = player.CreationTime;
    message->Rewards = std::make_shared<POCO::RewardInfo>();
    message->Rewards->SoftCurrency = 100;
    player.Messages.emplace().push_back(message);
}

// A new player's purse is the content's starting currencies, its bag the content's starting
// fragments and minerals (an entry of no id or of no quantity gives nothing).
void GiveStartingPurse(POCO::PlayerModel& player, const std::string& contentDir) {
    const auto bosses = ContentConfiguration::Bosses(contentDir);
    if (!bosses) return;
    player.SoftCurrency = std::max(0, bosses->InitialSoftCurrency);
    player.HardCurrency = std::max(0, bosses->InitialHardCurrency);
    for (const auto& initial : bosses->InitialFragments) {
        if (initial.Id <= 0 || initial.Quantity <= 0) continue;
        auto fragment = std::make_shared<POCO::Fragment>();
        fragment->Id = initial.Id;
        fragment->Quantity = initial.Quantity;
        if (!player.Fragments) player.Fragments.emplace();
        player.Fragments->push_back(std::move(fragment));
    }
    for (const auto& initial : bosses->InitialMinerals) {
        if (initial.Id <= 0 || initial.Quantity <= 0) continue;
        auto mineral = std::make_shared<POCO::Mineral>();
        mineral->Id = initial.Id;
        mineral->Quantity = initial.Quantity;
        if (!player.Minerals) player.Minerals.emplace();
        player.Minerals->push_back(std::move(mineral));
    }
}

// A new player's stock: the configuration's starting potion, as many as it names.

// Well-formed UTF-8 without control characters.
bool PrintableUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || at + length > text.size()) return false;
        std::uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3Fu);
        }
        const bool overlong = (length == 2 && code < 0x80) || (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        const bool control = code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0);
        if (overlong || control || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        at += length;
    }
    return true;
}

// A player's name as the client lets one be typed: trimmed, of its few characters, printable.
bool FollowsNameRules(const std::string& name) {
    if (name.size() > 4u * static_cast<std::size_t>(Corvane::Lair::PreLoadNameInputPanel::MaxChars)) return false;
    const int length = Corvane::UI::InputValidationHelper::LengthOf(name);
    return PrintableUtf8(name) && Corvane::UI::InputValidationHelper::Trim(name) == name &&
           length >= Corvane::Lair::PreLoadNameInputPanel::MinChars &&
           length <= Corvane::Lair::PreLoadNameInputPanel::MaxChars;
}

void GiveInitialPotions(POCO::PlayerModel& player, const std::string& contentDir) {
    const auto bosses = ContentConfiguration::Bosses(contentDir);
    if (!bosses || bosses->InitialPotion == 0 || bosses->InitialPotionsQuantity <= 0) return;
    auto potion = std::make_shared<POCO::Potion>();
    potion->Id = bosses->InitialPotion;
    potion->Quantity = bosses->InitialPotionsQuantity;
    if (!player.Potions) player.Potions.emplace();
    player.Potions->push_back(std::move(potion));
}

// The potion a new boss carries, as the game's creation gives it: the starting potion when the
// player holds some, else none (-1).
std::int32_t InitialPotionHeld(const POCO::PlayerModel& player, const std::string& contentDir) {
    const auto bosses = ContentConfiguration::Bosses(contentDir);
    if (!bosses || bosses->InitialPotion == 0 || !player.Potions) return -1;
    for (const auto& potion : *player.Potions) {
        if (potion && potion->Id == bosses->InitialPotion && potion->Quantity > 0) return potion->Id;
    }
    return -1;
}

std::shared_ptr<POCO::BossModel> FindBoss(POCO::PlayerModel& player, std::int32_t bossId) {
    if (!player.Bosses) {
        return nullptr;
    }
    for (const auto& boss : *player.Bosses) {
        if (boss && boss->Id == bossId) {
            return boss;
        }
    }
    return nullptr;
}

// What a saved record may change: the client's own settings, descriptions and counts, which no
// route of this server pays from or checks. Everything else is the server's (purses, bosses and
// their items, inventory, fragments, minerals, potions, progression, achievements collected, mail,
// hire earnings, login and video days, daily quests, the mode's record, logins, device, VIP and
// purchases): a save keeps it as stored. A tutorial's flag may be set, never cleared, since a route
// pays some tutorials' gifts only while their flag is down.
POCO::PlayerModel SavedRecord(const POCO::PlayerModel& sent, const POCO::PlayerModel& stored) {
    POCO::PlayerModel saved = stored;
    saved.AvatarId = sent.AvatarId;
    saved.Nickname = sent.Nickname;
    saved.Language = sent.Language;
    saved.OneSignalUserId = sent.OneSignalUserId;
    saved.OneSignalNotifications = sent.OneSignalNotifications;
    saved.SystemMemorySize = sent.SystemMemorySize;
    saved.OperatinalSystem = sent.OperatinalSystem;
    saved.DeviceModel = sent.DeviceModel;
    saved.TimeZoneStandartName = sent.TimeZoneStandartName;
    saved.ShouldTrack = sent.ShouldTrack;
    saved.ReadedGlobalMessages = sent.ReadedGlobalMessages;
    saved.ExcludedFriends = sent.ExcludedFriends;
    saved.UnlockedTitles = sent.UnlockedTitles;
    saved.UnlockedAchievements = sent.UnlockedAchievements;
    // The potions used and bought, the heroes defeated, the raids, the guild raids, the pieces sold
    // and crafted are counted by the routes that make them (a level's end, "buy_potion", "raid", a
    // guild raid's finish, the sales and the settling, "craft_item"): a save keeps the count.
    saved.LevelLifetime = sent.LevelLifetime;
    for (bool POCO::PlayerModel::*flag :
         {&POCO::PlayerModel::FinishedInitialTutorial, &POCO::PlayerModel::FinishedBossCreationTutorial,
          &POCO::PlayerModel::FinishedWorldMapTutorial, &POCO::PlayerModel::FinishedClassSkillTutorial,
          &POCO::PlayerModel::FinishedInventoryTutorial, &POCO::PlayerModel::FinishedOptionalObjectivesTutorial,
          &POCO::PlayerModel::FinishedCraftingTutorial, &POCO::PlayerModel::FinishedGroupTasksTutorial,
          &POCO::PlayerModel::FinishedSecondBossCreationTutorial, &POCO::PlayerModel::FinishedRaidTutorial,
          &POCO::PlayerModel::FinishedShopTutorial, &POCO::PlayerModel::FinishedMailTutorial,
          &POCO::PlayerModel::FinishedQuestsTutorial, &POCO::PlayerModel::FinishedBossForHireTutorial,
          &POCO::PlayerModel::FinishGlobalWarTutorial, &POCO::PlayerModel::FinishedGuildTutorial,
          &POCO::PlayerModel::FinishedGuildRaidTutorial, &POCO::PlayerModel::FinishedPlaythroughTutorial,
          &POCO::PlayerModel::FinishedItemSkinsTutorial}) {
        saved.*flag = stored.*flag || sent.*flag;
    }
    return saved;
}

// The actions of a boss the server only acknowledges: the boss must belong to the player.
template <class TRequest>
void AddBossAction(Router& router, const std::string& action) {
    AddPlayerEdit<TRequest>(router, "api/player/" + action, [](const TRequest& request, POCO::PlayerModel& player) {
        return FindBoss(player, request.BossId) != nullptr;
    });
}

// The recipe the crafting tutorial gives a boss of its class, by the content's miscellaneous
// configuration; none for a class without one, or a boss whose type does not read.
std::optional<std::int32_t> CraftingTutorialRecipe(const POCO::BossModel& boss, const std::string& contentDir) {
    const auto misc = ContentConfiguration::ReadEssential<nlohmann::json>(contentDir, "MiscConfiguration");
    if (!misc || !misc->is_object() || !boss.UnitType) return std::nullopt;
    POCO::UnitType type;
    try {
        type = POCO::UnitTypeText::Parse(boss.UnitType);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    const char* key = type.Class == POCO::UnitClassNew::Warrior ? "CraftTutorialWarriorFragmentId"
                      : type.Class == POCO::UnitClassNew::Archer ? "CraftTutorialArcherFragmentId"
                      : type.Class == POCO::UnitClassNew::Mage   ? "CraftTutorialMageFragmentId"
                                                                 : nullptr;
    const auto found = key != nullptr ? misc->find(key) : misc->end();
    if (found == misc->end() || !found->is_number_integer()) return std::nullopt;
    return found->get<std::int32_t>();
}

// The minerals the crafting tutorial gives: two of mineral 1.
constexpr std::int32_t CraftingTutorialMineralId = 1;
constexpr std::int32_t CraftingTutorialMinerals = 2;

// A tutorial's finish: its flag on the player, once the boss it names (when it names one) is the
// player's.
template <class TRequest>
void AddTutorialFinish(Router& router, const std::string& action, bool POCO::PlayerModel::*flag) {
    AddPlayerEdit<TRequest>(router, "api/player/" + action, [flag](const TRequest& request, POCO::PlayerModel& player) {
        if constexpr (requires { request.BossId; }) {
            if (FindBoss(player, request.BossId) == nullptr) return false;
        }
        player.*flag = true;
        return true;
    });
}

// The boss, lair, tutorial and chest actions of the main road.
void AddLairRoutes(Router& router) {
    AddPlayerEdit<TO::Bosses::RemoveBossTO>(
        router, "api/player/remove_boss", [](const TO::Bosses::RemoveBossTO& request, POCO::PlayerModel& player) {
            if (!FindBoss(player, request.BossId)) {
                return false;
            }
            std::erase_if(*player.Bosses, [&](const auto& boss) { return boss && boss->Id == request.BossId; });
            return true;
        });
    AddPlayerEdit<TO::Bosses::RenameBossTO>(
        router, "api/player/rename_boss", [](const TO::Bosses::RenameBossTO& request, POCO::PlayerModel& player) {
            auto boss = FindBoss(player, request.BossId);
            if (!boss || !request.NewName || request.NewName->empty()) {
                return false;
            }
            boss->Name = request.NewName;
            return true;
        });
    AddPlayerEdit<TO::BasicInformation::UpdateAvatarTO>(
        router, "api/player/update_avatar",
        [](const TO::BasicInformation::UpdateAvatarTO& request, POCO::PlayerModel& player) {
            player.AvatarId = request.AvatarId;
            return true;
        });
    AddPlayerEdit<TO::BasicInformation::UpdateNameTO>(
        router, "api/player/update_name",
        [](const TO::BasicInformation::UpdateNameTO& request, POCO::PlayerModel& player) {
            if (!request.Name || !FollowsNameRules(*request.Name)) {
                return false;
            }
            player.Name = request.Name;
            return true;
        });
    // The account's language, by the name of the platform's language; an empty one is refused.
    AddPlayerEdit<TO::Language::UpdateLanguageTO>(
        router, "api/player/update_language",
        [](const TO::Language::UpdateLanguageTO& request, POCO::PlayerModel& player) {
            if (!request.Language || request.Language->empty()) {
                return false;
            }
            player.Language = request.Language;
            return true;
        });
    AddPlayerTextEdit(router, "upgrade_inventory_size", [](POCO::PlayerModel& player) { ++player.InventoryUpgrades; });

    // A boss slot for the price the character selection shows: the content's base and its step for
    // each slot held, after the VIP tier's discount, booking the points of the undiscounted price.
    AddPlayerTextEdit(router, "buy_boss_slot", [](POCO::PlayerModel& player, RequestContext& context) -> std::string {
        const auto bosses = ContentConfiguration::Bosses(context.ContentDir);
        const std::int64_t price =
            bosses ? bosses->UnlockBossSlotBasePrice + static_cast<std::int64_t>(bosses->UnlockBossSlotPriceIncrementPerSlot) *
                                                           std::max(player.ExtraBossSlots, 0)
                   : 0;
        const std::int64_t charged = std::max<std::int64_t>(
            0, VipPrices::WithDiscount(price, VipPrices::Percent(player, context.ContentDir,
                                                                 &POCO::VIP::VipPermanentRewardBundle::BossSlotPriceMultiplier)));
        if (!RecordRules::Add(player.HardCurrency, -charged)) return "a slot costs " + std::to_string(charged) + " rubies";
        if (!VipPrices::BookPoints(player, price, context.ContentDir)) return "the VIP points would pass their bound";
        if (!RecordRules::Add(player.ExtraBossSlots, 1)) return "no more slots";
        return {};
    });

    const std::pair<const char*, bool POCO::PlayerModel::*> tutorials[] = {
        {"finish_initial_tutorial", &POCO::PlayerModel::FinishedInitialTutorial},
        {"finish_boss_creation_tutorial", &POCO::PlayerModel::FinishedBossCreationTutorial},
        {"finish_world_map_tutorial", &POCO::PlayerModel::FinishedWorldMapTutorial},
        {"finish_optional_objectives_tutorial", &POCO::PlayerModel::FinishedOptionalObjectivesTutorial},
        {"finish_mail_tutorial", &POCO::PlayerModel::FinishedMailTutorial},
        {"finish_guild_tutorial", &POCO::PlayerModel::FinishedGuildTutorial},
        {"finish_guild_raid_tutorial", &POCO::PlayerModel::FinishedGuildRaidTutorial},
        {"finish_playthrough_tutorial", &POCO::PlayerModel::FinishedPlaythroughTutorial},
        {"finish_item_skins_tutorial", &POCO::PlayerModel::FinishedItemSkinsTutorial},
    };
    for (const auto& [action, flag] : tutorials) {
        AddPlayerTextEdit(router, action, [flag = flag](POCO::PlayerModel& player) { player.*flag = true; });
    }
    // The lair tutorials whose finish names the player in a record (and the boss or level it was
    // played with, which the flag does not depend on). A boss that is not the player's is refused.
    AddTutorialFinish<TO::Tutorials::FinishClassSkillTutorialTO>(router, "finish_class_skill_tutorial", &POCO::PlayerModel::FinishedClassSkillTutorial);
    AddTutorialFinish<TO::Tutorials::FinishInventoryTutorialTO>(router, "finish_inventory_tutorial", &POCO::PlayerModel::FinishedInventoryTutorial);
    // The crafting tutorial gives its two minerals on the client only, then crafts with them: its
    // finish, sent just before that craft, stores them, once, so the craft is let through.
    AddPlayerEdit<TO::Tutorials::FinishCastingTutorialTO>(
        router, "api/player/finish_crafting_tutorial",
        [](const TO::Tutorials::FinishCastingTutorialTO& request, POCO::PlayerModel& player, RequestContext& context) {
            const auto boss = FindBoss(player, request.BossId);
            if (boss == nullptr) return false;
            if (!player.FinishedCraftingTutorial) {
                // The tutorial also gives its class's recipe whole on the client, which the craft
                // then needs: the configuration's recipe for the boss's class, its fragments needed.
                if (const auto recipe = CraftingTutorialRecipe(*boss, context.ContentDir)) {
                    const auto needed = ContentConfiguration::RecipeOf(context.ContentDir, *recipe);
                    if (!player.Fragments) player.Fragments.emplace();
                    std::shared_ptr<POCO::Fragment> fragment;
                    for (const auto& f : *player.Fragments) {
                        if (f && f->Id == *recipe) fragment = f;
                    }
                    if (!fragment) {
                        fragment = std::make_shared<POCO::Fragment>();
                        fragment->Id = *recipe;
                        player.Fragments->push_back(fragment);
                    }
                    if (!RecordRules::Add(fragment->Quantity, needed ? needed->FragmentsNeeded : 0)) return false;
                }
                if (!player.Minerals) player.Minerals.emplace();
                std::shared_ptr<POCO::Mineral> held;
                for (const auto& m : *player.Minerals) {
                    if (m && m->Id == CraftingTutorialMineralId) held = m;
                }
                if (!held) {
                    held = std::make_shared<POCO::Mineral>();
                    held->Id = CraftingTutorialMineralId;
                    player.Minerals->push_back(held);
                }
                if (!RecordRules::Add(held->Quantity, CraftingTutorialMinerals)) return false;
            }
            player.FinishedCraftingTutorial = true;
            return true;
        });
    AddTutorialFinish<TO::Tutorials::FinishRaidTutorialTO>(router, "finish_raid_tutorial", &POCO::PlayerModel::FinishedRaidTutorial);
    AddTutorialFinish<TO::Tutorials::FinishQuestTutorialTO>(router, "finish_quests_tutorial", &POCO::PlayerModel::FinishedQuestsTutorial);
    AddTutorialFinish<TO::Tutorials::FinishBossForHireTutorialTO>(router, "finish_boss_for_hire_tutorial", &POCO::PlayerModel::FinishedBossForHireTutorial);

    AddBossAction<TO::Skills::PassiveSkillTO>(router, "unlock_passive_skill");
    AddBossAction<TO::Skills::PassiveSkillTO>(router, "upgrade_passive_skill");
    AddBossAction<TO::Skills::ActiveSkillTO>(router, "unlock_active_skill");
    AddBossAction<TO::Skills::SwitchUnlockedActiveSkillsTO>(router, "switch_unlocked_active_skill");
    AddBossAction<TO::Skills::EquipRaceSkillTO>(router, "equip_race_skill");
    AddBossAction<TO::Skills::SwitchEquipedRaceSkillsTO>(router, "switch_equiped_race_skills");
    AddBossAction<TO::Skills::ResetSkillsTO>(router, "reset_skills");
    AddBossAction<TO::Equipment::EquipItemTO>(router, "equip_item");
    AddBossAction<TO::Equipment::SwitchedEquipedItemTO>(router, "switch_equiped_item");
    AddBossAction<TO::Equipment::UnequipItemTO>(router, "unequip_item");
}

}  // namespace

void AddPlayerRoutes(Router& router) {
    AddLairRoutes(router);
    router.Add("POST", "api/player/heartbeat", [](RequestContext& context) {
        if (!Answers::ReadText(context.Body)) {
            return Reply::Text(400, "the heartbeat is sent a text");
        }
        return Reply::Record(Answers::ServerStatus(context.Maintenance, context.Answer));
    });

    router.Add("POST", "api/player/create", [](RequestContext& context) {
        auto request = Answers::Read<TO::CreatePlayer::CreatePlayerTO>(context.Body);
        if (!request || !request->UDID || request->UDID->empty() || !request->Name || request->Name->empty()) {
            return Undecodable("create");
        }
        if (!FollowsNameRules(*request->Name)) {
            return Reply::Text(400, "a player's name is 3 to 20 printable characters without spaces around them");
        }
        POCO::PlayerModel player;
        player.Id = SeededPlayer::PlayerIdFor(*request->UDID);
        player.UniqueDeviceId = request->UDID;
        player.Name = request->Name;
        player.CreationTime = Platform::DateTime(context.Answer.ServerTime, Platform::DateTimeKind::Utc);
        // Its bosses start full: the hourly refill of their lucky charms falls due in the next hour.
        player.LastLuckyCharmRefill = player.CreationTime;
        player.Bosses.emplace();
        // The count of slots the player has: a new player can make its first boss without buying one.
        player.ExtraBossSlots = 1;
        GiveInitialPotions(player, context.ContentDir);
        GiveStartingPurse(player, context.ContentDir);
        GiveTutorialMessage(player);
        switch (context.Db->CreatePlayer(*player.Id, *request->UDID, *request->Name, context.Answer.ServerTime,
                                         Stored(player))) {
        case Database::Insert::Created: break;
        case Database::Insert::NameTaken: context.Answer.Error = ExistingPlayer; break;
        case Database::Insert::DeviceTaken: return Reply::Text(409, "this device already has a player");
        case Database::Insert::Failed: return Reply::Text(500, "the player could not be stored");
        }
        return Reply::Record(Answers::ReturnPackage(context.Answer));
    });

    // A device without a player gets a record without an id.
    router.Add("POST", "api/player/retrieve_by_unique_device_id", [](RequestContext& context) {
        auto request = Answers::Read<TO::Retrieve::RetrieveByUniqueDeviceIdTO>(context.Body);
        if (!request || !request->UniqueDeviceId) {
            return Undecodable("retrieve_by_unique_device_id");
        }
        auto player = LoadPlayer(context.Db->PlayerByDevice(*request->UniqueDeviceId));
        return Reply::Record(Answers::Write(player ? *player : POCO::PlayerModel{}, context.Answer));
    });

    router.Add("POST", "api/player/retrieve_by_id", [](RequestContext& context) {
        auto id = Answers::ReadText(context.Body);
        if (!id) {
            return Undecodable("retrieve_by_id");
        }
        // The body names no asker, so whoever asks may be another player: the public view. The owner
        // reads its whole record by its device.
        auto player = LoadPlayer(context.Db->PlayerById(*id));
        return Reply::Record(Answers::Write(player ? PublicPlayer::Of(*player) : POCO::PlayerModel{}, context.Answer));
    });

    router.Add("POST", "api/player/add_boss", [](RequestContext& context) {
        auto request = Answers::Read<TO::Bosses::AddBossTO>(context.Body);
        if (!request || !request->PlayerId || !request->UnitType) {
            return Undecodable("add_boss");
        }
        const auto editing = context.Db->EditLock();
        auto player = LoadPlayer(context.Db->PlayerById(*request->PlayerId));
        if (!player) {
            return Reply::Text(404, "no player " + *request->PlayerId);
        }
        // A boss takes a slot the player holds: the slots bought, the first one included.
        const auto held = player->Bosses ? std::count_if(player->Bosses->begin(), player->Bosses->end(), [](const auto& b) { return b != nullptr; })
                                         : 0;
        if (held >= player->ExtraBossSlots) {
            return Reply::Text(409, "add_boss: every one of the player's " + std::to_string(player->ExtraBossSlots) + " boss slots is taken");
        }
        POCO::BossModel boss;
        boss.Id = 1;
        boss.Name = request->BossName;
        boss.UnitType = POCO::UnitTypeText::Format(*request->UnitType);
        boss.CreationTime = Platform::DateTime(context.Answer.ServerTime, Platform::DateTimeKind::Utc);
        auto& bosses = player->Bosses ? *player->Bosses : player->Bosses.emplace();
        for (const auto& other : bosses) {
            if (other && other->Id >= boss.Id) {
                boss.Id = other->Id + 1;
            }
        }
        boss.EquipedPotion = InitialPotionHeld(*player, context.ContentDir);
        // A new boss starts with its lucky charms full, so its first levels can be paid.
        boss.LuckyCharm = LuckyCharms::Cap(boss, *player, context.ContentDir);
        bosses.push_back(std::make_shared<POCO::BossModel>(boss));
        if (!context.Db->SavePlayer(*player->Id, Stored(*player))) {
            return Reply::Text(500, "the player could not be stored");
        }
        return Reply::Record(Answers::Write(boss, context.Answer));
    });

    // The client's player, within the bounds of a stored player, changes only what is the client's
    // own (`SavedRecord`); what the server pays from or checks stays as stored.
    router.Add("POST", "api/player/save_player", [](RequestContext& context) {
        auto player = Answers::Read<POCO::PlayerModel>(context.Body);
        if (!player || !player->Id) {
            return Undecodable("save_player");
        }
        if (const std::string problem = RecordRules::ProblemOf(*player); !problem.empty()) {
            return Reply::Text(409, "save_player: " + problem);
        }
        const auto editing = context.Db->EditLock();
        auto stored = LoadPlayer(context.Db->PlayerById(*player->Id));
        if (!stored) {
            return Reply::Text(404, "no player " + *player->Id);
        }
        POCO::PlayerModel saved = SavedRecord(*player, *stored);
        POCO::Misc::ReturnPackage& envelope = saved;
        envelope = POCO::Misc::ReturnPackage{};
        if (!context.Db->SavePlayer(*player->Id, Stored(saved))) {
            return Reply::Text(500, "the player could not be stored");
        }
        return Reply::Record(Answers::ReturnPackage(context.Answer));
    });


    // A test's arranged player, stored as sent (its device kept): only with the developer option.
    router.Add("POST", "api/dev/store_player", [](RequestContext& context) {
        auto player = Answers::Read<POCO::PlayerModel>(context.Body);
        if (!player || !player->Id) return Undecodable("store_player");
        const auto editing = context.Db->EditLock();
        auto stored = LoadPlayer(context.Db->PlayerById(*player->Id));
        if (!stored) return Reply::Text(404, "no player " + *player->Id);
        player->UniqueDeviceId = stored->UniqueDeviceId;
        POCO::Misc::ReturnPackage& envelope = *player;
        envelope = POCO::Misc::ReturnPackage{};
        if (!context.Db->SavePlayer(*player->Id, Stored(*player))) return Reply::Text(500, "the player could not be stored");
        return Reply::Record(Answers::ReturnPackage(context.Answer));
    });

    // One mercenary is always for hire, so that the hiring road can be walked end to end.
    router.Add("POST", "api/player/retrieve_bosses_for_hire", [](RequestContext& context) {
        auto request = Answers::Read<TO::BossForHire::RetrieveBossesForHireTO>(context.Body);
        if (!request || !request->PlayerId) {
            return Undecodable("retrieve_bosses_for_hire");
        }
        if (context.Db->PlayerById(*request->PlayerId).empty()) {
            return Reply::Text(404, "no player " + *request->PlayerId);
        }
        POCO::Boss::BossForHireList list;
        auto mercenary = std::make_shared<POCO::BossForHire>();
        mercenary->PlayerId = "mercenary";
        mercenary->BossId = 900;
        mercenary->BossName = "Mercenary";
        // A dragon warrior, as every record of a boss names its kind.
        POCO::UnitType kind;
        kind.Controller = POCO::UnitController::AI;
        kind.Race = POCO::UnitRace::Dragon;
        kind.Class = POCO::UnitClassNew::Warrior;
        mercenary->UnitType = POCO::UnitTypeText::Format(kind);
        mercenary->Experience = 1200;
        list.Bosses.emplace(std::vector{mercenary});
        return Reply::Record(Answers::Write(list, context.Answer));
    });
    // A refill of the named boss as the client's refill popup offers it (`LuckyCharms`): a video's
    // share free, or the charms up to the cap for their rubies with the VIP points of them. A full
    // boss, an unknown mode or a purse short of the price is refused with 409 and nothing changes.
    router.Add("POST", "api/player/refill_lucky_charm", [](RequestContext& context) {
        auto request = Answers::Read<TO::VIP::RefillLuckyCharmTO>(context.Body);
        if (!request || !request->PlayerId) return Undecodable("refill_lucky_charm");
        const auto editing = context.Db->EditLock();
        auto player = LoadPlayer(context.Db->PlayerById(*request->PlayerId));
        if (!player) return Reply::Text(404, "no player " + *request->PlayerId);
        auto boss = FindBoss(*player, request->BossId);
        if (!boss) return Reply::Text(400, "refill_lucky_charm: no such boss");
        LuckyCharms::RefillHourly(*player, context.Answer.ServerTime, context.ContentDir);
        const LuckyCharms::Refill refill = LuckyCharms::Of(request->Mode, *boss, *player, context.ContentDir);
        if (!refill.Refusal.empty()) return Reply::Text(409, "refill_lucky_charm: " + refill.Refusal);
        if (!RecordRules::Add(player->HardCurrency, -static_cast<std::int64_t>(refill.Rubies))) {
            return Reply::Text(409, "refill_lucky_charm: the refill costs " + std::to_string(refill.Rubies) + " rubies");
        }
        if (!VipPrices::BookPoints(*player, refill.Rubies, context.ContentDir) || !RecordRules::Add(boss->LuckyCharm, refill.Charms)) {
            return Reply::Text(409, "refill_lucky_charm: an amount would pass its bound");
        }
        if (!context.Db->SavePlayer(*player->Id, Stored(*player))) return Reply::Text(500, "the player could not be stored");
        return Reply::Record(Answers::ReturnPackage(context.Answer));
    });

    // The daily VIP reward, once per date of the server clock: the tier of the stored player's points
    // (the content's VIP programme) adds its rubies and gold and is the answer; a second ask on the
    // same date is refused.
    router.Add("POST", "api/player/vip_recurrent_rewards", [](RequestContext& context) {
        auto id = Answers::ReadText(context.Body);
        if (!id) {
            return Undecodable("vip_recurrent_rewards");
        }
        const auto editing = context.Db->EditLock();
        auto player = LoadPlayer(context.Db->PlayerById(*id));
        if (!player) {
            return Reply::Text(404, "no player " + *id);
        }
        POCO::VIP::VipData& vip = POCO::VIP::VipTiers::StateOf(player->VipData);
        const Platform::DateTime now(context.Answer.ServerTime, Platform::DateTimeKind::Utc);
        if (vip.LastTimeRecurrentRewardsGiven.Date() == now.Date()) {
            return Reply::Text(400, "the daily VIP reward was given today");
        }
        POCO::VIP::VipRecurrentRewardBundle reward;
        const auto programme = ContentConfiguration::Read<Corvane::VIP::VipConfigSO>(
            context.ContentDir, "bundles/scriptableobjects/misc/VipConfig.json");
        if (programme && programme->Config) {
            const auto* tier = POCO::VIP::VipTiers::TierOf(*programme->Config, POCO::VIP::VipTiers::Level(*programme->Config, &vip));
            if (tier != nullptr && tier->RecurrentRewards) reward = *tier->RecurrentRewards;
        }
        if (!RecordRules::Add(player->SoftCurrency, reward.SoftCurrency) || !RecordRules::Add(player->HardCurrency, reward.HardCurrency)) {
            return Reply::Text(409, "vip_recurrent_rewards: the reward would carry an amount past its bound");
        }
        vip.LastTimeRecurrentRewardsGiven = now;
        // The reward fills every boss's lucky charms to exactly its cap, as the client applies it.
        if (player->Bosses) {
            for (const auto& boss : *player->Bosses) {
                if (boss) LuckyCharms::SetToCap(*boss, *player, context.ContentDir);
            }
        }
        if (!context.Db->SavePlayer(*player->Id, Stored(*player))) {
            return Reply::Text(500, "the player could not be stored");
        }
        return Reply::Record(Answers::Write(reward, context.Answer));
    });

}

}  // namespace DevServer
