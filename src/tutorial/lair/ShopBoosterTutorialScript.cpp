/*
 * Leads the player through buying a booster in the shop, a look at the VIP screen and on to a node
 * of the world map. ShowStep wires a step to the event that ends it, directly or through a
 * coroutine when the shop, a booster or the node may not exist yet; the handlers check the current
 * step, unregister and complete it. _parentState, set at the shop step, is used again at the VIP
 * step. The tutorial is recorded from PurchaseBooster, so FinishTutorial has just the clean-up
 * left.
 */
#include "tutorial/lair/ShopBoosterTutorialScript.h"

#include <cstdint>
#include <limits>
#include <string>

#include "items/bosses/BossInformation.h"
#include "items/formulas/ValuesUtil.h"
#include "meta/shop/BaseBooster.h"
#include "meta/shop/ShopBoostersPanel.h"
#include "meta/shop/ShopItemBooster.h"
#include "meta/shop/ShopPanel.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/service/PlayerService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/PlayerUtil.h"
#include "player/model/Player.h"
#include "screens/map/worldmap/MapController.h"
#include "screens/map/worldmap/MapPanel.h"
#include "screens/map/worldmap/Node.h"
#include "tutorial/engine/TutorialStepReport.h"
#include "tutorial/engine/TutorialUtil.h"
#include "tutorial/lair/ClassSkillsTutorialReferences.h"
#include "tutorial/lair/LairSwitchingState.h"
#include "tutorial/lair/PlayTutorialReferences.h"
#include "tutorial/lair/ShopBoosterTutorialReferences.h"
#include "ui/BasePanel.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"

namespace Corvane::Tutorials {

namespace {

using UI::CVUIPanelType;
using ShopBoosterScript = ShopBoosterTutorialScript;
using SwitchEvent = Corvane::Gameplay::Callbacks::Action<CVUIPanelType, CVUIPanelType>;
using PanelTypeEvent = Corvane::Gameplay::Callbacks::Action<CVUIPanelType>;
using PanelEvent = Corvane::Gameplay::Callbacks::Action<UI::BasePanel*>;

// Built once at start-up; GrantThePrice hands it over with the gift, which ties the currency to
// this tutorial's event name.
const std::string ShopBoosterEventName = TutorialStepReport::EventName(ShopBoosterScript::VersionId);

// Brings a 64-bit price into the range from 0 to the largest int: 3000000000 becomes 2147483647,
// -5 becomes 0, and 1200 stays 1200.
int Clamped(std::int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < 0) return 0;
    return static_cast<int>(value);
}

// Climbs the parents starting with the object itself, so an object counts as under itself; a null
// object gives false.
bool Under(const Platform::GameObject* object, const Platform::GameObject* root) {
    for (const Platform::Transform* t = object != nullptr ? &object->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
        if (t->GetGameObject() == root) return true;
    }
    return false;
}

// A lair missing its holder is a content fault the player cannot mend: said once a run, not at
// every lair entry that tries the tutorial again.
bool& MissingShopBoosterReferencesLogged() {
    // Static so that it outlives a single script; it is returned by reference so that Awake can
    // set it as well as read it.
    static bool logged = false;
    return logged;
}

}  // namespace

// The base class cannot know this reference; without the second line a clone would keep pointing
// at the arrow of the script it came from.
void ShopBoosterTutorialScript::RemapReferences(const Platform::CloneMap& map) {
    InterfaceTutorialScript::RemapReferences(map);
    GenericArrowTransform = map.Map(GenericArrowTransform);
}

