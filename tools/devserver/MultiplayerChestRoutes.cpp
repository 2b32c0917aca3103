// The mode's timed chests and shop on this server, and the developer's clock. A chest's opening runs
// on the server clock from "start_chest_opening" to its rarity's time of the content's timed chest
// configuration; it is collected for free once past, or at once for the rubies of the time left. The
// shop sells the content's cages for rubies at their league price and its soul-stone packs for gold,
// and gives one free cage a server day. The mode's tutorials are recorded once each, and the
// introduction's and the rematch's chests given once each; the free cage's tutorial arms the special
// offer's minion, given once per player. Every chest and cage holds minions of the content's minion
// collection, which join the stored inventory; an action the player cannot pay, or on a slot that holds
// no fitting chest, is refused with 409 and stores nothing.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Answers.h"
#include "ContentConfiguration.h"
#include "Database.h"
#include "ModePlayerEdit.h"
#include "RecordRules.h"
#include "Router.h"
#include "ServerClock.h"
#include "meta/shop/ShopSoulStonePackAsset.h"
#include "meta/vip/VipConfigSO.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/player/PlayerModel.h"
#include "net/records/pvp/ChestContent.h"
#include "net/records/pvp/Formation.h"
#include "net/records/pvp/FormationCell.h"
#include "net/records/pvp/MinionSkin.h"
#include "net/records/pvp/TimedChestTO.h"
#include "net/records/pvp/TutorialTO.h"
#include "net/records/shop/BuyCageTO.h"
#include "net/records/shop/CoinsPackTO.h"
#include "platform/math/Mathf.h"
#include "items/formulas/ValuesUtil.h"
#include "pvp/config/MinionsAsset.h"
#include "pvp/config/MultiplayerConfigAsset.h"
#include "pvp/team/chests/ChestGUIUtil.h"
#include "pvp/config/ShopCageAsset.h"
#include "pvp/config/TimedChestConfigAsset.h"

