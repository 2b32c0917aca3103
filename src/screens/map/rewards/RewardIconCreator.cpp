/*
 * Turns a reward bundle into widgets cloned from templates under one parent. CreateIcons picks
 * kinds by the bit mask and hands each reward to an Add method, which clones a template through
 * NewWidget or, for kinds that merge, raises the count of the widget already shown. NewWidget puts
 * a sort prefix before the clone's name and lists the clone in RewardObjects; names and counts are
 * kept beside it by instance id. Calls add to what earlier ones made until ClearAllIcons empties
 * the widgets and their maps together.
 */
#include "screens/map/rewards/RewardIconCreator.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/collections/EnumCache.h"
#include "core/registry/Alias.h"
#include "items/ItemCollectionAsset.h"
#include "items/ItemsConfig.h"
#include "items/minerals/CraftingUtil.h"
#include "meta/shop/ShopLookup.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "player/helpers/RewardUtil.h"
#include "screens/map/rewards/IMultiplayerPrizeLooks.h"
#include "screens/map/rewards/MinionDrops.h"
#include "screens/map/rewards/PotionRewardGui.h"

namespace Corvane::GUI::Rewards {

namespace {

std::string Rarity(Units::Items::ItemRarity rarity) { return Utils::EnumCache<Units::Items::ItemRarity>::String(rarity); }

// A dead reference sorts behind a live one and two dead ones count as equal, which keeps the
// strict ordering that the sort requires.
bool Less(const Platform::ObjectRef<Platform::GameObject>& a, const Platform::ObjectRef<Platform::GameObject>& b) {
    const Platform::GameObject* left = a.Get();
    const Platform::GameObject* right = b.Get();
    if (left == nullptr || right == nullptr) return left != nullptr;
    const std::string& x = left->Name();
    const std::string& y = right->Name();
    // Ordinal, ignoring case: digits sort before letters.
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](unsigned char l, unsigned char r) {
        return std::toupper(l) < std::toupper(r);
    });
}

}  // namespace

// Makes higher ids sort first as text: id 5 gives 2147483642 and id 7 gives 2147483640, so 7 comes
// ahead of 5. Text order agrees with number order only between results of equal length; ids from 0
// to 1147483647 all give ten digits.
std::string RewardIconCreator::InvertedId(std::int64_t id) {
    // In 64 bits: a negative id would overflow the 32-bit difference.
    return std::to_string(static_cast<std::int64_t>(2147483647) - id);
}

// Points the parent and the templates at their counterparts in a clone. A new template field has
// to join this list to be mapped with the rest.
void RewardIconCreator::RemapReferences(const Platform::CloneMap& map) {
    for (Platform::ObjectRef<Platform::GameObject>* ref :
         {&RewardsParent, &ExperienceRewardPrefab, &SoftCurrencyRewardPrefab, &HardCurrencyRewardPrefab,
          &VipPointsCurrencyRewardPrefab, &GuildRaidPointsRewardPrefab, &DonationTicketRewardPrefab, &LuckCharmRewardPrefab,
          &FragmentRewardPrefab, &MineralRewardPrefab, &PotionRewardPrefab, &BoosterRewardPrefab, &RewardItemPrefab,
          &MultiplayerItemPrefab, &MultiplayerChestOrUpgradePrefab}) {
        *ref = map.Map(*ref);
    }
}

void RewardIconCreator::CreateIcons(const POCO::RewardInfo& rewardInfo, IconsToCreate iconsToCreate) {
    CreateIcons(Players::RewardUtil::GetRewardsIconsBundle(rewardInfo), iconsToCreate);
}