void ShopBoosterTutorialScript::Awake() {
    InterfaceTutorialScript::Awake();
    _classSkillReferences = Platform::Object::FindObjectOfType<ClassSkillsTutorialReferences>();
    _mapReferences = Platform::Object::FindObjectOfType<PlayTutorialReferences>();
    // The arrow's parent is noted before a step can move the arrow; ResetGenericArrow brings it
    // back there.
    if (Platform::GameObject* arrow = GenericArrowTransform.Get()) {
        if (Platform::Transform* parent = arrow->GetTransform().Parent()) _genericArrowOldParent = parent->GetGameObject();
    }
    ShopBoosterTutorialReferences* references = Platform::Object::FindObjectOfType<ShopBoosterTutorialReferences>();
    if (references == nullptr) {
        if (!MissingShopBoosterReferencesLogged()) Platform::Debug::LogError(std::string(MissingReferences));
        MissingShopBoosterReferencesLogged() = true;
        // Its steps would wait on screens it cannot name: it ends at its first step, unrecorded.
        _withoutReferences = true;
        // Returns before the rows, the clocks and the start report, so a try without the holder is
        // not counted as started.
        return;
    }
    _references = references;
    Append(OpenShopIndex, references->ShopButton.Get());
    Append(OpenShopBoosterSectionIndex, references->ShopBoosterButton.Get());
    Append(PurchaseBoosterIndex, references->PurchaseBoosterButton.Get());
    Append(OpenOfferIndex, references->ShopOfferButton.Get());
    Append(BackButtonIndex, references->BackButton.Get());
    // The tutorial runs without these two holders as well: if one is missing, its step just gets
    // no row.
    if (ClassSkillsTutorialReferences* classSkills = _classSkillReferences.Get()) Append(BackButtonStep, classSkills->BackButton.Get());
    if (PlayTutorialReferences* map = _mapReferences.Get()) Append(PlayMapButtonStep, map->MapButton.Get());
    _tutorialStepTime = _tutorialTotalTime = Platform::Time::time();
    TutorialStepReport::Started(VersionId);
}

// Callers pass their targets unchecked; with no arrow or no target the arrow stays as it is.
void ShopBoosterTutorialScript::ArrowAt(Platform::GameObject* target, const Platform::Vector3& from, const Platform::Vector3& to, float rotation) {
    Platform::GameObject* arrow = GenericArrowTransform.Get();
    if (arrow == nullptr || target == nullptr) return;
    TutorialUtil::SetGenericArrowToTarget(arrow, target, from, to, rotation);
}

void ShopBoosterTutorialScript::ResetGenericArrow() {
    Platform::GameObject* arrow = GenericArrowTransform.Get();
    if (arrow == nullptr) return;
    TutorialUtil::SetDisableGenericObjectAndReparent(arrow, _genericArrowOldParent.Get(), Platform::Vector3(0.0f, 0.0f, 0.0f));
}