namespace DevServer {

namespace {

using Platform::DateTime;
using POCO::Multiplayer::ChestContent;
using POCO::Multiplayer::Rarity;
using POCO::Multiplayer::TimedChest;

constexpr const char* Misc = "bundles/multiplayer/scriptableobjects/misc/";

DateTime Now() { return DateTime(ServerClock::NowTicks(), Platform::DateTimeKind::Utc); }

// The mode's configuration as the client reads it; its defaults when the content lacks it.
Corvane::Multiplayer::MultiplayerConfiguration TermsOf(const std::string& contentDir) {
    const auto config = ContentConfiguration::ReadEssential<Corvane::Multiplayer::MultiplayerConfigAsset>(contentDir, "MultiplayerConfig");
    return config ? config->MultiplayerConfig : Corvane::Multiplayer::MultiplayerConfiguration{};
}

// Minutes to open a chest of the rarity; none for a rarity the content does not configure.
std::optional<int> MinutesToOpen(const std::string& contentDir, Rarity rarity) {
    const auto config = ContentConfiguration::Read<Corvane::Multiplayer::TimedChestConfigAsset>(
        contentDir, std::string(Misc) + "TimedChestsConfig.json");
    if (!config) return std::nullopt;
    for (const auto& chest : config->TimedChests) {
        if (chest.Rarity == rarity) return chest.MinutesToOpen;
    }
    return std::nullopt;
}

std::int64_t SecondsLeft(const TimedChest& chest, const DateTime& now) {
    const std::int64_t ticks = chest.EndDate.Ticks() - now.Ticks();
    return ticks <= 0 ? 0 : (ticks + ServerClock::TicksPerSecond - 1) / ServerClock::TicksPerSecond;
}

POCO::Multiplayer::MultiplayerData& ModeOf(POCO::PlayerModel& player) {
    if (!player.MultiplayerData) player.MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
    return *player.MultiplayerData;
}

std::shared_ptr<TimedChest> ChestAt(POCO::PlayerModel& player, std::int32_t slot) {
    auto& chests = ModeOf(player).Chests;
    if (!chests) return nullptr;
    for (const auto& chest : *chests) {
        if (chest && chest->SlotIndex == slot) return chest;
    }
    return nullptr;
}

void RemoveChestAt(POCO::PlayerModel& player, std::int32_t slot) {
    auto& chests = ModeOf(player).Chests;
    if (!chests) return;
    std::erase_if(*chests, [slot](const auto& chest) { return chest && chest->SlotIndex == slot; });
}

bool ExclusiveMinionGiven(const POCO::Multiplayer::MultiplayerData& mode) { return mode.MinionSkins && !mode.MinionSkins->empty(); }

// Minions of the content's collection, given the next free ids and put into the stored inventory;
// none when the content has no minions. `pick` names the collection entry of each, from the number of
// minions the player held before and the minion's place in the chest.
using EntryPick = std::function<std::size_t(const Corvane::Multiplayer::MinionsAsset&, const POCO::Multiplayer::MultiplayerData&, std::size_t, int)>;

ChestContent Fill(const std::string& contentDir, POCO::PlayerModel& player, Rarity rarity, int count, const EntryPick& pick) {
    ChestContent content;
    content.Rarity = rarity;
    content.Minions.emplace();
    content.Formations.emplace();
    content.MinionSkins.emplace();
    content.UpgradeBoxes.emplace();
    const auto collection = ContentConfiguration::Read<Corvane::Multiplayer::MinionsAsset>(
        contentDir, std::string(Misc) + "MinionsCollection.json");
    if (!collection || collection->Minions.empty()) return content;
    auto& mode = ModeOf(player);
    if (!mode.Minions) mode.Minions.emplace();
    std::int32_t nextId = 0;
    for (const auto& held : *mode.Minions) {
        if (held) nextId = std::max(nextId, held->Id);
    }
    const std::size_t start = mode.Minions->size();
    for (int i = 0; i < count; ++i) {
        const auto& entry = collection->Minions[pick(*collection, mode, start, i) % collection->Minions.size()];
        auto minion = std::make_shared<POCO::Multiplayer::Minion>();
        minion->Id = ++nextId;
        minion->ArchetypeId = entry.ArchetypeId;
        minion->ModelId = entry.Id;
        minion->Rarity = rarity;
        minion->Level = 1;
        minion->League = std::max(1, mode.League);
        minion->CreationDate = Now();
        minion->UpgradesActive.emplace();
        mode.Minions->push_back(minion);
        content.Minions->push_back(std::move(minion));
    }
    return content;
}

// `count` minions taken in turn from the collection after those the player already holds.
ChestContent Fill(const std::string& contentDir, POCO::PlayerModel& player, Rarity rarity, int count) {
    return Fill(contentDir, player, rarity, count,
                [](const Corvane::Multiplayer::MinionsAsset&, const POCO::Multiplayer::MultiplayerData&, std::size_t start, int i) {
                    return start + static_cast<std::size_t>(i);
                });
}

// The rematch tutorial's three, for its editor steps: minion 2, to grow, of another kind than the
// player's first minion (the collection's entry two after that kind's, or the first other kind), and
// minions 1 and 3 of the first minion's kind, merged into it. A minion merged must not be the last of
// its kind, and the grown one needs a cell of the formation beside the first's.
std::size_t RematchEntry(const Corvane::Multiplayer::MinionsAsset& collection, const POCO::Multiplayer::MultiplayerData& mode, std::size_t, int i) {
    const auto& entries = collection.Minions;
    const std::int32_t firstKind = mode.Minions && !mode.Minions->empty() && mode.Minions->front() ? mode.Minions->front()->ArchetypeId
                                                                                                  : entries.front().ArchetypeId;
    std::size_t first = 0;
    while (first < entries.size() && entries[first].ArchetypeId != firstKind) ++first;
    if (first == entries.size()) first = 0;
    if (i != 1) return first;
    const std::size_t other = (first + 2) % entries.size();
    if (entries[other].ArchetypeId != entries[first].ArchetypeId) return other;
    for (std::size_t at = 0; at < entries.size(); ++at) {
        if (entries[at].ArchetypeId != entries[first].ArchetypeId) return at;
    }
    return first;
}

// A common formation of four cells, one per archetype of the content's collection, given the next free
// id and put into the stored inventory. A cell takes only a minion of its own archetype and an
// equipped formation never asks for "any": so whichever minion the chest gave has a cell.
std::shared_ptr<POCO::Multiplayer::Formation> AddFormation(POCO::PlayerModel& player) {
    auto& mode = ModeOf(player);
    if (!mode.Formations) mode.Formations.emplace();
    std::int32_t nextId = 0;
    for (const auto& held : *mode.Formations) {
        if (held) nextId = std::max(nextId, held->Id);
    }
    auto formation = std::make_shared<POCO::Multiplayer::Formation>();
    formation->Id = nextId + 1;
    formation->League = std::max(1, mode.League);
    formation->Rarity = Rarity::Common;
    formation->Cells.emplace();
    using POCO::Multiplayer::MinionArchetype;
    const MinionArchetype typed[] = {MinionArchetype::ARCHER, MinionArchetype::TANK, MinionArchetype::HEALER, MinionArchetype::MAGE};
    for (std::int32_t cell = 0; cell < 4; ++cell) {
        auto entry = std::make_shared<POCO::Multiplayer::FormationCell>();
        entry->Cell = cell;
        entry->Archetype = typed[cell];
        formation->Cells->push_back(entry);
    }
    mode.Formations->push_back(formation);
    return formation;
}

// How many minions a chest of the rarity holds.
int MinionsIn(Rarity rarity) {
    switch (rarity) {
        case Rarity::Common: return 1;
        case Rarity::Uncommon: return 2;
        case Rarity::Rare: return 3;
        case Rarity::Epic: return 4;
    }
    return 1;
}

// Between the rematch's tutorial and the win streak's own record: the win-streak tutorial runs.
bool InWinStreakTutorial(const POCO::PlayerModel& player) {
    const auto& mode = player.MultiplayerData;
    if (!mode || !mode->Tutorials) return false;
    const auto& played = *mode->Tutorials;
    const auto has = [&played](POCO::Multiplayer::Tutorial t) { return std::find(played.begin(), played.end(), t) != played.end(); };
    return has(POCO::Multiplayer::Tutorial::RematchFight) && !has(POCO::Multiplayer::Tutorial::WinStreak);
}

void AddTimedChestRoutes(Router& router) {
    router.Add("POST", "api/multiplayer/start_chest_opening", [](RequestContext& context) {
        auto request = Answers::Read<TO::Multiplayer::TimedChestTO>(context.Body);
        if (!request || !request->PlayerId) return Reply::Text(400, "start_chest_opening does not decode as its record");
        return EditPlayer(context, "start_chest_opening", *request->PlayerId, [&](POCO::PlayerModel& player, std::string& refusal) {
            const auto chest = ChestAt(player, request->ChestSlotId);
            if (!chest) {
                refusal = "no chest in slot " + std::to_string(request->ChestSlotId);
                return std::vector<std::uint8_t>{};
            }
            if (chest->OpeningStarted) {
                refusal = "the chest is already opening";
                return std::vector<std::uint8_t>{};
            }
            const DateTime now = Now();
            for (const auto& other : *ModeOf(player).Chests) {
                if (other && other->OpeningStarted && SecondsLeft(*other, now) > 0) {
                    refusal = "another chest is opening";
                    return std::vector<std::uint8_t>{};
                }
            }
            const auto minutes = MinutesToOpen(context.ContentDir, chest->Rarity);
            if (!minutes) {
                refusal = "the content gives this chest's rarity no opening time";
                return std::vector<std::uint8_t>{};
            }
            chest->OpeningStarted = true;
            chest->EndDate = now.AddSeconds(static_cast<double>(*minutes) * 60.0);
            return Answers::Write(POCO::Misc::ReturnPackage{}, context.Answer);
        });
    });

    router.Add("POST", "api/multiplayer/collect_chest", [](RequestContext& context) {
        auto request = Answers::Read<TO::Multiplayer::TimedChestTO>(context.Body);
        if (!request || !request->PlayerId) return Reply::Text(400, "collect_chest does not decode as its record");
        return EditPlayer(context, "collect_chest", *request->PlayerId, [&](POCO::PlayerModel& player, std::string& refusal) {
            const auto chest = ChestAt(player, request->ChestSlotId);
            if (!chest || !chest->OpeningStarted || SecondsLeft(*chest, Now()) > 0) {
                refusal = "no opened chest in slot " + std::to_string(request->ChestSlotId);
                return std::vector<std::uint8_t>{};
            }
            const Rarity rarity = chest->Rarity;
            RemoveChestAt(player, request->ChestSlotId);
            return Answers::Write(Fill(context.ContentDir, player, rarity, MinionsIn(rarity)), context.Answer);
        });
    });

    router.Add("POST", "api/multiplayer/collect_chest_with_hard_currency", [](RequestContext& context) {
        auto request = Answers::Read<TO::Multiplayer::TimedChestTO>(context.Body);
        if (!request || !request->PlayerId) return Reply::Text(400, "collect_chest_with_hard_currency does not decode as its record");
        const Corvane::Multiplayer::MultiplayerConfiguration terms = TermsOf(context.ContentDir);
        return EditPlayer(context, "collect_chest_with_hard_currency", *request->PlayerId, [&](POCO::PlayerModel& player, std::string& refusal) {
            const auto chest = ChestAt(player, request->ChestSlotId);
            if (!chest) {
                refusal = "no chest in slot " + std::to_string(request->ChestSlotId);
                return std::vector<std::uint8_t>{};
            }
            std::int64_t seconds = 0;
            if (chest->OpeningStarted) {
                seconds = SecondsLeft(*chest, Now());
            } else if (const auto minutes = MinutesToOpen(context.ContentDir, chest->Rarity)) {
                seconds = static_cast<std::int64_t>(*minutes) * 60;
            } else {
                refusal = "the content gives this chest's rarity no opening time";
                return std::vector<std::uint8_t>{};
            }
            // The win-streak tutorial opens the chest its match brought at once, for free.
            if (InWinStreakTutorial(player) && request->ChestSlotId == 0) seconds = 0;
            if (!RecordRules::Add(player.HardCurrency, -Corvane::Multiplayer::ChestGUIUtil::OpenChestCost(terms, seconds))) {
                refusal = "the chest costs " + std::to_string(Corvane::Multiplayer::ChestGUIUtil::OpenChestCost(terms, seconds)) + " rubies";
                return std::vector<std::uint8_t>{};
            }
            const Rarity rarity = chest->Rarity;
            RemoveChestAt(player, request->ChestSlotId);
            return Answers::Write(Fill(context.ContentDir, player, rarity, MinionsIn(rarity)), context.Answer);
        });
    });

    // A video shortens the opening chest's wait, at most the configured number of videos a server day.
    router.Add("POST", "api/multiplayer/reduce_video_reward_cooldown", [](RequestContext& context) {
        auto id = Answers::ReadText(context.Body);
        if (!id) return Reply::Text(400, "reduce_video_reward_cooldown is sent a player id");
        const Corvane::Multiplayer::MultiplayerConfiguration terms = TermsOf(context.ContentDir);
        return EditPlayer(context, "reduce_video_reward_cooldown", *id, [&](POCO::PlayerModel& player, std::string& refusal) {
            const DateTime now = Now();
            auto& mode = ModeOf(player);
            std::shared_ptr<TimedChest> opening;
            if (mode.Chests) {
                for (const auto& chest : *mode.Chests) {
                    if (chest && chest->OpeningStarted && SecondsLeft(*chest, now) > 0) opening = chest;
                }
            }
            if (!opening) {
                refusal = "no chest is opening";
                return std::vector<std::uint8_t>{};
            }
            const bool today = mode.LastWatchedVideo.Date() >= now.Date();
            const int watched = today ? mode.WatchedVideoCount : 0;
            if (watched >= terms.MaxDailyVideos) {
                refusal = "the day's videos are used up";
                return std::vector<std::uint8_t>{};
            }
            mode.WatchedVideoCount = watched + 1;
            mode.LastWatchedVideo = now;
            opening->EndDate = opening->EndDate.AddSeconds(-static_cast<double>(terms.SecondsToReducePerVideo));
            return Answers::Write(POCO::Misc::ReturnPackage{}, context.Answer);
        });
    });
}

// Points per ruby of the content's VIP programme; 0 without one.
float PointsPerRuby(const std::string& contentDir) {
    const auto programme = ContentConfiguration::Read<Corvane::VIP::VipConfigSO>(contentDir,
                                                                                     "bundles/scriptableobjects/misc/VipConfig.json");
    return programme && programme->Config ? programme->Config->HardCurrencyToVipPointsRate : 0.0f;
}

Rarity CageRarity(std::size_t position) {
    constexpr Rarity byPosition[] = {Rarity::Common, Rarity::Rare, Rarity::Epic};
    return byPosition[std::min<std::size_t>(position, 2)];
}

void AddModeShopRoutes(Router& router) {
    router.Add("POST", "api/multiplayer/buy_cage", [](RequestContext& context) {
        auto request = Answers::Read<TO::Multiplayer::BuyCageTO>(context.Body);
        if (!request || !request->PlayerId) return Reply::Text(400, "buy_cage does not decode as its record");
        const auto cages = ContentConfiguration::Read<Corvane::Multiplayer::ShopCageAsset>(
            context.ContentDir, std::string(Misc) + "ShopCageConfig.json");
        const float pointsPerRuby = PointsPerRuby(context.ContentDir);
        return EditPlayer(context, "buy_cage", *request->PlayerId, [&](POCO::PlayerModel& player, std::string& refusal) {
            const auto& list = cages ? cages->ShopCages : std::vector<Corvane::Multiplayer::ShopCageData>{};
            const auto cage = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.Id == request->CageId; });
            if (cage == list.end()) {
                refusal = "the shop sells no cage " + std::to_string(request->CageId);
                return std::vector<std::uint8_t>{};
            }
            const std::int64_t price = Corvane::Units::Items::ValuesUtil::GetCagePriceWithLeagueBonus(
                cage->HardCurrencyBasePrice, cage->PriceGrowthByLeague, ModeOf(player).League);
            if (!RecordRules::Add(player.HardCurrency, -price)) {
                refusal = "the cage costs " + std::to_string(price) + " rubies";
                return std::vector<std::uint8_t>{};
            }
            if (price > 0 && player.VipData) {
                RecordRules::Count(player.VipData->VipPoints,
                                   Platform::Mathf::FloatToInt<std::int64_t>(std::ceil(static_cast<float>(price) * pointsPerRuby)));
            }
            const std::size_t position = static_cast<std::size_t>(cage - list.begin());
            return Answers::Write(Fill(context.ContentDir, player, CageRarity(position), static_cast<int>(position) + 1),
                                  context.Answer);
        });
    });

