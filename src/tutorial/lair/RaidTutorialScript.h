#pragma once

#include <string_view>

#include "platform/engine/ObjectRef.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/lair/ClassSkillsTutorialReferences.h"
#include "tutorial/lair/RaidTutorialReferences.h"
#include "ui/CVUIPanelType.h"

namespace Corvane::GUI::WorldMap {
class MapPanel;
class Node;
}
namespace Corvane::GUI::Panels {
class RaidConfirmationPopup;
class RaidRewardsPopup;
}
namespace Corvane::Level {
class Level;
}
namespace Corvane::UI {
class CVUIState;
class UIButtonEnhanced;
}

namespace Corvane::Tutorials {

// The raid tutorial: a beaten level raided with lucky charms (the raid answered by the mock), its
// chests opened and collected, then back to the map and into the next level. Its finish goes to the
// server, and only its answer records it.
class RaidTutorialScript : public InterfaceTutorialScript {
public:
    static constexpr std::string_view VersionId = "Raid_v1";
    static constexpr std::string_view MissingReferences = "Raid Tutorial References were not found! They should be in the scene already!";
    static constexpr std::string_view WrongCursedChapel = "The player shouldn't be able to select this node, only the cursed chapel node.";
    static constexpr std::string_view WrongWailingCaverns = "The player shouldn't be able to select this node, only the wailing caverns.";
    static constexpr std::string_view BackButtonName = "Map-Node-Back-Button";
    // The raided level's place in the campaign (its fourth), read as its shipped id.
    static constexpr int RaidedLevelNumber = 4;
    static int RaidedLevelId();
    // Seconds a node step looks for its node, once shown, before it goes on without it.
    static constexpr float NodeLookSeconds = 1.0f;

    int MapStep = 1;
    int CursedChapelStep = 5;
    int PlayRaidStep = 6;
    int RaidStep = 10;
    // Shares the raid's default. The template gives it its own index; left equal, the one step waits
    // for the raid and then for the chests, and moves on only once they start opening.
    int OpenChestStep = 10;
    int FinishOpenChest = 11;
    int CollectRewards = 12;
    int Back = 14;
    int Map = 15;
    int Play = 16;

    Platform::ObjectRef<Platform::GameObject> GenericArrow;

    void OpenedMap(UI::CVUIPanelType currentSubstate, UI::CVUIPanelType nextSubstate);
    void OnCursedChapelSelected(GUI::WorldMap::Node* node);
    void OnPlayRaid(Level::Level* level);
    void OnRaid(Level::Level* level);
    void OnCloseStartRaidConfirmPanel();
    void OnOpenRaidRewardsPopupFinish();
    void OnStartOpeningRaidChests();
    void OnFinishOpeningChests();
    void OnRaidRewardCollected();
    void OnWailingCavernsSelected(GUI::WorldMap::Node* node);

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void FinishTutorial() override;

private:
    void RaiseTheBossLuckyCharm();
    Platform::Task RunRaidStep();
    Platform::Task RunRaidRewardStep();
    Platform::Task SkipWithoutNode(int step, const char* name);
    void Lift(UI::UIButtonEnhanced* button, Platform::ObjectRef<Platform::GameObject>& parent);
    void PutBack(Platform::ObjectRef<UI::UIButtonEnhanced>& button, const Platform::ObjectRef<Platform::GameObject>& parent);
    void ListenToClick(UI::UIButtonEnhanced* button);
    void Clicked();
    void CenterOn(Platform::GameObject* node);
    void StopListening();
    void StopListeningToMapPanel();

    Platform::ObjectRef<RaidTutorialReferences> _references;
    Platform::ObjectRef<ClassSkillsTutorialReferences> _classSkillsTutorialReferences;
    Platform::ObjectRef<UI::CVUIState> _mapState;
    bool _listeningToMapState = false;
    Platform::ObjectRef<GUI::WorldMap::MapPanel> _mapPanel;
    bool _listeningToCursedChapel = false;
    bool _listeningToPlayRaid = false;
    bool _listeningToRaid = false;
    bool _listeningToCollect = false;
    bool _listeningToWailingCaverns = false;
    bool _raided = false;
    Platform::ObjectRef<GUI::Panels::RaidConfirmationPopup> _raidConfirmPopup;
    bool _listeningToConfirmClose = false;
    Platform::ObjectRef<UI::UIButtonEnhanced> _confirmRaidButtom;
    Platform::ObjectRef<Platform::GameObject> _confirmRaidButtomOriginalParent;
    Platform::ObjectRef<GUI::Panels::RaidRewardsPopup> _raidRewardsPopup;
    bool _listeningToRewardsOpen = false;
    bool _listeningToChestsStart = false;
    bool _listeningToChestsFinish = false;
    Platform::ObjectRef<UI::UIButtonEnhanced> _collectRewardsButtom;
    Platform::ObjectRef<Platform::GameObject> _collectRewardsButtomOriginalParent;
    Platform::ObjectRef<GUI::WorldMap::Node> _cursedChapelNode;
    Platform::ObjectRef<GUI::WorldMap::Node> _wailingCavernsNode;
    Platform::ObjectRef<UI::UIButtonEnhanced> _clickButton;
    int _clickSubscription = -1;
};

}  // namespace Corvane::Tutorials
