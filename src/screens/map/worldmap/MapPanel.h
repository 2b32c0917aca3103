#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/collections/Callback.h"
#include "level/flow/Level.h"
#include "level/presentation/followers/UIFollowTargetHandler.h"
#include "meta/powerups/PowerUpAsset.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/social/BossForHireList.h"
#include "platform/engine/ObjectRef.h"
#include "platform/input/TouchLayer.h"
#include "platform/tween/TweenHandle.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "screens/map/worldmap/MapPanelReferences.h"
#include "screens/map/worldmap/Node.h"
#include "screens/map/worldmap/PlaythroughButton.h"
#include "ui/BasePanel.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::GUI::WorldMap {

class MapContinentChecker;
class MapController;
class MapNodeOpenPanel;

// The world map screen: the shown playthrough, the selected node and the two roads that leave it,
// play (entry check, power-up popup, bosses for hire, boss-for-hire popup, then the level) and raid
// (lucky-charm check, entry check, raid confirmation, raid rewards).
//
// Lifetime: every stored callback of a road (popup results, the bosses-for-hire answer, the bundle
// load, the level start) reaches the panel through a weak handle, so a panel destroyed while a road
// waits is never called.
class MapPanel : public UI::BasePanel {
public:
    static MapPanel* Instance();

    // True from a playthrough change until three frames later; nodes ignore taps meanwhile.
    static inline bool ChangingPlaythrough = false;

    Callback<Node*> OnNodeSelected{1, false};
    Callback<Level::Level*> OnRaidLevel{1, false};
    Callback<Level::Level*> OnOpenRaid{1, false};
    Callback<> OnRaidRewardCallback{1, false};
    Callback<> OnRaidRewardCollected{1, false};

    // The scene objects of the screen.
    MapPanelReferences References;
    Platform::ObjectRef<MapController> CurrentMapController;
    // The buttons that start the current level and raid it. Each takes clicks (a tap must click) and
    // reaches the screen through a weak handle.
    Platform::ObjectRef<UI::UIButtonEnhanced> PlayButtonEnhanced;
    Platform::ObjectRef<UI::UIButtonEnhanced> RaidButtonEnhanced;
    // Makes an instance of a scene template (a path under the scenes' folder) under the parent; none
    // when the template cannot be read. Installed by the game; none makes no maps and no panels.
    static inline Platform::GameObject* (*InstantiateTemplate)(std::string_view path, Platform::Transform* parent) = nullptr;
    int CurrentPlaythroughIndex = 0;
    // The map made for a map index, or null.
    MapController* MapOf(int mapIndex) const;
    PlaythroughButton* CurrentPlaythroughButton() const { return _currentPlaythroughButton.Get(); }
    // The button of an offered playthrough, or null.
    PlaythroughButton* PlaythroughButtonOf(int playthroughIndex) const;
    // The lucky charms a raid needs before its popup opens; the scene's value.
    int _energyCost = 0;

    bool HasSelectedNode() const { return _selectedNode.Get() != nullptr; }
    Node* SelectedNode() const { return _selectedNode.Get(); }
    bool PlayButtonPressed() const { return _playButtonPressed; }
    const std::vector<const PowerUps::PowerUpAsset*>& SelectedPowerUps() const { return _selectedPowerUps; }
    bool CurrentPlaythroughChangedAutomatically() const { return _currentPlaythroughChangedAutomatically; }

    // Opens the node's level list, on the pre-chosen level when one waits (then forgotten).
    void SelectNode(Node* node);
    // The end of the opening: the map shown, unless the opening animation's end shows it.
    void FinishOpeningPanel() override;
    // The map shown and its pointers made, the map camera fitted; the fade-in then ends on the node
    // of a level chosen on another screen, when a node offers it.
    void OnFinishOpeningPanel();
    // Opening hides the map under the overlay until the opening has ended, and makes the quest
    // pointers of the shown map again.
    void StartOpeningPanel() override;
    // Closing releases a selected node, fades the map out and drops the pointers and the shown
    // playthrough's information panel.
    void StartClosingPanel() override;
    // The map holder shown and centred on the opening's centre, then the overlay faded out; once it
    // has, the strip slides in and a level chosen on another screen opens its node.
    void ShowMap();
    // The map frozen and the overlay faded in; then the strip and the map holder are hidden.
    void HideMap();
    // The buttons of the offered playthroughs and their maps, then the strip laid out.
    void SetupPlaythroughs();
    // Re-tints every continent by the progress the shown playthrough asks for; heard at each
    // playthrough change while the screen is open.
    void UpdateNodeCheckers();
    // While the screen is open it hears the playthroughs' watcher (a playthrough that ends or
    // appears) and the playthrough changes; closing stops both.
    void FinishClosingPanel() override;
    // The table back at the strip's start, the strip shown only with five children or more, the
    // current playthrough shown, and the table laid out again a frame later.
    void RenderButtonHolder();
    // Every node under the shown map, inactive ones too, in hierarchy order.
    const std::vector<Platform::ObjectRef<Node>>& NodeList() const { return _nodeList; }
    // The position of the level among the node's available levels; -1 when it offers none of that id.
    static int PreChosenIndex(const Node& node, int levelId);
    // The pre-chosen level's position among the available levels of the first listed node offering
    // it; -1 when none is chosen or no node offers it.
    int GetPreChosenIndex() const;
    // The node the opening found offering the pre-chosen level; none once it is selected.
    Node* InitialNode() const { return _initialNode.Get(); }
    void DeselectNode();
    // Shows another playthrough; one that is not offered leaves the current one, and the screen
    // records the one it shows.
    void SelectNewPlaythrough(int playthroughIndex);
    void ChangePlaythrough(int playthroughIndex);
    // The watcher's report: the shown playthrough ending switches to the first one still offered.
    void OnAllPlaythroughsChanged(const Players::PlaythroughClientUtil::PlaythroughList& lastAvailablePlaythroughs);
    void OnPlaythroughsChanged(const Players::PlaythroughClientUtil::PlaythroughList& lastAvailable,
                               const Players::PlaythroughClientUtil::PlaythroughList& available);
    void ClosePopupScreensIfNeeded();
    // Buttons of playthroughs no longer offered go; each offered playthrough without one gets one, in
    // the offered order; then the current playthrough is shown.
    void ReopenPlaythroughs();
    // The pointers of the shown map made again: one, created hidden, over the centre of each node
    // with an active quest (the default template) or an optional one (the optional template).
    void SetupFollowers();
    // The pointers made by the last SetupFollowers, in node order.
    const std::vector<Platform::ObjectRef<Followers::UIFollowTargetEnhanced>>& Pointers() const { return _mapFollowers; }

