/*
 * Drives the detail panel of a map location. Opening it filters the location's levels for one
 * playthrough, registers for level changes and picks a level through LevelManager; a level change
 * then rebuilds the rows, reward icons, requirements and raid button from
 * LevelManager::CurrentLevel. Drawn rows and icons are collected in _newObjects at alpha zero, and
 * the Reposition task lays them out and fades them in; the recipe toggle and the raid refresh walk
 * that same list. Awake has to run before the panel opens, because it caches the buttons and
 * titles the opening works on. Flags pair each registration with its removal, so closing and
 * destruction can both clean up.
 */
#include "screens/map/worldmap/MapNodeOpenPanel.h"

#include <algorithm>

#include "app/config/MiscColorsConfigurationAsset.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "items/HolderAssetRows.h"
#include "meta/HolderAssetRows.h"
#include "meta/shop/BoosterCollectionAsset.h"
#include "items/ItemCollectionAsset.h"
#include "core/registry/LocalPrefsUtils.h"
#include "core/util/TextFormat.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/formulas/ValuesUtil.h"
#include "level/flow/conditions/LevelConditionReader.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/math/Mathf.h"
#include "platform/ui/WidgetTweens.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/RewardItemGui.h"
#include "player/helpers/RewardUtil.h"
#include "net/records/pvp/Tutorial.h"
#include "platform/log/LogSink.h"
#include "player/platform/CVAnalytics.h"
#include "screens/map/ingame/ObjectiveItemGui.h"
#include "screens/map/rewards/MultiplayerRewardGui.h"
#include "screens/map/rewards/RewardIconCreator.h"
#include "screens/map/worldmap/ISinglePlayerChestRewards.h"
#include "screens/map/worldmap/ISpecialEventObjectives.h"
#include "screens/map/worldmap/LevelButtonGui.h"
#include "screens/map/worldmap/MapPanel.h"
#include "ui/CVUIState.h"
#include "units/npc/MinigamesConfigurationAsset.h"
#include "level/flow/PlaythroughIndex.h"

namespace Corvane::GUI::WorldMap {

using Gameplay::Level::ILevelCondition;

namespace {

// Length of one fade, for the title as well as for rows and icons; the delay between one row and
// the next is set in Reposition.
constexpr float FadeSeconds = 0.2f;

// Cuts whitespace from both ends. Text that is nothing but whitespace comes back empty, which
// OnLevelChange uses to leave out the description row. For "  ab " first is 2 and last is 3, so
// two characters are kept.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}

bool Contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Searches the condition tree depth first and stops at the first positive Xp, so a parent without
// experience still counts when a nested child gives some.
bool GivesExperience(const ILevelCondition& condition) {
    if (condition.Rewards.Xp > 0) return true;
    return std::any_of(condition.Childs().begin(), condition.Childs().end(),
                       [](const auto& child) { return child != nullptr && GivesExperience(*child); });
}

// The wildcard class and race of a table meant for every boss.
constexpr int AnyClass = static_cast<int>(Units::UnitClassNew::AnyClass);
constexpr int AnyPlayableRace = static_cast<int>(Units::UnitRace::AnyPlayableRace);

// Null when there is no catalogue or it gives nothing for the id; the drawing methods then skip
// the entry instead of adding an icon without an item.
const Units::Items::EquipmentConfig* EquipmentById(int id) {
    const auto catalogue = Util::Alias::Get<Units::Items::ItemCollectionAsset>();
    return catalogue ? catalogue->EquipmentById(id) : nullptr;
}

// The level's loot table for the current boss's class and race, or none.
const Level::LevelLootConfig::LootTableByClassRaceCombination* BossLootTable(const Level::Level& level) {
    // A missing player and a missing boss both end as a null table, so callers need one check and
    // simply draw no boss drops.
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const Units::Items::BossInformation* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    if (boss == nullptr) return nullptr;
    return level.LevelLoot.GetLootTable(static_cast<int>(boss->UnitType.Class), static_cast<int>(boss->UnitType.Race));
}

// Takes effect at once, unlike FadeTo, which animates; rows are put to zero with this before the
// first fade starts.
void SetAlpha(Platform::GameObject* object, float alpha) {
    if (object == nullptr) return;
    if (auto* widget = object->GetComponent<Platform::UI::Widget>()) widget->SetAlpha(alpha);
}

void FadeTo(Platform::GameObject* object, float alpha, float seconds) {
    if (object == nullptr) return;
    Platform::UI::WidgetTweens::Alpha(object->GetComponent<Platform::UI::Widget>(), alpha, seconds);
}

void SetShown(const Platform::ObjectRef<Platform::GameObject>& object, bool shown) {
    if (Platform::GameObject* go = object.Get()) go->SetActive(shown);
}

// Switches the object that owns the component, not the component itself, so a label or button
// disappears as a whole.
template <class T>
void SetShown(const Platform::ObjectRef<T>& component, bool shown) {
    if (T* c = component.Get()) c->GetGameObject()->SetActive(shown);
}

void SetText(const Platform::ObjectRef<Platform::UI::Label>& label, std::string text) {
    if (Platform::UI::Label* l = label.Get()) l->SetText(std::move(text));
}

// The search begins at the parent, so a T sitting on the start object itself is not what comes
// back. A start without a parent gives an empty reference.
template <class T>
Platform::ObjectRef<T> ParentComponent(Platform::Component* start) {
    if (start == nullptr) return {};
    Platform::Transform* parent = start->GetGameObject()->GetTransform().Parent();
    return parent != nullptr ? Platform::ObjectRef<T>(parent->GetGameObject()->GetComponentInParent<T>(true))
                             : Platform::ObjectRef<T>();
}

void DestroyChildren(Platform::Component* holder) {
    if (holder == nullptr) return;
    Platform::Transform& transform = holder->GetGameObject()->GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        Platform::Object::Destroy(transform.GetChild(i)->GetGameObject());
    }
}

}  // namespace

// Gives the panel that last woke or began to open. It becomes null when that panel is destroyed,
// but not when another one is.
MapNodeOpenPanel* MapNodeOpenPanel::Instance() { return _instance.Get(); }

// DrawRewards and DrawRequirements both switch on this group, so a new playthrough index has to be
// mapped here before the panel lists rewards or requirements for it. An index not named here falls
// to None, which draws neither.
MapNodeOpenPanel::Group MapNodeOpenPanel::GroupOf(int playthroughIndex) {
    using Corvane::Level::PlaythroughIndex;
    switch (playthroughIndex) {
        case PlaythroughIndex::Normal:
        case PlaythroughIndex::Elite:
        case PlaythroughIndex::Heroic:
        case PlaythroughIndex::Berserk:
            return Group::Campaign;
        case PlaythroughIndex::FreedomBringer:
        case PlaythroughIndex::Gladiator:
        case PlaythroughIndex::Stadium:
            return Group::Open;
        case PlaythroughIndex::CrawlingDragon:
            return Group::EventTrack;
        case PlaythroughIndex::GuildRaid:
            return Group::GuildRaid;
        default:
            return Group::None;
    }
}