void RewardIconCreator::CreateIcons(const Players::RewardsIconBundle& bundle, IconsToCreate kinds) {
    const bool contents = Has(kinds, IconsToCreate::BoosterContents);
    const bool boosters = Has(kinds, IconsToCreate::Booster);
    // Upgrade boxes of the bundle are looked at only when it has no chests; boxes inside chests
    // are drawn by AddChestContents.
    if (bundle.MultiplayerChests && !bundle.MultiplayerChests->empty()) {
        // Contents win over the closed look: with All (510) both bits are set and the chests
        // appear only as what they hold.
        if (contents) {
            AddChestContents(*bundle.MultiplayerChests);
        } else if (boosters) {
            AddChestWidget(static_cast<int>(bundle.MultiplayerChests->size()), MultiplayerChestIcon);
        }
    } else if (bundle.UpgradeBoxes && !bundle.UpgradeBoxes->empty()) {
        if (contents) {
            for (const auto& box : *bundle.UpgradeBoxes) {
                if (box) AddChestWidget(1, UpgradeBoxIcon(*box));
            }
        }
        // Independent of the contents test, so with All the boxes and one chest widget appear
        // together, while AllExceptBoosterContent gives the chest widget alone.
        if (boosters) AddChestWidget(1, MultiplayerChestIcon);
    }
    if (Has(kinds, IconsToCreate::Currency)) {
        AddAmount(Amount::Experience, bundle.Experience);
        AddAmount(Amount::Soft, bundle.SoftCurrency);
        AddAmount(Amount::Hard, bundle.HardCurrency);
        AddAmount(Amount::VipPoints, bundle.VipPoints);
        AddAmount(Amount::Vouchers, bundle.Vouchers);
        AddAmount(Amount::GuildRaidPoints, bundle.GuildRaidPoints);
        AddAmount(Amount::DonationTicket, bundle.DonationTicket);
        AddAmount(Amount::LuckCharm, bundle.LuckCharm);
    }
    if (bundle.BoosterReward) {
        for (const auto& booster : *bundle.BoosterReward) {
            if (!booster) continue;
            // An opened package is spread into its rewards and gets no widget of its own.
            if (contents) {
                AddBoosterContents(*booster);
                continue;
            }
            // Closed packages need the lookup for their icon and rarity; without it, or for an id
            // it does not know, nothing is drawn.
            if (!boosters || !BoosterLookup) continue;
            const auto look = BoosterLookup(booster->BoosterId);
            if (!look) continue;
            // Packages are not merged: two with the same id give two widgets.
            Players::RewardItemGui* widget = NewWidget(BoosterRewardPrefab, "B" + std::to_string(booster->BoosterId), booster->BoosterId);
            if (widget == nullptr) continue;
            Players::RewardUtil::SetupBoosterGUIIcon(*widget, booster->BoosterId, look->IconName, look->Rarity);
            // A package in the grid wears the frame of an item, not of a recipe.
            if (Platform::UI::Sprite* frame = widget->RaritySprite.Get()) frame->SpriteName = "Item-Quality-" + Rarity(look->Rarity);
            widget->HideQuantityLabels(true);
        }
    }
    if (Has(kinds, IconsToCreate::Fragment) && bundle.Fragments) {
        for (const auto& fragment : *bundle.Fragments) {
            if (fragment) AddFragment(fragment->Id, fragment->Quantity);
        }
    }
    if (Has(kinds, IconsToCreate::Item) && bundle.Items) {
        for (const auto& item : *bundle.Items) {
            if (item) AddItem(*item);
        }
    }
    if (Has(kinds, IconsToCreate::Mineral) && bundle.Minerals) {
        for (const auto& mineral : *bundle.Minerals) {
            if (mineral) AddMineral(mineral->Id, mineral->Quantity);
        }
    }
    if (Has(kinds, IconsToCreate::MineralFragment) && bundle.MineralsFragments) {
        for (const auto& fragment : *bundle.MineralsFragments) {
            if (fragment) AddMineralFragment(fragment->Id, fragment->Quantity);
        }
    }
    if (Has(kinds, IconsToCreate::Potion) && bundle.Potions) {
        for (const auto& potion : *bundle.Potions) {
            if (potion) AddPotion(potion->Id, potion->Quantity);
        }
    }
    SortAndLayOut();
}

