/*
 * Leads the player from the top bar's shop button to the free cage through a chain of listeners,
 * each set up by the one before: the button press waits for the shop panel to open, the opening
 * lifts the cage and waits for its collect button, and that press moves on. Each listener is
 * removed as it fires and again on destruction, while the buttons' own actions stay in place. The
 * finish is sent to the server, whose answer closes the script; without a shop button the tutorial
 * ends at its first step.
 */
#include "tutorial/pvp/MultiplayerFreeChestTutorialScript.h"

#include <string>

#include "net/records/pvp/Tutorial.h"
#include "net/service/PlayerService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Widget.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "player/platform/CVAnalytics.h"
#include "pvp/team/shop/DefaultShopItem.h"
#include "pvp/team/shop/MultiplayerShopPanel.h"
#include "pvp/ui/MultiplayerLairPanel.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/pvp/MultiplayerInterfacePartOneTutorialReferences.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateHolder.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Tutorials {

namespace {
using Analytics::CVAnalytics;
using Analytics::CVAnalyticsEventType;
using FreeChestScript = MultiplayerFreeChestTutorialScript;
using OpenEvent = Corvane::Gameplay::Callbacks::Action<>;

// A mode lair whose top bar lacks the shop button is a content fault the player cannot mend: said
// once a run, not at every entry that tries the tutorial again.
bool& MissingShopButtonLogged() {
    // Shared by all instances and kept until the program ends, so a new script does not log the
    // error again.
    static bool logged = false;
    return logged;
}
}  // namespace

Multiplayer::MultiplayerShopPanel* FreeChestScript::ShopPanel() const { return _shopPanel.Get(); }

// Walks from the scene's initial state to its panel and on to the button, giving null at the first
// missing link or when the panel is not the mode's lair. Awake and ShowStep each look afresh, so
// neither relies on a button found earlier.
UI::UIButtonEnhanced* FreeChestScript::TopBarShopButton() {
    UI::CVUIStateHolder* holder = UI::CVUIStateHolder::Instance();
    UI::CVUIState* root = holder != nullptr ? holder->InitialSceneState.Get() : nullptr;
    auto* lair = root != nullptr ? dynamic_cast<Multiplayer::MultiplayerLairPanel*>(root->Panel.Get()) : nullptr;
    Platform::UI::Widget* shop = lair != nullptr ? lair->ShopButton.Get() : nullptr;
    return shop != nullptr ? shop->GetGameObject()->GetComponent<UI::UIButtonEnhanced>() : nullptr;
}

void FreeChestScript::Awake() {
    InterfaceTutorialScript::Awake();
    UI::UIButtonEnhanced* button = TopBarShopButton();
    Platform::Transform* parent = button != nullptr ? button->GetGameObject()->GetTransform().Parent() : nullptr;
    // The button's parent is what gets lifted, so a button without one counts as missing too.
    if (parent == nullptr) {
        if (!MissingShopButtonLogged()) {
            Platform::Debug::LogError("MultiplayerFreeChestTutorialScript: the mode lair's top bar has no shop button; the tutorial ends unrecorded");
        }
        MissingShopButtonLogged() = true;
        // Its shop step could never be completed: it ends at its first step, unrecorded.
        _withoutShopButton = true;
    } else if (EnterShopStep >= 0 && static_cast<std::size_t>(EnterShopStep) < Items.size()) {
        Items[static_cast<std::size_t>(EnterShopStep)].ObjectsToReparent.emplace_back(parent->GetGameObject());
    }
    _tutorialStepTime = _tutorialTotalTime = Platform::Time::time();
    _analyticsSpecificEventName = std::string(SpecificEventPrefix) + AnalyticsTutorialName;
    CVAnalytics::CustomEvent(GeneralEventName, "Started", AnalyticsTutorialName, CVAnalyticsEventType::Design, true);
    CVAnalytics::CustomEvent(_analyticsSpecificEventName, "Started", 1.0f, CVAnalyticsEventType::Design, true);
}

void FreeChestScript::ShowStep(int index, float cooldown) {
    if (_tutorialStep != -1) _tutorialStepTime = Platform::Time::time();
    if (_withoutShopButton) {
        // Cleared first, so the early end is asked for only once.
        _withoutShopButton = false;
        // Called directly instead of through FinishTutorial, so neither the "Completed" events nor
        // the server record are sent.
        FinishCurrentTutorial();
        return;
    }
    InterfaceTutorialScript::ShowStep(index, cooldown);
    if (Finished() || index != EnterShopStep) return;
    UI::UIButtonEnhanced* button = TopBarShopButton();
    if (button == nullptr) return;
    // If the step is shown a second time, the earlier subscription must go first; its id is about
    // to be overwritten and could not be removed afterwards.
    StopListeningToShopButton();
    button->ActivateBehaviour(false);
    // The button's own press opens the shop as usual; this one only watches it.
    const Platform::ObjectRef<FreeChestScript> self(this);
    _shopButton = button;
    _onShopButtonPressed = button->onClick.Subscribe([self] {
        if (FreeChestScript* script = self.Get()) script->OnShopButtonPress();
    });
}

void FreeChestScript::OnShopButtonPress() {
    StopListeningToShopButton();
    MultiplayerInterfacePartOneTutorialReferences* references = Platform::Object::FindObjectOfType<MultiplayerInterfacePartOneTutorialReferences>();
    Multiplayer::MultiplayerShopPanel* shop = references != nullptr ? references->ShopPanel.Get() : nullptr;
    if (shop == nullptr) {
        Platform::Debug::LogError("MultiplayerFreeChestTutorialScript: the mode's shop panel was not found; the free cage cannot be lifted");
        return;
    }
    // Must run before `_shopPanel` changes, because it unregisters from the panel held there.
    StopListeningToShop();
    _shopPanel = shop;
    shop->OnOpenPanelFinish.Register(OpenEvent(this, &FreeChestScript::ReparentChest));
    _listeningToShop = true;
}