void MapNodeOpenPanel::Awake() {
    _instance = this;
    BasePanel::Awake();
    // Looked up from the content upwards, so a scroll view only has to be an ancestor of its table
    // or grid. Reposition resets both after each layout.
    _levelDescriptionScrollview = ParentComponent<Platform::UI::ScrollView>(LevelDescriptionTable.Get());
    _rewardsScrollview = ParentComponent<Platform::UI::ScrollView>(RewardsGrid.Get());
    _questButtons.clear();
    _locationButtons.clear();
    // Builds two lists in step with LocationQuestButtons. An entry is added even for an empty
    // group reference, so index g means the same group in all three lists. Within a group, marker
    // k and button k are later treated as a pair, so the two kinds must come in the same order in
    // the hierarchy.
    for (const auto& group : LocationQuestButtons) {
        auto& markers = _questButtons.emplace_back();
        auto& buttons = _locationButtons.emplace_back();
        if (Platform::GameObject* holder = group.Get()) {
            for (auto* marker : holder->GetComponentsInChildren<UI::UIPassiveButtonEnhanced>(true)) markers.emplace_back(marker);
            for (auto* button : holder->GetComponentsInChildren<LevelButtonGui>(true)) buttons.emplace_back(button);
        }
    }
    _currentMapTitleReferences.Reset();
    // Each title starts transparent. The first one for the default playthrough becomes current and
    // active; a second one with the same index is switched off, because the current reference is
    // already taken by then.
    for (std::size_t i = 0; i < MapTitlesReferences.size(); ++i) {
        MapTitleReferences* title = TitleAt(i);
        if (title == nullptr) continue;
        Platform::GameObject* holder = title->Holder.Get();
        SetAlpha(holder, 0.0f);
        const bool main = title->PlaythroughIndex == DEFAULT_PLAYTHROUGH_INDEX && _currentMapTitleReferences.Get() == nullptr;
        if (holder != nullptr) holder->SetActive(main);
        if (main) _currentMapTitleReferences = Platform::ObjectRef<MapTitleReferences>(title);
    }
}

// Passes the configured references through the clone map. A reference field left out here would
// keep the value it had before, so a new one needs its own line. The button lists and scroll views
// are not mapped, since Awake derives them from these fields.
void MapNodeOpenPanel::RemapReferences(const Platform::CloneMap& map) {
    BasePanel::RemapReferences(map);
    for (auto& title : MapTitlesReferences) title = map.Map(title);
    for (auto& group : LocationQuestButtons) group = map.Map(group);
    LevelDescriptionTable = map.Map(LevelDescriptionTable);
    LevelDescriptionPrefab = map.Map(LevelDescriptionPrefab);
    BonusDescriptionPrefab = map.Map(BonusDescriptionPrefab);
    LevelObjectivePrefab = map.Map(LevelObjectivePrefab);
    LevelObjectiveCompletedPrefab = map.Map(LevelObjectiveCompletedPrefab);
    SpecialEventSpace = map.Map(SpecialEventSpace);
    SpecialObjectivesWidget = map.Map(SpecialObjectivesWidget);
    RecipeProgressionButton = map.Map(RecipeProgressionButton);
    RecipeProgressionToggleIcon = map.Map(RecipeProgressionToggleIcon);
    RewardsGrid = map.Map(RewardsGrid);
    RewardItemPrefab = map.Map(RewardItemPrefab);
    FragmentRewardPrefab = map.Map(FragmentRewardPrefab);
    MineralRewardPrefab = map.Map(MineralRewardPrefab);
    MutliplayerRewardPrefab = map.Map(MutliplayerRewardPrefab);
    RaidButton = map.Map(RaidButton);
    ItemLevelTable = map.Map(ItemLevelTable);
    ItemLevelRecommendedLabel = map.Map(ItemLevelRecommendedLabel);
    ItemLevelCurrentLabel = map.Map(ItemLevelCurrentLabel);
    BossLevelRecommendedHeaderLabel = map.Map(BossLevelRecommendedHeaderLabel);
    BossLevelRecommendedValueLabel = map.Map(BossLevelRecommendedValueLabel);
    BossRankCurrentIcon = map.Map(BossRankCurrentIcon);
    BossLevelCurrentLabel = map.Map(BossLevelCurrentLabel);
    CrawlingDragonDescriptionHolder = map.Map(CrawlingDragonDescriptionHolder);
    TicketQuantityLabelGroup = map.Map(TicketQuantityLabelGroup);
    TicketPriceHolder = map.Map(TicketPriceHolder);
    TicketPriceLabelGroup = map.Map(TicketPriceLabelGroup);
    EventBaloon = map.Map(EventBaloon);
}

// A panel can be destroyed without having been closed, so whatever is still registered is removed
// here. After a normal close the flags are already clear and the first two calls do nothing. The
// instance is given up only if it is still this panel, as another one may have taken it over by
// opening.
void MapNodeOpenPanel::OnDestroy() {
    UnregisterLevelChange();
    UnregisterOpenHandlers();
    StopListeningToBalloon();
    if (_instance.Get() == this) _instance.Reset();
    BasePanel::OnDestroy();
}

const MapTitleReferences* MapNodeOpenPanel::CurrentMapTitleReferences() const {
    return _currentMapTitleReferences.Get();
}

// An index past the end and an emptied slot both give null, so one check covers the two cases.
MapTitleReferences* MapNodeOpenPanel::TitleAt(std::size_t index) const {
    return index < MapTitlesReferences.size() ? MapTitlesReferences[index].Get() : nullptr;
}

// ---- opening and closing ----

