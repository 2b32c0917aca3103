/*
 * Runs the world map screen: it shows the current playthrough's map, lets one node at a time be
 * opened, and leads from there into a level or a raid. Opening fills the playthrough strip and the
 * node list, waits for the opening animation, then fades the overlay out and opens a level asked
 * for by another screen. Playing passes through a chain of callbacks (power-ups, hired boss, level
 * launch) that ends in a launch, a cancel or a refund. These steps share the selected node, the
 * current map and the static current level and location. ChangePlaythrough rebuilds the node list,
 * so code that walks the nodes must run after it.
 */
#include "screens/map/worldmap/MapPanel.h"

#include <algorithm>
#include <optional>

#include "platform/engine/Object.h"
#include "app/localization/LocalizationUtil.h"
#include "core/util/TextFormat.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/events/EventBaloon.h"
#include "meta/vip/VIPGUIUtil.h"
#include "net/service/PlayerService.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "platform/physics/LayerMask.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Table.h"
#include "player/handler/PlayerHandler.h"
#include "screens/map/entry/IHiredBossBundles.h"
#include "screens/map/entry/LevelLaunch.h"
#include "screens/map/entry/ILevelEntryPopups.h"
#include "screens/map/ingame/ButtonBinding.h"
#include "screens/map/worldmap/MapContinentChecker.h"
#include "screens/map/worldmap/MapController.h"
#include "screens/map/worldmap/MapNodeOpenPanel.h"
#include "screens/map/worldmap/Node.h"
#include "ui/CVUIAnimation.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIStateMachine.h"
#include "ui/CameraLayerHandler.h"
#include "ui/WarningHandler.h"
#include "level/flow/PlaythroughIndex.h"