void ShopBoosterTutorialScript::ShowStep(int index, float cooldown) {
    // Has to precede the base call, or a tutorial without its references would first show a step
    // it cannot complete.
    if (EndedWithoutReferences(index)) return;
    InterfaceTutorialScript::ShowStep(index, cooldown);
    if (Finished()) return;
    ShopBoosterTutorialReferences* references = _references.Get();
    if (references == nullptr) return;
    if (index == OpenShopIndex) {
        // The step does not listen to the button but to the UI state the button switches, and ends
        // when that state leaves its substate. Without the state no event would come, so there is
        // nothing to register.
        UI::CVUIState* state = LairSwitchingState::Of(references->ShopButton.Get());
        if (state == nullptr) {
            Platform::Debug::LogError("ShopBoosterTutorialScript: the shop button switches no state; the shop step cannot be completed");
            return;
        }
        _parentState = state;
        // The flag stays up until SubStateChanged or StopListening unregisters, so showing the
        // step again does not add a second handler. The other flags of this kind work the same
        // way.
        if (!_onSubStateChanged) state->OnSwitchingOutSubstateStart.Register(SwitchEvent(this, &ShopBoosterScript::SubStateChanged));
        _onSubStateChanged = true;
    } else if (index == OpenShopBoosterSectionIndex || index == OpenOfferIndex || index == BackButtonIndex) {
        StartCoroutine(WaitForShop(index));
    } else if (index == PurchaseBoosterIndex) {
        StartCoroutine(GrantThePrice());
    } else if (index == VipButtonIndex) {
        StartCoroutine(WaitToReparent(index, references->LairVIPButton));
        // Uses the state stored at OpenShopIndex, because the VIP screen is reached as another
        // substate of it.
        if (UI::CVUIState* state = _parentState.Get(); state != nullptr && !_onVipOpened) {
            state->OnSwitchingOutSubstateStart.Register(SwitchEvent(this, &ShopBoosterScript::OnVipOpened));
            _onVipOpened = true;
        }
    } else if (index == VIPBarIndex) {
        StartCoroutine(WaitToReparent(index, references->VIPBar));
    } else if (index == VIPDailyIndex) {
        LiftIntoStep(index, references->VIPDaily.Get());
    } else if (index == VIPBenefitsIndex) {
        // Title and benefits are separate objects, so both are lifted into the one step.
        LiftIntoStep(index, references->VIPBenefitsTitle.Get());
        LiftIntoStep(index, references->VIPBenefits.Get());
    } else if (index == BackButtonStep) {
        ClassSkillsTutorialReferences* classSkills = _classSkillReferences.Get();
        ArrowAt(classSkills != nullptr ? classSkills->BackButton.Get() : nullptr, {0.0f, -200.0f, 0.0f}, {0.0f, -225.0f, 0.0f}, 180.0f);
        UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance();
        if (machine != nullptr && !_onBackButton) {
            _machine = machine;
            machine->OnEnterStateEnd.Register(PanelTypeEvent(this, &ShopBoosterScript::BackButtonpButtonPressed));
            _onBackButton = true;
        }
    } else if (index == PlayMapButtonStep) {
        PlayTutorialReferences* map = _mapReferences.Get();
        Platform::GameObject* button = map != nullptr ? map->MapButton.Get() : nullptr;
        ArrowAt(button, {0.0f, 200.0f, 0.0f}, {0.0f, 225.0f, 0.0f}, 0.0f);
        // The watch follows the switch to the map and is told to complete the step at the switch.
        // Its two switch hooks call MapButtonPressed and MapPanelInitialized, which pass the event
        // straight back to it; dropping either forward would cut the watch off from that half of
        // the switch.
        _mapButton.Listen(*this, "ShopBoosterTutorialScript", index, LairSwitchingState::Of(button), true,
                          WorldMapButtonWatch::Hook(this, &ShopBoosterScript::ResetGenericArrow), {}, WorldMapButtonWatch::Completion::AtTheSwitch,
                          {WorldMapButtonWatch::SwitchHook(this, &ShopBoosterScript::MapButtonPressed),
                           WorldMapButtonWatch::SwitchHook(this, &ShopBoosterScript::MapPanelInitialized)});
    } else if (index == SelectWaillingCavernsStep) {
        StartCoroutine(FindLevelButton(index));
    }
}

void ShopBoosterTutorialScript::MapButtonPressed(UI::CVUIPanelType currentSubstate, UI::CVUIPanelType nextSubstate) {
    _mapButton.SwitchingOut(currentSubstate, nextSubstate);
}

void ShopBoosterTutorialScript::MapPanelInitialized(UI::CVUIPanelType previousSubstate, UI::CVUIPanelType nextSubstate) {
    _mapButton.SwitchedIn(previousSubstate, nextSubstate);
}

Platform::Task ShopBoosterTutorialScript::WaitForShop(int step) {
    // The shop screen makes itself as it first opens, which may come a frame after its step began.
    Shop::ShopPanel* shop = nullptr;
    while ((shop = Shop::ShopPanel::Instance()) == nullptr) co_yield nullptr;
    _shopPanel = shop;
    // Each of the three steps has its own flag and handler, so a handler still registered from one
    // does not keep the next from registering.
    if (step == OpenShopBoosterSectionIndex && !_onOpenShopPanel) {
        shop->OnOpenPanel.Register(PanelTypeEvent(this, &ShopBoosterScript::OnOpenShopPanel));
        _onOpenShopPanel = true;
    } else if (step == OpenOfferIndex && !_onOpenOfferPanel) {
        shop->OnOpenPanel.Register(PanelTypeEvent(this, &ShopBoosterScript::OnOpenOfferPanel));
        _onOpenOfferPanel = true;
    } else if (step == BackButtonIndex && !_onShopClosed) {
        shop->OnClosePanelFinish.Register(PanelEvent(this, &ShopBoosterScript::OnShopClosed));
        _onShopClosed = true;
    }
}