void MapNodeOpenPanel::OpenInformations(int lastAvailableLevelIndex, int preChosenLevelIndex, int playThroughIndex) {
    // The list holds only levels whose dependencies the player meets. The two level indices passed
    // in are therefore positions in this filtered list, not level ids. It is emptied first, so
    // that without a location nothing remains from the previous opening.
    Level::LocationAsset* location = Level::LevelManager::CurrentLocation;
    _levels.clear();
    if (location != nullptr) {
        _levels = location->GetAvailableLevelByPlaythroughIndex(playThroughIndex, [](const Level::Level& level) {
            return Players::Player::CanGoToLevel(level.Dependencies);
        });
    }
    OpenPanel();
    // Registered before Setup below, so that a change signalled by choosing the level already
    // reaches this panel. The flag keeps a second opening without a close in between from
    // registering twice.
    if (!_levelChangeRegistered) {
        Level::LevelManager::OnLevelChange.Register({this, &MapNodeOpenPanel::OnLevelChange});
        _levelChangeRegistered = true;
    }
    // A pre-chosen index of -1 means no choice was made. With a last available index of 3, a
    // pre-chosen -1 gives 3, while a pre-chosen 1 gives 1.
    const int chosen = preChosenLevelIndex == -1 ? lastAvailableLevelIndex : preChosenLevelIndex;
    // An index the location does not hold chooses nothing rather than reading past the list.
    if (chosen >= 0 && chosen < static_cast<int>(_levels.size())) Level::LevelManager::Setup(_levels[static_cast<std::size_t>(chosen)]);

    ShowTitleFor(playThroughIndex);
    if (const MapTitleReferences* title = CurrentMapTitleReferences()) {
        if (Localization::LocalizeLabel* label = title->TitleLocalizeLabel.Get()) {
            if (location != nullptr) label->SetLabelKey(location->MapName, "{0}");
        }
        // ShowTitleFor only activates the holder. Its alpha is still the zero that Awake set or
        // the last close faded to, so this fade is what makes the title visible.
        FadeTo(title->Holder.Get(), 1.0f, FadeSeconds);
    }

    // The group whose index equals the last available level index is shown and the others are
    // switched off: index 2 shows group 2. An index without a group hides each group that is set.
    for (std::size_t g = 0; g < LocationQuestButtons.size(); ++g) {
        Platform::GameObject* group = LocationQuestButtons[g].Get();
        if (group == nullptr) continue;
        const bool shown = static_cast<int>(g) == lastAvailableLevelIndex;
        group->SetActive(shown);
        // The caches were sized in Awake, so a group added to the list after that has no entry in
        // them and is only shown or hidden.
        if (!shown || g >= _questButtons.size()) continue;
        for (std::size_t k = 0; k < _questButtons[g].size(); ++k) {
            if (UI::UIPassiveButtonEnhanced* marker = _questButtons[g][k].Get()) {
                // When chosen is outside the list, no k matches and the markers of the group all
                // end up unselected, in line with no level having been set up.
                if (static_cast<int>(k) == chosen) {
                    marker->SetSelected();
                } else {
                    marker->SetUnselected();
                }
            }
        }
        for (std::size_t k = 0; k < _locationButtons[g].size(); ++k) {
            LevelButtonGui* button = _locationButtons[g][k].Get();
            // A group with more buttons than the location has levels leaves the extra ones unbound.
            if (button != nullptr) button->Setup(k < _levels.size() ? _levels[k] : nullptr);
        }
    }
}

void MapNodeOpenPanel::ShowTitleFor(int playThroughIndex) {
    const MapTitleReferences* current = CurrentMapTitleReferences();
    if (current != nullptr && current->PlaythroughIndex == playThroughIndex) return;
    // Only the event track asks for a title of its own; the other playthroughs share the default
    // one. If no title carries the wanted index, the loop ends without a change and the current
    // title stays.
    const int wanted = playThroughIndex == Corvane::Level::PlaythroughIndex::CrawlingDragon ? Corvane::Level::PlaythroughIndex::CrawlingDragon : DEFAULT_PLAYTHROUGH_INDEX;
    for (std::size_t i = 0; i < MapTitlesReferences.size(); ++i) {
        MapTitleReferences* title = TitleAt(i);
        if (title == nullptr || title->PlaythroughIndex != wanted) continue;
        // Hiding comes before showing because both can be the same title: a playthrough that falls
        // back to the default title while it is already current switches its holder off and then
        // on. The reverse order would leave it hidden.
        if (current != nullptr) {
            if (Platform::GameObject* holder = current->Holder.Get()) holder->SetActive(false);
        }
        if (Platform::GameObject* holder = title->Holder.Get()) holder->SetActive(true);
        _currentMapTitleReferences = Platform::ObjectRef<MapTitleReferences>(title);
        return;
    }
}

void MapNodeOpenPanel::CloseInformations() {
    // The title is faded rather than deactivated, so it can be seen going. It also remains the
    // current title, and the next opening starts from it.
    if (const MapTitleReferences* title = CurrentMapTitleReferences()) FadeTo(title->Holder.Get(), 0.0f, FadeSeconds);
    ClosePanel();
    UnregisterLevelChange();
}

// Reached both from closing and from destruction; the flag lets whichever comes second pass
// without unregistering again.
void MapNodeOpenPanel::UnregisterLevelChange() {
    if (!_levelChangeRegistered) return;
    Level::LevelManager::OnLevelChange.Unregister({this, &MapNodeOpenPanel::OnLevelChange});
    _levelChangeRegistered = false;
}

void MapNodeOpenPanel::StartOpeningPanel() {
    // The world map and the guild raid map each have a detail panel; their level buttons reach the
    // one that opened last.
    _instance = this;
    BasePanel::StartOpeningPanel();
    RegisterOpenHandlers();
}

// Drops the handlers that belong to the open state only. The level-change registration is separate
// and ends in CloseInformations or OnDestroy.
void MapNodeOpenPanel::StartClosingPanel() {
    BasePanel::StartClosingPanel();
    UnregisterOpenHandlers();
}

void MapNodeOpenPanel::RegisterOpenHandlers() {
    if (_openHandlersRegistered) return;
    _openHandlersRegistered = true;
    // Row texts are localized at the moment they are drawn, so a change of language needs the
    // whole level drawn again.
    Localization::LocalizationUtil::OnLanguageChanged.Register({this, &MapNodeOpenPanel::OnLevelChange});
    if (MapPanel* map = MapPanel::Instance()) {
        // A raid reward has two listeners here: one rewrites the fragment percentages on the
        // existing icons, the other redraws the level, which also brings the requirement values up
        // to date.
        map->OnRaidRewardCallback.Register({this, &MapNodeOpenPanel::OnRaidLocalRewardsAwarded});
        map->OnRaidRewardCallback.Register({this, &MapNodeOpenPanel::OnLevelChange});
    }
    // Called once directly so that the balloon is right from the start, as the callback registered
    // below tells only of later changes.
    SetupEventMultiplierLabel();
    if ((_eventSource = UI::ITimedEventSource::Current) != nullptr) {
        _eventSource->OnEventChange().Register({this, &MapNodeOpenPanel::SetupEventMultiplierLabel});
    }
}