// Draws what one package holds. The bits for items, fragments and minerals are not asked here, so
// BoosterContents alone (256) shows all four lists. Amounts merge with widgets already shown: 3
// fragments from a package and 2 of the same equipment from the bundle end as one widget counting
// 5.
void RewardIconCreator::AddBoosterContents(const POCO::BoosterReward& booster) {
    if (booster.Items) {
        for (const auto& item : *booster.Items) {
            if (item) AddItem(*item);
        }
    }
    if (booster.Fragments) {
        for (const auto& fragment : *booster.Fragments) {
            if (fragment) AddFragment(fragment->Id, fragment->Quantity);
        }
    }
    if (booster.Minerals) {
        for (const auto& mineral : *booster.Minerals) {
            if (mineral) AddMineral(mineral->Id, mineral->Quantity);
        }
    }
    if (booster.MineralsFragments) {
        for (const auto& fragment : *booster.MineralsFragments) {
            if (fragment) AddMineralFragment(fragment->Id, fragment->Quantity);
        }
    }
}

// Takes the templates from the holder by name and returns the names it could not take. A reward
// whose template is missing is later left out, because NewWidget returns null for it.
std::vector<std::string> RewardIconCreator::TakeTemplatesFrom(const Platform::GameObject& holder) {
    using Prefab = Platform::ObjectRef<Platform::GameObject> RewardIconCreator::*;
    static constexpr std::pair<const char*, Prefab> Kinds[] = {
        {"Experience", &RewardIconCreator::ExperienceRewardPrefab},
        {"Gold", &RewardIconCreator::SoftCurrencyRewardPrefab},
        {"Rubies", &RewardIconCreator::HardCurrencyRewardPrefab},
        {"VipPoints", &RewardIconCreator::VipPointsCurrencyRewardPrefab},
        {"RaidPoints", &RewardIconCreator::GuildRaidPointsRewardPrefab},
        {"Tickets", &RewardIconCreator::DonationTicketRewardPrefab},
        {"LuckyCharms", &RewardIconCreator::LuckCharmRewardPrefab},
        {"Fragment", &RewardIconCreator::FragmentRewardPrefab},
        {"Mineral", &RewardIconCreator::MineralRewardPrefab},
        {"Potion", &RewardIconCreator::PotionRewardPrefab},
        {"Booster", &RewardIconCreator::BoosterRewardPrefab},
        {"Item", &RewardIconCreator::RewardItemPrefab},
        {"Cage", &RewardIconCreator::MultiplayerChestOrUpgradePrefab},
        // An opened cage's minions, one widget per model.
        {"Minion", &RewardIconCreator::MultiplayerItemPrefab},
    };
    std::vector<std::string> missing;
    for (const auto& [name, prefab] : Kinds) {
        const Platform::Transform* found = holder.GetTransform().Find(name);
        Platform::GameObject* object = found != nullptr ? found->GetGameObject() : nullptr;
        // The component must sit on the template's own object, since NewWidget looks for it on the
        // copy and not among its children.
        if (object == nullptr || object->GetComponent<Players::RewardItemGui>() == nullptr) {
            missing.emplace_back(name);
            // Clears the field so that a template taken earlier does not stay in use under a name
            // now reported missing.
            this->*prefab = Platform::ObjectRef<Platform::GameObject>();
            continue;
        }
        this->*prefab = Platform::ObjectRef<Platform::GameObject>(object);
    }
    return missing;
}