    router.Add("POST", "api/multiplayer/buy_coins_pack", [](RequestContext& context) {
        auto request = Answers::Read<TO::Multiplayer::CoinsPackTO>(context.Body);
        if (!request || !request->PlayerId) return Reply::Text(400, "buy_coins_pack does not decode as its record");
        const auto packs = ContentConfiguration::Read<std::vector<Corvane::Shop::ShopSoulStonePackAsset>>(
            context.ContentDir, "holder/ShopSoulStonePacks.json");
        return EditPlayer(context, "buy_coins_pack", *request->PlayerId, [&](POCO::PlayerModel& player, std::string& refusal) {
            const auto& list = packs ? *packs : std::vector<Corvane::Shop::ShopSoulStonePackAsset>{};
            const auto pack = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.Infos.Id == request->PackId; });
            if (pack == list.end()) {
                refusal = "the shop sells no soul-stone pack " + std::to_string(request->PackId);
                return std::vector<std::uint8_t>{};
            }
            const std::int32_t gold = player.SoftCurrency;
            auto& mode = ModeOf(player);
            if (!RecordRules::Add(player.SoftCurrency, -static_cast<std::int64_t>(pack->Infos.PriceSoft)) ||
                !RecordRules::Add(mode.Coins, pack->SoulStoneAmmount)) {
                player.SoftCurrency = gold;
                refusal = "the pack costs " + std::to_string(pack->Infos.PriceSoft) + " gold";
                return std::vector<std::uint8_t>{};
            }
            ChestContent content;
            content.Coins = pack->SoulStoneAmmount;
            content.Minions.emplace();
            content.Formations.emplace();
            content.MinionSkins.emplace();
            content.UpgradeBoxes.emplace();
            return Answers::Write(content, context.Answer);
        });
    });

    router.Add("POST", "api/multiplayer/free_daily_cage", [](RequestContext& context) {
        auto id = Answers::ReadText(context.Body);
        if (!id) return Reply::Text(400, "free_daily_cage is sent a player id");
        return EditPlayer(context, "free_daily_cage", *id, [&](POCO::PlayerModel& player, std::string& refusal) {
            const DateTime now = Now();
            auto& mode = ModeOf(player);
            if (mode.LastFreeChestCollected.Date() >= now.Date()) {
                refusal = "the day's free cage is collected";
                return std::vector<std::uint8_t>{};
            }
            mode.LastFreeChestCollected = now;
            return Answers::Write(Fill(context.ContentDir, player, Rarity::Common, 1), context.Answer);
        });
    });

    // The special offer's minion: an epic minion for a player it waits for, once. The server's record
    // of having given it is the given minion's skin in the mode's skins (the one skin this server
    // writes), which no sale takes away; the waiting flag is cleared as it is given. An offer taken
    // already, or none waiting, is a business error of the answer (the client's popup has a path
    // for it), and changes nothing.
    router.Add("POST", "api/multiplayer/give_exclusive_minion", [](RequestContext& context) {
        auto id = Answers::ReadText(context.Body);
        if (!id) return Reply::Text(400, "give_exclusive_minion is sent a player id");
        return EditPlayer(context, "give_exclusive_minion", *id, [&](POCO::PlayerModel& player, std::string& refusal) {
            auto& mode = ModeOf(player);
            if (ExclusiveMinionGiven(mode) || !mode.MinionSkinToCollect) {
                context.Answer.Error = std::string(ExclusiveMinionGiven(mode) ? "OfferAlreadyBought" : "OfferUnavailable");
                return Answers::Write(ChestContent{}, context.Answer);
            }
            ChestContent content = Fill(context.ContentDir, player, Rarity::Epic, 1);
            if (content.Minions->empty()) {
                refusal = "the content holds no minion";
                return std::vector<std::uint8_t>{};
            }
            const auto& given = content.Minions->front();
            auto skin = std::make_shared<POCO::Multiplayer::MinionSkin>();
            skin->ModelId = given->ModelId;
            skin->ArchetypeId = given->ArchetypeId;
            if (!mode.MinionSkins) mode.MinionSkins.emplace();
            mode.MinionSkins->push_back(skin);
            content.MinionSkins->push_back(skin);
            mode.MinionSkinToCollect = false;
            return Answers::Write(content, context.Answer);
        });
    });
}