Platform::Task ShopBoosterTutorialScript::GrantThePrice() {
    // The booster section selects its first booster once its list has arrived: the gold is given for
    // the booster the purchase will take it for, so it waits for one.
    for (;;) {
        // Checked on each pass, so the price is given once even if the step is shown again or two
        // of these coroutines run side by side.
        if (_granted) co_return;
        auto* panel = Platform::Object::FindObjectOfType<GUI::Panels::ShopBoostersPanel>();
        Players::Player* player = Players::PlayerHandler::CurrentPlayer();
        const GUI::Panels::ShopItemBooster* selected = panel != nullptr ? panel->SelectedBooster() : nullptr;
        if (player != nullptr && selected != nullptr && selected->Booster) {
            _boostersPanel = panel;
            const Shop::ShopItemInfo& info = selected->Booster->Infos;
            // A count of zero or less is priced as one booster.
            const int count = panel->Count() > 0 ? panel->Count() : 1;
            // What the purchase takes: its price times the count, with the VIP discount, in the
            // currency the booster is sold for.
            if (panel->SelectedIsSoft()) {
                // The product is made in 64 bits and clamped before the discount: 250 times 4
                // gives 1000, while 30000000 times 100 would overflow an int and is held at
                // 2147483647. The amount is worked out just for the currency in which the booster
                // is sold.
                _grantedSoft = Units::Items::ValuesUtil::GetBoosterPriceWithVipBonus(Clamped(static_cast<std::int64_t>(info.PriceSoft) * count));
            } else {
                _grantedHard = Units::Items::ValuesUtil::GetBoosterPriceWithVipBonus(Clamped(static_cast<std::int64_t>(info.PriceHard) * count));
            }
            player->GiveCurrencies(_grantedSoft, _grantedHard, 0, 0, 0, std::string(ShopBoosterEventName), false, false);
            _granted = true;
            co_return;
        }
        co_yield nullptr;
    }
}

// The reference is taken by value because the coroutine outlives the call that starts it. It is
// read after the wait, so an object destroyed in the meantime is not reached through an old
// pointer.
Platform::Task ShopBoosterTutorialScript::WaitToReparent(int step, Platform::ObjectRef<Platform::GameObject> object) {
    co_yield Platform::WaitForSeconds{VipLiftDelay};
    LiftIntoStep(step, object.Get());
    ShopBoosterTutorialReferences* references = _references.Get();
    ArrowAt(references != nullptr ? references->LairVIPButton.Get() : nullptr, {0.0f, -200.0f, 0.0f}, {0.0f, -225.0f, 0.0f}, 180.0f);
}

Platform::Task ShopBoosterTutorialScript::FindLevelButton(int step) {
    // The node exists once the map has made it, after the map has switched in.
    for (;;) {
        PlayTutorialReferences* map = _mapReferences.Get();
        // Without the map references there is no node to ask for, so the search ends instead of
        // running for ever.
        if (map == nullptr) co_return;
        // MapIn belongs to the watch started at PlayMapButtonStep, so that step has to be set up
        // before this one can find its node.
        Platform::GameObject* node = _mapButton.MapIn() ? map->HowlingWoodsButton() : nullptr;
        GUI::WorldMap::MapPanel* panel = GUI::WorldMap::MapPanel::Instance();
        if (node != nullptr && panel != nullptr) {
            ArrowAt(node, {0.0f, 0.0f, 1.5f}, {0.0f, 0.0f, 1.35f}, 0.0f);
            if (GUI::WorldMap::MapController* controller = panel->CurrentMapController.Get()) controller->IsActive = false;
            LiftIntoStep(step, node);
            _nodes.Listen(*this, *panel, SelectWaillingCavernsStep, WorldMapNodeWatch::Hook(this, &ShopBoosterScript::LevelSelected));
            co_return;
        }
        co_yield nullptr;
    }
}