// Clones a template and records the copy; null means there is nothing for the caller to fill. The
// id only goes into the recorded name, so callers that want it in the sort order put it in the
// prefix.
Players::RewardItemGui* RewardIconCreator::NewWidget(const Platform::ObjectRef<Platform::GameObject>& prefab,
                                                     const std::string& prefix, std::optional<std::int64_t> id) {
    const Platform::GameObject* original = prefab.Get();
    Platform::GameObject* parent = RewardsParent.Get();
    if (original == nullptr) return nullptr;
    // Without a parent the copy is still made, just not under one.
    Platform::GameObject* copy =
        Platform::Object::Instantiate(original, parent != nullptr ? &parent->GetTransform() : nullptr);
    // The prefix leads because sorting goes by this name: equipment 5 from a template called
    // "Fragment" becomes "F2147483642Fragment".
    copy->SetName(prefix + original->Name());
    // The readable name is kept apart from the sort name: the same widget is recorded as "Fragment
    // 5".
    _names[copy->GetInstanceID()] = id ? original->Name() + " " + std::to_string(*id) : original->Name();
    copy->SetActive(true);
    // Listed before the component is looked up, so ClearAllIcons also destroys a copy for which
    // null is returned.
    RewardObjects.emplace_back(copy);
    auto* widget = copy->GetComponent<Players::RewardItemGui>();
    return widget;
}

// Keeps the count as a number besides writing the label, because later merges add to it through
// CountOf.
void RewardIconCreator::SetCount(Players::RewardItemGui& widget, int count) {
    _counts[widget.GetGameObject()->GetInstanceID()] = count;
    if (Platform::UI::Label* label = widget.QuantityLabel.Get()) label->SetText(std::to_string(count));
}

std::string RewardIconCreator::RewardName(const Platform::GameObject* widget) const {
    if (widget == nullptr) return {};
    auto it = _names.find(widget->GetInstanceID());
    return it != _names.end() ? it->second : std::string();
}

// Zero also stands for a widget with no recorded count, such as that of a closed package.
int RewardIconCreator::CountOf(const Platform::GameObject* widget) const {
    if (widget == nullptr) return 0;
    auto it = _counts.find(widget->GetInstanceID());
    return it != _counts.end() ? it->second : 0;
}

// Adds to one widget per kind: 100 and then 50 of the same currency show as 150. Zero and negative
// amounts are ignored, so an absent currency leaves no empty widget.
void RewardIconCreator::AddAmount(Amount kind, int amount) {
    if (amount <= 0) return;
    const int key = static_cast<int>(kind);
    if (Players::RewardItemGui* shown = _amountWidgets[key].Get()) {
        SetCount(*shown, CountOf(shown->GetGameObject()) + amount);
        return;
    }
    // The pointer is dereferenced unchecked after the switch, so a new kind needs a case that sets
    // it.
    const Platform::ObjectRef<Platform::GameObject>* prefab = nullptr;
    const char* prefix = "";
    // A longer run of A sorts earlier as long as the template's name starts with a later letter.
    // With the names TakeTemplatesFrom looks for, the order is VipPoints, Rubies, Experience,
    // LuckyCharms, Gold, Tickets, RaidPoints; Experience and LuckyCharms share a prefix and fall
    // back on their names. Vouchers have no prefix: "Item" lands behind the equipment items, whose
    // "I" is followed by a digit.
    switch (kind) {
        case Amount::Experience: prefab = &ExperienceRewardPrefab; prefix = "AAAA"; break;
        case Amount::Soft: prefab = &SoftCurrencyRewardPrefab; prefix = "AAA"; break;
        case Amount::Hard: prefab = &HardCurrencyRewardPrefab; prefix = "AAAAA"; break;
        case Amount::VipPoints: prefab = &VipPointsCurrencyRewardPrefab; prefix = "AAAAAA"; break;
        case Amount::Vouchers: prefab = &RewardItemPrefab; break;
        case Amount::GuildRaidPoints: prefab = &GuildRaidPointsRewardPrefab; prefix = "A"; break;
        case Amount::DonationTicket: prefab = &DonationTicketRewardPrefab; prefix = "AA"; break;
        case Amount::LuckCharm: prefab = &LuckCharmRewardPrefab; prefix = "AAAA"; break;
    }
    Players::RewardItemGui* widget = NewWidget(*prefab, prefix);
    if (widget == nullptr) return;
    _amountWidgets[key] = widget;
    SetCount(*widget, amount);
    // Vouchers borrow the item template, whose icon stays until the atlas callback replaces it, or
    // for good when no loader is set.
    if (kind == Amount::Vouchers && LoadEventAtlas) {
        // The callback may run after the icons are cleared, so it holds a reference it can test
        // instead of the bare pointer.
        const Platform::ObjectRef<Players::RewardItemGui> target(widget);
        LoadEventAtlas(CRAWLING_DRAGON_ATLAS_PATH, CRAWLING_DRAGON_ATLAS_NAME, [target](const std::string& atlas) {
            // An atlas that arrives after its widget is gone is dropped.
            Players::RewardItemGui* shown = target.Get();
            if (shown == nullptr) return;
            if (Platform::UI::Sprite* icon = shown->IconSprite.Get()) {
                icon->AtlasName = atlas;
                icon->SpriteName = "Emerald-Dragon-CD";
            }
            shown->ShowQuantityLabels(false);
        });
    }
}

