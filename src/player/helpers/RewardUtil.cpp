/*
 * Draws random loot, adds and flattens rewards, and fills the texts and icons that present them.
 * Lists in the reward records may be unset; Append and Joined treat those as empty, which spares
 * the summing and aggregating methods their own checks. A lone booster reward is first turned into
 * a RewardInfo and then takes the same path as other rewards. The icon methods write sprite names
 * directly, while the atlas name comes through a callback that may run later. Atlases, texts and
 * the player are reached through static access points that may be null.
 */
#include "player/helpers/RewardUtil.h"

#include "core/registry/Alias.h"
#include "items/ItemCollectionAsset.h"
#include "net/service/RequestServices.h"
#include "platform/log/LogSink.h"
#include "platform/text/CompositeFormat.h"
#include "platform/math/Mathf.h"
#include "player/handler/PlayerHandler.h"
#include <algorithm>
#include <cmath>

#include <stdexcept>

namespace Corvane::Players {
namespace {

// Copies the elements, not what they point to: with lists of shared pointers, both lists then
// refer to the same records.
template <class T>
void Append(std::vector<T>& into, const Wire::List<T>& from) {
    if (from) into.insert(into.end(), from->begin(), from->end());
}

// The result is a set list even when both inputs are unset, in which case it is empty. The
// elements of `a` come before those of `b`.
template <class T>
Wire::List<T> Joined(const Wire::List<T>& a, const Wire::List<T>& b) {
    std::vector<T> joined;
    Append(joined, a);
    Append(joined, b);
    return joined;
}

// Falls back to the key itself when the text service or the text is missing, so a popup shows
// something recognisable, and the error log names the key.
std::string MainText(const std::string& key) {
    if (auto* texts = Network::Service::RequestServices::Texts) {
        if (auto text = texts->MainText(key)) return *text;
    }
    Platform::Debug::LogError("RewardUtil: the text table has no \"" + key + "\"");
    return key;
}

}  // namespace

const RewardUtil::EquipmentConfig* RewardUtil::EquipmentById(int id) {
    const auto catalogue = Util::Alias::Get<Units::Items::ItemCollectionAsset>();
    return catalogue ? catalogue->EquipmentById(id) : nullptr;
}

const RewardUtil::EquipmentConfig* RewardUtil::GetRandomLoot(const std::vector<const EquipmentConfig*>& cachedLootTable) {
    if (cachedLootTable.empty()) return nullptr;
    // The bound handed to RangeI is the last index, not the size: for three entries it is 2, so
    // the draw cannot index past the end. The empty table was turned away above, where this would
    // be -1.
    const int last = static_cast<int>(cachedLootTable.size()) - 1;
    return cachedLootTable[static_cast<std::size_t>(Gameplay::Wrappers::CVRandom::GlobalRandom().RangeI(0, last))];
}

int RewardUtil::GetRandomMineralLoot(const std::vector<int>* lootTable) {
    // No table and an empty table both give -1, which callers must check before using the result
    // as a mineral; only the empty one is logged.
    if (lootTable == nullptr) return -1;
    if (lootTable->empty()) {
        Platform::Debug::LogWarning("RewardUtil: a mineral loot table without weight draws no mineral");
        return -1;
    }
    const int last = static_cast<int>(lootTable->size()) - 1;
    return (*lootTable)[static_cast<std::size_t>(Gameplay::Wrappers::CVRandom::GlobalRandom().RangeI(0, last))];
}

// Neither input is changed, but the sum shares their list elements: altering an item through the
// sum alters it in the source reward as well.
std::shared_ptr<POCO::RewardInfo> RewardUtil::SumRewardInfo(const POCO::RewardInfo& a, const POCO::RewardInfo& b) {
    auto sum = std::make_shared<POCO::RewardInfo>();
    sum->BoosterReward = Joined(a.BoosterReward, b.BoosterReward);
    sum->Items = Joined(a.Items, b.Items);
    sum->Fragments = Joined(a.Fragments, b.Fragments);
    sum->Minerals = Joined(a.Minerals, b.Minerals);
    sum->MineralsFragments = Joined(a.MineralsFragments, b.MineralsFragments);
    sum->Potions = Joined(a.Potions, b.Potions);
    sum->Messages = Joined(a.Messages, b.Messages);
    sum->MultiplayerChests = Joined(a.MultiplayerChests, b.MultiplayerChests);
    sum->DonationTicket = a.DonationTicket + b.DonationTicket;
    sum->SoftCurrency = a.SoftCurrency + b.SoftCurrency;
    sum->HardCurrency = a.HardCurrency + b.HardCurrency;
    sum->Energy = a.Energy + b.Energy;
    sum->Evilness = a.Evilness + b.Evilness;
    sum->GuildRaidPoints = a.GuildRaidPoints + b.GuildRaidPoints;
    sum->Experience = a.Experience + b.Experience;
    // The sum fits only if both parts reported enough space; one false is enough to make it false.
    sum->HasEnoughSpaceForItems = a.HasEnoughSpaceForItems && b.HasEnoughSpaceForItems;
    // VipPoints, Vouchers, GuildSkillPoints and UpgradeBoxes keep a new record's values: the sum
    // only shows the doubled loot beside the loot already applied.
    return sum;
}

std::shared_ptr<POCO::RewardInfo> RewardUtil::GetRewardInfoFromBoosterReward(const POCO::BoosterReward& booster) {
    auto reward = std::make_shared<POCO::RewardInfo>();
    // Joining with an unset list copies the booster's list and turns an unset one into an empty
    // one, so the new record's lists can be walked without a check.
    reward->Items = Joined(booster.Items, {});
    reward->Fragments = Joined(booster.Fragments, {});
    reward->Minerals = Joined(booster.Minerals, {});
    reward->MineralsFragments = Joined(booster.MineralsFragments, {});
    // Creates a present but empty list, in line with the lists above; no potions are taken from
    // the booster.
    reward->Potions.emplace();
    return reward;
}

RewardAggregator RewardUtil::GetRewardAggregatorWithoutBoosters(const POCO::RewardInfo& reward) {
    RewardAggregator aggregate;
    Append(aggregate.AllItems, reward.Items);
    Append(aggregate.AllFragments, reward.Fragments);
    Append(aggregate.AllMinerals, reward.Minerals);
    Append(aggregate.AllMineralFragments, reward.MineralsFragments);
    Append(aggregate.AllPotions, reward.Potions);
    if (reward.MultiplayerChests) {
        for (const auto& chest : *reward.MultiplayerChests) {
            // A chest without formations or minions still brings its coins.
            if (!chest) continue;
            // Coins add up over the chests: two chests with 30 and 50 give 80. The currencies
            // further down are single values of the reward and are simply copied.
            aggregate.Coins += chest->Coins;
            Append(aggregate.AllFormations, chest->Formations);
            Append(aggregate.AllMinions, chest->Minions);
        }
    }
    aggregate.HardCurrency = reward.HardCurrency;
    aggregate.SoftCurrency = reward.SoftCurrency;
    aggregate.Experience = reward.Experience;
    return aggregate;
}

RewardAggregator RewardUtil::GetRewardAggregator(const POCO::RewardInfo& reward) {
    // The reward's direct contents go in first, so in each list the booster contents follow them.
    // Boosters add to these four lists only; currencies, coins and potions stay as the first step
    // left them.
    RewardAggregator aggregate = GetRewardAggregatorWithoutBoosters(reward);
    if (reward.BoosterReward) {
        for (const auto& booster : *reward.BoosterReward) {
            if (!booster) continue;
            Append(aggregate.AllFragments, booster->Fragments);
            Append(aggregate.AllItems, booster->Items);
            Append(aggregate.AllMinerals, booster->Minerals);
            Append(aggregate.AllMineralFragments, booster->MineralsFragments);
        }
    }
    return aggregate;
}

RewardAggregator RewardUtil::GetRewardAggregator(const POCO::BoosterReward& boosterReward) {
    // The temporary record lives until the end of this statement. The aggregate has its own lists
    // of shared pointers by then, so nothing in it depends on the record.
    return GetRewardAggregator(*GetRewardInfoFromBoosterReward(boosterReward));
}

RewardUtil::CurrencyProperties RewardUtil::FillCurrencyProperties(CurrencyType currencyType, int quantity) {
    CurrencyProperties p;
    // Writes into `p` by reference. The title is wrapped in colour markup that \"[-]\" closes, and
    // the quantity goes into the stats text: for Soft and 250, the RewardGoldQuantity text is
    // formatted with 250.
    const auto fill = [&](const char* titleKey, const char* colour, const char* statsKey) {
        p.title = std::string("[") + colour + "]" + MainText(titleKey) + "[-]";
        const std::string format = MainText(statsKey);
        const Platform::FormatArgument arguments[] = {Platform::FormatArgument::Of(quantity)};
        try {
            p.stats = Platform::CompositeFormat::Format(format, arguments);
        } catch (const std::invalid_argument& error) {
            // A broken text of the table shows as written rather than ending the popup.
            Platform::Debug::LogError(std::string("RewardUtil: ") + error.what());
            p.stats = format;
        }
    };
    switch (currencyType) {
    case CurrencyType::Soft: fill("GenericGoldCaps", "ffea00", "RewardGoldQuantity"); break;
    case CurrencyType::Hard: fill("GenericRubyCaps", "ff4141", "RewardRubyQuantity"); break;
    case CurrencyType::Experience: fill("GenericExperienceCaps", "d673ff", "RewardExperienceQuantity"); break;
    // None sets a fixed title without a table lookup and leaves the stats empty. A value without a
    // case leaves the title empty too, and the type below copies whichever title results.
    case CurrencyType::None: p.title = "None"; break;
    default: break;
    }
    p.type = p.title;
    return p;
}

// The name and the description are used as passed; only the red potion caption comes from the text
// table.
RewardUtil::CurrencyProperties RewardUtil::FillPotionProperties(const std::string& name, const std::string& description) {
    return CurrencyProperties{name, "\n" + description, "[ff0000]" + MainText("GeneticPotion") + "[-]"};
}

namespace {

std::string RarityName(Units::Items::ItemRarity rarity) {
    return Utils::EnumCache<Units::Items::ItemRarity>::String(rarity);
}

// Captures the sprite reference instead of the widget, because the atlas may finish loading after
// the widget is destroyed; the callback then does nothing.
IRewardAtlases::Loaded SetsIconAtlas(RewardItemGui& gui) {
    return [icon = gui.IconSprite](const std::string& atlas) {
        if (auto* sprite = icon.Get()) sprite->AtlasName = atlas;
    };
}

// Sets the alpha both ways, so a reused widget gets its rank icon back. Rank 3 shows
// \"Rank-3-Icon\"; rank 0 still receives a sprite name but is invisible at alpha 0.
void ShowRank(RewardItemGui& gui, int rank) {
    auto* sprite = gui.RankIconSprite.Get();
    if (sprite == nullptr) return;
    sprite->SetAlpha(rank < 1 ? 0.0f : 1.0f);
    sprite->SpriteName = "Rank-" + std::to_string(rank) + "-Icon";
}

void SetupEquipmentIcon(RewardItemGui& gui, const Units::Items::EquipmentConfig& equipment, bool showProgression,
                        const char* qualityFormat, bool trinket) {
    // Only the address is kept, so the configuration has to outlive its use by the widget.
    gui.Equipment = &equipment;
    if (auto* icon = gui.IconSprite.Get()) icon->SpriteName = equipment.IconSpriteName;
    PlayerHandler* handler = PlayerHandler::Instance();
    // -1 stands for no player at hand, which is different from a player who owns 0 fragments.
    const int owned = handler != nullptr && handler->Player ? handler->Player->FragmentQuantityById(equipment.Id) : -1;
    if (auto* rarity = gui.RaritySprite.Get()) rarity->SpriteName = qualityFormat + RarityName(equipment.Rarity);
    if (IRewardAtlases* atlases = IRewardAtlases::Current) {
        if (trinket) {
            atlases->GetTrinketItemIconAtlas(SetsIconAtlas(gui));
        } else {
            atlases->GetItemIconAtlas(SetsIconAtlas(gui), equipment.Tier, equipment.Type.Class, equipment.Source,
                                      equipment.SetIndex);
        }
    }
    ShowRank(gui, equipment.Rank);
    if (auto* label = gui.QuantityLabel.Get()) {
        // Without a player, -1 normally falls below the number needed and the label is white. The
        // success colour starts once the owned fragments reach that number.
        label->SetColor(owned < equipment.FragmendsNeeded ? Platform::Color::white : RewardUtil::QuestSuccessColor);
        int percent = 0;
        // An equipment that needs no fragments has no progress to show.
        if (owned != -1 && equipment.FragmendsNeeded > 0) {
            // 30 of 40 gives 75, and 50 of 40 gives 125, clamped to 100. Truncating keeps an
            // unfinished set below full: 199 of 200 is 99.5 and shows 99%.
            const float progress = static_cast<float>(owned) * 100.0f / static_cast<float>(equipment.FragmendsNeeded);
            percent = std::clamp(Platform::Mathf::FloatToInt<int>(std::trunc(progress)), 0, 100);
        }
        label->SetText(std::to_string(percent) + "%");
    }
    // Equipment with an id of 100000 or more never shows progress, even when the caller asks for
    // it. The label text is set all the same and merely stays hidden.
    if (showProgression && equipment.Id < 100000) {
        gui.ShowQuantityLabels(true);
    } else {
        gui.HideQuantityLabels(true);
    }
}

// A single piece needs no number: a quantity of 5 fades the label in, while 1 or less fades it
// out, with the text already updated in both cases.
void ShowQuantity(RewardItemGui& gui, int quantity) {
    if (auto* label = gui.QuantityLabel.Get()) label->SetText(std::to_string(quantity));
    if (quantity > 1) {
        gui.ShowQuantityLabels(false);
    } else {
        gui.HideQuantityLabels(false);
    }
}

}  // namespace

// Lists are handed over as they stand, without the step from unset to empty that Joined makes.
// Energy, Evilness, Messages and the space flag are not carried into the bundle.
RewardsIconBundle RewardUtil::GetRewardsIconsBundle(const POCO::RewardInfo& info) {
    RewardsIconBundle bundle;
    bundle.SoftCurrency = info.SoftCurrency;
    bundle.HardCurrency = info.HardCurrency;
    bundle.DonationTicket = info.DonationTicket;
    bundle.Experience = info.Experience;
    bundle.GuildRaidPoints = info.GuildRaidPoints;
    bundle.VipPoints = info.VipPoints;
    bundle.Vouchers = info.Vouchers;
    bundle.BoosterReward = info.BoosterReward;
    bundle.Items = info.Items;
    bundle.Fragments = info.Fragments;
    bundle.Minerals = info.Minerals;
    bundle.MineralsFragments = info.MineralsFragments;
    bundle.Potions = info.Potions;
    bundle.MultiplayerChests = info.MultiplayerChests;
    bundle.UpgradeBoxes = info.UpgradeBoxes;
    return bundle;
}

// Shares its steps with SetupTrinketGUIIcon; the two differ in the prefix of the frame sprite and
// in the atlas asked for. Here the atlas depends on tier, class, source and set.
void RewardUtil::SetupFragmentGUIIcon(RewardItemGui& gui, const EquipmentConfig& equipment, bool showProgression) {
    SetupEquipmentIcon(gui, equipment, showProgression, "Fragment-Item-Quality-", false);
}

void RewardUtil::SetupTrinketGUIIcon(RewardItemGui& gui, const EquipmentConfig& equipment, bool showProgression) {
    SetupEquipmentIcon(gui, equipment, showProgression, "Item-Quality-", true);
}

void RewardUtil::SetupMineralGUIIcon(RewardItemGui& gui, const Minerals::MineralAsset& mineral, int quantity) {
    if (IRewardAtlases::Current != nullptr) IRewardAtlases::Current->GetMineralItemIconAtlas(SetsIconAtlas(gui));
    // Exactly one of the two pointers is set afterwards. Clearing the other matters for a reused
    // widget, which would otherwise still name the fragment it showed before.
    gui.Mineral = &mineral;
    gui.MineralFragment = nullptr;
    if (auto* rarity = gui.RaritySprite.Get()) rarity->SpriteName = "Item-Quality-" + RarityName(mineral.Rarity);
    if (auto* icon = gui.IconSprite.Get()) icon->SpriteName = mineral.IconSpriteName;
    ShowRank(gui, mineral.Rank);
    ShowQuantity(gui, quantity);
}

void RewardUtil::SetupMineralFragmentGUIIcon(RewardItemGui& gui, const Minerals::MineralFragmentAsset& fragment,
                                             int quantity) {
    if (IRewardAtlases::Current != nullptr) IRewardAtlases::Current->GetMineralItemIconAtlas(SetsIconAtlas(gui));
    gui.Mineral = nullptr;
    gui.MineralFragment = &fragment;
    if (auto* rarity = gui.RaritySprite.Get()) {
        // The fragment's frame is always the legendary one, unlike a mineral's, which follows its
        // own rarity.
        rarity->SpriteName = "Item-Quality-" + RarityName(Units::Items::ItemRarity::Legendary);
    }
    if (auto* icon = gui.IconSprite.Get()) icon->SpriteName = fragment.IconSpriteName;
    if (auto* rank = gui.RankIconSprite.Get()) rank->SpriteName = "Rank-0-Icon";
    ShowQuantity(gui, quantity);
}

void RewardUtil::SetupBoosterGUIIcon(RewardItemGui& gui, int boosterId, const std::string& iconName,
                                     Units::Items::ItemRarity rarity) {
    if (IRewardAtlases::Current != nullptr) IRewardAtlases::Current->ShopBoosterIconAtlas(SetsIconAtlas(gui));
    // A booster shows no rank, so the icon is made transparent and its sprite name is left alone.
    if (auto* rank = gui.RankIconSprite.Get()) rank->SetAlpha(0.0f);
    if (auto* icon = gui.IconSprite.Get()) icon->SpriteName = iconName;
    gui.Booster = boosterId;
    if (auto* frame = gui.RaritySprite.Get()) frame->SpriteName = "Fragment-Item-Quality-" + RarityName(rarity);
    // Hidden at once, not faded, so a widget that showed a count before does not carry it into the
    // booster's display.
    gui.HideQuantityLabels(true);
}

}  // namespace Corvane::Players