void ShopBoosterTutorialScript::SubStateChanged(CVUIPanelType, CVUIPanelType) {
    // A switch during another step is ignored and leaves the handler registered; StopListening
    // removes it at the latest.
    if (GetCurrentStep() != OpenShopIndex) return;
    if (UI::CVUIState* state = _parentState.Get()) state->OnSwitchingOutSubstateStart.Unregister(SwitchEvent(this, &ShopBoosterScript::SubStateChanged));
    _onSubStateChanged = false;
    CompleteStep(0.2f);
}

void ShopBoosterTutorialScript::OnOpenShopPanel(CVUIPanelType panel) {
    // Each handler answers its own step only: one left on by a step passed otherwise stays quiet.
    if (GetCurrentStep() != OpenShopBoosterSectionIndex || panel != CVUIPanelType::ShopSchematics) return;
    if (Shop::ShopPanel* shop = _shopPanel.Get()) shop->OnOpenPanel.Unregister(PanelTypeEvent(this, &ShopBoosterScript::OnOpenShopPanel));
    _onOpenShopPanel = false;
    CompleteStep(0.2f);
}

// Shares OnOpenPanel with OnOpenShopPanel; the step check and the ShopOffers type keep the two
// from answering for each other.
void ShopBoosterTutorialScript::OnOpenOfferPanel(CVUIPanelType panel) {
    if (GetCurrentStep() != OpenOfferIndex || panel != CVUIPanelType::ShopOffers) return;
    if (Shop::ShopPanel* shop = _shopPanel.Get()) shop->OnOpenPanel.Unregister(PanelTypeEvent(this, &ShopBoosterScript::OnOpenOfferPanel));
    _onOpenOfferPanel = false;
    CompleteStep(0.2f);
}

// Tied to the end of the shop's closing and not to the press of the back button, so the next step
// does not begin over a closing shop.
void ShopBoosterTutorialScript::OnShopClosed(UI::BasePanel*) {
    if (GetCurrentStep() != BackButtonIndex) return;
    if (Shop::ShopPanel* shop = _shopPanel.Get()) shop->OnClosePanelFinish.Unregister(PanelEvent(this, &ShopBoosterScript::OnShopClosed));
    _onShopClosed = false;
    CompleteStep(0.2f);
}

void ShopBoosterTutorialScript::OnVipOpened(CVUIPanelType, CVUIPanelType next) {
    // A switch elsewhere keeps the step listening: the VIP screen is still the way on.
    if (GetCurrentStep() != VipButtonIndex || next != CVUIPanelType::LairVIP) return;
    if (UI::CVUIState* state = _parentState.Get()) state->OnSwitchingOutSubstateStart.Unregister(SwitchEvent(this, &ShopBoosterScript::OnVipOpened));
    _onVipOpened = false;
    // The arrow was pointed at the VIP button; it goes back to its old parent before the next step
    // can place it anew.
    ResetGenericArrow();
    CompleteStep(0.2f);
}

// The state type is ignored: while the back step is showing, the first state to be entered
// completes it.
void ShopBoosterTutorialScript::BackButtonpButtonPressed(CVUIPanelType) {
    if (GetCurrentStep() != BackButtonStep) return;
    if (UI::CVUIStateMachine* machine = _machine.Get()) machine->OnEnterStateEnd.Unregister(PanelTypeEvent(this, &ShopBoosterScript::BackButtonpButtonPressed));
    _onBackButton = false;
    CompleteStep(0.2f);
}

// Completes no step itself; as the node watch's hook it just takes the arrow off the map node.
void ShopBoosterTutorialScript::LevelSelected(GUI::WorldMap::Node*) { ResetGenericArrow(); }