void MapNodeOpenPanel::UnregisterOpenHandlers() {
    if (!_openHandlersRegistered) return;
    _openHandlersRegistered = false;
    Localization::LocalizationUtil::OnLanguageChanged.Unregister({this, &MapNodeOpenPanel::OnLevelChange});
    if (MapPanel* map = MapPanel::Instance()) {
        map->OnRaidRewardCallback.Unregister({this, &MapNodeOpenPanel::OnRaidLocalRewardsAwarded});
        map->OnRaidRewardCallback.Unregister({this, &MapNodeOpenPanel::OnLevelChange});
    }
    // The source may have been replaced meanwhile; only the one listened to is told.
    if (_eventSource != nullptr && _eventSource == UI::ITimedEventSource::Current) {
        _eventSource->OnEventChange().Unregister({this, &MapNodeOpenPanel::SetupEventMultiplierLabel});
    }
    _eventSource = nullptr;
}

// Works on the balloon remembered at registration, not on the EventBaloon field, and does nothing
// when none is remembered. That makes it fit to call before each new registration as well as on
// destruction.
void MapNodeOpenPanel::StopListeningToBalloon() {
    if (UI::EventBaloonBase* balloon = _timerBaloon.Get()) {
        balloon->OnTimerEnded.Unregister({this, &MapNodeOpenPanel::OnEventTimerEnded});
    }
    _timerBaloon.Reset();
}

void MapNodeOpenPanel::SetupEventMultiplierLabel() {
    UI::EventBaloonBase* balloon = EventBaloon.Get();
    if (balloon == nullptr) return;
    // Activated before the event is examined, because drawing an event-track level switches the
    // balloon off. It would otherwise stay hidden when a level of another kind is opened later.
    // The code below then either fades it out or sets it up.
    balloon->GetGameObject()->SetActive(true);
    UI::ITimedEventSource* source = UI::ITimedEventSource::Current;
    const auto event = source != nullptr ? source->CurrentOrNextEvent() : std::nullopt;
    // Loot (0), gold (2) and experience (3) events multiply what a level gives; the special shop
    // (1) does not.
    if (!event || (event->Type != 0 && event->Type != 2 && event->Type != 3)) {
        balloon->Fadeout();
        return;
    }
    balloon->Setup(event->Id);
    // Once per balloon, however often the panel opens or the event changes.
    StopListeningToBalloon();
    balloon->OnTimerEnded.Register({this, &MapNodeOpenPanel::OnEventTimerEnded});
    _timerBaloon = balloon;
}

// The finished registration is dropped first, then the source is asked again. If another
// multiplying event is due, the balloon is set up and listened to anew; otherwise it fades out.
void MapNodeOpenPanel::OnEventTimerEnded() {
    StopListeningToBalloon();
    SetupEventMultiplierLabel();
}

// Goes by the identity of the button and not by its level. In each active group the marker at the
// same position as the pressed button is selected and the rest are cleared: if the button is
// number 1 of three, marker 1 is selected while 0 and 2 are not. A group that does not contain the
// button ends with no marker selected.
void MapNodeOpenPanel::LevelSelected(const LevelButtonGui* button) {
    for (std::size_t g = 0; g < LocationQuestButtons.size() && g < _questButtons.size(); ++g) {
        Platform::GameObject* group = LocationQuestButtons[g].Get();
        if (group == nullptr || !group->ActiveInHierarchy()) continue;
        for (std::size_t k = 0; k < _questButtons[g].size(); ++k) {
            UI::UIPassiveButtonEnhanced* marker = _questButtons[g][k].Get();
            if (marker == nullptr) continue;
            // The size check matters because a group can have more markers than level buttons; a
            // marker without a partner is never selected.
            const bool selected = k < _locationButtons[g].size() && _locationButtons[g][k].Get() == button;
            if (selected) {
                marker->SetSelected();
            } else {
                marker->SetUnselected();
            }
        }
    }
}

// Leaves the closing to the current UI state's Back instead of closing the panel directly; without
// a state the press has no effect.
void MapNodeOpenPanel::CloseButton() {
    if (UI::CVUIState* state = UI::CVUIState::CurrentState()) state->Back();
}

// ---- drawing ----

void MapNodeOpenPanel::ClearDrawing() {
    // A drawing still fading in belongs to the rows about to go.
    if (_reposition.IsRunning()) StopCoroutine(_reposition);
    // The lists that point at drawn objects are emptied along with the drawing, so that the toggle
    // and the raid refresh do not come across rows of the previous level.
    _newObjects.clear();
    _voucherIcon.Reset();
    _objetivesGUI.clear();
    _bonusDescriptionInstance.Reset();
    // The special event space is a lasting part of the panel that sits under the table while a
    // level is shown. It has to be detached before the table's children are destroyed, or it would
    // go with them. DrawListLevelCondition attaches it again.
    if (Platform::Transform* space = SpecialEventSpace.Get()) space->SetParent(nullptr, true);
    DestroyChildren(LevelDescriptionTable.Get());
    DestroyChildren(RewardsGrid.Get());
}

// The row becomes a child of the description table, which is how ClearDrawing finds it later. Null
// means that the prefab or the table is missing, and callers check for it.
Platform::GameObject* MapNodeOpenPanel::AddRow(const Platform::GameObject* prefab) {
    Platform::UI::Table* table = LevelDescriptionTable.Get();
    if (prefab == nullptr || table == nullptr) return nullptr;
    return Platform::Object::Instantiate(prefab, &table->GetGameObject()->GetTransform());
}

// A full redraw that also serves language changes and raid rewards, so it must bear being run
// repeatedly for the same level. Clearing comes before the level is checked: with no current level
// the panel is left empty rather than showing the old one. Rows are added in the order
// description, bonus, objectives.
void MapNodeOpenPanel::OnLevelChange() {
    ClearDrawing();
    Level::Level* level = Level::LevelManager::CurrentLevel;
    if (level == nullptr) return;
    if (!Trimmed(level->Description).empty()) {
        if (Platform::GameObject* row = AddRow(LevelDescriptionPrefab.Get())) {
            if (auto* label = row->GetComponentInChildren<Platform::UI::Label>(true)) label->SetText(Localization::LocalizationUtil::MainTableText(level->Description));
            _newObjects.emplace_back(row);
        }
    }
    DrawListLevelCondition(*level);
    DrawRewards(*level);
    DrawRequirements(*level);
    // Reward icons and the description row are created visible, so they are hidden here before the
    // first frame of the fade. Objective rows are at zero already and are not affected by the
    // second call.
    for (const auto& object : _newObjects) SetAlpha(object.Get(), 0.0f);
    SetupRaidButton(*level);
    // Being shown and being usable are separate matters: SetupRaidButton enables the button or
    // disables it with a reason, while an event-track level has no raid button at all.
    SetShown(RaidButton, level->PlayThroughIndex != Corvane::Level::PlaythroughIndex::CrawlingDragon);
    _reposition = StartCoroutine(Reposition());
}