namespace Corvane::GUI::WorldMap {

namespace {

// The references' objects are read through each one's own kind; these reach the object and its
// place whatever that kind is.
Platform::Transform* TransformOf(const Platform::ObjectRef<Platform::GameObject>& ref) {
    // GameObject hands out its transform by reference, so this overload takes the address; the
    // template below serves kinds that return a pointer. Both turn an empty reference into null,
    // which lets callers chain them without a check of their own.
    return ref.Get() != nullptr ? &ref->GetTransform() : nullptr;
}
template <class C>
Platform::Transform* TransformOf(const Platform::ObjectRef<C>& ref) {
    return ref.Get() != nullptr ? ref->GetTransform() : nullptr;
}
// The way back from a transform to its object, null for an empty reference.
Platform::GameObject* GameObjectOf(const Platform::ObjectRef<Platform::Transform>& ref) {
    return ref.Get() != nullptr ? ref->GetGameObject() : nullptr;
}

using Entry::LevelLaunch;

// With no warning handler in the scene the message is dropped, so callers must not count on the
// player having seen it.
void Warn(const std::string& text) {
    if (UI::WarningHandler* warnings = UI::WarningHandler::Instance()) warnings->Warning(text, 3.0f);
}

std::string MapText(std::string_view key) { return Localization::LocalizationUtil::GetLocalizedText(key); }

}  // namespace

// Null before the first Awake and after the current screen is destroyed, so callers have to check
// it.
MapPanel* MapPanel::Instance() { return _instance.Get(); }

// Registers the screen as the current one, parks the sliding parts beside the view and builds the
// playthroughs when their blueprint is there. The base class wakes first.
void MapPanel::Awake() {
    BasePanel::Awake();
    _instance = this;
    // The callback is static and can outlast this screen. It captures nothing and asks Instance()
    // at each call, so after the screen is gone it answers false instead of reaching a dead
    // object.
    MapController::ScreenHasSelectedNode = [] {
        const MapPanel* panel = Instance();
        return panel != nullptr && panel->HasSelectedNode();
    };
    // A screen without its button blueprint (made piece by piece) sets its playthroughs up at its
    // first opening instead.
    if (Platform::Transform* info = References.InformationTransform.Get()) info->SetLocalPosition(Platform::Vector3{1320.0f, 0.0f, 0.0f});
    // 1320 for the information and 630 for the play button are the same resting places
    // DeselectNode slides back to. Changing one without the other would make the first opening
    // start from a different spot than later ones.
    if (Platform::Transform* play = References.PlayButtonTransform.Get()) play->SetLocalPosition(Platform::Vector3{630.0f, 0.0f, 0.0f});
    ListenToOpeningAnimation();
    GatherGestures();
    if (References.PlaythroughButtonBlueprint.Get() != nullptr) SetupPlaythroughs();
    // Gathered once the maps are made, so that the maps' own continents are among them.
    for (MapContinentChecker* checker : GetGameObject()->GetComponentsInChildren<MapContinentChecker>(true)) {
        _continentCheckers.emplace_back(checker);
    }
}

// Records the layers enabled at this moment, the map's own among them despite the list's name. A
// layer that is off now is not recorded, so StartOpeningPanel will not switch it. Calling this
// again starts from empty, which is how Start repeats it when the map layer was not found in
// Awake.
void MapPanel::GatherGestures() {
    _otherGestures.clear();
    _mapGesture.Reset();
    for (Platform::TouchLayer* layer : Platform::TouchLayer::Layers()) {
        if (!layer->Enabled) continue;
        _otherGestures.emplace_back(layer);
        if (layer->Name == UI::CameraLayerHandler::MapLayer) _mapGesture = layer;
    }
}

// Leaves the choice to the layer handler when there is one. Without it the fallback walks the full
// layer list, not just the recorded ones, and enables exactly those carrying the given name, so a
// layer switched off earlier can come back on.
void MapPanel::ActivateGestures(std::string_view layerName) {
    if (UI::CameraLayerHandler* layers = UI::CameraLayerHandler::Instance()) {
        layers->ActivateLayer(layerName);
        return;
    }
    for (Platform::TouchLayer* layer : Platform::TouchLayer::Layers()) layer->Enabled = layer->Name == layerName;
}

// Switches the back button and the event balloon together. Hiding fades the balloon out without
// condition, but showing fades it in only if the balloon itself says it should be open, so a
// missing event does not bring up an empty balloon.
void MapPanel::ShowBackButton(bool shown) {
    if (UI::UIButtonEnhanced* back = References.MapBackButton.Get()) {
        if (shown) {
            back->ActivateBehaviour(true);
        } else {
            back->DisableBehaviour(true, "");
        }
    }
    if (Panels::Events::EventBaloon* balloon = References.EventBaloon.Get()) {
        if (!shown) {
            balloon->Fadeout();
        } else if (balloon->ShouldBeOpen()) {
            balloon->Fadein();
        }
    }
}

// Started once from Start. The wait is timed, so the hiding happens after the first frame's setup
// rather than within it.
Platform::Task MapPanel::HideBackButtonShortly() {
    co_yield Platform::WaitForSeconds{0.1f};
    ShowBackButton(false);
}

// Moves one panel part to its end in 0.2 seconds, replacing the movement the handle still holds so
// that two tweens never pull the same part. With no part to move there is no arrival to wait for,
// so the back button is shown at once; otherwise a node could be opened with no way back.
void MapPanel::Slide(Platform::Tweening::TweenHandle& tween, Platform::Transform* root, Platform::Vector3 end, bool arriveShowsBack) {
    tween.Kill();
    if (root == nullptr) {
        if (arriveShowsBack) ShowBackButton(true);
        return;
    }
    tween = Platform::Tweening::TransformTweens::LocalMove(root, end, 0.2f).SetEase(Platform::Tweening::Ease::InOutSine);
    if (arriveShowsBack) {
        // The tween may finish after the screen is destroyed, so its handler holds a weak
        // reference and does nothing when that is empty.
        const Platform::ObjectRef<MapPanel> self(this);
        tween.OnComplete([self] {
            if (MapPanel* panel = self.Get()) panel->ShowBackButton(true);
        });
    }
}

// Checkers are held weakly because they sit on maps that can be destroyed separately; those
// already gone are passed over.
void MapPanel::UpdateNodeCheckers() {
    for (const auto& ref : _continentCheckers) {
        if (MapContinentChecker* checker = ref.Get()) checker->Setup();
    }
}

// Removes both playthrough subscriptions. It is used before registering again as well as at
// destruction, so it has to be harmless when nothing is registered.
void MapPanel::StopListening() {
    Players::PlaythroughClientUtil::OnPlaythroughsChanged.Unregister({this, &MapPanel::OnAllPlaythroughsChanged});
    Players::PlaythroughClientUtil::OnChangePlayThroughIndex.Unregister({this, &MapPanel::UpdateNodeCheckers});
}

// The continent checkers go on following index changes while the closing animation runs and are
// let go only here. The playthrough list subscription has already ended in StartClosingPanel.
void MapPanel::FinishClosingPanel() {
    BasePanel::FinishClosingPanel();
    Players::PlaythroughClientUtil::OnChangePlayThroughIndex.Unregister({this, &MapPanel::UpdateNodeCheckers});
}

void MapPanel::Start() {
    // The map camera's layer wakes with the screen it sits under, after the panel itself.
    if (_mapGesture.Get() == nullptr) GatherGestures();
    // Repeats the call made in Awake for a reference that was set in between; when the animation
    // is already listened to, the call returns without registering twice.
    ListenToOpeningAnimation();
    StartCoroutine(HideBackButtonShortly());
    if (!_pointersSetUp) SetupPointers();
    for (const auto* button : {&PlayButtonEnhanced, &RaidButtonEnhanced, &References.MapBackButton}) {
        if (UI::UIButtonEnhanced* b = button->Get()) b->LongPress = false;
    }
    // Once, here: a second binding would run each tap's handler twice (two raid popups for one tap).
    ButtonBinding::Bind(PlayButtonEnhanced, this, [](MapPanel& p) { p.PlayButton(); });
    ButtonBinding::Bind(RaidButtonEnhanced, this, [](MapPanel& p) { p.RaidButton(); });
    ButtonBinding::Bind(References.MapBackButton, this, [](MapPanel& p) { p.DeselectNode(); });
}

// Does nothing without a follower handler and then leaves _pointersSetUp false, so a later Start
// or SetupFollowers tries again. Once done it is not repeated.
void MapPanel::SetupPointers() {
    // The pointers are drawn by the camera of the interface layer, which is also where their targets
    // are projected from.
    if (auto* handler = References.MapFollowerHandler.Get()) {
        Platform::Camera* uiCamera = nullptr;
        const int layer = Platform::LayerMask::NameToLayer("UI");
        // The first camera whose culling mask contains the UI layer is taken. It is passed twice
        // because the same camera both draws the pointers and projects their targets.
        for (Platform::Camera* camera : Platform::Object::FindObjectsOfType<Platform::Camera>()) {
            if (Platform::LayerMask(camera->cullingMask).Contains(layer)) {
                uiCamera = camera;
                break;
            }
        }
        handler->Setup(uiCamera, uiCamera, References.MapFollower.Get());
        _pointersSetUp = true;
    }
}

// Keeps exactly one registration, on the animation currently referenced. The early return makes
// repeated calls harmless, and a replaced animation is unregistered first; otherwise the end of
// the old one would also run OnFinishOpeningPanel.
void MapPanel::ListenToOpeningAnimation() {
    UI::CVUIAnimation* animation = References.CallbackToUpdateCamera.Get();
    if (animation == nullptr || _listenedAnimation.Get() == animation) return;
    if (UI::CVUIAnimation* previous = _listenedAnimation.Get()) {
        previous->OnCompletePositionAnimation.Unregister({this, &MapPanel::OnFinishOpeningPanel});
    }
    animation->OnCompletePositionAnimation.Register({this, &MapPanel::OnFinishOpeningPanel});
    _listenedAnimation = animation;
}

// Prefers the panel wired to this screen and falls back to the global one. The result can still be
// null, so callers check it.
MapNodeOpenPanel* MapPanel::Information() const {
    if (MapNodeOpenPanel* panel = References.InformationPanel.Get()) return panel;
    return MapNodeOpenPanel::Instance();
}

void MapPanel::OnDisable() {
    // Its tasks stop with it: a screen hidden or gone within its change window would otherwise leave
    // every later map's nodes deaf to taps.
    if (_changing) {
        // _changing records that this screen raised the static flag. Testing it first keeps a
        // screen that is merely disabled from clearing a change window opened by another one.
        _changing = false;
        ChangingPlaythrough = false;
    }
    BasePanel::OnDisable();
}

void MapPanel::OnDestroy() {
    // Only the screen that is still the registered one clears the instance. If a newer screen has
    // woken before this one is destroyed, its registration stays.
    if (_instance.Get() == this) _instance.Reset();
    // The animation may outlive the screen (it sits elsewhere in the scene): its end must not reach
    // a screen that is gone.
    if (UI::CVUIAnimation* animation = _listenedAnimation.Get()) {
        animation->OnCompletePositionAnimation.Unregister({this, &MapPanel::OnFinishOpeningPanel});
    }
    _listenedAnimation.Reset();
    // The tweens are killed before the rest of the teardown so that no slide or fade goes on
    // working towards a screen being destroyed.
    for (auto* tween : {&_overlayTween, &_infosTween, &_stripTween, &_tweener, &_tweenerPlay}) tween->Kill();
    // A screen gone with its scene while open never finishes closing: it leaves the lists it is on.
    if (Players::PlaythroughClientUtil::OnPlaythroughsChanged.IsRegisterd({this, &MapPanel::OnAllPlaythroughsChanged})) {
        // The subscription shows whether the watcher is still this screen's to stop: a normal
        // close has already removed it and stopped the watcher in StartClosingPanel. The test has
        // to come before StopListening, which would remove the evidence.
        Players::PlaythroughClientUtil::StopWatcher();
    }
    StopListening();
    BasePanel::OnDestroy();
}

// ---- nodes ----

void MapPanel::SelectNode(Node* node) {
    // One node at a time: while a node is open, a tap on another is ignored until DeselectNode has
    // run. Every later step can therefore assume the map is in its resting state.
    if (node == nullptr || HasSelectedNode()) return;
    // A playthrough that ended earlier must not cancel the launch that begins with this node,
    // because OnHiredBossBundlesLoaded refunds while the flag is set.
    _currentPlaythroughChangedAutomatically = false;
    // Listeners are called before _selectedNode is set, so during the call HasSelectedNode() still
    // reports the state from before the tap.
    OnNodeSelected.Call(node);
    _selectedNode = node;
    // While a node is open the map shows nothing else to tap or read.
    for (const auto& ref : _nodeList) {
        Node* listed = ref.Get();
        if (listed == nullptr) continue;
        if (listed->IsAvailable()) listed->SetInactive(false);
        listed->HideInfos();
    }
    // StripShown also proves that the holder exists, so its reference is used here without another
    // null check. A hidden strip is left alone.
    if (StripShown()) {
        _stripTween.Kill();
        _stripTween = Platform::Tweening::TransformTweens::LocalMove(References.PlaythroughButtonHolder.Get(),
                                                                     Platform::Vector3{-540.0f, 0.0f, 0.0f}, 0.3f);
    }
    FadeInfos(0.0f);
    Slide(_tweener, References.InformationTransform.Get(), Platform::Vector3{}, true);
    Slide(_tweenerPlay, References.PlayButtonTransform.Get(), Platform::Vector3{}, false);
    if (MapController* map = CurrentMapController.Get()) {
        // Dragging is switched off and the target centre set to CenterNode before the map is asked
        // to centre, because the move aims at the centre current at that time. DeselectNode puts
        // CenterMap back in the same order.
        map->IsActive = false;
        map->TargetCenter = map->CenterNode;
        map->CenterAtPosition(node->GetTransform(), false);
    }
    ActivateGestures(UI::CameraLayerHandler::GuiLayer);
    // OpenInformations below receives only indexes, so the location they count within has to be in
    // place before the call.
    Level::LevelManager::CurrentLocation = node->Location;
    // A level chosen on another screen ("where to find this item") opens as the chosen one, once; a
    // node that does not offer it opens on its first level.
    int chosen = -1;
    Players::PlaythroughClientUtil::ChosenLevel preChosen;
    if (Players::PlaythroughClientUtil::TryGetPreChoosenLevel(preChosen)) {
        // The index is looked up before the request is cleared in the next step, since
        // GetPreChosenIndex reads that same request. With a request the result is at least 0;
        // without one chosen stays -1, which tells the information panel to pick the last
        // available level.
        chosen = std::max(GetPreChosenIndex(), 0);
        Players::PlaythroughClientUtil::SetPrechoosenLevel(std::nullopt);
        _initialNode.Reset();
    }
    if (MapNodeOpenPanel* information = Information()) {
        information->OpenInformations(node->LastAvailableLevelIndex(), chosen, CurrentPlaythroughIndex);
    }
    // Pointers are hidden rather than removed, so DeselectNode can bring the same ones back with
    // ClearForcedHidden.
    for (const auto& pointer : _mapFollowers) {
        if (auto* follower = pointer.Get()) follower->ForceHideFollower(false);
    }
}

// Searches the nodes in list order and returns the requested level's index within the first node
// that offers it. The result is -1 both when nothing is requested and when no listed node has the
// level.
int MapPanel::GetPreChosenIndex() const {
    Players::PlaythroughClientUtil::ChosenLevel preChosen;
    if (!Players::PlaythroughClientUtil::TryGetPreChoosenLevel(preChosen)) return -1;
    for (const auto& ref : _nodeList) {
        const Node* node = ref.Get();
        if (node == nullptr) continue;
        if (const int index = PreChosenIndex(*node, preChosen.Id); index >= 0) return index;
    }
    return -1;
}

// Returns the place of a level among the node's available levels, or -1. Null entries are skipped
// but still count, because the index refers to the full list: with ids 7, null, 12 the level 12
// gives 2, not 1.
int MapPanel::PreChosenIndex(const Node& node, int levelId) {
    const std::vector<Level::Level*> levels = node.AvailableLevels();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] != nullptr && levels[i]->Id == levelId) return static_cast<int>(i);
    }
    return -1;
}

