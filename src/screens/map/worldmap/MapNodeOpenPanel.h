#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/localization/LocalizeLabel.h"
#include "screens/map/worldmap/MapTitleReferences.h"
#include "level/flow/Level.h"
#include "level/flow/conditions/ILevelCondition.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "ui/BasePanel.h"
#include "ui/EventBaloonBase.h"
#include "ui/ITimedEventSource.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/UIPassiveButtonEnhanced.h"

namespace Corvane::Units::Items {
class BossInformation;
}

namespace Corvane::GUI {
class ObjectiveItemGui;
}

namespace Corvane::Players {
class RewardItemGui;
}

namespace Corvane::GUI::WorldMap {

class LevelButtonGui;

// The level detail panel of the world map: the selected location's playable levels of the shown
// playthrough as level buttons, one of them current, and for that level its description, the bonus
// row of a level the boss has not completed, its objectives, the rewards it can drop, the
// requirements the current boss must meet and whether it can be raided. It starts nothing itself:
// the play and raid buttons are the world map screen's.
//
// Lifetime: the reposition task is the panel's own and is stopped before each new drawing, so it
// never fades rows of an earlier one; every handler it registers is removed by the step that pairs
// with the registration, and its destruction removes what is left.
class MapNodeOpenPanel : public UI::BasePanel {
public:
    static constexpr int DEFAULT_PLAYTHROUGH_INDEX = 0;
    static constexpr std::string_view CRAWLING_DRAGON_ATLAS_PATH = "atlas/event/crawlingdragon";
    static constexpr std::string_view CRAWLING_DRAGON_ATLAS_NAME = "GUI-Crawling-Dragon-02";


    static MapNodeOpenPanel* Instance();
    // Whether raids are open to the player; the tutorials decide. Without them every raid is open.
    static inline std::function<bool()> RaidUnlocked;

    // The title blocks, one for each playthrough that has its own.
    std::vector<Platform::ObjectRef<MapTitleReferences>> MapTitlesReferences;
    // Group i holds the level buttons and their markers shown when the last available level has
    // index i.
    std::vector<Platform::ObjectRef<Platform::GameObject>> LocationQuestButtons;
    Platform::ObjectRef<Platform::UI::Table> LevelDescriptionTable;
    Platform::ObjectRef<Platform::GameObject> LevelDescriptionPrefab;
    Platform::ObjectRef<Platform::GameObject> BonusDescriptionPrefab;
    Platform::ObjectRef<Platform::GameObject> LevelObjectivePrefab;
    Platform::ObjectRef<Platform::GameObject> LevelObjectiveCompletedPrefab;
    Platform::ObjectRef<Platform::Transform> SpecialEventSpace;
    Platform::ObjectRef<Platform::UI::Widget> SpecialObjectivesWidget;
    Platform::ObjectRef<UI::UIButtonEnhanced> RecipeProgressionButton;
    Platform::ObjectRef<Platform::GameObject> RecipeProgressionToggleIcon;
    Platform::ObjectRef<Platform::UI::Grid> RewardsGrid;
    Platform::ObjectRef<Platform::GameObject> RewardItemPrefab;
    // The reward icon templates: recipe fragments, trinkets and boosters; minerals.
    Platform::ObjectRef<Platform::GameObject> FragmentRewardPrefab;
    Platform::ObjectRef<Platform::GameObject> MineralRewardPrefab;
    // A minion of the level's chests (a MultiplayerRewardGui).
    Platform::ObjectRef<Platform::GameObject> MutliplayerRewardPrefab;
    Platform::ObjectRef<UI::UIButtonEnhanced> RaidButton;
    Platform::ObjectRef<Platform::UI::Table> ItemLevelTable;
    Platform::ObjectRef<Platform::UI::Label> ItemLevelRecommendedLabel;
    Platform::ObjectRef<Platform::UI::Label> ItemLevelCurrentLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> BossLevelRecommendedHeaderLabel;
    Platform::ObjectRef<Platform::UI::Label> BossLevelRecommendedValueLabel;
    Platform::ObjectRef<Platform::UI::Sprite> BossRankCurrentIcon;
    Platform::ObjectRef<Platform::UI::Label> BossLevelCurrentLabel;
    Platform::ObjectRef<Platform::GameObject> CrawlingDragonDescriptionHolder;
    Platform::ObjectRef<Platform::UI::Label> TicketQuantityLabelGroup;
    Platform::ObjectRef<Platform::GameObject> TicketPriceHolder;
    Platform::ObjectRef<Platform::UI::Label> TicketPriceLabelGroup;
    Platform::ObjectRef<UI::EventBaloonBase> EventBaloon;

