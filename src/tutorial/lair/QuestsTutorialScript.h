#pragma once

#include <string_view>

#include "platform/engine/ObjectRef.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/lair/ClassSkillsTutorialReferences.h"
#include "tutorial/lair/LairClosingSteps.h"
#include "tutorial/lair/PlayTutorialReferences.h"
#include "tutorial/lair/QuestsTutorialReferences.h"
#include "core/collections/Action.h"
#include "ui/CVUIPanelType.h"

namespace Corvane::GUI::WorldMap {
class MapPanel;
class Node;
}
namespace Corvane::LoginRewards {
class DailyRewardSlot;
class DailyRewardsPanel;
}
namespace Corvane::UI {
class CVUIState;
class UIButtonEnhanced;
}

namespace Corvane::Tutorials {

// The quests tutorial: the lair's quests, daily login rewards (one day's reward collected, on the
// mock) and achievements screens, then out of the lair's screen, onto the world map, a level node
// and play. Its finish records it on the server.
class QuestsTutorialScript : public InterfaceTutorialScript {
public:
    static constexpr std::string_view VersionId = "Quests_v1";
    static constexpr std::string_view MissingReferences = "Quests Tutorial References were not found! They should already be on the scene!";
    static constexpr std::string_view DeadMinesNodeName = "Map-Node-DeadMines";
    // Seconds the node step looks for its node once the map is in, before it goes on without it.
    static constexpr float NodeLookSeconds = 1.0f;

    // Set by the template.
    int QuestsButtonTutorialStep = -1;
    int DailyRewardsButtonTutorialStep = -1;
    int DailyRewardsSelectTutorialStep = -1;
    int DailyRewardsCollectButtonTutorialStep = -1;
    int DailyRewardsCollectAnimationTutorialStep = -1;
    int AchievementsButtonTutorialStep = -1;
    int BackButtonStep = 14;
    int PlayMapButtonStep = 15;
    int SelectWaillingCavernsStep = 16;
    int PlayButton = 17;

    Platform::ObjectRef<Platform::GameObject> GenericArrowTransform;

    // The three screens' buttons, heard on the state each switches: the step leaves the screen as
    // the switch to its screen starts and moves on once that screen is in.
    void QuestsButtonPressed(UI::CVUIPanelType currentSubstate, UI::CVUIPanelType nextSubstate);
    void QuestsInterfaceOpened(UI::CVUIPanelType previousSubstate, UI::CVUIPanelType nextSubstate);
    void DailyRewardsButtonPressed(UI::CVUIPanelType currentSubstate, UI::CVUIPanelType nextSubstate);
    void DailyRewardsInterfaceOpened(UI::CVUIPanelType previousSubstate, UI::CVUIPanelType nextSubstate);
    void AchievementsButtonPressed(UI::CVUIPanelType currentSubstate, UI::CVUIPanelType nextSubstate);
    void AchievementsInterfaceOpened(UI::CVUIPanelType previousSubstate, UI::CVUIPanelType nextSubstate);
    void DailyRewardSelected(LoginRewards::DailyRewardSlot* slot);
    void DailyRewardCollected();
    // The back step: the next state's entry, whichever it is.
    void BackButtonpButtonPressed(UI::CVUIPanelType state);
    // The map step: the inner button's click; the map's switching in holds the map still.
    void MapButtonPressed();
    void MapPanelInitialized(UI::CVUIPanelType previousSubstate, UI::CVUIPanelType nextSubstate);
    // The node step: waits for the map and its node, points at it and hears the map's selections; any
    // node's selection completes the step.
    Platform::Task FindLevelButton();
    void LevelSelected(GUI::WorldMap::Node* node);
    // The play step's press.
    void OnPlayButtonClicked();

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void FinishTutorial() override;

private:
    using SwitchHandler = Gameplay::Callbacks::Action<UI::CVUIPanelType, UI::CVUIPanelType>;

    void ListenToScreenButton(Platform::GameObject* button, UI::CVUIPanelType screen, SwitchHandler pressed, SwitchHandler opened);
    void ScreenSwitchStarted(UI::CVUIPanelType nextSubstate);
    void ScreenSwitchedIn(UI::CVUIPanelType nextSubstate);
    Platform::Task WaitForRewards(int step);
    Platform::Task WaitForDailyRewardCollectAnimation();
    void ListenToClick(UI::UIButtonEnhanced* button);
    void MapReached();
    void StopListening();
    void StopListeningToSwitches();
    void StopListeningToRewards();
    void StopListeningToMachine();
    void StopListeningToClick();

    Platform::ObjectRef<QuestsTutorialReferences> _references;
    Platform::ObjectRef<ClassSkillsTutorialReferences> _classSkillReferences;
    Platform::ObjectRef<PlayTutorialReferences> _mapReferences;
    LairClosingSteps _closing{"QuestsTutorialScript"};
    Platform::ObjectRef<UI::CVUIState> _switchingState;
    UI::CVUIPanelType _expectedScreen = UI::CVUIPanelType::None;
    SwitchHandler _pressedHandler;
    SwitchHandler _openedHandler;
    bool _listeningToPress = false;
    bool _listeningToSwitch = false;
    Platform::ObjectRef<LoginRewards::DailyRewardsPanel> _rewards;
    bool _listeningToSelection = false;
    bool _listeningToCollection = false;
    bool _listeningToMachine = false;
    Platform::ObjectRef<UI::UIButtonEnhanced> _clickButton;
    int _clickSubscription = -1;
};

}  // namespace Corvane::Tutorials