bool HoldsTutorial(const Wire::List<POCO::Multiplayer::Tutorial>& list, POCO::Multiplayer::Tutorial tutorial) {
    return list && std::find(list->begin(), list->end(), tutorial) != list->end();
}

// The mode's tutorials: each step recorded once as finished, and the chest the introduction and the
// rematch hand out, once each: a chest asked for again, or for another step, is refused.
void AddTutorialRoutes(Router& router) {
    router.Add("POST", "api/multiplayer/finish_tutorial", [](RequestContext& context) {
        auto request = Answers::Read<TO::Multiplayer::TutorialTO>(context.Body);
        if (!request || !request->PlayerId) return Reply::Text(400, "finish_tutorial does not decode as its record");
        return EditPlayer(context, "finish_tutorial", *request->PlayerId, [&](POCO::PlayerModel& player, std::string& refusal) {
            // Only the mode's own steps, Initial to PreInitial, are stored in the played list.
            const auto step = static_cast<std::int32_t>(request->Tutorial);
            if (step < static_cast<std::int32_t>(POCO::Multiplayer::Tutorial::Initial) ||
                step > static_cast<std::int32_t>(POCO::Multiplayer::Tutorial::PreInitial)) {
                refusal = "no tutorial " + std::to_string(step);
                return std::vector<std::uint8_t>{};
            }
            auto& mode = ModeOf(player);
            auto& played = mode.Tutorials;
            if (!played) played.emplace();
            if (!HoldsTutorial(played, request->Tutorial)) {
                played->push_back(request->Tutorial);
                // The special offer follows the free cage's tutorial, for a player never given it.
                if (request->Tutorial == POCO::Multiplayer::Tutorial::FreeChest && !ExclusiveMinionGiven(mode)) mode.MinionSkinToCollect = true;
            }
            return Answers::Write(POCO::Misc::ReturnPackage{}, context.Answer);
        });
    });
    router.Add("POST", "api/multiplayer/get_tutorial_chest", [](RequestContext& context) {
        auto request = Answers::Read<TO::Multiplayer::TutorialTO>(context.Body);
        if (!request || !request->PlayerId) return Reply::Text(400, "get_tutorial_chest does not decode as its record");
        return EditPlayer(context, "get_tutorial_chest", *request->PlayerId, [&](POCO::PlayerModel& player, std::string& refusal) {
            using POCO::Multiplayer::Tutorial;
            if (request->Tutorial != Tutorial::Interface && request->Tutorial != Tutorial::RematchFight) {
                refusal = "that tutorial gives no chest";
                return std::vector<std::uint8_t>{};
            }
            auto& collected = ModeOf(player).TutorialChestsCollected;
            if (HoldsTutorial(collected, request->Tutorial)) {
                refusal = "the tutorial's chest is given";
                return std::vector<std::uint8_t>{};
            }
            if (!collected) collected.emplace();
            collected->push_back(request->Tutorial);
            // The first chest brings the minion and the formation the interface tutorial has the player
            // equip; the rematch's the three minions and the second formation its editor steps name
            // (minions 0 to 3 with the first, formation 1).
            const bool rematch = request->Tutorial == Tutorial::RematchFight;
            ChestContent content = rematch ? Fill(context.ContentDir, player, Rarity::Epic, 3, RematchEntry)
                                           : Fill(context.ContentDir, player, Rarity::Common, 1);
            content.Formations->push_back(AddFormation(player));
            return Answers::Write(content, context.Answer);
        });
    });
}

}  // namespace