void MapPanel::FinishOpeningPanel() {
    // A screen without an opening animation has nothing else to wait for.
    if (References.CallbackToUpdateCamera.Get() == nullptr) OnFinishOpeningPanel();
    BasePanel::FinishOpeningPanel();
}

// Runs at the end of the position animation, or directly from FinishOpeningPanel when there is
// none. ShowMap comes first because it goes through ChangePlaythrough and so renews the node list
// that SetupFollowers reads. The camera is fitted before the blocker is moved to a corner.
void MapPanel::OnFinishOpeningPanel() {
    ShowMap();
    if (Platform::UI::Panel* infos = References.WorldMapInfosPanel.Get()) infos->GetGameObject()->SetActive(true);
    SetupFollowers();
    if (auto* fit = References.CameraDimensionsHandler.Get()) {
        fit->UpdateCamera();
        if (Platform::Transform* blocker = References.PlaythroughScrollBlocker3DUI.Get()) fit->MoveToBottomLeftCorner(*blocker);
    }
}

// The request is left in place when no node was found for it; SelectNode uses it up when a node is
// opened.
void MapPanel::SelectPreChosenNode() {
    Players::PlaythroughClientUtil::ChosenLevel preChosen;
    if (!Players::PlaythroughClientUtil::TryGetPreChoosenLevel(preChosen) || HasSelectedNode()) return;
    // No node offers it: the next node tapped opens on its first level.
    if (Node* node = _initialNode.Get()) SelectNode(node);
}

// Uncovers the map: activates it, centres it, lays out the strip, then fades the overlay to 0 in
// 0.2 seconds. The strip slides in and a requested node opens only after the fade, so neither
// happens under the cover. Without an overlay that last step runs immediately.
void MapPanel::ShowMap() {
    if (Platform::GameObject* holder = References.MapHolder.Get()) holder->SetActive(true);
    if (MapController* map = CurrentMapController.Get()) {
        if (Platform::Transform* center = _initialCenter.Get()) {
            map->CenterAtPosition(center, true);
        } else {
            map->StopCentering();
        }
    }
    // StartOpeningPanel hid the strip; this decides again whether it has enough entries to be
    // shown, and the reveal step below depends on that answer.
    RenderButtonHolder();
    _overlayTween.Kill();
    const Platform::ObjectRef<MapPanel> self(this);
    const auto reveal = [self] {
        MapPanel* panel = self.Get();
        if (panel == nullptr) return;
        if (panel->StripShown()) {
            Platform::Transform& strip = *panel->References.PlaythroughButtonHolder.Get();
            strip.SetLocalPosition(Platform::Vector3{-540.0f, 0.0f, 0.0f});
            panel->_stripTween.Kill();
            panel->_stripTween = Platform::Tweening::TransformTweens::LocalMove(&strip, Platform::Vector3{}, 0.3f);
        }
        panel->SelectPreChosenNode();
    };
    Platform::UI::Widget* overlay = References.MapOverlay.Get();
    if (overlay == nullptr) {
        reveal();
        return;
    }
    const Platform::ObjectRef<Platform::UI::Widget> cover(overlay);
    // If the overlay is destroyed during the fade, the getter returns the fade's end value and the
    // setter does nothing, so the tween can finish without touching the widget.
    _overlayTween = Platform::Tweening::Tweens::To([cover] { return cover.Get() != nullptr ? cover->Alpha() : 0.0f; },
                                                   [cover](float alpha) {
                                                       if (Platform::UI::Widget* w = cover.Get()) w->SetAlpha(alpha);
                                                   },
                                                   0.0f, 0.2f)
                        .SetEase(Platform::Tweening::Ease::Linear)
                        .SetTarget(overlay)
                        .OnComplete(reveal);
}

