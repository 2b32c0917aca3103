#pragma once

#include <memory>
#include <vector>

#include "core/util/PlaceholdersGroupReferences.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "pvp/team/chests/MultiplayerHomeChestSlots.h"
#include "ui/BasePanel.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform
namespace Platform::UI {
class Label;
class Sprite;
class Widget;
}  // namespace Platform::UI
namespace Corvane::Localization {
class LocalizeLabel;
}  // namespace Corvane::Localization
namespace Corvane::UI {
class UIButtonEnhanced;
}  // namespace Corvane::UI
namespace POCO::Multiplayer {
struct ChestContent;
struct Minion;
struct MultiplayerData;
struct PrestigeChestConfig;
}  // namespace POCO::Multiplayer

namespace Corvane::Multiplayer {

class UIMarkerComponent;
struct ItemFormation;

// A block of widgets dimmed and lit as one: its widgets (the block itself first), their own colours and
// their dimmed ones.
struct WidgetDisableData {
    std::vector<Platform::ObjectRef<Platform::UI::Widget>> ChildWidget;
    std::vector<Platform::Color> DefaultColors;
    std::vector<Platform::Color> DisabledColors;
};

// The mode's home: the championship on one side (the player's name, the league's name and skulls, its
// experience bar and reward button, the championship's fight button), quick play on the other (the win
// streak, the victories towards the next chest, the timed chests' slots, the quick-play fight button),
// the equipped team's models between them, the inventory and shop buttons, and the prestige above.
class MultiplayerHomePanel : public UI::BasePanel {
public:
    static constexpr const char* MODELS_BUNDLE = "multiplayer/models";
    static constexpr const char* HighlightPrestigeKey = "CanHighlightPrestigeButton";
    static constexpr const char* MaxLeagueKey = "GenericMaxLeagueKey";
    static constexpr int ResetBackActionKey = 0x7072;
    // Counts the openings and closings: a model that lands after a later one is dropped.
    static inline int GlobalLoadCount = 0;
    // A prestige reset's screens run: from the confirmation to the reset chest's rewards, or until
    // the home that runs them goes.
    static inline bool ResetRunning = false;
    static constexpr float BlackScreenClearAlpha = 0.004f;
    static constexpr float BlackScreenFadeSeconds = 1.0f;
    static constexpr float PrestigeShownSeconds = 0.25f;
    static constexpr float ResetChestDelaySeconds = 0.5f;
    static constexpr const char* ResetChestModel = "Cage-Common";

    static constexpr std::size_t MaxContainerWidgets = 255;
    static constexpr float ContainerFadeSeconds = 1.0f;

    Platform::ObjectRef<Platform::GameObject> ChampionshipContainer;
    Platform::Color DisabledColor{0.08f, 0.08f, 0.08f, 1.0f};
    WidgetDisableData ChampionshipDisableData;
    Platform::ObjectRef<Platform::UI::Label> PlayerNameLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> LeagueNameLabel;
    Platform::ObjectRef<Platform::UI::Sprite> LeagueProgressBar;
    Platform::ObjectRef<Localization::LocalizeLabel> LeagueProgressLabel;
    int LeagueProgressBarMaxWidth = 0;
    Platform::ObjectRef<UI::UIButtonEnhanced> ChampionshipFightButton;
    Platform::ObjectRef<Platform::GameObject> LeagueRewardButton;
    Platform::ObjectRef<Localization::LocalizeLabel> StreakAmountLabel;
    Platform::ObjectRef<UIMarkerComponent> ErrorMarker;
    std::vector<Platform::ObjectRef<UIMarkerComponent>> VictoriesToChestMarkers;
    // Where the timed chests' slots stand; the chests' own views fill them.
    std::vector<Platform::ObjectRef<Platform::GameObject>> ChestSlots;
    Platform::ObjectRef<UI::UIButtonEnhanced> QuickplayFightButton;
    // Group n - 1 holds the placeholders of a team of n minions.
    std::vector<Platform::ObjectRef<Utils::PlaceholdersGroupReferences>> MinionsTeamPlaceholders;
    std::vector<Platform::ObjectRef<Platform::UI::Sprite>> RarityIcons;
    Platform::ObjectRef<Platform::GameObject> PrestigeButton;
    Platform::ObjectRef<Platform::GameObject> ProgressContainer;
    Platform::ObjectRef<Platform::GameObject> SkullIconsContainer;
    Platform::ObjectRef<Platform::GameObject> PrestigeContainer;
    Platform::ObjectRef<Platform::UI::Label> PrestigeLabel;
    // The full-screen fade of a prestige reset.
    Platform::ObjectRef<Platform::GameObject> BlackScreenPanel;
    Platform::ObjectRef<Platform::UI::Sprite> BlackScreen;