void AddMultiplayerChestRoutes(Router& router) {
    AddTimedChestRoutes(router);
    AddTutorialRoutes(router);
    AddModeShopRoutes(router);

    // Moves the server clock forward by the seconds of the body's text, so a run reaches a chest's
    // end or the next server day without waiting; the clock never goes back.
    router.Add("POST", "api/dev/advance_clock", [](RequestContext& context) {
        const auto text = Answers::ReadText(context.Body);
        // Whole seconds in plain digits: no sign, no blank, no more digits than a year's count.
        constexpr long long MaxSeconds = 366LL * 24 * 3600;
        long long seconds = -1;
        if (text && !text->empty() && text->size() <= 8 &&
            text->find_first_not_of("0123456789") == std::string::npos) {
            seconds = std::stoll(*text);
        }
        if (seconds < 0 || seconds > MaxSeconds) return Reply::Text(400, "advance_clock is sent whole seconds, 0 to a year");
        if (!ServerClock::Advance(seconds)) {
            return Reply::Text(409, "advance_clock: the clock would pass the last date the server counts with");
        }
        // The answer carries the moved clock, so the client's clock follows it at once.
        context.Answer.ServerTime = ServerClock::NowTicks();
        return Reply::Record(Answers::Write(POCO::Misc::ReturnPackage{}, context.Answer));
    });
}

}  // namespace DevServer