// An empty key means that the level can be raided. Later checks overwrite earlier ones, so the
// optional-level warning wins over the chapter one, and that over the unlock one. With raids
// locked and the level not in the progression, the result is "WarningRaidCompleteChapter", unless
// the level is optional. A level that cannot be raided returns before these are weighed.
std::string MapNodeOpenPanel::RaidWarningKey(const Level::Level& level, bool raidUnlocked, bool inProgression) {
    if (!level.CanRaid) return "WarningRaidUnlocked";
    std::string key;
    if (!raidUnlocked) key = "WarningRaidUnlocked";
    if (!inProgression) key = "WarningRaidCompleteChapter";
    if (level.IsOptional) key = "WarningRaidOptionalLevels";
    return key;
}

void MapNodeOpenPanel::SetupRaidButton(const Level::Level& level) {
    UI::UIButtonEnhanced* button = RaidButton.Get();
    if (button == nullptr) return;
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    // Without a player the level counts as not yet completed, so the button ends up disabled. A
    // missing RaidUnlocked hook works the other way and counts as unlocked.
    const bool inProgression = player != nullptr && Contains(player->Progression, level.Id);
    const bool unlocked = !RaidUnlocked || RaidUnlocked();
    const std::string key = RaidWarningKey(level, unlocked, inProgression);
    if (key.empty()) {
        button->ActivateBehaviour(true);
    } else {
        button->DisableBehaviour(false, Localization::LocalizationUtil::MainTableText(key));
    }
}

void MapNodeOpenPanel::DrawListLevelCondition(Level::Level& level) {
    // ClearDrawing detached the space to save it from destruction; it returns under the table
    // before the rows are added.
    if (Platform::Transform* space = SpecialEventSpace.Get()) {
        if (Platform::UI::Table* table = LevelDescriptionTable.Get()) space->SetParent(&table->GetGameObject()->GetTransform(), true);
    }
    const auto& conditions = Gameplay::Level::LevelConditionReader::Templates(level);
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const Units::Items::BossInformation* boss = player != nullptr ? const_cast<Players::Player*>(player)->CurrentBoss() : nullptr;
    // At most one bonus row is added, and only while the current boss does not have this level
    // among its completed chapters. Without a boss there is none.
    for (const auto& condition : conditions) {
        if (condition == nullptr || !GivesExperience(*condition)) continue;
        // Only the first condition that gives experience decides the bonus row.
        if (boss != nullptr && !Contains(boss->CompletedChaptersIds, level.Id)) {
            if (Platform::GameObject* row = AddRow(BonusDescriptionPrefab.Get())) {
                _bonusDescriptionInstance = row;
                _newObjects.emplace_back(row);
                SetAlpha(row, 0.0f);
            }
        }
        break;
    }
    Platform::GameObject* lastCondition = nullptr;
    for (const auto& condition : conditions) {
        // The last top-level condition decides, even when it draws nothing.
        lastCondition = condition != nullptr ? DrawLevelCondition(*condition) : nullptr;
    }
    Platform::Transform* space = SpecialEventSpace.Get();
    Platform::UI::Widget* widget = SpecialObjectivesWidget.Get();
    Platform::UI::Table* table = LevelDescriptionTable.Get();
    if (space == nullptr || widget == nullptr || table == nullptr) return;
    // The event objectives need the space, the widget and the table together, hence the return
    // above. When no event feature is installed, the space and its widget are switched off so that
    // they take no part in the display.
    if (ISpecialEventObjectives* objectives = ISpecialEventObjectives::Current) {
        objectives->SetupLevelSpecialObjectives(level.Id, lastCondition, *space, *widget, LevelObjectivePrefab.Get(),
                                                table->GetGameObject()->GetTransform());
    } else {
        space->GetGameObject()->SetActive(false);
        widget->GetGameObject()->SetActive(false);
    }
}

// Draws a condition and then its children, depth first, and returns the last row made in that
// subtree. A condition that is not shown takes its whole subtree with it, since its children are
// not visited. A shown parent with two shown, childless children gives three rows, and the second
// child's row is returned.
Platform::GameObject* MapNodeOpenPanel::DrawLevelCondition(ILevelCondition& condition) {
    if (!condition.ShowInObjectives()) return nullptr;
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    // Only an optional condition can get the completed row; a mandatory one keeps the ordinary row
    // even if its id is on the player's list.
    const bool completed =
        condition.IsOptional && player != nullptr && Contains(player->OptionalConditionsCompleted, condition.Id);
    Platform::GameObject* row = AddRow(completed ? LevelObjectiveCompletedPrefab.Get() : LevelObjectivePrefab.Get());
    if (row != nullptr) {
        if (auto* item = row->GetComponentInChildren<ObjectiveItemGui>(true)) {
            _objetivesGUI.emplace_back(item);
            item->Setup(condition, completed);
        }
        _newObjects.emplace_back(row);
        SetAlpha(row, 0.0f);
    }
    Platform::GameObject* last = row;
    // Child rows go into the same table as their parent instead of being nested beneath it. A
    // child that draws nothing leaves the last row as it was.
    for (const auto& child : condition.Childs()) {
        if (child == nullptr) continue;
        if (Platform::GameObject* drawn = DrawLevelCondition(*child)) last = drawn;
    }
    return last;
}