// Shows equipment fragments, one widget per equipment id. An id the configuration lacks is dropped
// without a widget.
void RewardIconCreator::AddFragment(int equipmentId, int amount) {
    const auto* items = Units::Items::ItemsConfig::Items();
    const Units::Items::EquipmentConfig* equipment = items != nullptr ? items->EquipmentById(equipmentId) : nullptr;
    if (equipment == nullptr) return;
    // The subscript leaves an empty entry for a new id; it reads as null here and is filled at the
    // end of the method.
    if (Players::RewardItemGui* shown = FragmentRewardsDictionary[equipmentId].Get()) {
        SetCount(*shown, CountOf(shown->GetGameObject()) + amount);
        return;
    }
    Players::RewardItemGui* widget = NewWidget(FragmentRewardPrefab, "F" + InvertedId(equipmentId), equipmentId);
    if (widget == nullptr) return;
    Players::RewardUtil::SetupFragmentGUIIcon(*widget, *equipment, false);
    SetCount(*widget, amount);
    FragmentRewardsDictionary[equipmentId] = widget;
}

// Whole items are not merged: two of the same id give two widgets, each counting 1. They are
// cloned from the fragment template; RewardItemPrefab serves the vouchers.
void RewardIconCreator::AddItem(const POCO::Item& item) {
    const auto* items = Units::Items::ItemsConfig::Items();
    const Units::Items::EquipmentConfig* equipment = items != nullptr ? items->EquipmentById(item.Id) : nullptr;
    if (equipment == nullptr) return;
    Players::RewardItemGui* widget = NewWidget(FragmentRewardPrefab, "I" + InvertedId(item.Id), item.Id);
    if (widget == nullptr) return;
    Players::RewardUtil::SetupTrinketGUIIcon(*widget, *equipment, false);
    // Comes after the trinket setup so that this frame name is the one that stands.
    if (Platform::UI::Sprite* frame = widget->RaritySprite.Get()) frame->SpriteName = "Item-Quality-" + Rarity(equipment->Rarity);
    SetCount(*widget, 1);
}

// Shows minerals, one widget per id, with later amounts added to the first.
void RewardIconCreator::AddMineral(int mineralId, int amount) {
    const Minerals::MineralAsset* mineral = Units::Items::CraftingUtil::GetMineralById(mineralId);
    if (mineral == nullptr) return;
    if (Players::RewardItemGui* shown = MineralRewardsDictionary[mineralId].Get()) {
        SetCount(*shown, CountOf(shown->GetGameObject()) + amount);
        shown->ShowQuantityLabels(false);
        return;
    }
    Players::RewardItemGui* widget = NewWidget(MineralRewardPrefab, "M" + InvertedId(mineralId), mineralId);
    if (widget == nullptr) return;
    Players::RewardUtil::SetupMineralGUIIcon(*widget, *mineral, amount);
    // The setup helper was already given the amount, so only the number for later merges is stored
    // and the label is not written here.
    _counts[widget->GetGameObject()->GetInstanceID()] = amount;
    MineralRewardsDictionary[mineralId] = widget;
}