void FreeChestScript::ReparentChest() {
    // Unlike the two button versions, this keeps its reference: `_shopPanel` is read on the next
    // line and again when the server answers the finish.
    StopListeningToShop();
    Multiplayer::MultiplayerShopPanel* shop = _shopPanel.Get();
    Platform::GameObject* cage = shop != nullptr ? shop->FreeChestCachedTransform.Get() : nullptr;
    auto* item = cage != nullptr ? cage->GetComponent<Multiplayer::DefaultShopItem>() : nullptr;
    if (item == nullptr) {
        Platform::Debug::LogError("MultiplayerFreeChestTutorialScript: the mode's shop shows no free cage");
        return;
    }
    LiftIntoStep(CollectFreeCageStep, cage);
    // Only a holder that is showing is hidden and remembered, so one that was hidden already is
    // not switched on later.
    if (Platform::GameObject* information = item->References.InformationButtonHolder.Get(); information != nullptr && information->ActiveSelf()) {
        information->SetActive(false);
        _information = information;
    }
    Platform::GameObject* buy = item->References.BuyButtonHolder.Get();
    UI::UIButtonEnhanced* collect = buy != nullptr ? buy->GetComponent<UI::UIButtonEnhanced>() : nullptr;
    if (collect != nullptr) {
        // Drops an earlier subscription before its button and id are replaced.
        StopListeningToCollect();
        const Platform::ObjectRef<FreeChestScript> self(this);
        _collectButton = collect;
        _onCollect = collect->onClick.Subscribe([self] {
            if (FreeChestScript* script = self.Get()) script->OnCollectPress();
        });
    }
    // The shop finishes opening once, and may inside the step's cooldown: held past it, not lost.
    CompleteStep(0.2f);
}

void FreeChestScript::OnCollectPress() {
    // One press moves the tutorial; the cage's own handler collects it.
    StopListeningToCollect();
    // Shown again as soon as the cage is collected. The reset below keeps OnDestroy from doing it
    // a second time.
    if (Platform::GameObject* information = _information.Get()) information->SetActive(true);
    _information.Reset();
    NextStep(0.2f);
}

// An id of 0 means no subscription, so this can be called repeatedly, before anything was
// subscribed, or after the button has gone.
void FreeChestScript::StopListeningToShopButton() {
    if (UI::UIButtonEnhanced* button = _shopButton.Get(); button != nullptr && _onShopButtonPressed != 0) button->onClick.Unsubscribe(_onShopButtonPressed);
    _onShopButtonPressed = 0;
    _shopButton.Reset();
}

void FreeChestScript::StopListeningToShop() {
    if (Multiplayer::MultiplayerShopPanel* shop = _shopPanel.Get(); shop != nullptr && _listeningToShop) {
        // Matches the registration by the same object and method; the flag keeps it from being
        // tried when nothing is registered.
        shop->OnOpenPanelFinish.Unregister(OpenEvent(this, &FreeChestScript::ReparentChest));
    }
    _listeningToShop = false;
}

void FreeChestScript::StopListeningToCollect() {
    if (UI::UIButtonEnhanced* button = _collectButton.Get(); button != nullptr && _onCollect != 0) button->onClick.Unsubscribe(_onCollect);
    _onCollect = 0;
    _collectButton.Reset();
}

void FreeChestScript::OnDestroy() {
    StopListeningToShopButton();
    StopListeningToShop();
    StopListeningToCollect();
    // Covers a script destroyed between the lifting of the cage and the collect press, which would
    // otherwise leave the information button hidden in the shop.
    if (Platform::GameObject* information = _information.Get()) information->SetActive(true);
    _information.Reset();
    InterfaceTutorialScript::OnDestroy();
}

void FreeChestScript::FinishTutorial() {
    // Sent before the player is checked, so the events go out even if nothing can be recorded.
    CVAnalytics::CustomEvent(GeneralEventName, "Completed", AnalyticsTutorialName, CVAnalyticsEventType::Design, true);
    CVAnalytics::CustomEvent(_analyticsSpecificEventName, "Completed", 1.0f, CVAnalyticsEventType::Design, true);
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (service == nullptr || player == nullptr) {
        Platform::Debug::LogError("MultiplayerFreeChestTutorialScript: no player to record the free cage tutorial for");
        FinishCurrentTutorial();
        return;
    }
    const Platform::ObjectRef<FreeChestScript> self(this);
    service->FinishMultiplayerTutorial(player->Id, POCO::Multiplayer::Tutorial::FreeChest, [self] {
        if (FreeChestScript* script = self.Get()) {
            // The shop panel is set up again only after the server has answered, and only if both
            // it and the script still stand.
            if (Multiplayer::MultiplayerShopPanel* shop = script->_shopPanel.Get()) shop->Setup();
        }
        // Outside the check above on purpose of order: the tutorial counts as played even when the
        // script went during the request.
        TutorialManager::RecordPlayed(POCO::Multiplayer::Tutorial::FreeChest);
        // The handle is asked again instead of reusing the earlier pointer, since the calls in
        // between could have brought the script to its end.
        if (FreeChestScript* script = self.Get()) script->FinishCurrentTutorial();
    }, nullptr);
}

}  // namespace Corvane::Tutorials