// The reverse of ShowMap: input on the map ends at once, but the map and the strip are deactivated
// only when the overlay is opaque, so the player does not see them vanish. Killing the overlay
// tween first stops an uncovering that is still under way.
void MapPanel::HideMap() {
    if (MapController* map = CurrentMapController.Get()) map->IsActive = false;
    _overlayTween.Kill();
    const Platform::ObjectRef<MapPanel> self(this);
    const auto hide = [self] {
        MapPanel* panel = self.Get();
        if (panel == nullptr) return;
        if (Platform::Transform* strip = panel->References.PlaythroughButtonHolder.Get()) strip->GetGameObject()->SetActive(false);
        if (Platform::GameObject* holder = panel->References.MapHolder.Get()) holder->SetActive(false);
    };
    Platform::UI::Widget* overlay = References.MapOverlay.Get();
    if (overlay == nullptr) {
        hide();
        return;
    }
    const Platform::ObjectRef<Platform::UI::Widget> cover(overlay);
    _overlayTween = Platform::Tweening::Tweens::To([cover] { return cover.Get() != nullptr ? cover->Alpha() : 1.0f; },
                                                   [cover](float alpha) {
                                                       if (Platform::UI::Widget* w = cover.Get()) w->SetAlpha(alpha);
                                                   },
                                                   1.0f, 0.2f)
                        .SetEase(Platform::Tweening::Ease::Linear)
                        .SetTarget(overlay)
                        .OnComplete(hide);
}

void MapPanel::StartClosingPanel() {
    BasePanel::StartClosingPanel();
    Players::PlaythroughClientUtil::OnPlaythroughsChanged.Unregister({this, &MapPanel::OnAllPlaythroughsChanged});
    Players::PlaythroughClientUtil::StopWatcher();
    // Has to come before HideMap and before the map gesture is disabled: DeselectNode makes the
    // map active again and turns its gesture layer on, which would leave a closing screen reacting
    // to touches.
    if (HasSelectedNode()) DeselectNode();
    HideMap();
    if (auto* handler = References.MapFollowerHandler.Get()) {
        for (const auto& pointer : _mapFollowers) {
            if (auto* follower = pointer.Get()) handler->RemoveFollower(follower, handler->GetFollowerIndex(follower), true);
        }
    }
    _mapFollowers.clear();
    if (Platform::Transform* infos = TransformOf(References.WorldMapInfosPanel)) {
        // Walking from the last child to the first keeps the remaining indexes valid whether a
        // child leaves its parent at once or later.
        for (std::size_t i = infos->ChildCount(); i-- > 0;) {
            if (Platform::Transform* child = infos->GetChild(i)) Platform::Object::Destroy(child->GetGameObject());
        }
    }
    if (Platform::TouchLayer* layer = _mapGesture.Get()) layer->Enabled = false;
    if (StripShown()) {
        _stripTween.Kill();
        _stripTween = Platform::Tweening::TransformTweens::LocalMove(References.PlaythroughButtonHolder.Get(),
                                                                     Platform::Vector3{-540.0f, 0.0f, 0.0f}, 0.3f);
    }
}

// Looks at the holder's own active switch, which RenderButtonHolder sets by the number of entries,
// and not at whether its parents are active. A missing holder counts as hidden.
bool MapPanel::StripShown() const {
    const Platform::Transform* strip = References.PlaythroughButtonHolder.Get();
    return strip != nullptr && strip->GetGameObject()->ActiveSelf();
}

// Fades the map's information layer to the given opacity in 0.1 seconds, from whatever value it
// has now. Because the running fade is killed first, opening and closing a node quickly turns the
// fade around instead of running two against each other.
void MapPanel::FadeInfos(float alpha) {
    Platform::UI::Panel* panel = References.WorldMapInfosPanel.Get();
    if (panel == nullptr) return;
    _infosTween.Kill();
    const Platform::ObjectRef<Platform::UI::Panel> ref(panel);
    _infosTween = Platform::Tweening::Tweens::To([ref] { return ref.Get() != nullptr ? ref->Alpha : 0.0f; },
                                                 [ref](float value) {
                                                     if (Platform::UI::Panel* p = ref.Get()) p->Alpha = value;
                                                 },
                                                 alpha, 0.1f)
                      .SetTarget(panel);
}

// Prepares the screen while it is still covered; the uncovering follows in OnFinishOpeningPanel.
// The playthroughs are rebuilt first because this fills the node list that ChooseInitialCenter
// searches.
void MapPanel::StartOpeningPanel() {
    BasePanel::StartOpeningPanel();
    if (Platform::Transform* strip = References.PlaythroughButtonHolder.Get()) strip->SetLocalPosition(Platform::Vector3{-540.0f, 0.0f, 0.0f});
    if (References.PlaythroughButtonBlueprint.Get() != nullptr) {
        ReopenPlaythroughs();
    } else {
        SetupFollowers();
    }
    // The map stays under the opaque overlay until the opening has placed the screen.
    if (Platform::GameObject* holder = References.MapHolder.Get()) holder->SetActive(false);
    _overlayTween.Kill();
    if (Platform::UI::Widget* overlay = References.MapOverlay.Get()) overlay->SetAlpha(1.0f);
    // ReopenPlaythroughs may just have shown the strip. It is hidden again so that it does not
    // appear before the map does; ShowMap repeats the decision.
    if (Platform::Transform* strip = References.PlaythroughButtonHolder.Get()) strip->GetGameObject()->SetActive(false);
    if (Platform::UI::Panel* infos = References.WorldMapInfosPanel.Get()) infos->GetGameObject()->SetActive(false);
    ChooseInitialCenter();
    if (MapController* map = CurrentMapController.Get()) map->TargetCenter = map->CenterMap;
    // Of the recorded layers only the map's stays enabled, so the same touch is not handled by
    // another of them.
    for (const auto& ref : _otherGestures) {
        if (Platform::TouchLayer* layer = ref.Get()) layer->Enabled = layer == _mapGesture.Get();
    }
    // A screen reopened before its closing has finished is still on the index list. Leaving both
    // lists first keeps the handlers from being registered twice.
    StopListening();
    Players::PlaythroughClientUtil::OnChangePlayThroughIndex.Register({this, &MapPanel::UpdateNodeCheckers});
    UpdateNodeCheckers();
    ChangePlaythrough(Players::PlaythroughClientUtil::GetCurrentPlaythroughIndex());
    Players::PlaythroughClientUtil::OnPlaythroughsChanged.Register({this, &MapPanel::OnAllPlaythroughsChanged});
    Players::PlaythroughClientUtil::StartWatcher();
}