    // The level list of a location whose last available level has index `lastAvailableLevelIndex`;
    // `preChosenLevelIndex` -1 chooses that last level. Indexes past the location's levels or the
    // panel's groups are ignored.
    void OpenInformations(int lastAvailableLevelIndex, int preChosenLevelIndex, int playThroughIndex);
    void CloseInformations();
    void LevelSelected(const LevelButtonGui* button);
    void CloseButton();
    void PlayButton() {}
    void ShowRecipeProgressionButton();
    static bool IsRecipeProgressionVisible();
    static void SetRecipeProgressionVisible(bool visible);
    // The tickets the current event-track level costs; -1 when it has no price.
    static int GetCurrentCrawlingDragonLevelCost();

    void OnLevelChange();
    void OnRaidLocalRewardsAwarded();
    // The balloon of the running timed event: bound to a loot, gold or experience event, else faded.
    void SetupEventMultiplierLabel();
    void OnEventTimerEnded();

    // The raid button's warning for a level: empty when it may be raided.
    static std::string RaidWarningKey(const Level::Level& level, bool raidUnlocked, bool inProgression);
    // The share of a recipe the player owns, as the reward icon shows it: "{0}%" of 0..100, 0 when the
    // player owns none (-1) and full when the recipe needs no fragments.
    static int FragmentPercent(int owned, int needed);

    const std::vector<Platform::ObjectRef<Platform::GameObject>>& NewObjects() const { return _newObjects; }
    const std::vector<Platform::ObjectRef<ObjectiveItemGui>>& ObjectiveItems() const { return _objetivesGUI; }
    Platform::GameObject* BonusDescriptionInstance() const { return _bonusDescriptionInstance.Get(); }
    bool IsInformationOpen() const { return _levelChangeRegistered; }
    bool Repositioning() const { return _reposition.IsRunning(); }
    const MapTitleReferences* CurrentMapTitleReferences() const;
    MapTitleReferences* TitleAt(std::size_t index) const;

    void Awake() override;
    void StartOpeningPanel() override;
    void StartClosingPanel() override;
    void OnDestroy() override;
    // A copy of the panel (the guild raid map lays the world map's out again) draws into its own rows.
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    enum class Group { None, Campaign, Open, EventTrack, GuildRaid };
    static Group GroupOf(int playthroughIndex);

    void ShowTitleFor(int playThroughIndex);
    void ClearDrawing();
    void DrawListLevelCondition(Level::Level& level);
    Platform::GameObject* DrawLevelCondition(Gameplay::Level::ILevelCondition& condition);
    void DrawRewards(const Level::Level& level);
    // The shop boosters of the level loot that the booster catalogue knows, as booster icons.
    void DrawBoosters(const std::vector<Level::LevelLootConfig::WeightedChance>& boosters);
    void DrawMinionChests(const Level::Level& level);
    void DrawMinerals(const std::vector<Level::LevelLootConfig::WeightedChance>& minerals);
    void DrawFragments(const std::vector<Level::LevelLootConfig::WeightedChance>& fragments, bool progression);
    void DrawTrinkets(const std::vector<Level::LevelLootConfig::WeightedChance>& trinkets, bool progression,
                      bool dropsFragments);
    // A reward icon from the template in the rewards grid; it joins the drawing's objects.
    Players::RewardItemGui* AddRewardIcon(const Platform::GameObject* prefab);
    void DrawRequirements(const Level::Level& level);
    void SetLevelRequirement(const Units::Items::BossInformation& boss, const Level::Level& level, bool anyoneCanPlay);
    void SetupRaidButton(const Level::Level& level);
    Platform::GameObject* AddRow(const Platform::GameObject* prefab);
    Platform::Task Reposition();
    void UnregisterLevelChange();
    void RegisterOpenHandlers();
    void UnregisterOpenHandlers();
    void StopListeningToBalloon();

    static inline Platform::ObjectRef<MapNodeOpenPanel> _instance;
    std::vector<std::vector<Platform::ObjectRef<UI::UIPassiveButtonEnhanced>>> _questButtons;
    std::vector<std::vector<Platform::ObjectRef<LevelButtonGui>>> _locationButtons;
    Platform::ObjectRef<Platform::UI::ScrollView> _levelDescriptionScrollview;
    Platform::ObjectRef<Platform::UI::ScrollView> _rewardsScrollview;
    Platform::ObjectRef<Platform::GameObject> _bonusDescriptionInstance;
    std::vector<Platform::ObjectRef<Platform::GameObject>> _newObjects;
    // The event track's voucher among them, whose quantity labels stay hidden.
    Platform::ObjectRef<Platform::GameObject> _voucherIcon;
    std::vector<Platform::ObjectRef<ObjectiveItemGui>> _objetivesGUI;
    // The title variant in use, held weakly as every reference read in a later frame.
    Platform::ObjectRef<MapTitleReferences> _currentMapTitleReferences;
    std::vector<Level::Level*> _levels;
    Platform::TaskHandle _reposition{};
    bool _levelChangeRegistered = false;
    bool _openHandlersRegistered = false;
    // The event source listened to while open, and the balloon whose countdown is listened to.
    UI::ITimedEventSource* _eventSource = nullptr;
    Platform::ObjectRef<UI::EventBaloonBase> _timerBaloon;
};

}  // namespace Corvane::GUI::WorldMap