void MapNodeOpenPanel::DrawRewards(const Level::Level& level) {
    const bool progression = IsRecipeProgressionVisible();
    // The recipe button and the ticket price are hidden first and brought back only by the groups
    // that use them, so nothing carries over from a level of another kind.
    SetShown(RecipeProgressionButton, false);
    SetShown(TicketPriceHolder, false);
    switch (GroupOf(level.PlayThroughIndex)) {
        case Group::Campaign: {
            SetShown(RecipeProgressionButton, true);
            SetShown(RecipeProgressionToggleIcon, progression);
            DrawMinionChests(level);
            // Minerals and the boss's own drops are listed only for a level that has a table for
            // every class and race.
            const auto* any = level.LevelLoot.GetLootTable(AnyClass, AnyPlayableRace);
            if (any == nullptr) break;
            if (!any->LootTable.MineralsLootConfig.empty()) DrawMinerals(any->LootTable.MineralsLootConfig);
            if (const auto* own = BossLootTable(level)) {
                // Decided by the boss's table and not by the icons that were drawn: a fragment
                // entry whose item is unknown gives no icon, yet it still makes DrawTrinkets leave
                // out the lesser trinkets.
                const bool dropsFragments = !own->LootTable.FragmentLootConfig.empty();
                DrawFragments(own->LootTable.FragmentLootConfig, progression);
                DrawTrinkets(own->LootTable.TrinketsLootConfig, progression, dropsFragments);
            }
            break;
        }
        case Group::Open:
            SetShown(RecipeProgressionButton, true);
            SetShown(RecipeProgressionToggleIcon, progression);
            // Here the boosters come from the level itself and the fragments from the boss's
            // table, while minerals and trinkets are not listed.
            DrawBoosters(level.LevelLoot.BoosterDropChance);
            if (const auto* own = BossLootTable(level)) DrawFragments(own->LootTable.FragmentLootConfig, progression);
            break;
        case Group::EventTrack: {
            SetShown(EventBaloon, false);
            SetShown(TicketPriceHolder, true);
            const int price = GetCurrentCrawlingDragonLevelCost();
            if (price >= 0) SetText(TicketPriceLabelGroup, std::to_string(price));
            Platform::UI::Grid* grid = RewardsGrid.Get();
            if (grid != nullptr && RewardItemPrefab.Get() != nullptr) {
                Platform::GameObject* icon =
                    Platform::Object::Instantiate(RewardItemPrefab.Get(), &grid->GetGameObject()->GetTransform());
                // The voucher fades in with the other icons and goes with them at the next drawing;
                // its quantity labels stay hidden whatever the recipe-progression toggle says.
                _newObjects.emplace_back(icon);
                _voucherIcon = icon;
                auto* reward = icon->GetComponentInChildren<Players::RewardItemGui>(true);
                // Hidden right away so that no quantity shows while the atlas is being loaded, and
                // hidden again once the sprite has been set.
                if (reward != nullptr) reward->HideQuantityLabels(true);
                if (reward != nullptr && Rewards::RewardIconCreator::LoadEventAtlas) {
                    const Platform::ObjectRef<Players::RewardItemGui> target(reward);
                    Rewards::RewardIconCreator::LoadEventAtlas(
                        std::string(CRAWLING_DRAGON_ATLAS_PATH), std::string(CRAWLING_DRAGON_ATLAS_NAME),
                        [target](const std::string& atlas) {
                            // An atlas arriving after the icon was redrawn away is dropped.
                            Players::RewardItemGui* shown = target.Get();
                            if (shown == nullptr) return;
                            if (Platform::UI::Sprite* sprite = shown->IconSprite.Get()) {
                                sprite->AtlasName = atlas;
                                sprite->SpriteName = "Emerald-Dragon-CD";
                            }
                            shown->HideQuantityLabels(true);
                        });
                }
            }
            break;
        }
        case Group::GuildRaid:
        case Group::None:
            break;
    }
}

// Reward icons other than the voucher are made here, which puts them into _newObjects for the
// fade, the recipe toggle and the raid refresh. The reward component must sit on the root of the
// template. A copy without it is logged and destroyed, so that it does not take up a cell in the
// grid, and null is returned.
Players::RewardItemGui* MapNodeOpenPanel::AddRewardIcon(const Platform::GameObject* prefab) {
    Platform::UI::Grid* grid = RewardsGrid.Get();
    if (grid == nullptr || prefab == nullptr) return nullptr;
    Platform::GameObject* icon = Platform::Object::Instantiate(prefab, &grid->GetGameObject()->GetTransform());
    if (icon == nullptr) return nullptr;
    auto* reward = icon->GetComponent<Players::RewardItemGui>();
    if (reward == nullptr) {
        Platform::Debug::LogError("A reward icon template of the level panel holds no reward item");
        Platform::Object::Destroy(icon);
        return nullptr;
    }
    _newObjects.emplace_back(icon);
    return reward;
}

void MapNodeOpenPanel::DrawMinionChests(const Level::Level& level) {
    ISinglePlayerChestRewards* chests = ISinglePlayerChestRewards::Current;
    if (chests == nullptr) return;
    // The minions open once the player has been through the free chest of the mode's tutorial.
    bool enabled = false;
    if (const Players::Player* player = Players::PlayerHandler::CurrentPlayer(); player != nullptr && player->MultiplayerData && player->MultiplayerData->Tutorials) {
        const auto& done = *player->MultiplayerData->Tutorials;
        enabled = std::find(done.begin(), done.end(), POCO::Multiplayer::Tutorial::FreeChest) != done.end();
    }
    for (const std::string& icon : chests->MinionIcons(level.Id)) {
        Players::RewardItemGui* reward = AddRewardIcon(MutliplayerRewardPrefab.Get());
        if (reward == nullptr) continue;
        if (Platform::UI::Sprite* sprite = reward->IconSprite.Get()) sprite->SpriteName = icon;
        reward->HideQuantityLabels(true);
        // One flag serves all the minions of the level. An icon whose component is not a
        // MultiplayerRewardGui has no such state and is left as it is.
        if (auto* prize = dynamic_cast<Rewards::MultiplayerRewardGui*>(reward)) prize->SetEnabledFlag(enabled);
    }
}

void MapNodeOpenPanel::DrawBoosters(const std::vector<Level::LevelLootConfig::WeightedChance>& boosters) {
    auto* holder = Utils::ConfigAssetHolder::Instance();
    const auto catalogue = holder != nullptr ? holder->Get<Booster::BoosterCollectionAsset>() : nullptr;
    if (!catalogue) return;
    // Only the id of an entry is used. An id the catalogue does not know is skipped, and an id
    // listed twice gives two icons, so the number of icons can differ from the number of boosters.
    for (const auto& entry : boosters) {
        const Booster::ShopBooster* booster = catalogue->ShopBoosterById(entry.Id);
        if (booster == nullptr) continue;
        if (Players::RewardItemGui* icon = AddRewardIcon(FragmentRewardPrefab.Get())) {
            Players::RewardUtil::SetupBoosterGUIIcon(*icon, booster->Infos.Id, booster->IconName, booster->Rarity);
        }
    }
}

void MapNodeOpenPanel::DrawMinerals(const std::vector<Level::LevelLootConfig::WeightedChance>& minerals) {
    auto* holder = Utils::ConfigAssetHolder::Instance();
    const auto dictionary = holder != nullptr ? holder->Get<Minerals::Slots::MineralsDictionary>() : nullptr;
    if (!dictionary) return;
    for (const auto& entry : minerals) {
        // Asked before Item is called, so that an id missing from the dictionary adds no icon.
        if (!dictionary->ContainsKey(entry.Id)) continue;
        // The icon keeps the holder's own mineral, not a copy that would die with this call.
        if (Players::RewardItemGui* icon = AddRewardIcon(MineralRewardPrefab.Get())) {
            Players::RewardUtil::SetupMineralGUIIcon(*icon, dictionary->Item(entry.Id), 1);
        }
    }
}