// Works as AddMineral does and clones the same template, but keeps its own map, so a fragment and
// a mineral with equal ids stay separate widgets.
void RewardIconCreator::AddMineralFragment(int fragmentId, int amount) {
    const Minerals::MineralFragmentAsset* fragment = Units::Items::CraftingUtil::GetMineralFragmentById(fragmentId);
    if (fragment == nullptr) return;
    if (Players::RewardItemGui* shown = MineralFragmentRewardsDictionary[fragmentId].Get()) {
        SetCount(*shown, CountOf(shown->GetGameObject()) + amount);
        shown->ShowQuantityLabels(false);
        return;
    }
    // The leading digit sorts mineral fragments ahead of every prefix that starts with a letter,
    // the chests' run of A included.
    Players::RewardItemGui* widget = NewWidget(MineralRewardPrefab, "1" + InvertedId(fragmentId), fragmentId);
    if (widget == nullptr) return;
    Players::RewardUtil::SetupMineralFragmentGUIIcon(*widget, *fragment, amount);
    _counts[widget->GetGameObject()->GetInstanceID()] = amount;
    MineralFragmentRewardsDictionary[fragmentId] = widget;
}

// Shows potions, one widget per id. With no configuration holder, or an id the shop lookup does
// not find, nothing is drawn.
void RewardIconCreator::AddPotion(int potionId, int amount) {
    const Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get();
    const Potions::PotionAsset* potion = holder != nullptr ? Shop::ShopLookup::GetPotionById(*holder, potionId) : nullptr;
    if (potion == nullptr) return;
    if (Players::RewardItemGui* shown = PotionRewardsDictionary[potionId].Get()) {
        SetCount(*shown, CountOf(shown->GetGameObject()) + amount);
        return;
    }
    Players::RewardItemGui* widget = NewWidget(PotionRewardPrefab, "P" + InvertedId(potionId), potionId);
    if (widget == nullptr) return;
    // A template with the plain reward component still shows icon, frame and count; only the
    // potion tooltip needs the derived type.
    if (auto* shown = dynamic_cast<PotionRewardGui*>(widget)) shown->Set(potion);
    if (Platform::UI::Sprite* icon = widget->IconSprite.Get()) icon->SpriteName = potion->SpriteName;
    if (Platform::UI::Sprite* frame = widget->RaritySprite.Get()) frame->SpriteName = "Item-Quality-" + Rarity(potion->Rarity);
    SetCount(*widget, amount);
    PotionRewardsDictionary[potionId] = widget;
}

// Adds a new widget at each call, with the quantity as its count: three closed chests are one
// widget showing 3. The ten-letter prefix is longer than any currency's, which puts chests before
// them. An empty icon name keeps the template's sprite.
void RewardIconCreator::AddChestWidget(int quantity, const std::string& icon) {
    Players::RewardItemGui* widget = NewWidget(MultiplayerChestOrUpgradePrefab, "AAAAAAAAAA");
    if (widget == nullptr) return;
    if (Platform::UI::Sprite* sprite = widget->IconSprite.Get(); sprite != nullptr && !icon.empty()) sprite->SpriteName = icon;
    SetCount(*widget, quantity);
}

// Empty when no provider is installed or it does not know the kind; callers then keep the
// template's icon.
std::string RewardIconCreator::UpgradeBoxIcon(const POCO::Multiplayer::UpgradeBox& box) {
    IMultiplayerPrizeLooks* looks = IMultiplayerPrizeLooks::Current;
    if (looks == nullptr) return {};
    return looks->UpgradeBoxIcon(box.UpgradeBoxConfigId).value_or(std::string());
}

