/*
 * Fills one set's item slots, tracks which item is chosen and derives from that choice the texts,
 * the create and blocker flags, the preview and the list of dropping levels. Setup has to run
 * first: it resets the choice, loads the slots and the preview lists, then hands the touched slot
 * to SelectItem. From there SetupItemStats and ConfigureBlocking work from Chosen alone, and a
 * null Chosen is their empty state. EquipmentConfigs and EquipmentElements are parallel lists and
 * must change together. The static entry helpers at the end keep a pool of drop rows in a list the
 * caller owns.
 */
#include "screens/lair/items/SelectedSetDetails.h"

#include <algorithm>

#include "core/collections/EnumCache.h"
#include "core/util/TextFormat.h"
#include "items/ItemsConfig.h"
#include "items/equipment/EquipmentUtil.h"
#include "level/flow/HolderAssetRows.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TouchArea.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "screens/lair/LairPlayer.h"
#include "screens/lair/items/SchematicRules.h"
#include "ui/IUIContent.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/WarningHandler.h"

namespace Corvane::Lair::Items {

using Units::UnitClassNew;
using Units::UnitRace;
using Units::UnitSpec;
using Units::Items::EquipmentSlot;
using Units::Items::EquipmentSource;

namespace {

std::string Text(std::string_view key) { return UI::UIContent::TextOrEmpty(key); }

// Null without a lair player as well as without a boss, so each caller tests the result before
// reading the unit type.
const Units::Items::BossInformation* CurrentBoss() {
    auto* player = LairPlayer::Get();
    return player != nullptr ? player->CurrentBoss() : nullptr;
}

// A race without a text of its own, such as "any", gives an empty string, which the blocker text
// then receives as its argument.
std::string RaceText(UnitRace race) {
    switch (race) {
        case UnitRace::Dragon: return Text("RaceDragon");
        case UnitRace::Skeleton: return Text("RaceSkeleton");
        case UnitRace::Squid: return Text("RaceSquid");
        default: return {};
    }
}

std::string ClassText(UnitClassNew unitClass) {
    switch (unitClass) {
        case UnitClassNew::Warrior: return Text("ClassWarrior");
        case UnitClassNew::Archer: return Text("ClassArcher");
        case UnitClassNew::Mage: return Text("ClassMage");
        default: return {};
    }
}

}  // namespace

const Units::Items::ItemCollectionAsset* SelectedSetDetails::Items() const {
    return Catalogue != nullptr ? Catalogue : Units::Items::ItemsConfig::Items();
}

const std::vector<Level::LocationAsset>* SelectedSetDetails::AllLocations() const {
    if (Locations != nullptr) return Locations;
    auto* holder = Units::Items::ItemsConfig::Holder();
    if (holder == nullptr) return nullptr;
    auto locations = holder->Get<Level::Slots::Locations>();
    return locations ? locations.get() : nullptr;
}

void SelectedSetDetails::Setup(const EquipmentSetAsset& set, EquipmentSlot slot, UnitSpec unitSpec,
                               const std::vector<Platform::ObjectRef<SchematicSlot>>& slots) {
    const auto* boss = CurrentBoss();
    const UnitRace bossRace = boss != nullptr ? boss->UnitType.Race : UnitRace::None;
    const UnitClassNew bossClass = boss != nullptr ? boss->UnitType.Class : UnitClassNew::None;
    if (AnyRaceAs == UnitRace::None || AnyRaceAs == UnitRace::AnyPlayableRace) AnyRaceAs = bossRace;
    if (AnyClassAs == UnitClassNew::None || AnyClassAs == UnitClassNew::AnyClass) AnyClassAs = bossClass;
    Set = &set;
    TitleKey = set.NameKey;
    // Cleared before the new choice is tried: if that fails, SetupItemStats must see null and
    // empty the name and description instead of showing the former set's item.
    Chosen = nullptr;
    SlotSelected = nullptr;
    RuneFiltersShown = set.Source != EquipmentSource::Skin;
    ElementSelected = EquipmentElement::Regular;
    // Tested ahead of the race, so a guild set for any race still gets the guild title and a race
    // decoration, taken from the boss because the set may name no race.
    if (set.Source == EquipmentSource::Guild) {
        RaceSpecificShown = true;
        TitleBackgroundSprite = "SetName-Guild";
        DecorSprite = "Decor-Guildraid-" + Utils::EnumCache<UnitRace>::String(bossRace);
    } else if (set.UnitType.Race == UnitRace::AnyPlayableRace) {
        RaceSpecificShown = false;
        TitleBackgroundSprite = "SetName-Silver";
        DecorSprite.clear();
    } else {
        RaceSpecificShown = true;
        TitleBackgroundSprite = "SetName-Gold";
        DecorSprite = "Decor-" + Utils::EnumCache<UnitRace>::String(set.UnitType.Race);
    }

    // The preview wears the set as the boss would: its race and class, no ring.
    Units::UnitType preview = set.UnitType;
    if (preview.Race == UnitRace::AnyPlayableRace) preview.Race = bossRace;
    if (preview.Class == UnitClassNew::AnyClass) preview.Class = bossClass;
    preview.Spec = UnitSpec::AnySpec;
    preview.Special = Units::UnitSpecial::None;
    EquipmentConfigs.clear();
    EquipmentElements.clear();
    std::vector<const EquipmentConfig*> setItems;
    if (const auto* items = Items()) {
        // Asks with the "any" fields already replaced, for what the preview wears. The slots below
        // need the set's own items with their specialisations, hence the second query.
        for (const auto* item : items->GetSetEquipmentConfigs(preview, set.Tier, set.Source, set.Rank, set.SetIndex)) {
            if (item->Slot == EquipmentSlot::AnyFinger) continue;
            EquipmentConfigs.push_back(item);
            EquipmentElements.push_back(EquipmentElement::Regular);
        }
        setItems = items->GetSetEquipmentConfigs(set);
    }

    auto* player = LairPlayer::Get();
    SchematicSlot* requested = nullptr;
    for (const auto& ref : slots) {
        auto* s = ref.Get();
        if (s == nullptr) continue;
        const EquipmentConfig* item = nullptr;
        for (const auto* candidate : setItems) {
            // The specialisation must be equal: an AnySpec item fills only an AnySpec slot. With
            // two matching items the first one wins.
            if (candidate->Slot == s->Slot && candidate->Type.Spec == s->Spec) {
                item = candidate;
                break;
            }
        }
        const int fragments = item != nullptr && player != nullptr ? player->FragmentQuantityById(item->Id) : 0;
        s->Setup(item, fragments, false);
        // Only remembered here and selected after the loop, because SelectItem reads the slot's
        // Equipment. If two slots match, the first is taken.
        if (requested == nullptr && s->Slot == slot && s->Spec == unitSpec) requested = s;
    }
    // No slot of the kind touched: nothing is chosen and nothing can be created.
    if (requested == nullptr || !SelectItem(requested)) SetupItemStats();
    ResetBossModel();
}

// On failure the earlier choice, its texts and its mark stay untouched. On success Chosen is set
// before SetupItemStats, which reads it.
bool SelectedSetDetails::SelectItem(SchematicSlot* slot) {
    if (slot == nullptr) return false;
    if (slot->Equipment == nullptr) {
        LastWarning = Text("WarningSkinNotAvailable");
        if (auto* handler = UI::WarningHandler::Instance()) handler->Warning(LastWarning, 3.0f, false);
        return false;
    }
    // Unmark comes before mark so that choosing the same slot twice leaves it marked; the other
    // way round it would end unmarked.
    if (auto* previous = SlotSelected.Get()) previous->UnmarkAsSelectedItem();
    Chosen = slot->Equipment;
    SetupItemStats();
    slot->MarkAsSelectedItem();
    SlotSelected = slot;
    if (slot->Slot == EquipmentSlot::Weapon) {
        // The preview wears the chosen weapon last, once however often it is chosen.
        for (std::size_t i = 0; i < EquipmentConfigs.size();) {
            // Erasing moves the next item into position i, so i advances only past kept items.
            // With [A, W, B] and W chosen, the loop leaves [A, B] and the push makes [A, B, W].
            // The same index is erased from the elements to keep the lists paired.
            if (EquipmentConfigs[i] == Chosen) {
                EquipmentConfigs.erase(EquipmentConfigs.begin() + static_cast<std::ptrdiff_t>(i));
                EquipmentElements.erase(EquipmentElements.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
        EquipmentConfigs.push_back(Chosen);
        EquipmentElements.push_back(ElementSelected);
        BossTypePreviewModel = OverrideUnitType(Chosen->Type.Spec);
    }
    return true;
}

// Changes only the element that the next chosen weapon is given; items already in the preview keep
// theirs until FilterRuneList overwrites them all.
void SelectedSetDetails::SelectRuneFilter(EquipmentElement element) { ElementSelected = element; }

void SelectedSetDetails::FilterRuneList(EquipmentElement element) {
    SelectRuneFilter(element);
    std::fill(EquipmentElements.begin(), EquipmentElements.end(), element);
    ResetBossModel();
}

// Starts from the chosen item's type and lets the boss fill just the fields that say "any".
// Without a boss those fields stay "any".
void SelectedSetDetails::ResetBossModel() {
    if (Chosen == nullptr) return;
    Units::UnitType type = Chosen->Type;
    const auto* boss = CurrentBoss();
    if (boss != nullptr) {
        if (type.Race == UnitRace::AnyPlayableRace) type.Race = boss->UnitType.Race;
        if (type.Class == UnitClassNew::AnyClass) type.Class = boss->UnitType.Class;
        if (type.Spec == UnitSpec::AnySpec) type.Spec = boss->UnitType.Spec;
    }
    type.Special = Units::UnitSpecial::None;
    BossTypePreviewModel = type;
}

Units::UnitType SelectedSetDetails::OverrideUnitType(UnitSpec unitSpec) const {
    Units::UnitType type;
    type.Controller = Units::UnitController::Player;
    const auto* boss = CurrentBoss();
    type.Race = Set != nullptr && Set->UnitType.Race != UnitRace::AnyPlayableRace ? Set->UnitType.Race : AnyRaceAs;
    type.Class = Set != nullptr && Set->UnitType.Class != UnitClassNew::AnyClass ? Set->UnitType.Class : AnyClassAs;
    type.Spec = unitSpec == UnitSpec::AnySpec && boss != nullptr ? boss->UnitType.Spec : unitSpec;
    type.Special = Units::UnitSpecial::None;
    return type;
}

void SelectedSetDetails::SetupItemStats() {
    if (Chosen == nullptr) {
        ItemName.clear();
        ItemDescription.clear();
        CreateEnabled = false;
        BlockerShown = false;
        return;
    }
    auto* player = LairPlayer::Get();
    std::optional<int> fragments;
    if (player != nullptr) {
        const int held = player->FragmentQuantityById(Chosen->Id);
        // A negative quantity is passed on as "no value", while 0 is a real count: -1 leaves the
        // optional empty, 0 fills it with 0.
        if (held >= 0) fragments = held;
    }
    // Both the administrator flag and the switch are needed; the switch alone changes nothing for
    // other players.
    const bool adminCraft = player != nullptr && player->IsAdministrator && DisableFragmentToCraft;
    CreateEnabled = SchematicRules::CreateEnabled(Chosen, fragments, GuildMode, adminCraft);
    ItemName = Units::Items::EquipmentUtil::GetColoredBaseEquipmentName(*Chosen);
    ItemDescription = Units::Items::EquipmentUtil::GetRecipeEquipmentSideComparisonWithEquippedTooltip(*Chosen);
    ConfigureBlocking();
}

void SelectedSetDetails::ConfigureBlocking() {
    const auto* boss = CurrentBoss();
    if (Chosen == nullptr || boss == nullptr) {
        BlockerShown = false;
        return;
    }
    const UnitRace race = Chosen->Type.Race;
    const UnitClassNew unitClass = Chosen->Type.Class;
    // Race and class block independently, and "any" never blocks. A Dragon item of any class under
    // a Skeleton boss is blocked by race alone, and the class argument of the text is then empty.
    BlockerShown = (race != UnitRace::AnyPlayableRace && race != boss->UnitType.Race) ||
                   (unitClass != UnitClassNew::AnyClass && unitClass != boss->UnitType.Class);
    BlockerText = BlockerShown ? Util::TextFormat::Format(Text("CraftRecepiePopRequiredBossWarning"),
                                                          {RaceText(race), ClassText(unitClass)})
                               : std::string();
}

bool SelectedSetDetails::PlaythroughOpenToPlayer(int playthroughIndex) {
    return playthroughIndex == 0 || Players::PlaythroughClientUtil::IsPlaythroughAvailable(playthroughIndex);
}

// The returned entries point into the locations list and are valid only as long as it is.
std::vector<SelectedSetDetails::LevelDrop> SelectedSetDetails::LevelDrops() const {
    std::vector<LevelDrop> drops;
    const auto* locations = AllLocations();
    if (Chosen == nullptr || locations == nullptr) return drops;
    for (const int levelId : Chosen->DroppedLevels) {
        for (const auto& location : *locations) {
            auto level = std::find_if(location.Levels.begin(), location.Levels.end(),
                                      [levelId](const Level::Level& l) { return l.Id == levelId; });
            if (level == location.Levels.end()) continue;
            if (level->IsActive) {
                const int pass = level->PlayThroughIndex;
                // An installed PlaythroughOpen replaces the player's progress entirely and is
                // asked about pass 0 too.
                const bool open = PlaythroughOpen ? PlaythroughOpen(pass) : PlaythroughOpenToPlayer(pass);
                drops.push_back({&location, &*level, !open});
            }
            // The first location holding the id settles it, even when the level there is inactive:
            // no later location is searched for the same id.
            break;
        }
    }
    return drops;
}

// A forced lock wins before the dependencies are looked at.
bool SelectedSetDetails::CheckLevelRequirements(const Level::Level& level, bool forceLocked) {
    if (forceLocked) return false;
    auto* player = LairPlayer::Get();
    return SchematicRules::LevelOpen(level.Dependencies, player != nullptr ? &player->Progression : nullptr);
}

DroppedItem* SelectedSetDetails::Entry(std::vector<Platform::ObjectRef<DroppedItem>>& entries, std::size_t index,
                                       Platform::GameObject* parent, const Platform::GameObject* look) {
    // Grows the list up to index, or replaces a destroyed entry in its place. With 2 entries and
    // index 4, three copies are made, for 2, 3 and 4, but only entry 4 is explicitly shown.
    while (index >= entries.size() || entries[index].Get() == nullptr) {
        if (look == nullptr || look->GetComponent<DroppedItem>() == nullptr) {
            Platform::Debug::LogError("SelectedSetDetails: no drop entry template with a DroppedItem; the drop list shows no more entries");
            return nullptr;
        }
        Platform::GameObject* go =
            Platform::Object::Instantiate(look, parent != nullptr ? &parent->GetTransform() : nullptr);
        go->SetName("Dropped-Item");
        auto* entry = go->GetComponent<DroppedItem>();
        Platform::ObjectRef<DroppedItem> weak(entry);
        if (auto* button = go->GetComponent<UI::UIButtonEnhanced>()) {
            // Subscribed once, when the copy is made, so reusing an entry adds no second handler.
            // The weak reference makes a click do nothing once the entry is gone.
            button->onClick.Subscribe([weak] {
                if (DroppedItem* touched = weak.Get()) touched->OnButtonClick();
            });
        }
        if (index < entries.size()) {
            entries[index] = entry;
        } else {
            entries.emplace_back(entry);
        }
    }
    auto* entry = entries[index].Get();
    entry->GetGameObject()->SetActive(true);
    return entry;
}

// With 5 entries and used at 3, entries 3 and 4 are hidden; 0 hides the whole list, and a count
// past the end hides none.
void SelectedSetDetails::HideFrom(std::vector<Platform::ObjectRef<DroppedItem>>& entries, std::size_t used) {
    for (std::size_t i = used; i < entries.size(); ++i) {
        if (auto* entry = entries[i].Get()) entry->GetGameObject()->SetActive(false);
    }
}

int SelectedSetDetails::ActiveCount(const std::vector<Platform::ObjectRef<DroppedItem>>& entries) {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const auto& ref) {
        const auto* entry = ref.Get();
        return entry != nullptr && entry->GetGameObject()->ActiveSelf();
    }));
}

}  // namespace Corvane::Lair::Items