// Runs once per script, and not at all without the references. The finished report goes out right
// away, whereas the player's record waits for the service's answer.
void ShopBoosterTutorialScript::PurchaseBooster() {
    if (_purchased || _references.Get() == nullptr) return;
    // Raised before the request, so a second call while the answer is pending sends nothing.
    _purchased = true;
    TutorialStepReport::Finished(VersionId);
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    if (service == nullptr || player == nullptr || boss == nullptr) {
        Platform::Debug::LogError("ShopBoosterTutorialScript: no player or boss to record the shop tutorial for");
        return;
    }
    // The mock goes off before the request, so that the tutorial is not finished on the mock
    // alone.
    service->UseMock(false, false);
    Platform::ObjectRef<ShopBoosterScript> self(this);
    service->FinishShopTutorial(player->Id, boss->Id, [self](const std::shared_ptr<POCO::RewardInfo>& reward) {
        // The tutorial is recorded with the answer, whether or not its script is still there.
        Players::PlayerUtil::FinishedShopTutorial();
        Platform::PlayerPrefs::SetInt(FinishedPreference, 1);
        ShopBoosterScript* script = self.Get();
        if (script == nullptr) return;
        script->CompleteStep(0.2f);
        // The panel was stored by GrantThePrice; if it is gone, the rewards are not shown, but the
        // step has been completed all the same.
        if (GUI::Panels::ShopBoostersPanel* panel = script->_boostersPanel.Get()) {
            // The popup may close after the script is gone, so the inner callback goes through
            // self again.
            panel->ProcessRewards(reward, [self] {
                if (ShopBoosterScript* closing = self.Get()) closing->OnRewardsPopupClosed();
            });
        }
    });
}

// Undoes what the flags say is still registered and stops both watches. The flags are cleared even
// where the object is gone, so the second run, from OnDestroy after FinishTutorial, finds no
// handler to remove.
void ShopBoosterTutorialScript::StopListening() {
    if (UI::CVUIState* state = _parentState.Get()) {
        if (_onSubStateChanged) state->OnSwitchingOutSubstateStart.Unregister(SwitchEvent(this, &ShopBoosterScript::SubStateChanged));
        if (_onVipOpened) state->OnSwitchingOutSubstateStart.Unregister(SwitchEvent(this, &ShopBoosterScript::OnVipOpened));
    }
    if (Shop::ShopPanel* shop = _shopPanel.Get()) {
        if (_onOpenShopPanel) shop->OnOpenPanel.Unregister(PanelTypeEvent(this, &ShopBoosterScript::OnOpenShopPanel));
        if (_onOpenOfferPanel) shop->OnOpenPanel.Unregister(PanelTypeEvent(this, &ShopBoosterScript::OnOpenOfferPanel));
        if (_onShopClosed) shop->OnClosePanelFinish.Unregister(PanelEvent(this, &ShopBoosterScript::OnShopClosed));
    }
    if (UI::CVUIStateMachine* machine = _machine.Get(); machine != nullptr && _onBackButton) {
        machine->OnEnterStateEnd.Unregister(PanelTypeEvent(this, &ShopBoosterScript::BackButtonpButtonPressed));
    }
    _mapButton.Stop();
    _nodes.Stop();
    _onSubStateChanged = _onVipOpened = _onOpenShopPanel = _onOpenOfferPanel = _onShopClosed = false;
    _onBackButton = false;
}

void ShopBoosterTutorialScript::OnDestroy() {
    StopListening();
    // The arrow may stand under a lair button: it goes with its template, not with the button.
    if (Platform::GameObject* arrow = GenericArrowTransform.Get(); arrow != nullptr && !Under(arrow, GetGameObject())) {
        Platform::Object::Destroy(arrow);
    }
    InterfaceTutorialScript::OnDestroy();
}

// Sends nothing to the service: that was done in PurchaseBooster, and a tutorial that ends without
// it stays unrecorded.
void ShopBoosterTutorialScript::FinishTutorial() {
    StopListening();
    FinishCurrentTutorial();
}

}  // namespace Corvane::Tutorials