// Counts the minions of all chests by model first and draws afterwards, so chests holding models
// 4, 4 and 4, 9 give one widget counting 3 and one counting 1. Upgrade boxes are gathered on the
// way and drawn last, one widget each.
void RewardIconCreator::AddChestContents(const std::vector<std::shared_ptr<POCO::Multiplayer::ChestContent>>& chests) {
    std::vector<AggregatedMinion> minions;
    // The models of the chests not drawn before: an answer reports its drops once, however many
    // grids show it.
    std::vector<int> dropped;
    // Borrowed pointers: the chests passed in own the boxes and outlive this call.
    std::vector<const POCO::Multiplayer::UpgradeBox*> boxes;
    for (const auto& chest : chests) {
        if (!chest) continue;
        // Asked exactly once per chest, because the question itself marks the chest as seen; a
        // second call would answer false.
        const bool fresh = MinionDrops::FirstDrawing(chest);
        if (chest->Minions) {
            for (const auto& minion : *chest->Minions) {
                if (!minion) continue;
                auto counted = std::find_if(minions.begin(), minions.end(),
                                            [&](const AggregatedMinion& m) { return m.ModelId == minion->ModelId; });
                if (counted == minions.end()) {
                    minions.push_back({minion->ModelId, 1});
                } else {
                    ++counted->Count;
                }
                // Each model is listed once, so three drops of one model in new chests make a
                // single report.
                if (fresh && std::find(dropped.begin(), dropped.end(), minion->ModelId) == dropped.end()) {
                    dropped.push_back(minion->ModelId);
                }
            }
        }
        if (chest->UpgradeBoxes) {
            for (const auto& box : *chest->UpgradeBoxes) {
                if (box) boxes.push_back(box.get());
            }
        }
    }
    IMultiplayerPrizeLooks* looks = IMultiplayerPrizeLooks::Current;
    for (const AggregatedMinion& minion : minions) {
        const auto look = looks != nullptr ? looks->Minion(minion.ModelId) : std::nullopt;
        // A model without a look is neither drawn nor reported.
        if (!look) continue;
        Players::RewardItemGui* widget = NewWidget(MultiplayerItemPrefab, "", minion.ModelId);
        if (widget == nullptr) continue;
        if (Platform::UI::Sprite* sprite = widget->IconSprite.Get()) sprite->SpriteName = look->IconPath;
        SetCount(*widget, minion.Count);
        if (std::find(dropped.begin(), dropped.end(), minion.ModelId) != dropped.end()) {
            // The provider is not null here, since the look came from it.
            looks->MinionDropped(look->ModelName);
        }
    }
    for (const POCO::Multiplayer::UpgradeBox* box : boxes) {
        // The quantity stays as the template has it.
        Players::RewardItemGui* widget = NewWidget(MultiplayerChestOrUpgradePrefab, "AAAAAAAAAA");
        if (widget == nullptr) continue;
        const std::string icon = UpgradeBoxIcon(*box);
        if (Platform::UI::Sprite* sprite = widget->IconSprite.Get(); sprite != nullptr && !icon.empty()) sprite->SpriteName = icon;
    }
}

// The grid works on the parent's children and is not handed RewardObjects, so the sort only
// settles the order in which the list is read. Being stable, it keeps equal names, such as two
// copies of one item, in the order they were made.
void RewardIconCreator::SortAndLayOut() {
    if (Platform::GameObject* parent = RewardsParent.Get()) {
        if (auto* grid = parent->GetComponent<Platform::UI::Grid>()) grid->Reposition();
    }
    std::stable_sort(RewardObjects.begin(), RewardObjects.end(), Less);
}

// Empties the grid for a fresh CreateIcons. Templates and parent are kept, so they need not be set
// again.
void RewardIconCreator::ClearAllIcons() {
    for (auto it = RewardObjects.rbegin(); it != RewardObjects.rend(); ++it) {
        // A widget already destroyed elsewhere reads as null and is skipped.
        if (Platform::GameObject* widget = it->Get()) Platform::Object::Destroy(widget);
    }
    RewardObjects.clear();
    // The maps must go with the widgets: an entry left behind could send the next amount to a
    // widget being removed instead of making a new one.
    FragmentRewardsDictionary.clear();
    MineralRewardsDictionary.clear();
    MineralFragmentRewardsDictionary.clear();
    PotionRewardsDictionary.clear();
    _amountWidgets.clear();
    _counts.clear();
    _names.clear();
}

}  // namespace Corvane::GUI::Rewards