// Picks the place the map is centred on when it appears. A requested level decides alone: if a
// node offers it, that node is also kept for opening later, and if none does, the earlier centre
// is left unchanged and quests are not considered.
void MapPanel::ChooseInitialCenter() {
    if (Players::PlaythroughClientUtil::ChosenLevel preChosen; Players::PlaythroughClientUtil::TryGetPreChoosenLevel(preChosen)) {
        _initialNode.Reset();
        for (const auto& ref : _nodeList) {
            Node* node = ref.Get();
            if (node == nullptr || PreChosenIndex(*node, preChosen.Id) < 0) continue;
            _initialCenter = node->GetTransform();
            _initialNode = node;
            return;
        }
        return;
    }
    const auto lastOpen = [](const Node* node) {
        const Level::Level* level = node != nullptr ? node->LastAvailableLevel() : nullptr;
        return level != nullptr ? std::optional<int>(level->Id) : std::nullopt;
    };
    const Node* reference = !_nodeList.empty() ? _nodeList.front().Get() : nullptr;
    for (const auto& ref : _nodeList) {
        Node* node = ref.Get();
        if (node == nullptr) continue;
        // An active quest outranks optional ones wherever it stands in the list: it overwrites a
        // centre noted earlier in the loop and ends the search.
        if (node->HasActiveQuest()) {
            _initialCenter = node->GetTransform();
            return;
        }
        // A node without an open level ranks below any.
        const std::optional<int> id = lastOpen(node);
        const std::optional<int> best = lastOpen(reference);
        if (node->HasOptionalQuest() && id && (!best || *id > *best)) {
            _initialCenter = node->GetTransform();
            reference = node;
        }
    }
}

// Throws the old pointers away and makes new ones from the current node list, so it can be called
// after each change of map or quests. The list keeps only pointers the handler really created.
void MapPanel::SetupFollowers() {
    auto* handler = References.MapFollowerHandler.Get();
    if (handler == nullptr) return;
    // Opened before its first frame: the handler gets its cameras and default template first.
    if (!_pointersSetUp) SetupPointers();
    for (const auto& pointer : _mapFollowers) {
        if (auto* follower = pointer.Get()) handler->RemoveFollower(follower, handler->GetFollowerIndex(follower), true);
    }
    _mapFollowers.clear();
    for (const auto& ref : _nodeList) {
        Node* node = ref.Get();
        if (node == nullptr) continue;
        // An active quest takes precedence when a node has both kinds, so a node gets at most one
        // pointer. A node with neither, or whose template is not set, gets none.
        Platform::GameObject* templ = node->HasActiveQuest()     ? References.MapFollower.Get()
                                      : node->HasOptionalQuest() ? References.MapFollowerOptional.Get()
                                                                 : nullptr;
        if (templ == nullptr) continue;
        Platform::Transform* center = node->NodeCenter.Get();
        // Nodes without a centre of their own are pointed at through their whole object.
        Platform::GameObject* target = center != nullptr ? center->GetGameObject() : node->GetGameObject();
        if (auto* follower = handler->CreateFollower(target, Platform::Vector3{}, templ, true)) _mapFollowers.emplace_back(follower);
    }
}

// Brings the map back to its resting state. It is also called with no node open, when a
// playthrough ends or a popup road is cut short; then the map is not centred and the information
// panel is not closed, but gestures, nodes and slides are still reset.
void MapPanel::DeselectNode() {
    Node* node = _selectedNode.Get();
    // The selection is dropped first and the node kept in a local, so whatever runs below already
    // sees HasSelectedNode() as false.
    _selectedNode.Reset();
    for (const auto& ref : _nodeList) {
        Node* listed = ref.Get();
        if (listed == nullptr) continue;
        if (listed->IsAvailable()) listed->SetActive(false);
        listed->ShowInfos();
    }
    for (const auto& pointer : _mapFollowers) {
        if (auto* follower = pointer.Get()) follower->ClearForcedHidden();
    }
    if (StripShown()) {
        _stripTween.Kill();
        _stripTween = Platform::Tweening::TransformTweens::LocalMove(References.PlaythroughButtonHolder.Get(), Platform::Vector3{}, 0.3f);
    }
    FadeInfos(1.0f);
    Slide(_tweener, References.InformationTransform.Get(), Platform::Vector3{1320.0f, 0.0f, 0.0f}, false);
    Slide(_tweenerPlay, References.PlayButtonTransform.Get(), Platform::Vector3{630.0f, 0.0f, 0.0f}, false);
    if (MapController* map = CurrentMapController.Get()) {
        map->IsActive = true;
        map->TargetCenter = map->CenterMap;
        if (node != nullptr) map->CenterAtPosition(node->GetTransform(), false);
    }
    ActivateGestures(UI::CameraLayerHandler::MapLayer);
    if (node != nullptr) {
        if (MapNodeOpenPanel* information = Information()) information->CloseInformations();
    }
    ShowBackButton(false);
}

// ---- playthroughs ----

void MapPanel::SelectNewPlaythrough(int playthroughIndex) {
    // Choosing the playthrough already shown is ignored, which spares the rebuild. Internal
    // callers use ChangePlaythrough directly, because they need that rebuild even when the index
    // stays the same.
    if (playthroughIndex != CurrentPlaythroughIndex) ChangePlaythrough(playthroughIndex);
}

// Shows a playthrough: switches the client's index, exchanges map, strip button and information
// content, then rebuilds nodes and pointers. It also serves as a refresh and may be called with
// the current index; then the same map and button are kept and selected again without being
// unselected in between.
void MapPanel::ChangePlaythrough(int playthroughIndex) {
    // A playthrough the strip offers is one to switch to, the playthroughs' tutorial's own among
    // them: the player has not finished that tutorial while it asks for the switch.
    if (Players::PlaythroughClientUtil::GetPlaythrough(playthroughIndex) != nullptr) {
        Players::PlaythroughClientUtil::ChangePlaythrough(playthroughIndex);
    }
    // The screen records the playthrough it shows: a request for one that is not offered leaves
    // the current one, and the index then names that one rather than the refused request.
    CurrentPlaythroughIndex = Players::PlaythroughClientUtil::GetCurrentPlaythroughIndex();
    const POCO::Playthrough::PlaythroughConfig* config = Players::PlaythroughClientUtil::GetConfig(CurrentPlaythroughIndex);
    // Several playthroughs can share a map through their configuration. If playthrough 4 has
    // MapIndex 1, map 1 is shown; without a configuration the playthrough's own index is used.
    const int mapIndex = config != nullptr ? config->MapIndex : CurrentPlaythroughIndex;
    if (Platform::Transform* infos = TransformOf(References.WorldMapInfosPanel)) {
        for (std::size_t i = infos->ChildCount(); i-- > 0;) {
            if (Platform::Transform* child = infos->GetChild(i)) Platform::Object::Destroy(child->GetGameObject());
        }
    }
    // A playthrough without a map of its own keeps the one shown.
    MapController* map = MapOf(mapIndex);
    MapController* previousMap = CurrentMapController.Get();
    if (map == nullptr) map = previousMap;
    if (previousMap != nullptr && previousMap != map) previousMap->SetUnselected();
    PlaythroughButton* shown = PlaythroughButtonOf(CurrentPlaythroughIndex);
    PlaythroughButton* previous = _currentPlaythroughButton.Get();
    if (previous != nullptr && previous != shown) previous->SetUnselected();
    CurrentMapController = map;
    _currentPlaythroughButton = shown;
    for (const Players::Playthrough& offered : Players::PlaythroughClientUtil::GetAvailablePlaythroughs()) {
        if (offered.Index != mapIndex || offered.InfoPanel.empty()) continue;
        if (Platform::Transform* infos = TransformOf(References.WorldMapInfosPanel); infos != nullptr && InstantiateTemplate != nullptr) {
            InstantiateTemplate(offered.InfoPanel, infos);
        }
        break;
    }
    if (map != nullptr) {
        map->SetSelected();
        map->IsActive = true;
    }
    if (shown != nullptr) shown->SetSelected();
    // The old entries belong to the previous map and would take taps, quests and pointers from it.
    // Inactive nodes are collected too, because the map holder may be switched off at this time.
    _nodeList.clear();
    if (map != nullptr) {
        for (Node* node : map->GetGameObject()->GetComponentsInChildren<Node>(true)) _nodeList.emplace_back(node);
    }
    // The map wears the textures of the playthrough now current.
    const Players::Playthrough* current = Players::PlaythroughClientUtil::CurrentPlaythrough();
    if (map != nullptr && current != nullptr) {
        map->ChangeBackgroundTexture(current->MapBackgroundTexture);
        map->ChangeContinentTextures(current->ContinentTextures);
    }
    SetupFollowers();
    // The earlier window is stopped before the flag is raised again. Left running, it would lower
    // the flag on its own schedule: with a second change two frames after the first, after one
    // more frame instead of three.
    if (_changeWindow.IsRunning()) StopCoroutine(_changeWindow);
    ChangingPlaythrough = true;
    _changing = true;
    _changeWindow = StartCoroutine(ChangeWindow());
    // A coroutine that could not start would never lower the flag, so it is lowered here.
    if (!_changeWindow.IsRunning()) _changing = ChangingPlaythrough = false;
    if (map != nullptr) map->StopCentering();
}