    // The strip of chest slots this home holds, made from its template at the first opening.
    static constexpr const char* ChestSlotsBundle = "multiplayer/home";
    static constexpr const char* ChestSlotsTemplate = "MultiplayerChestSlots";
    // The two columns' anchors, and how far a tall screen moves their right edges.
    static constexpr const char* QuickplayAnchorName = "Quickplay-Anchor";
    static constexpr const char* ChampionshipAnchorName = "Championship-Anchor";
    static constexpr int TallScreenQuickplayOffset = -235;
    static constexpr int TallScreenChampionshipOffset = 235;

    // Made, the home stops the ambience playlist.
    void Awake() override;
    void StartOpeningPanel() override;
    void StartClosingPanel() override;
    void FinishClosingPanel() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;
    // The strip placed at the chest slots' places, once its template has arrived.
    MultiplayerHomeChestSlots* HomeChestSlots() const { return _chestSlots.Get(); }

    void Setup(int prestige, float timeToWaitToShowPrestigeButton);
    void OnQuickplayPlayButton();
    void OnChampionshipPlayButton();
    // Opens the mode's team inventory, unless the interface is between screens.
    void OnEditTeamButton();
    // Shows what the next league gives, when the league rewards name something for it.
    void OnLeagueRewardButton();
    // The prestige: its warning (the next level), the confirmation, then the reset on the server, the
    // mode data and inventory taken from its answer, and the prestige reached. The way back is closed
    // while the reset runs.
    void Handle_ClickPrestigeButton();
    void StartResetProcess();
    // What the next prestige grants (the prestige rewards' entry at the player's prestige), or none.
    static const POCO::Multiplayer::PrestigeChestConfig* GetNextPrestigeReward();
    void RemoveLoadedMinions();
    // Closing's last steps: the home's chest slots released and its models removed.
    void Release();
    // The formation equipped on the player's current slot, or none.
    static const ItemFormation* GetPlayerEquippedTeam();
    // The placeholders of a team of n minions (group n - 1), or none past the groups.
    Utils::PlaceholdersGroupReferences* GetMinionsPlaceholdersGroupByAmount(int n) const;
    // The player's minion of that id, or none.
    static std::shared_ptr<POCO::Multiplayer::Minion> GetMinionById(int id);
    // The prestige button may show and has not been highlighted yet on this device.
    static bool CanHighlightPrestigeButton();
    std::size_t LoadedMinions() const { return _minionsInstances.size(); }
    bool HasJustReset() const { return _hasJustReset; }

    // The championship's half waits for its tutorial dimmed; the tutorial lights it.
    void SetupDisableData(Platform::GameObject* container, WidgetDisableData& data) const;
    static void EnableContainer(WidgetDisableData& data, bool animated);
    static void DisableContainer(WidgetDisableData& data, bool animated);

    // The rules the panel shows, on their own.
    static bool CanShowPrestigeContainer(int prestige, bool hasJustReset);
    static bool CanShowPrestigeButton(int league, int maxLeague, int prestige, int maxPrestige);
    // The experience bar's width: the share of the threshold reached, kept within the bar (a threshold
    // of 0 or less shows it full).
    static int ProgressBarWidth(int experience, int threshold, int maxWidth);
    // Of `icons` skull icons, the last `skulls` show.
    static bool SkullShown(int icon, int icons, int skulls);

private:
    void SpawnEquippedTeam();
    void UpdateChampionshipInfos(const POCO::Multiplayer::MultiplayerData& data);
    void UpdateQuickplayInfos(const POCO::Multiplayer::MultiplayerData& data);
    Platform::Task PlaceModel(Platform::ObjectRef<Platform::Transform> placeholder, int modelId, int loadCount);
    Platform::Task WaitToHighlightPrestigeButton(float seconds);
    void SendReset();
    void ResetAnswered(int prestige, std::shared_ptr<POCO::Multiplayer::ChestContent> chest);
    void OpenPrestigeReached(int prestige, std::shared_ptr<POCO::Multiplayer::ChestContent> chest);
    void PrestigeArrived(int prestige, std::shared_ptr<POCO::Multiplayer::ChestContent> chest);
    Platform::Task OpenResetChest(std::shared_ptr<POCO::Multiplayer::ChestContent> chest);
    void EndReset();
    void ShowBlackScreen(float alpha);

    void PlaceChestSlots(Platform::GameObject* prototype);
    void SetupChestSlots();

    std::vector<Platform::ObjectRef<Platform::GameObject>> _minionsInstances;
    Platform::ObjectRef<MultiplayerHomeChestSlots> _chestSlots;
    bool _chestSlotsRequested = false;
    bool _open = false;
    bool _canPlayAnimation = true;
    bool _hasJustReset = false;
    Platform::TaskHandle _highlight;
    // The columns' anchor widgets, looked up once.
    void FindAnchors();
    bool _anchorsFound = false;
    Platform::ObjectRef<Platform::UI::Widget> _rightAnchor;
    Platform::ObjectRef<Platform::UI::Widget> _leftAnchor;
};

}  // namespace Corvane::Multiplayer