void MapNodeOpenPanel::DrawFragments(const std::vector<Level::LevelLootConfig::WeightedChance>& fragments,
                                     bool progression) {
    SetShown(RecipeProgressionToggleIcon, progression);
    for (const auto& entry : fragments) {
        const Units::Items::EquipmentConfig* equipment = EquipmentById(entry.Id);
        if (equipment == nullptr) continue;
        if (Players::RewardItemGui* icon = AddRewardIcon(FragmentRewardPrefab.Get())) {
            // The flag gives the icon its state at the time of drawing;
            // ShowRecipeProgressionButton later changes the same icons in place.
            Players::RewardUtil::SetupFragmentGUIIcon(*icon, *equipment, progression);
        }
    }
}

void MapNodeOpenPanel::DrawTrinkets(const std::vector<Level::LevelLootConfig::WeightedChance>& trinkets,
                                    bool progression, bool dropsFragments) {
    using Units::Items::ItemRarity;
    for (const auto& entry : trinkets) {
        const Units::Items::EquipmentConfig* equipment = EquipmentById(entry.Id);
        if (equipment == nullptr) continue;
        // A level that drops recipes lists only its rarer trinkets.
        const bool minor = equipment->Rarity == ItemRarity::Common || equipment->Rarity == ItemRarity::Uncommon ||
                           equipment->Rarity == ItemRarity::Rare;
        // When fragments are configured, a Rare trinket is skipped while one of a rarity outside
        // these three is drawn. Without fragments both are drawn.
        if (minor && dropsFragments) continue;
        if (Players::RewardItemGui* icon = AddRewardIcon(FragmentRewardPrefab.Get())) {
            Players::RewardUtil::SetupTrinketGUIIcon(*icon, *equipment, progression);
        }
    }
}

// The campaign and open groups share the requirement block, and the event track replaces it with
// its description and the player's ticket count. For the remaining groups the blocks stay as they
// are.
void MapNodeOpenPanel::DrawRequirements(const Level::Level& level) {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const Units::Items::BossInformation* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    switch (GroupOf(level.PlayThroughIndex)) {
        case Group::Campaign:
            SetShown(CrawlingDragonDescriptionHolder, false);
            if (boss != nullptr) SetLevelRequirement(*boss, level, false);
            break;
        case Group::Open:
            SetShown(CrawlingDragonDescriptionHolder, false);
            if (boss != nullptr) SetLevelRequirement(*boss, level, true);
            break;
        case Group::EventTrack:
            if (Platform::UI::Table* table = ItemLevelTable.Get()) {
                // The table's parent is the whole requirement block. SetLevelRequirement activates
                // this same object again for the groups that need it.
                if (Platform::Transform* block = table->GetGameObject()->GetTransform().Parent()) block->GetGameObject()->SetActive(false);
            }
            SetShown(CrawlingDragonDescriptionHolder, true);
            if (player != nullptr) SetText(TicketQuantityLabelGroup, std::to_string(player->Tickets()));
            break;
        case Group::GuildRaid:
        case Group::None:
            break;
    }
}

// With anyoneCanPlay the two recommended values become the localized word for any, and the [s]
// marking below is left out. The boss's own values are filled in either way and are still coloured
// against the level's numbers.
void MapNodeOpenPanel::SetLevelRequirement(const Units::Items::BossInformation& boss, const Level::Level& level,
                                           bool anyoneCanPlay) {
    if (Platform::UI::Table* table = ItemLevelTable.Get()) {
        if (Platform::Transform* block = table->GetGameObject()->GetTransform().Parent()) block->GetGameObject()->SetActive(true);
    }
    if (anyoneCanPlay) {
        const std::string any = Localization::LocalizationUtil::GetLocalizedText("GenericAny");
        SetText(ItemLevelRecommendedLabel, any);
        SetText(BossLevelRecommendedValueLabel, any);
    } else {
        SetText(ItemLevelRecommendedLabel, std::to_string(level.RecommendedItemLevel));
        SetText(BossLevelRecommendedValueLabel, std::to_string(level.RequiredLevel));
    }
    SetText(ItemLevelCurrentLabel, std::to_string(boss.TotalItemLevel()));
    Localization::LocalizeLabel* header = BossLevelRecommendedHeaderLabel.Get();
    // The header keeps its format from one level to the next, so it is put back to plain here
    // before the rank check may add [s] again. The value label needs no such reset, since its text
    // has just been written anew.
    if (header != nullptr) header->SetLabelKey(header->DesiredKey, "{0}");
    // D2 pads to two digits, so level 7 appears as 07. This is the clamped level, whereas the
    // colour further down is worked out from the unclamped one.
    SetText(BossLevelCurrentLabel, Util::TextFormat::FormatValues("{0:D2}", boss.ClampedExperienceLevel()));
    if (Platform::UI::Sprite* icon = BossRankCurrentIcon.Get()) {
        icon->SpriteName = Util::TextFormat::FormatValues("Prestige-Rank-{0}", boss.Rank);
    }
    // Marks the required level when the boss's rank is above the level's loot rank: LootRank 1
    // with Rank 2 is marked, LootRank 2 with Rank 2 is not.
    if (level.LootRank < boss.Rank && !anyoneCanPlay) {
        if (header != nullptr) header->SetLabelKey(header->DesiredKey, "[s]{0}");
        if (Platform::UI::Label* value = BossLevelRecommendedValueLabel.Get()) {
            value->SetText(Util::TextFormat::FormatValues("[s]{0}", value->Text()));
        }
    }
    // Meeting the limit exactly is enough for white; only a value below it turns red.
    const auto colour = [](float value, float limit) { return value >= limit ? Platform::Color::white : Platform::Color::red; };
    if (Platform::UI::Label* label = ItemLevelCurrentLabel.Get()) {
        label->SetColor(colour(static_cast<float>(boss.TotalItemLevel()), static_cast<float>(level.RecommendedItemLevel)));
    }
    if (Platform::UI::Label* label = BossLevelCurrentLabel.Get()) {
        // Brings the requirement onto the boss's running level count by adding the levels of the
        // ranks before it. With RequiredLevel 10, LootRank 2 and 30 levels per rank, the limit is
        // 10 + 2 * 30 = 70. The first entry of the cap list stands for each rank. Without a
        // configuration, or with an empty list, the figure stays 0 and only RequiredLevel counts.
        int levelsPerRank = 0;
        const auto config = Util::Alias::Get<Configuration::PlayerAndBossConfigurationAsset>();
        if (config && !config->LevelCapByRank.empty()) {
            levelsPerRank = Units::Items::ValuesUtil::GetExperienceLevel(config->LevelCapByRank.front());
        }
        const float limit = static_cast<float>(level.RequiredLevel) + static_cast<float>(level.LootRank) * static_cast<float>(levelsPerRank);
        label->SetColor(colour(static_cast<float>(boss.ExperienceLevel()), limit));
    }
}