// Null for an unknown index as well as for a map that has since been destroyed; callers treat both
// as having no map.
MapController* MapPanel::MapOf(int mapIndex) const {
    const auto it = _playthroughMapsLookup.find(mapIndex);
    return it != _playthroughMapsLookup.end() ? it->second.Get() : nullptr;
}

// Holds the change flag up across three frames, then lowers both the screen's own mark and the
// static one. If the screen is disabled before that, OnDisable does the lowering.
Platform::Task MapPanel::ChangeWindow() {
    co_yield nullptr;
    co_yield nullptr;
    co_yield nullptr;
    _changing = false;
    ChangingPlaythrough = false;
}

PlaythroughButton* MapPanel::PlaythroughButtonOf(int playthroughIndex) const {
    const auto it = _playthroughButtonsLookup.find(playthroughIndex);
    return it != _playthroughButtonsLookup.end() ? it->second.Get() : nullptr;
}

// Makes the strip button of a playthrough and, if needed, its map. A playthrough whose button
// still exists is skipped, so the callers can pass the whole available list each time and only the
// new ones are built.
void MapPanel::CreatePlaythrough(const Players::Playthrough& playthrough) {
    Platform::GameObject* blueprint = References.PlaythroughButtonBlueprint.Get();
    if (blueprint == nullptr || PlaythroughButtonOf(playthrough.Index) != nullptr) return;
    Platform::Transform* table = TransformOf(References.PlaythroughButtonTable);
    Platform::GameObject* made = Platform::Object::Instantiate(blueprint, table != nullptr ? table : &GetGameObject()->GetTransform());
    auto* button = made != nullptr ? made->GetComponent<PlaythroughButton>() : nullptr;
    if (button == nullptr) {
        // The blueprint has no playthrough button on it: the copy is destroyed rather than left in
        // the strip as an entry that does nothing.
        if (made != nullptr) Platform::Object::Destroy(made);
        return;
    }
    // Given its playthrough while still hidden, so that its enabling dresses it.
    made->SetActive(false);
    button->Init(playthrough);
    made->SetActive(true);
    // The new button was added behind the spacer, so the spacer is moved to the end again.
    if (Platform::GameObject* spacer = References.LastButtonSpace.Get()) spacer->GetTransform().SetAsLastSibling();
    const POCO::Playthrough::PlaythroughConfig* config = Players::PlaythroughClientUtil::GetConfig(playthrough.Index);
    const int mapIndex = config != nullptr ? config->MapIndex : playthrough.Index;
    // A map already made for this index is shared and not built a second time. Without a template
    // name or an InstantiateTemplate hook no map is made; the button still works, and
    // ChangePlaythrough then keeps the map on show.
    if (MapOf(mapIndex) == nullptr && !playthrough.Map.empty() && InstantiateTemplate != nullptr) {
        Platform::Transform* holder = TransformOf(References.MapHolder);
        Platform::GameObject* mapObject = InstantiateTemplate(playthrough.Map, holder != nullptr ? holder : &GetGameObject()->GetTransform());
        if (auto* map = mapObject != nullptr ? mapObject->GetComponent<MapController>() : nullptr) {
            map->Init(References.CenterMap.Get(), References.CenterNode.Get());
            _playthroughMapsLookup[mapIndex] = map;
        } else if (mapObject != nullptr) {
            Platform::Debug::LogError("World map: template '" + playthrough.Map + "' holds no map");
            Platform::Object::Destroy(mapObject);
        }
    }
    _playthroughButtonsLookup[playthrough.Index] = button;
}

// Brings the strip in line with the playthroughs now offered: entries that have ended or whose
// button is gone are erased, then the missing ones are made. Maps are not removed here, so one
// that returns or is shared can be used again.
void MapPanel::ReopenPlaythroughs() {
    const auto& available = Players::PlaythroughClientUtil::GetAvailablePlaythroughs();
    for (auto it = _playthroughButtonsLookup.begin(); it != _playthroughButtonsLookup.end();) {
        const int index = it->first;
        const bool offered = std::any_of(available.begin(), available.end(),
                                         [index](const Players::Playthrough& p) { return p.Index == index; });
        if (offered && it->second.Get() != nullptr) {
            ++it;
            continue;
        }
        if (PlaythroughButton* gone = it->second.Get()) Platform::Object::Destroy(gone->GetGameObject());
        // Erasing invalidates the iterator, so the loop goes on from the one erase returns and
        // does not advance as well.
        it = _playthroughButtonsLookup.erase(it);
    }
    for (const Players::Playthrough& playthrough : available) CreatePlaythrough(playthrough);
    RenderButtonHolder();
}

void MapPanel::SetupPlaythroughs() {
    for (const Players::Playthrough& playthrough : Players::PlaythroughClientUtil::GetAvailablePlaythroughs()) {
        CreatePlaythrough(playthrough);
    }
    RenderButtonHolder();
}