    // The entry check of both roads; shows its own warning when it refuses.
    bool CheckIfCanPlayLevelOrRaidLevel();
    void PlayButton();
    void RaidButton();
    void OpenPopups();
    void OnHiredBossBundlesLoaded(const std::vector<std::shared_ptr<POCO::BossForHire>>& bosses, int softSpent,
                                  int hardSpent);
    void InnerPlayButton();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The pointer handler's cameras and default template, once: from the first opening when the panel
    // opens before its first frame, else from Start.
    void SetupPointers();
    void OnPowerUpPopupResult(bool confirmed, int hardSpent, int softSpent, int vipPointsEarned,
                              const std::vector<const PowerUps::PowerUpAsset*>& bought);
    void OnBossesForHire(std::vector<std::shared_ptr<POCO::BossForHire>> bosses, int softSpent, int hardSpent);
    void StartLevel();
    void Refund(int softSpent, int hardSpent);
    // The VIP points of the rubies the power-up popup of this road spent.
    int _vipPointsEarned = 0;
    void ClearHiredBoss();
    void OnRaidPopupResult(bool confirmed, const std::shared_ptr<POCO::RewardInfo>& rewards);
    Platform::Task ChangeWindow();
    MapNodeOpenPanel* Information() const;
    void CreatePlaythrough(const Players::Playthrough& playthrough);
    bool StripShown() const;
    // The node offering the level chosen elsewhere, else the first with an active quest, else the
    // optional quest's node of the highest last open level past the first node's.
    void ChooseInitialCenter();
    // The alpha of the information panels' holder, when it is a panel, towards `alpha` over 0.1 s.
    void FadeInfos(float alpha);
    // Selects the node that offers the level chosen on another screen, if any does.
    void SelectPreChosenNode();
    Platform::Task RepositionTableNextFrame();

    static inline Platform::ObjectRef<MapPanel> _instance;
    Platform::ObjectRef<Node> _selectedNode;
    bool _playButtonPressed = false;
    std::vector<const PowerUps::PowerUpAsset*> _selectedPowerUps;
    bool _currentPlaythroughChangedAutomatically = false;
    Platform::TaskHandle _changeWindow{};
    // This screen's change window set ChangingPlaythrough and has not yet cleared it.
    bool _changing = false;
    std::vector<Platform::ObjectRef<Followers::UIFollowTargetEnhanced>> _mapFollowers;
    bool _pointersSetUp = false;
    std::map<int, Platform::ObjectRef<PlaythroughButton>> _playthroughButtonsLookup;
    // Playthroughs with the same map index share one map object.
    std::map<int, Platform::ObjectRef<MapController>> _playthroughMapsLookup;
    Platform::ObjectRef<PlaythroughButton> _currentPlaythroughButton;
    std::vector<Platform::ObjectRef<Node>> _nodeList;
    std::vector<Platform::ObjectRef<MapContinentChecker>> _continentCheckers;
    void StopListening();
    // The node the map is centred on as it shows; kept from one opening to the next when none
    // qualifies.
    Platform::ObjectRef<Platform::Transform> _initialCenter;
    Platform::ObjectRef<Node> _initialNode;
    // The opening animation heard, once, from the creation or the first frame, whichever has it.
    Platform::ObjectRef<UI::CVUIAnimation> _listenedAnimation;
    void ListenToOpeningAnimation();
    Platform::Tweening::TweenHandle _overlayTween{};
    Platform::Tweening::TweenHandle _infosTween{};
    Platform::Tweening::TweenHandle _stripTween{};
    Platform::TaskHandle _tableLayout{};
    // The detail panel's and the play button's last slides.
    Platform::Tweening::TweenHandle _tweener{};
    Platform::Tweening::TweenHandle _tweenerPlay{};
    void Slide(Platform::Tweening::TweenHandle& tween, Platform::Transform* root, Platform::Vector3 end, bool arriveShowsBack);
    // The touch layers alive as the panel is made, and among them the map camera's, the one left on
    // while browsing.
    std::vector<Platform::ObjectRef<Platform::TouchLayer>> _otherGestures;
    Platform::ObjectRef<Platform::TouchLayer> _mapGesture;
    // The back button, and with it the event balloon while its event runs.
    void ShowBackButton(bool shown);
    void GatherGestures();
    // Leaves only the named touch layer on, through the scene's layer handler when it has one.
    static void ActivateGestures(std::string_view layerName);
    Platform::Task HideBackButtonShortly();
};

}  // namespace Corvane::GUI::WorldMap