Platform::Task MapNodeOpenPanel::Reposition() {
    // Gives way once before the layout, because the rows were created, and the old ones destroyed,
    // in the same call that started this task. Table and grid are then arranged before their
    // scroll views are reset, so that each reset works on the new layout.
    co_yield nullptr;
    if (Platform::UI::Table* table = LevelDescriptionTable.Get()) table->Reposition();
    if (Platform::UI::ScrollView* scroll = _levelDescriptionScrollview.Get()) scroll->ResetPosition();
    if (Platform::UI::Grid* grid = RewardsGrid.Get()) grid->Reposition();
    if (Platform::UI::ScrollView* scroll = _rewardsScrollview.Get()) scroll->ResetPosition();
    co_yield Platform::WaitForSeconds{0.2f};
    // Objects appear one after another: of ten, the last starts about 9 * 0.05 = 0.45 seconds
    // after the first, and neighbouring fades overlap because each takes longer than the gap. The
    // size is read afresh on each pass, and an object destroyed meanwhile is skipped by FadeTo.
    for (std::size_t i = 0; i < _newObjects.size(); ++i) {
        FadeTo(_newObjects[i].Get(), 1.0f, FadeSeconds);
        co_yield Platform::WaitForSeconds{0.05f};
    }
}

// ---- recipe progression, raids and prices ----

bool MapNodeOpenPanel::IsRecipeProgressionVisible() { return Utils::LocalPrefsUtils::GetShowRecepeProgression(); }

// The choice lives in the local preferences and not in the panel, so it outlasts a redraw and is
// the same for each panel that reads it.
void MapNodeOpenPanel::SetRecipeProgressionVisible(bool visible) { Utils::LocalPrefsUtils::SetShowRecepeProgression(visible); }

// Flips the stored choice and adjusts the existing icons without a redraw, so layout and scroll
// position are kept. The event is named after the state being entered: if progression was visible,
// ToggleRecipeProgressionOff is sent.
void MapNodeOpenPanel::ShowRecipeProgressionButton() {
    const bool old = IsRecipeProgressionVisible();
    SetRecipeProgressionVisible(!old);
    Analytics::CVAnalytics::CustomEvent("Misc - General", old ? "ToggleRecipeProgressionOff" : "ToggleRecipeProgressionOn",
                                        1.0f, Analytics::CVAnalyticsEventType::Design, true);
    for (const auto& object : _newObjects) {
        Platform::GameObject* go = object.Get();
        // The voucher is told apart by identity, since nothing in this panel sets on it the item
        // fields tested below. The null check comes first because a missing object would otherwise
        // equal an empty voucher reference.
        if (go != nullptr && go == _voucherIcon.Get()) continue;
        auto* reward = go != nullptr ? go->GetComponent<Players::RewardItemGui>() : nullptr;
        if (reward == nullptr || reward->Booster != 0 || reward->Mineral != nullptr || reward->MineralFragment != nullptr) continue;
        // Equipment for a ring slot is left out of the toggle, just as OnRaidLocalRewardsAwarded
        // leaves it out of the percentages.
        if (reward->Equipment != nullptr && Units::Items::EquipmentConfig::IsRingSlot(reward->Equipment->Slot)) continue;
        if (old) {
            reward->HideQuantityLabels(false);
        } else {
            reward->ShowQuantityLabels(false);
        }
    }
    SetShown(RecipeProgressionToggleIcon, !old);
}

// The share of the needed fragments as a whole percentage from 0 to 100: 5 of 20 gives 25, and 30
// of 20 gives 150, which is cut to 100. An owned count of -1 gives 0, and it is tested first, so
// it does so even when nothing is needed.
int MapNodeOpenPanel::FragmentPercent(int owned, int needed) {
    if (owned == -1) return 0;
    // A recipe that needs no fragments is complete rather than a division by zero.
    if (needed <= 0) return 100;
    // Worked out in double, so that the multiplication by 100 cannot overflow an int and the
    // fraction lasts until the conversion.
    const double share = static_cast<double>(owned) * 100.0 / static_cast<double>(needed);
    return std::clamp(Platform::Mathf::FloatToInt(share), 0, 100);
}

// Brings the fragment icons up to the player's present counts without rebuilding them. Having
// exactly enough counts as complete: 20 of 20 takes the success colour and reads 100%, while 19 of
// 20 stays white at 95%.
void MapNodeOpenPanel::OnRaidLocalRewardsAwarded() {
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr) return;
    const auto colours = Util::Alias::Get<Configuration::MiscColorsConfigurationAsset>();
    const Platform::Color success = colours ? colours->QuestSuccessColor : Platform::Color::green;
    for (const auto& object : _newObjects) {
        Platform::GameObject* go = object.Get();
        if (go != nullptr && go == _voucherIcon.Get()) continue;
        auto* reward = go != nullptr ? go->GetComponent<Players::RewardItemGui>() : nullptr;
        const Units::Items::EquipmentConfig* equipment = reward != nullptr ? reward->Equipment : nullptr;
        if (equipment == nullptr || Units::Items::EquipmentConfig::IsRingSlot(equipment->Slot)) continue;
        Platform::UI::Label* label = reward->QuantityLabel.Get();
        if (label == nullptr) continue;
        const int owned = player->FragmentQuantityById(equipment->Id);
        Platform::Color colour = owned < equipment->FragmendsNeeded ? Platform::Color::white : success;
        // The label's present alpha is carried into the new colour, so that recolouring does not
        // alter how visible the label is at that moment.
        colour.a = label->Alpha();
        label->SetColor(colour);
        label->SetText(Util::TextFormat::FormatValues("{0}%", FragmentPercent(owned, equipment->FragmendsNeeded)));
    }
}

// The -1 stands for a missing level or configuration and is distinct from a cost of 0: DrawRewards
// writes a 0 into the price label but leaves the label alone for a negative value.
int MapNodeOpenPanel::GetCurrentCrawlingDragonLevelCost() {
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    const auto config = Util::Alias::Get<Units::MinigamesConfigurationAsset>();
    return level != nullptr && config ? config->TicketsOfLevel(level->Id) : -1;
}

}  // namespace Corvane::GUI::WorldMap