// Lays the strip out and then refreshes the whole screen through ChangePlaythrough. A call
// therefore also renews nodes and pointers and opens a new change window, so it costs more than
// its name suggests.
void MapPanel::RenderButtonHolder() {
    Platform::Transform* table = TransformOf(References.PlaythroughButtonTable);
    if (table != nullptr) {
        Platform::Vector3 at = table->LocalPosition();
        at.x = 0.0f;
        table->SetLocalPosition(at);
    }
    if (Platform::GameObject* blueprint = References.PlaythroughButtonBlueprint.Get()) blueprint->SetActive(false);
    if (Platform::GameObject* strip = GameObjectOf(References.PlaythroughButtonHolder)) {
        strip->SetActive(false);
        // A strip of few playthroughs is not worth the screen's room. Buttons of ended playthroughs
        // go at the frame's end and no longer count.
        std::size_t children = 0;
        // Each child of the table not waiting for destruction counts, whatever it is. With four
        // the strip stays hidden, with five it is shown; without a table the count is 0 and it
        // stays hidden.
        for (std::size_t i = 0; table != nullptr && i < table->ChildCount(); ++i) {
            const Platform::Transform* child = table->GetChild(i);
            if (child != nullptr && !child->GetGameObject()->IsDestroyPending()) ++children;
        }
        if (children >= 5) strip->SetActive(true);
    }
    ChangePlaythrough(Players::PlaythroughClientUtil::GetCurrentPlaythroughIndex());
    // Several calls within one frame leave a single pending layout, the latest.
    if (_tableLayout.IsRunning()) StopCoroutine(_tableLayout);
    _tableLayout = StartCoroutine(RepositionTableNextFrame());
}

Platform::Task MapPanel::RepositionTableNextFrame() {
    // The layout waits a frame because buttons destroyed in this one are still children of the
    // table and would be given a place.
    co_yield nullptr;
    if (Platform::UI::Table* layout = References.PlaythroughButtonTable.Get()) layout->Reposition();
}

void MapPanel::OnAllPlaythroughsChanged(const Players::PlaythroughClientUtil::PlaythroughList& lastAvailablePlaythroughs) {
    OnPlaythroughsChanged(lastAvailablePlaythroughs, Players::PlaythroughClientUtil::GetAvailablePlaythroughs());
}

// Compares the playthroughs offered before with those offered now. Ended ones have their button
// finished; if the one on show has ended, the player is told, open popups are closed and the first
// available playthrough is shown. New ones are added afterwards.
void MapPanel::OnPlaythroughsChanged(const Players::PlaythroughClientUtil::PlaythroughList& lastAvailable,
                                     const Players::PlaythroughClientUtil::PlaythroughList& available) {
    const auto offered = [&available](int index) {
        return std::any_of(available.begin(), available.end(),
                           [index](const Players::Playthrough& p) { return p.Index == index; });
    };
    for (const Players::Playthrough& old : lastAvailable) {
        if (offered(old.Index)) continue;
        if (PlaythroughButton* ended = PlaythroughButtonOf(old.Index)) ended->PlaythroughFinished();
        if (old.Index != CurrentPlaythroughIndex) continue;
        Warn(Util::TextFormat::FormatValues(MapText("PlaythroughHasEnded"), MapText(old.NameKey)));
        // A launch that is still waiting for hired bosses cannot be stopped from here.
        // OnHiredBossBundlesLoaded reads this flag and refunds instead of starting a level of an
        // ended playthrough.
        _currentPlaythroughChangedAutomatically = true;
        // Comes before the change below, because deselecting restores the nodes of the list on
        // show and ChangePlaythrough replaces that list.
        ClosePopupScreensIfNeeded();
        // With nothing left to fall back to the screen stays where it is.
        if (!available.empty()) ChangePlaythrough(available.front().Index);
    }
    for (const Players::Playthrough& playthrough : available) CreatePlaythrough(playthrough);
    // A playthrough that has just been added had no button or map when the loop above switched to
    // it. The ChangePlaythrough inside this call runs after both are made and puts them on show.
    RenderButtonHolder();
}

void MapPanel::ClosePopupScreensIfNeeded() {
    DeselectNode();
    if (Entry::ILevelEntryPopups* popups = Entry::ILevelEntryPopups::Current) popups->CancelLaunchPopups();
}

// ---- entry check ----

bool MapPanel::CheckIfCanPlayLevelOrRaidLevel() {
    if (_playButtonPressed) return false;
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    if (level == nullptr || boss == nullptr) return false;
    if (level->PlayThroughIndex == Corvane::Level::PlaythroughIndex::CrawlingDragon && player->Tickets() < LevelLaunch::CrawlingDragonLevelCost(*level)) {
        Warn(MapText("NotEnoughTickets"));
        return false;
    }
    // Rank is compared first and the level counts only within the same rank. For a level of rank 3
    // requiring level 20, a boss of rank 2 is refused at any level, rank 3 is refused at 19 and
    // admitted at 20, and rank 4 is admitted at level 1.
    if (boss->Rank < level->LootRank ||
        (boss->Rank == level->LootRank && boss->ClampedExperienceLevel() < level->RequiredLevel)) {
        Warn(MapText("WarningMinLevelRequired"));
        return false;
    }
    return true;
}

// ---- play road ----

void MapPanel::ClearHiredBoss() {
    if (Players::PlayerHandler* handler = Players::PlayerHandler::Instance()) handler->HiredBoss.reset();
    if (Players::Player* player = Players::PlayerHandler::CurrentPlayer()) {
        if (Players::Player::Boss* boss = player->CurrentBoss()) boss->HiredBoss.reset();
    }
}

// Starts the play road. The pressed mark blocks further plays and raids until a cancel, a refund
// or a failed start takes it back.
void MapPanel::PlayButton() {
    if (!CheckIfCanPlayLevelOrRaidLevel()) return;
    _playButtonPressed = true;
    // A hire chosen on an abandoned road never joins this one.
    ClearHiredBoss();
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    // Players without boss hiring, and event-track levels, skip the popups and start directly with
    // no power-ups. The player is dereferenced without a check because the gate above has
    // confirmed it.
    if (LevelLaunch::BossForHireUnlocked(*player) && level->PlayThroughIndex != Corvane::Level::PlaythroughIndex::CrawlingDragon) {
        OpenPopups();
        return;
    }
    _selectedPowerUps.clear();
    InnerPlayButton();
}

// First step of the road with popups. If the popups or the level are missing, nothing has been
// spent yet, so releasing the button is enough.
void MapPanel::OpenPopups() {
    _selectedPowerUps.clear();
    Entry::ILevelEntryPopups* popups = Entry::ILevelEntryPopups::Current;
    Level::Level* level = Level::LevelManager::CurrentLevel;
    if (popups == nullptr || level == nullptr) {
        _playButtonPressed = false;
        return;
    }
    const Platform::ObjectRef<MapPanel> self(this);
    popups->OpenPowerUpPopup(*level, [self](bool confirmed, const Entry::ILevelEntryPopups::PowerUpChoice& choice) {
        if (MapPanel* panel = self.Get()) {
            panel->OnPowerUpPopupResult(confirmed, choice.HardCurrencySpent, choice.SoftCurrencySpent,
                                        choice.VipPointsEarned, choice.SelectedPowerUps);
        }
    });
}

// From here on purchases may have been paid. The spent amounts travel through the following
// callbacks as arguments and the VIP points in a member, so that each later way out can pass them
// to Refund.
void MapPanel::OnPowerUpPopupResult(bool confirmed, int hardSpent, int softSpent, int vipPointsEarned,
                                    const std::vector<const PowerUps::PowerUpAsset*>& bought) {
    if (!confirmed) {
        // The popup has given back its own spending.
        _playButtonPressed = false;
        return;
    }
    _vipPointsEarned = vipPointsEarned;
    _selectedPowerUps.insert(_selectedPowerUps.end(), bought.begin(), bought.end());
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    Players::Player::Boss* boss = handler != nullptr && handler->Player ? handler->Player->CurrentBoss() : nullptr;
    // Bosses for hire cannot be fetched without a current boss and the player service, so the
    // purchases are returned and the road ends.
    if (boss == nullptr || Assets::Scripts::Service::PlayerService::Instance() == nullptr) {
        Refund(softSpent, hardSpent);
        return;
    }
    LevelLaunch::RetrieveBossesForHire(this, *handler->Player, *boss,
                                       [this, softSpent, hardSpent](std::vector<std::shared_ptr<POCO::BossForHire>> bosses) {
                                           OnBossesForHire(std::move(bosses), softSpent, hardSpent);
                                       });
}

// With no loader or an empty list there is nothing to load, and the road goes straight on.
// Otherwise the list is copied into the callback, since it has to live until the loading ends.
void MapPanel::OnBossesForHire(std::vector<std::shared_ptr<POCO::BossForHire>> bosses, int softSpent, int hardSpent) {
    Entry::IHiredBossBundles* bundles = Entry::IHiredBossBundles::Current;
    if (bundles == nullptr || bosses.empty()) {
        OnHiredBossBundlesLoaded(bosses, softSpent, hardSpent);
        return;
    }
    const Platform::ObjectRef<MapPanel> self(this);
    bundles->LoadHiredBossBundles(bosses, [self, bosses, softSpent, hardSpent] {
        if (MapPanel* panel = self.Get()) panel->OnHiredBossBundlesLoaded(bosses, softSpent, hardSpent);
    });
}

void MapPanel::OnHiredBossBundlesLoaded(const std::vector<std::shared_ptr<POCO::BossForHire>>& bosses,
                                        int softSpent, int hardSpent) {
    // Loading took time, and the playthrough may have ended meanwhile. The check stands before the
    // popup and the start, so neither happens for a level that is no longer offered.
    if (_currentPlaythroughChangedAutomatically) {
        Refund(softSpent, hardSpent);
        return;
    }
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    Entry::ILevelEntryPopups* popups = Entry::ILevelEntryPopups::Current;
    // Without a boss to offer there is nothing to choose: the level starts with none.
    if (level != nullptr && level->CanBossForHired && popups != nullptr && !bosses.empty()) {
        const Platform::ObjectRef<MapPanel> self(this);
        popups->OpenBossForHirePopup(bosses, [self, softSpent, hardSpent](bool confirmed) {
            MapPanel* panel = self.Get();
            if (panel == nullptr) return;
            if (confirmed) {
                panel->StartLevel();
            } else {
                // Declining the hire gives up the whole launch, not just the hired boss, so the
                // power-ups already bought are refunded.
                panel->Refund(softSpent, hardSpent);
            }
        });
        return;
    }
    StartLevel();
}

// Final step of the road with popups: settles the hired boss, reports the chosen power-ups and
// only then launches.
void MapPanel::StartLevel() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    Players::Player::Boss* boss = handler != nullptr && handler->Player ? handler->Player->CurrentBoss() : nullptr;
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    // Only a level that admits a hired boss takes one along.
    if (boss != nullptr) LevelLaunch::TakeHiredBoss(boss, handler->HiredBoss, level != nullptr && level->CanBossForHired);
    LevelLaunch::ReportUsedPowerUps(boss, _selectedPowerUps);
    InnerPlayButton();
}

// Both roads end here. If the level or boss has disappeared on the way, the button is released so
// that the player can try again.
void MapPanel::InnerPlayButton() {
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    if (level == nullptr || boss == nullptr) {
        _playButtonPressed = false;
        return;
    }
    const Platform::ObjectRef<MapPanel> self(this);
    // The last argument lets the launch ask whether this screen still exists without holding a
    // pointer to it.
    LevelLaunch::OpenLevel(*level, *boss, _selectedPowerUps, [self] { return self.Get() != nullptr; });
}

// Undoes an abandoned launch: returns both currencies and takes back the VIP points, then forgets
// the hire and the power-ups and releases the button. The points are zeroed only after use, so a
// second refund cannot subtract them again.
void MapPanel::Refund(int softSpent, int hardSpent) {
    if (Players::Player* player = Players::PlayerHandler::CurrentPlayer()) {
        // Exactly the points the purchases added go back: points of the ruby total, rounded once,
        // may differ from the sum of the points each purchase earned.
        player->GiveCurrencies(softSpent, hardSpent, 0, 0, 0, "", false, false, -_vipPointsEarned);
    }
    _vipPointsEarned = 0;
    ClearHiredBoss();
    _selectedPowerUps.clear();
    _playButtonPressed = false;
}

// ---- raid road ----

void MapPanel::RaidButton() {
    if (VIP::VIPGUIUtil::ShowLuckyCharmRefillPopupIfNecessary(_energyCost)) return;
    if (!CheckIfCanPlayLevelOrRaidLevel()) return;
    Entry::ILevelEntryPopups* popups = Entry::ILevelEntryPopups::Current;
    Level::Level* level = Level::LevelManager::CurrentLevel;
    if (popups == nullptr) return;
    const Platform::ObjectRef<MapPanel> self(this);
    popups->OpenRaidConfirmationPopup(*level, [self](bool confirmed, const std::shared_ptr<POCO::RewardInfo>& rewards) {
        if (MapPanel* panel = self.Get()) panel->OnRaidPopupResult(confirmed, rewards);
    });
    OnOpenRaid.Call(level);
}

// Listeners hear of the popup's end whether or not the raid was confirmed; the rewards popup
// follows only after a confirmation.
void MapPanel::OnRaidPopupResult(bool confirmed, const std::shared_ptr<POCO::RewardInfo>& rewards) {
    OnRaidRewardCallback.Call();
    if (!confirmed) return;
    Entry::ILevelEntryPopups* popups = Entry::ILevelEntryPopups::Current;
    if (popups == nullptr) return;
    const Platform::ObjectRef<MapPanel> self(this);
    // Reads the text from the main table directly, giving an empty string when the table or the
    // key is missing, so the rewards popup still opens without its wording.
    const auto main = [](const char* key) {
        const auto& texts = Localization::LocalizationUtil::Main;
        if (!texts) return std::string();
        auto it = texts->Data.find(key);
        return it != texts->Data.end() ? it->second : std::string();
    };
    popups->OpenRaidRewardsPopup(
        rewards, main("RaidSucessPopuptTitle"), main("RaidSucessPopuptDescription"),
        [self] {
            // The current level is read when this handler runs, not when the popup was opened, and
            // a screen destroyed in the meantime raises no event.
            if (MapPanel* panel = self.Get()) panel->OnRaidLevel.Call(Level::LevelManager::CurrentLevel);
        },
        [self] {
            if (MapPanel* panel = self.Get()) panel->OnRaidRewardCollected.Call();
        });
}

}  // namespace Corvane::GUI::WorldMap
