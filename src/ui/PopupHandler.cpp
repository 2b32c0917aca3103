/*
 * Keeps the stack of open popups and puts new ones on it. An Open method wraps its texts in a
 * set-up closure, a shared loader checks that opening is allowed and gets the template, and
 * SetupPopup stacks the instance, opens its panel and runs the closure. Answers go to the popup's
 * Callback, which usually calls ClosePopup; a close that has to wait sits in _popupsToClose until
 * LateUpdate or a later close takes it up. Closures that can run after a load hold the handler
 * weakly and check that it still exists.
 */
#include "ui/PopupHandler.h"

#include "ui/EventPopup.h"

#include "ui/MultilineInputPopup.h"
#include "ui/PriceConfirmationPopup.h"
#include "ui/ProfanityPopup.h"

#include <algorithm>

#include "platform/audio/AudioManager.h"
#include "platform/device/Application.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/render/TextureCache.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/IBuyRemainingCurrencyPopup.h"
#include "ui/IInspectPlayerRequest.h"
#include "ui/ITicketQuantityPopup.h"
#include "ui/IUIContent.h"

namespace Corvane::UI {

using Platform::GameObject;
using Platform::ObjectRef;

// Uses the cached handler unless it has gone or is about to be destroyed; then it searches the
// scenes and caches the result. That can be null, so callers test it.
PopupHandler* PopupHandler::Instance() {
    if (PopupHandler* live = _instance.Get()) {
        if (!live->IsDestroyPending()) return live;
    }
    PopupHandler* found = Platform::Object::FindObjectOfType<PopupHandler>();
    _instance = found;
    return found;
}

void PopupHandler::Awake() { _instance = this; }

void PopupHandler::OnDestroy() {
    // Clears the cache just when it points here. When a new handler's Awake has run before the old
    // one is destroyed, the new one stays in place.
    if (_instance.Get() == this) _instance.Reset();
}

// Walks from the top to the first entry whose popup still exists: with A below a destroyed B the
// answer is A. Dead entries are skipped here and removed in ClosePopup. Null means that no popup
// is open.
GenericConfirmationPopup* PopupHandler::CurrentPopup() const {
    // A popup destroyed from outside leaves the stack as it goes.
    for (auto it = _openPopups.rbegin(); it != _openPopups.rend(); ++it) {
        if (GenericConfirmationPopup* p = it->Get()) return p;
    }
    return nullptr;
}

bool PopupHandler::IsAnimating() const {
    // A load counts as animating, which covers the time between a request and the moment its popup
    // reaches the stack.
    if (_isLoading) return true;
    const GenericConfirmationPopup* top = CurrentPopup();
    return top != nullptr && top->IsAnimating();
}

// Opening has to wait for the current state's tasks, the state machine's lock and animation, and
// the top popup's own animation. _isLoading is left out on purpose: the loaders raise that flag
// before they ask, so testing it here would make them refuse themselves.
bool PopupHandler::CanOpenPopup() const {
    if (const CVUIState* current = CVUIState::CurrentState(); current != nullptr && current->HasRunningTasks()) {
        return false;
    }
    if (CVUIStateMachine::IsLocked()) return false;
    if (const CVUIStateMachine* machine = CVUIStateMachine::Instance(); machine != nullptr && machine->IsAnimating()) {
        return false;
    }
    const GenericConfirmationPopup* top = CurrentPopup();
    return top == nullptr || !top->IsAnimating();
}

// Ends an attempt that may not go on. The loading flag must come down here, or IsAnimating would
// keep answering true with nothing on its way. The parameter governs just the error line; the
// count and the event happen either way.
void PopupHandler::Refuse(bool log) {
    _isLoading = false;
    ++_refusals;
    if (log) Platform::Debug::LogError("TRYING TO OPEN A POPUP WHILE POPUPS ARE BLOCKED");
    OnPopupRefused.Call();
}

// Gives the parent object of the popup instances, made on first need and again when the old one
// has gone or is about to be destroyed.
GameObject* PopupHandler::GetContainer() {
    GameObject* container = Container.Get();
    if (container != nullptr && !container->IsDestroyPending()) return container;
    container = GameObject::Create("PopupContainer");
    if (const CVUIStateMachine* machine = CVUIStateMachine::Instance()) {
        if (GameObject* root = machine->UIRoot.Get()) {
            // The container is not a child of the UI root, so it copies the root's world scale;
            // popups under it then come out at the size of the rest of the interface.
            container->GetTransform().SetLocalScale(root->GetTransform().LossyScale());
        }
    }
    Container = container;
    return container;
}

// Returns null when there is no template, no instance, or no popup component on the instance's own
// object. SetupPopup accepts that null, so callers pass the result straight on.
GenericConfirmationPopup* PopupHandler::InstantiatePopup(GameObject* popupTemplate) {
    if (popupTemplate == nullptr) return nullptr;
    GameObject* instance = Platform::Object::Instantiate(popupTemplate, &GetContainer()->GetTransform());
    if (instance == nullptr) return nullptr;
    // Position and scale are reset so that the popup sits at the container's origin in the
    // container's scale, whatever values the template was saved with.
    instance->GetTransform().SetLocalPosition(Platform::Vector3::zero);
    instance->GetTransform().SetLocalScale(Platform::Vector3::one);
    return instance->GetComponent<GenericConfirmationPopup>();
}

// The common last step of opening. The popup is activated and its panel opened before the set-up
// closure runs, so closures work on a live popup, while listeners of OnPopupOpened are called
// before the closure has written its texts. The callback must be in place before the panel opens,
// as an answer can come from then on.
void PopupHandler::SetupPopup(GenericConfirmationPopup* popup, const PopupAction& setup, PopupResult callback,
                              const std::string& soundGroup, int baseDepth) {
    // No popup could be made: the loading flag comes down and nothing else happens, so neither the
    // set-up nor the result callback is called.
    if (popup == nullptr) {
        _isLoading = false;
        return;
    }
    _openPopups.emplace_back(popup);
    popup->Callback = std::move(callback);
    popup->ResetReport();
    // The entry is already on the stack, so the first popup gets baseDepth + 100 and the second
    // baseDepth + 200. Each has a band of 100 to itself above the one below.
    popup->UpdatePanelDepths(baseDepth + 100 * static_cast<int>(_openPopups.size()));
    popup->GetGameObject()->SetActive(true);
    popup->OpenPanel();
    // TutorialRunning is an optional hook; while none is set, no tutorial counts as running.
    // During a tutorial the panels keep the sorting they came with.
    const bool tutorial = TutorialRunning && TutorialRunning();
    if (!tutorial) AdjustSortingOrder(popup);
    if (!soundGroup.empty()) Platform::Audio::AudioManager::PlaySound(soundGroup, 1.0f);
    OnPopupOpened.Call(popup);
    if (setup) setup(popup);
    // Lowered last, so the flag is still up while the listeners and the set-up closure run.
    _isLoading = false;
}

// The order grows by 10 per stacked popup: the second one gets PopupBaseSortingOrder + 20. Inner
// panels share the main panel's order. It relies on the popup being on the stack already, so call
// it after the push.
void PopupHandler::AdjustSortingOrder(GenericConfirmationPopup* popup) {
    const int order = PopupBaseSortingOrder + 10 * static_cast<int>(_openPopups.size());
    if (auto* main = popup->PopupPanel.Get()) {
        main->UseSortingOrder = true;
        main->SortingOrder = order;
    }
    for (auto& ref : popup->InnerPanels) {
        if (auto* inner = ref.Get()) {
            inner->UseSortingOrder = true;
            inner->SortingOrder = order;
        }
    }
}

// Switches off the explicit sorting for the main and the inner panels and leaves the stored order
// as it is. Null is accepted.
void PopupHandler::DisablePanelSortingOrder(GenericConfirmationPopup* popup) {
    if (popup == nullptr) return;
    if (auto* main = popup->PopupPanel.Get()) main->UseSortingOrder = false;
    for (auto& ref : popup->InnerPanels) {
        if (auto* inner = ref.Get()) inner->UseSortingOrder = false;
    }
}

// Opens a popup whose template comes from a bundle. The permission is checked before the load
// starts; a refusal or missing content ends in Refuse, which raises OnPopupRefused but calls
// neither the set-up nor the result callback. Openers that need an answer in those cases go
// through OpenReportingTemplatePopup.
void PopupHandler::InnerLoadPopupFromAssetBundle(PopupAction setup, PopupResult callback, const std::string& bundleName,
                                                 const std::string& assetName, const std::string& soundGroup) {
    _isLoading = true;
    if (!CanOpenPopup()) {
        Refuse(true);
        return;
    }
    IUIContent* content = UIContent::Get();
    if (content == nullptr) {
        Refuse(true);
        return;
    }
    ObjectRef<PopupHandler> self(this);
    // The closure keeps its own copies of the strings and callbacks, because the load may finish
    // after this method has returned. A template that did not load arrives as null and passes
    // through InstantiatePopup to SetupPopup's null case.
    content->LoadTemplate(bundleName, assetName,
                          [self, setup = std::move(setup), callback = std::move(callback), soundGroup](GameObject* t) {
                              PopupHandler* handler = self.Get();
                              if (handler == nullptr) return;
                              handler->SetupPopup(handler->InstantiatePopup(t), setup, callback, soundGroup,
                                                  PopupBaseDepth);
                          });
}

// Opens from a template the handler already holds, so the popup is on the stack when this returns.
// With checkCanOpen false it opens even while others are blocked; aboveAll picks the higher base
// depth.
void PopupHandler::InstantiateSimplePopup(PopupAction setup, PopupResult callback, const std::string& soundGroup,
                                          bool aboveAll, bool checkCanOpen) {
    _isLoading = true;
    if (checkCanOpen && !CanOpenPopup()) {
        // Refused without an error line, unlike the bundle loader; listeners of OnPopupRefused
        // still hear of it.
        Refuse(false);
        return;
    }
    SetupPopup(InstantiatePopup(SimplePopupTemplate.Get()), setup, std::move(callback), soundGroup,
               aboveAll ? PopupAboveAllDepth : PopupBaseDepth);
}

// Same path as the simple popup with its own template, but the permission check cannot be switched
// off.
void PopupHandler::InstantiateDownloadProfilePopup(PopupAction setup, PopupResult callback,
                                                   const std::string& soundGroup, bool aboveAll) {
    _isLoading = true;
    if (!CanOpenPopup()) {
        Refuse(false);
        return;
    }
    SetupPopup(InstantiatePopup(DownloadProfilePopupTemplate.Get()), setup, std::move(callback), soundGroup,
               aboveAll ? PopupAboveAllDepth : PopupBaseDepth);
}

// Compares by identity through the weak references, so it can be asked about a popup without
// touching it.
bool PopupHandler::IsOpen(const GenericConfirmationPopup* popup) const {
    return std::any_of(_openPopups.begin(), _openPopups.end(), [popup](const auto& r) { return r.Get() == popup; });
}

// Closes the given popup, or the top one for null. Popups leave from the top: with B over A,
// closing A first just queues it, and closing B then pops B, finds A queued and closes A in the
// same call. A popup that is not on the stack is ignored.
void PopupHandler::ClosePopup(GenericConfirmationPopup* popupToClose) {
    // Drop entries of popups destroyed from outside.
    std::erase_if(_openPopups, [](const auto& r) { return r.Get() == nullptr; });
    while (!_openPopups.empty()) {
        GenericConfirmationPopup* top = _openPopups.back().Get();
        // Something lies over the wanted popup, so the request is remembered instead of closing
        // the wrong one.
        if (popupToClose != nullptr && popupToClose != top) {
            if (IsOpen(popupToClose)) _popupsToClose.emplace_back(popupToClose);
            return;
        }
        if (top->IsAnimating()) {
            // Still opening: the close waits for the opening to end rather than being lost.
            _popupsToClose.emplace_back(top);
            return;
        }
        // Taken off the stack before its closing starts, so CurrentPopup and the depths of new
        // popups no longer count it while it animates out.
        _openPopups.pop_back();
        // Removes each queued request for this popup at once, since closing it twice while it was
        // blocked queues it twice, and drops requests whose popup has gone.
        std::erase_if(_popupsToClose, [top](const auto& r) { return r.Get() == top || r.Get() == nullptr; });
        top->ClosePanel();
        top->OnClosePanelFinish.Register(Callback<BasePanel*>::ActionType(this, &PopupHandler::FinishClosingPopup));
        // Sent as the closing starts, with the popup now on top, or null when none is left.
        OnPopupClosed.Call(top, CurrentPopup());
        if (_openPopups.empty() || _popupsToClose.empty()) return;
        GenericConfirmationPopup* next = _openPopups.back().Get();
        const bool queued = std::any_of(_popupsToClose.begin(), _popupsToClose.end(),
                                        [next](const auto& r) { return r.Get() == next; });
        if (!queued) return;
        // The next round handles the queued popup under the same rules, so it is queued again if
        // it is still animating.
        popupToClose = next;
    }
}

// Takes up a close that had to wait for an animation. Just the top popup is looked at; once it
// closes, ClosePopup itself goes on to queued ones below.
void PopupHandler::LateUpdate() {
    if (_popupsToClose.empty() || _openPopups.empty()) return;
    GenericConfirmationPopup* top = CurrentPopup();
    if (top == nullptr || top->IsAnimating()) return;
    const bool queued =
        std::any_of(_popupsToClose.begin(), _popupsToClose.end(), [top](const auto& r) { return r.Get() == top; });
    if (queued) ClosePopup(top);
}

// Runs when the closing panel has finished, and not earlier, because the object has to live
// through its closing animation. It unregisters the same object and method pair that ClosePopup
// registered, then destroys the popup's object.
void PopupHandler::FinishClosingPopup(BasePanel* panel) {
    panel->OnClosePanelFinish.Unregister(Callback<BasePanel*>::ActionType(this, &PopupHandler::FinishClosingPopup));
    Platform::Object::Destroy(panel->GetGameObject());
}

void PopupHandler::UnloadAssetToUnload() {
    if (AssetToUnload == nullptr) return;
    // Cleared first: another popup closing later has nothing more to free.
    std::shared_ptr<const Platform::Texture2D> texture = std::move(AssetToUnload);
    AssetToUnload = nullptr;
    // The local pointer keeps the texture alive during this call, now that the member no longer
    // holds it.
    Platform::TextureCache::Unload(*texture);
}

// Shows a fatal loading error on a popup that already exists in the scene, so no template is
// loaded and no permission asked: it has to appear even while popups are blocked.
void PopupHandler::ShowPreloadErrorPopup(const std::string& message) {
    // The UI:: prefix is needed because the handler's member of the same name hides the class
    // inside its methods.
    UI::PreloadErrorPopup* popup = PreloadErrorPopup.Get();
    if (popup == nullptr) {
        // Nothing to show it on: the message still reaches the log, and the game stops as it would.
        Platform::Debug::LogError(message);
        // Time stops on this path as well, so the game does not run on after a failed load just
        // because the popup is missing.
        Platform::Time::timeScale = 0.0f;
        return;
    }
    // No result: the popup's own confirm quits, and a cancel (the device's back key) has nothing to
    // report to, so the message stays up.
    SetupPopup(popup, nullptr, nullptr, {}, PopupAboveAllDepth);
    Platform::Transform& root = popup->GetGameObject()->GetTransform();
    // SetupPopup activates the popup's own object, which does not switch on a child that was saved
    // inactive.
    if (root.ChildCount() > 0) root.GetChild(0)->GetGameObject()->SetActive(true);
    if (auto* label = popup->Label.Get()) label->SetText(message);
    // Written as plain text rather than looked up by key, so it does not depend on the texts
    // having loaded.
    if (auto* ok = popup->PopupOkButtonLabel.Get()) ok->SetText("Quit");
    popup->PlayShowAnimations();
    Platform::Time::timeScale = 0.0f;
}

namespace {

// Chooses between the one-button and the two-button row. The video row is switched off in both
// cases, and a row the template lacks is skipped.
void ShowRows(GenericConfirmationPopup* popup, bool single, bool multiple) {
    if (auto* g = popup->SingleButtonHolder.Get()) g->SetActive(single);
    if (auto* g = popup->MultipleButtonHolder.Get()) g->SetActive(multiple);
    if (auto* g = popup->VideoButtonHolder.Get()) g->SetActive(false);
}

// Templates need not carry each label: an unset or destroyed one is passed over, so one filling
// can serve several templates.
void SetLabel(const ObjectRef<Platform::UI::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}

// The simple popup's filling: title, text and the one button's text.
void FillSimple(GenericConfirmationPopup* popup, const std::string& title, const std::string& text,
                const std::string& buttonText) {
    SetLabel(popup->PopupTitle, title);
    SetLabel(popup->PopupDescription, text);
    ShowRows(popup, true, false);
    SetLabel(popup->PopupOkButtonLabel, buttonText);
}

// The two buttons' labels, from their keys.
void SetButtonKeys(GenericConfirmationPopup* popup, const std::string& confirmKey, const std::string& cancelKey) {
    SetLabel(popup->PopupConfirmButtonLabel, UIContent::TextOrEmpty(confirmKey));
    SetLabel(popup->PopupCancelButtonLabel, UIContent::TextOrEmpty(cancelKey));
}

}  // namespace

// Title, text and button text are finished texts here, not keys. The closure copies them, and
// popupCallback runs after the filling, so the opener can overwrite what was written.
void PopupHandler::OpenSimplePopup(PopupResult callback, const std::string& title, const std::string& text,
                                   const std::string& buttonText, const std::string& soundGroup,
                                   PopupAction popupCallback, bool forceAboveAll, bool checkCanOpen) {
    auto setup = [title, text, buttonText, popupCallback](GenericConfirmationPopup* popup) {
        FillSimple(popup, title, text, buttonText);
        if (popupCallback) popupCallback(popup);
    };
    InstantiateSimplePopup(setup, std::move(callback), soundGroup, forceAboveAll, checkCanOpen);
}

// Uses the simple popup's template with the two-button row. The title and text are finished texts,
// while the two button labels are keys looked up when the popup is filled; passing a finished
// label here would look it up as a key.
void PopupHandler::OpenConfirmPopup(PopupResult callback, const std::string& title, const std::string& text,
                                    const std::string& confirmButtonKeyLabel, const std::string& cancelButtonKeyLabel,
                                    const std::string& soundGroup, PopupAction popupCallback) {
    auto setup = [title, text, confirmButtonKeyLabel, cancelButtonKeyLabel, popupCallback](GenericConfirmationPopup* popup) {
        SetLabel(popup->PopupTitle, title);
        SetLabel(popup->PopupDescription, text);
        ShowRows(popup, false, true);
        SetButtonKeys(popup, confirmButtonKeyLabel, cancelButtonKeyLabel);
        if (popupCallback) popupCallback(popup);
    };
    InstantiateSimplePopup(setup, std::move(callback), soundGroup, false, true);
}

// Title, text and balloon message are finished texts and the button label is a key, which is why
// InputValidationHelper passes "GenericOk" untranslated.
void PopupHandler::OpenProfanityPopup(PopupResult callback, const std::string& title, const std::string& text,
                                      const std::string& balloonMsg, bool showPopupMinion,
                                      const std::string& buttonLabelKey, const std::string& soundGroup) {
    (void)showPopupMinion;
    auto setup = [title, text, balloonMsg, buttonLabelKey](GenericConfirmationPopup* popup) {
        auto* profanity = dynamic_cast<ProfanityPopup*>(popup);
        // A template of another class is left as it came: the popup is already on the stack and
        // open, just without these texts.
        if (profanity == nullptr) return;
        SetLabel(profanity->PopupTitle, title);
        SetLabel(profanity->PopupDescription, text);
        SetLabel(profanity->PopupBalloonDescription, balloonMsg);
        SetLabel(profanity->PopupOkButtonLabel, UIContent::TextOrEmpty(buttonLabelKey));
        ShowRows(profanity, true, false);
        if (Platform::GameObject* speaker = profanity->SpeakerHolder.Get()) speaker->SetActive(false);
    };
    InnerLoadPopupFromAssetBundle(setup, std::move(callback), ProfanityPopupBundlePath, ProfanityPopupPath, soundGroup);
}

// Leaves the button rows alone, as this template has its own layout; the three texts are finished
// texts.
void PopupHandler::OpenDownloadProfilePopup(PopupResult callback, const std::string& title, const std::string& text,
                                            const std::string& buttonText, const std::string& soundGroup,
                                            PopupAction popupCallback, bool forceAboveAll) {
    auto setup = [title, text, buttonText, popupCallback](GenericConfirmationPopup* popup) {
        SetLabel(popup->PopupTitle, title);
        SetLabel(popup->PopupDescription, text);
        SetLabel(popup->PopupOkButtonLabel, buttonText);
        if (popupCallback) popupCallback(popup);
    };
    InstantiateDownloadProfilePopup(setup, std::move(callback), soundGroup, forceAboveAll);
}

// The plain route for popups that fill themselves: nothing is written to the popup, and its class
// is not checked. The many openers that just name a template end here, and a failed load is not
// reported to their callback.
void PopupHandler::OpenTemplatePopup(const PopupTemplateSettings& settings, PopupResult callback,
                                     const std::string& soundGroup, PopupAction popupCallback) {
    auto setup = [popupCallback = std::move(popupCallback)](GenericConfirmationPopup* popup) {
        if (popupCallback) popupCallback(popup);
    };
    InnerLoadPopupFromAssetBundle(setup, std::move(callback), settings.BundlePath, settings.Path, soundGroup);
}

void PopupHandler::OpenGameSettingsPopup(PopupResult callback, const std::string& soundGroup, PopupAction popupCallback) {
    OpenTemplatePopup(GameSettingsPopup, std::move(callback), soundGroup, std::move(popupCallback));
}

void PopupHandler::OpenGameCreditPopup(PopupResult callback, const std::string& soundGroup, PopupAction popupCallback) {
    OpenTemplatePopup(GameCreditsPopup, std::move(callback), soundGroup, std::move(popupCallback));
}

void PopupHandler::OpenGameLanguagePopup(PopupResult callback, const std::string& soundGroup, PopupAction popupCallback) {
    OpenTemplatePopup(GameLanguagePopup, std::move(callback), soundGroup, std::move(popupCallback));
}

void PopupHandler::OpenGuildRankingPopup(PopupResult callback, const std::string& soundGroup, PopupAction popupCallback) {
    OpenTemplatePopup(GuildRankingPopup, std::move(callback), soundGroup, std::move(popupCallback));
}

// Works in two waits: first the player's profile is requested, then the popup's template is
// loaded. Nothing is on the stack in between, so the permission to open is checked when the answer
// arrives and not here. A failed request ends in InspectRefused.
void PopupHandler::OpenInspectPopup(const std::string& inspectPlayerId, IInspectPopup::SourceInpect source,
                                    const std::string& soundGroup, PopupResult callback, PopupAction popupCallback,
                                    int inspectBossId) {
    // One inspection on top at a time: a second one over it would only stack the same screen.
    if (dynamic_cast<IInspectPopup*>(CurrentPopup()) != nullptr) return;
    IInspectPlayerRequest* requests = IInspectPlayerRequest::Current;
    if (requests == nullptr) {
        Platform::Debug::LogError("PopupHandler: no inspect request is installed; the inspection does not open");
        return;
    }
    ObjectRef<PopupHandler> self(this);
    requests->Inspect(
        inspectPlayerId, this,
        [self, source, soundGroup, callback, popupCallback, inspectBossId](std::shared_ptr<const IInspectedPlayer> player) {
            PopupHandler* handler = self.Get();
            if (handler == nullptr) return;
            // No profile to show is answered as a refusal, never as an empty popup.
            if (player == nullptr) {
                handler->InspectRefused(popupCallback);
                return;
            }
            handler->InspectAnswered(std::move(player), source, soundGroup, callback, popupCallback, inspectBossId);
        },
        [self, popupCallback] {
            if (PopupHandler* handler = self.Get()) handler->InspectRefused(popupCallback);
        });
}

// Second half of OpenInspectPopup, run with a profile in hand. The set-up closure shares ownership
// of the profile, so it stays valid until the template has loaded and Setup has read it.
void PopupHandler::InspectAnswered(std::shared_ptr<const IInspectedPlayer> player, IInspectPopup::SourceInpect source,
                                   const std::string& soundGroup, PopupResult callback, PopupAction popupCallback,
                                   int inspectBossId) {
    // The guild popup on top when the answer came, held weakly: it may close before the inspection's
    // template has loaded.
    GenericConfirmationPopup* below = CurrentPopup();
    ObjectRef<GenericConfirmationPopup> guildPopup(dynamic_cast<IInspectGuildPopup*>(below) != nullptr ? below : nullptr);
    auto setup = [player = std::move(player), source, inspectBossId, guildPopup,
                  popupCallback = std::move(popupCallback)](GenericConfirmationPopup* popup) {
        if (auto* inspect = dynamic_cast<IInspectPopup*>(popup)) {
            // The guild popup is resolved at this moment; if it has closed since the answer came,
            // Setup gets null for it.
            inspect->Setup(*player, source, guildPopup.Get(), inspectBossId);
        } else {
            Platform::Debug::LogError("PopupHandler: the inspect popup's template holds no inspect popup");
        }
        if (popupCallback) popupCallback(popup);
    };
    // An opener that takes no result (the friends screen, the rankings, the hired boss) still gets an
    // inspection its close button closes; the others close it in their own handler.
    if (!callback) {
        ObjectRef<PopupHandler> self(this);
        callback = [self](bool, GenericConfirmationPopup* popup) {
            if (PopupHandler* handler = self.Get()) handler->ClosePopup(popup);
        };
    }
    InnerLoadPopupFromAssetBundle(setup, std::move(callback), InspectPopup.BundlePath, InspectPopup.Path, soundGroup);
}

// Tells the player that the inspection failed. popupCallback then receives this simple popup and
// not an inspection, so an opener must test the class before using it as one.
void PopupHandler::InspectRefused(const PopupAction& popupCallback) {
    ObjectRef<PopupHandler> self(this);
    OpenSimplePopup(
        [self](bool, GenericConfirmationPopup* popup) {
            if (PopupHandler* handler = self.Get()) handler->ClosePopup(popup);
        },
        UIContent::TextOrEmpty("InspectPlayerErrorPopupTitle"), UIContent::TextOrEmpty("InspectPlayerErrorPopupDescription"),
        UIContent::TextOrEmpty("GenericOk"), {}, popupCallback);
}

// Needs no request of its own: the guild's id is handed to the popup's Setup. A template without
// the guild interface logs an error, yet the popup stays open and popupCallback still gets it.
void PopupHandler::OpenInspectGuildPopup(const std::string& guildId, int source, PopupResult callback, PopupAction popupCallback) {
    auto setup = [guildId, source, popupCallback = std::move(popupCallback)](GenericConfirmationPopup* popup) {
        if (auto* guild = dynamic_cast<IInspectGuildPopup*>(popup)) {
            guild->Setup(guildId, source);
        } else {
            Platform::Debug::LogError("PopupHandler: the guild popup's template holds no guild popup");
        }
        if (popupCallback) popupCallback(popup);
    };
    // Without a callback the popup would have nobody to close it, so one is supplied that does
    // just that.
    if (!callback) {
        ObjectRef<PopupHandler> self(this);
        callback = [self](bool, GenericConfirmationPopup* popup) {
            if (PopupHandler* handler = self.Get()) handler->ClosePopup(popup);
        };
    }
    InnerLoadPopupFromAssetBundle(setup, std::move(callback), InspectGuildPopup.BundlePath, InspectGuildPopup.Path, {});
}

// Fills the title from its key and sets up the country list. The opener's callback is wrapped, so
// the opener does not close this popup itself.
void PopupHandler::OpenCountryPopup(PopupResult callback, const std::string& titleKey, bool addAnyCountry,
                                    const std::string& soundGroup, PopupAction popupCallback) {
    auto setup = [titleKey, addAnyCountry, popupCallback = std::move(popupCallback)](GenericConfirmationPopup* popup) {
        SetLabel(popup->PopupTitle, UIContent::TextOrEmpty(titleKey));
        if (auto* countries = dynamic_cast<ICountrySelectionPopup*>(popup)) {
            countries->Setup(addAnyCountry);
        } else {
            Platform::Debug::LogError("PopupHandler: the country popup's template holds no country selection popup");
        }
        if (popupCallback) popupCallback(popup);
    };
    ObjectRef<PopupHandler> self(this);
    // Closes first and reports afterwards, so a callback that looks at the stack finds this popup
    // already off it, unless its close had to be queued. The report is made even when the handler
    // has gone.
    auto closeThenReport = [self, callback = std::move(callback)](bool isConfirmed, GenericConfirmationPopup* popup) {
        if (PopupHandler* handler = self.Get()) handler->ClosePopup(popup);
        if (callback) callback(isConfirmed, popup);
    };
    InnerLoadPopupFromAssetBundle(setup, std::move(closeThenReport), CountrySelectionPopup.BundlePath,
                                  CountrySelectionPopup.Path, soundGroup);
}

// Built like OpenCountryPopup: the handler closes the popup before the opener hears the choice.
// iconType decides which icons the popup is set up for.
void PopupHandler::OpenIconPopup(PopupResult callback, IconType iconType, const std::string& titleKey,
                                 const std::string& soundGroup, PopupAction popupCallback) {
    auto setup = [titleKey, iconType, popupCallback = std::move(popupCallback)](GenericConfirmationPopup* popup) {
        SetLabel(popup->PopupTitle, UIContent::TextOrEmpty(titleKey));
        if (auto* icons = dynamic_cast<IIconSelectionPopup*>(popup)) {
            icons->Setup(iconType);
        } else {
            Platform::Debug::LogError("PopupHandler: the icon popup's template holds no icon selection popup");
        }
        if (popupCallback) popupCallback(popup);
    };
    ObjectRef<PopupHandler> self(this);
    auto closeThenReport = [self, callback = std::move(callback)](bool isConfirmed, GenericConfirmationPopup* popup) {
        if (PopupHandler* handler = self.Get()) handler->ClosePopup(popup);
        if (callback) callback(isConfirmed, popup);
    };
    InnerLoadPopupFromAssetBundle(setup, std::move(closeThenReport), IconSelectionPopup.BundlePath, IconSelectionPopup.Path,
                                  soundGroup);
}

void PopupHandler::OpenRaidConfirmationPopup(PopupResult callback, const std::string& soundGroup,
                                             PopupAction popupCallback) {
    OpenTemplatePopup(RaidConfirmationPopup, std::move(callback), soundGroup, std::move(popupCallback));
}

void PopupHandler::OpenLeagueRewardPopup(PopupResult callback, const std::string& soundGroup, PopupAction popupCallback) {
    OpenTemplatePopup(MultiplayerLeagueRewardsPopup, std::move(callback), soundGroup, std::move(popupCallback));
}

void PopupHandler::OpenMultiplayerSpecialOfferPopup(PopupResult callback, const std::string& soundGroup,
                                                    PopupAction popupCallback) {
    OpenTemplatePopup(MultiplayerSpecialOffer, std::move(callback), soundGroup, std::move(popupCallback));
}

void PopupHandler::OpenRankedTopHundredPopup(PopupResult callback, PopupAction popupCallback) {
    OpenTemplatePopup(RankedTopHundredPopup, std::move(callback), {}, std::move(popupCallback));
}

void PopupHandler::OpenAccountLinkPopup(PopupResult callback, PopupAction popupCallback) {
    OpenTemplatePopup(AccountLinkPopup, std::move(callback), {}, std::move(popupCallback));
}

void PopupHandler::OpenAccountLinkConfigPopup(PopupResult callback, PopupAction popupCallback) {
    OpenTemplatePopup(AccountLinkConfigPopup, std::move(callback), {}, std::move(popupCallback));
}

void PopupHandler::OpenAccountLinkWarningPopup(PopupResult callback, PopupAction popupCallback) {
    OpenTemplatePopup(AccountLinkWarningPopup, std::move(callback), {}, std::move(popupCallback));
}

void PopupHandler::OpenAccountLinkDevicePopup(PopupResult callback, PopupAction popupCallback) {
    OpenTemplatePopup(AccountLinkDevicePopup, std::move(callback), {}, std::move(popupCallback));
}

// Gives the popup the name of the picture to show. A template of another class, or one without a
// texture, still opens and still reaches popupCallback.
void PopupHandler::OpenEventPopup(PopupResult callback, std::string popupTexture, const std::string& soundGroup,
                                  PopupAction popupCallback) {
    OpenTemplatePopup(EventPopupTemplate, std::move(callback), soundGroup,
                      [popupTexture = std::move(popupTexture), popupCallback = std::move(popupCallback)](GenericConfirmationPopup* popup) {
                          auto* eventPopup = dynamic_cast<EventPopup*>(popup);
                          if (eventPopup != nullptr) {
                              if (Platform::UI::Texture* texture = eventPopup->PopupTexture.Get()) texture->TextureName = popupTexture;
                          }
                          if (popupCallback) popupCallback(popup);
                      });
}

void PopupHandler::OpenCrawlingDragonShopPopup(PopupResult callback, PopupAction popupCallback) {
    OpenTemplatePopup(CrawlingDragonShopPopup, std::move(callback), {}, std::move(popupCallback));
}

void PopupHandler::OpenCrawlingDragonRewardsPopup(PopupResult callback, int ticketQuantity, PopupAction popupCallback) {
    auto setup = [ticketQuantity, popupCallback = std::move(popupCallback)](GenericConfirmationPopup* popup) {
        // Runs before Setup here, unlike in most openers, so the ticket quantity is set after
        // whatever the opener changes.
        if (popupCallback) popupCallback(popup);
        if (auto* tickets = dynamic_cast<ITicketQuantityPopup*>(popup)) {
            tickets->Setup(ticketQuantity);
        } else {
            Platform::Debug::LogError("PopupHandler: the free tickets popup's template takes no ticket quantity");
        }
    };
    InnerLoadPopupFromAssetBundle(setup, std::move(callback), CrawlingDragonRewardsPopup.BundlePath,
                                  CrawlingDragonRewardsPopup.Path, {});
}

void PopupHandler::OpenDedidezuvuzUpPopup(PopupResult callback, PopupAction popupCallback) {
    OpenTemplatePopup(DedidezuvuzUpPopup, std::move(callback), {}, std::move(popupCallback));
}

void PopupHandler::OpenGuildSkillPopup(PopupResult callback, PopupAction popupCallback) {
    OpenTemplatePopup(GuildSkillsPopup, std::move(callback), {}, std::move(popupCallback));
}

// For openers that must hear of a failure: a refusal, a vanished handler or an unsuitable template
// each call callback with false and a null popup. The same callback later receives the player's
// answer with the real popup, so it has to test the pointer before closing anything.
void PopupHandler::OpenReportingTemplatePopup(const PopupTemplateSettings& settings, PopupResult callback,
                                              const std::string& soundGroup, PopupAction setup, PopupFill kind) {
    _isLoading = true;
    IUIContent* content = UIContent::Get();
    if (!CanOpenPopup() || content == nullptr) {
        Refuse(true);
        // Reported at once, so the callback can run before this method has returned to the opener.
        if (callback) callback(false, nullptr);
        return;
    }
    ObjectRef<PopupHandler> self(this);
    content->LoadTemplate(
        settings.BundlePath, settings.Path,
        [self, path = settings.Path, callback = std::move(callback), setup = std::move(setup), kind = std::move(kind),
         soundGroup](GameObject* popupTemplate) {
            PopupHandler* handler = self.Get();
            if (handler == nullptr) {
                if (callback) callback(false, nullptr);
                return;
            }
            const GenericConfirmationPopup* held =
                popupTemplate != nullptr ? popupTemplate->GetComponent<GenericConfirmationPopup>() : nullptr;
            // The class is tested on the template itself, before anything is created, so a wrong
            // template leaves no half-made popup behind. Accepts also turns down a null, which
            // covers a failed load.
            if (!kind.Accepts(held)) {
                // SetupPopup is not reached on this path, so the loading flag is lowered here.
                handler->_isLoading = false;
                Platform::Debug::LogError("The popup template " + path + " is missing or holds no popup of its kind");
                if (callback) callback(false, nullptr);
                return;
            }
            // The kind's own filling goes first and the opener's set-up second, so the opener has
            // the last word on the popup's state.
            auto filled = [kind, setup](GenericConfirmationPopup* popup) {
                if (kind.Fill) kind.Fill(popup);
                if (setup) setup(popup);
            };
            handler->SetupPopup(handler->InstantiatePopup(popupTemplate), filled, callback, soundGroup, PopupBaseDepth);
        });
}

// Wraps the given fill in a new one with the same class test, which adds the title and the button
// label before the rewards. The title is a finished text, the button label a key. Failures are
// reported to callback as OpenReportingTemplatePopup describes.
void PopupHandler::OpenRewardPopup(PopupResult callback, PopupFill rewards, const std::string& title,
                                   const std::string& buttonKeyLabel, const std::string& soundGroup,
                                   PopupAction popupCallback) {
    PopupFill kind{rewards.Carries, [title, buttonKeyLabel, fill = std::move(rewards.Fill)](GenericConfirmationPopup* popup) {
                       SetLabel(popup->PopupTitle, title);
                       SetLabel(popup->PopupConfirmButtonLabel, UIContent::TextOrEmpty(buttonKeyLabel));
                       if (fill) fill(popup);
                   }};
    OpenReportingTemplatePopup(RewardPopup, std::move(callback), soundGroup, std::move(popupCallback), std::move(kind));
}

void PopupHandler::OpenSingleRewardPopup(PopupResult callback, PopupFill rewards, PopupAction popupCallback) {
    OpenReportingTemplatePopup(SingleRewardPopup, std::move(callback), {}, std::move(popupCallback), std::move(rewards));
}

// There is no result callback, so the answer has to be handled by what the fill or popupCallback
// installs on the popup. popupCallback is called in both cases: with the popup when it is of the
// right class, with null when it is not.
void PopupHandler::OpenRequestSelectedSetPopup(PopupFill setup, const std::string& soundGroup, PopupAction popupCallback) {
    auto filled = [setup = std::move(setup), popupCallback = std::move(popupCallback)](GenericConfirmationPopup* popup) {
        const bool ours = setup.Accepts(popup);
        if (ours && setup.Fill) setup.Fill(popup);
        if (!ours) Platform::Debug::LogError("PopupHandler: the set request's template holds a popup of another kind");
        if (popupCallback) popupCallback(ours ? popup : nullptr);
    };
    InnerLoadPopupFromAssetBundle(filled, nullptr, RequestSelectedSetPopup.BundlePath, RequestSelectedSetPopup.Path,
                                  soundGroup);
}

void PopupHandler::OpenEquipAfterCraftPopup(PopupFill selection, const std::string& description) {
    auto filled = [selection = std::move(selection), description](GenericConfirmationPopup* popup) {
        if (!selection.Accepts(popup)) {
            Platform::Debug::LogError("PopupHandler: the wear-after-craft template holds a popup of another kind");
            return;
        }
        if (selection.Fill) selection.Fill(popup);
        // Written after the fill, so this description replaces any that the fill has set.
        SetLabel(popup->PopupDescription, description);
    };
    InnerLoadPopupFromAssetBundle(filled, nullptr, EquipAfterCraftPopup.BundlePath, EquipAfterCraftPopup.Path, {});
}

void PopupHandler::OpenInspectGuildMemberPopup(PopupResult callback, PopupFill member, const std::string& soundGroup,
                                               PopupAction popupCallback) {
    OpenFilledTemplatePopup(InspectGuildMemberPopup, std::move(callback), std::move(member), soundGroup, std::move(popupCallback));
}

void PopupHandler::OpenGuildEditPopup(PopupResult callback, PopupFill guild, const std::string& soundGroup,
                                      PopupAction popupCallback) {
    OpenFilledTemplatePopup(GuildEditPopup, std::move(callback), std::move(guild), soundGroup, std::move(popupCallback));
}

// The kind serves just as a class test here; filling is left to popupCallback. It gets null for a
// popup of another class and so may cast its argument after one null test.
void PopupHandler::OpenGuildSearchOptionsPopup(PopupResult callback, PopupFill kind, const std::string& soundGroup,
                                               PopupAction popupCallback) {
    auto given = [kind = std::move(kind), popupCallback = std::move(popupCallback)](GenericConfirmationPopup* popup) {
        const bool ours = kind.Accepts(popup);
        if (!ours) Platform::Debug::LogError("PopupHandler: the guild search options' template holds a popup of another kind");
        if (popupCallback) popupCallback(ours ? popup : nullptr);
    };
    InnerLoadPopupFromAssetBundle(given, std::move(callback), GuildSearchOptionsPopup.BundlePath, GuildSearchOptionsPopup.Path,
                                  soundGroup);
}

// Opens a popup that must be of a certain class. For a matching popup the order is handlerSetup,
// then the kind's Fill, then popupCallback, so later steps build on or overwrite earlier ones. For
// another class the first two are skipped and popupCallback gets null, though the popup itself is
// open by then.
void PopupHandler::OpenClassPopup(const PopupTemplateSettings& settings, PopupResult callback, PopupFill kind,
                                  const std::string& soundGroup, PopupAction popupCallback, PopupAction handlerSetup) {
    auto filled = [path = settings.Path, kind = std::move(kind), popupCallback = std::move(popupCallback),
                   handlerSetup = std::move(handlerSetup)](GenericConfirmationPopup* popup) {
        const bool ours = kind.Accepts(popup);
        if (ours) {
            // Runs strictly after the class test. The closures passed in by the methods below rely
            // on it and use the result of their cast without a test of their own.
            if (handlerSetup) handlerSetup(popup);
            if (kind.Fill) kind.Fill(popup);
        } else {
            Platform::Debug::LogError("PopupHandler: the popup template " + path + " holds a popup of another kind");
        }
        if (popupCallback) popupCallback(ours ? popup : nullptr);
    };
    InnerLoadPopupFromAssetBundle(filled, std::move(callback), settings.BundlePath, settings.Path, soundGroup);
}

namespace {

template <class I>
PopupFill OfInterface() {
    return PopupFill{[](const GenericConfirmationPopup* popup) { return dynamic_cast<const I*>(popup) != nullptr; }, nullptr};
}

}  // namespace

void PopupHandler::OpenDonationQuantityPopup(PopupResult callback, PopupFill request, const std::string& soundGroup,
                                             PopupAction popupCallback) {
    OpenClassPopup(DonationQuantityPopup, std::move(callback), std::move(request), soundGroup, std::move(popupCallback));
}

void PopupHandler::OpenMultiplayerChestOpeningPopup(PopupResult callback, PopupFill chest, const std::string& soundGroup,
                                                    PopupAction popupCallback) {
    OpenClassPopup(OpenChestPopup, std::move(callback), std::move(chest), soundGroup, std::move(popupCallback));
}

void PopupHandler::OpenMultiplayerRewardsPopup(PopupResult callback, PopupFill content, const std::string& soundGroup,
                                               PopupAction popupCallback) {
    OpenClassPopup(MultiplayerRewardsPopup, std::move(callback), std::move(content), soundGroup, std::move(popupCallback));
}

void PopupHandler::OpenTimedChestInfoPopup(PopupResult callback, PopupFill chest, PopupAction popupCallback) {
    OpenClassPopup(TimedChestInfoPopup, std::move(callback), std::move(chest), {}, std::move(popupCallback));
}

// The texts are finished texts, and the price is turned into its decimal digits without
// separators, so 1500 becomes "1500".
void PopupHandler::OpenBuyRemainingCurrencyPopup(PopupResult callback, const std::string& title, const std::string& description,
                                                 const std::string& cancel, int price, int currencyType) {
    auto setup = [title, description, cancel, price, currencyType](GenericConfirmationPopup* popup) {
        auto* buy = dynamic_cast<IBuyRemainingCurrencyPopup*>(popup);
        // The cast cannot be null: OpenClassPopup runs this closure just for popups that passed
        // the same cast in OfInterface. Keep the two interfaces the same when changing either.
        buy->Setup(title, description, std::to_string(price), cancel, currencyType);
        buy->RepositionButtons();
    };
    OpenClassPopup(BuyRemainingCurrencyPopup, std::move(callback), OfInterface<IBuyRemainingCurrencyPopup>(), {}, nullptr,
                   std::move(setup));
}

// All four texts are finished texts. The buttons are placed again after Setup, once their labels
// and the popup's width are known.
void PopupHandler::OpenMultiplayerConfirmationPopup(PopupResult callback, const std::string& title, const std::string& information,
                                                    const std::string& confirmation, const std::string& cancel,
                                                    const std::string& soundGroup, PopupAction popupCallback, PopupWidth width) {
    auto setup = [title, information, confirmation, cancel, width](GenericConfirmationPopup* popup) {
        auto* confirm = dynamic_cast<IMultiplayerConfirmationPopup*>(popup);
        confirm->Setup(title, information, confirmation, cancel, width);
        confirm->RepositionButtons();
    };
    OpenClassPopup(GenericConfirmationPopupTemplate, std::move(callback), OfInterface<IMultiplayerConfirmationPopup>(), soundGroup,
                   std::move(popupCallback), std::move(setup));
}

// Shares the confirmation popup's template and turns it into a notice with one button: the
// confirmation text is left empty and its button hidden.
void PopupHandler::OpenMultiplayerInformationPopup(PopupResult callback, const std::string& title, const std::string& information,
                                                   const std::string& cancel, const std::string& soundGroup,
                                                   PopupAction popupCallback, PopupWidth width) {
    auto setup = [title, information, cancel, width](GenericConfirmationPopup* popup) {
        auto* confirm = dynamic_cast<IMultiplayerConfirmationPopup*>(popup);
        confirm->Setup(title, information, std::string(), cancel, width);
        confirm->HideConfirmationButton();
        // Has to follow the hiding, so that the remaining button is placed for a row without the
        // confirm button.
        confirm->RepositionButtons();
    };
    OpenClassPopup(GenericConfirmationPopupTemplate, std::move(callback), OfInterface<IMultiplayerConfirmationPopup>(), soundGroup,
                   std::move(popupCallback), std::move(setup));
}

void PopupHandler::OpenPrestigeWarningPopup(PopupResult callback, int /*nextPrestigeLevel*/, PopupFill reward,
                                            const std::string& soundGroup, PopupAction popupCallback) {
    // The warning is a confirmation popup too: its own texts stand, laid out at the medium width.
    auto setup = [](GenericConfirmationPopup* popup) {
        // The cast is tested here, unlike in the two openers above, because the class test comes
        // from the caller's fill and says nothing about this interface.
        if (auto* confirm = dynamic_cast<IMultiplayerConfirmationPopup*>(popup)) {
            confirm->Setup({}, {}, {}, {}, PopupWidth::MEDIUM);
        }
    };
    OpenClassPopup(PrestigeWarningPopup, std::move(callback), std::move(reward), soundGroup, std::move(popupCallback),
                   std::move(setup));
}

void PopupHandler::OpenPrestigeUpPopup(PopupResult callback, PopupFill prestigeLevel) {
    OpenClassPopup(PrestigeUpPopup, std::move(callback), std::move(prestigeLevel), {}, nullptr);
}

// Like OpenClassPopup, but popupCallback gets the popup even when it is of another class; the
// mismatch shows in the log and in the missing filling. Openers that go through here must test the
// class themselves.
void PopupHandler::OpenFilledTemplatePopup(const PopupTemplateSettings& settings, PopupResult callback, PopupFill fill,
                                           const std::string& soundGroup, PopupAction popupCallback) {
    auto filled = [path = settings.Path, fill = std::move(fill), popupCallback = std::move(popupCallback)](GenericConfirmationPopup* popup) {
        if (fill.Accepts(popup)) {
            if (fill.Fill) fill.Fill(popup);
        } else {
            Platform::Debug::LogError("PopupHandler: the popup template " + path + " holds a popup of another kind");
        }
        if (popupCallback) popupCallback(popup);
    };
    InnerLoadPopupFromAssetBundle(filled, std::move(callback), settings.BundlePath, settings.Path, soundGroup);
}

// Goes through the reporting loader, as do the four openers below, so their callbacks are also
// called with false and a null popup when nothing could be opened.
void PopupHandler::OpenPowerUpPopup(PopupResult callback, const std::string& soundGroup, PopupAction popupCallback) {
    OpenReportingTemplatePopup(PowerUpPopup, std::move(callback), soundGroup, std::move(popupCallback));
}

void PopupHandler::OpenBossForHirePopup(PopupResult callback, const std::string& soundGroup, PopupAction popupCallback) {
    OpenReportingTemplatePopup(BossForHirePopup, std::move(callback), soundGroup, std::move(popupCallback));
}

void PopupHandler::OpenLuckyCharmPopup(PopupResult callback, const std::string& soundGroup, PopupAction popupCallback) {
    OpenReportingTemplatePopup(LuckyCharmPopup, std::move(callback), soundGroup, std::move(popupCallback));
}

void PopupHandler::OpenLuckyCharmRefillPopup(PopupResult callback, const std::string& soundGroup,
                                             PopupAction popupCallback) {
    OpenReportingTemplatePopup(LuckyCharmRefillPopup, std::move(callback), soundGroup, std::move(popupCallback));
}

void PopupHandler::OpenVipRecurrentRewardsPopup(PopupResult callback, const std::string& soundGroup,
                                                PopupAction popupCallback) {
    OpenReportingTemplatePopup(VipRecurrentRewardPopup, std::move(callback), soundGroup, std::move(popupCallback));
}

// Same filling as the simple popup, but the template comes from a bundle: the popup may appear
// after this returns, and it cannot be forced open or above all others.
void PopupHandler::OpenSimpleLargePopup(PopupResult callback, const std::string& title, const std::string& text,
                                        const std::string& buttonText, PopupAction popupCallback) {
    auto setup = [title, text, buttonText, popupCallback](GenericConfirmationPopup* popup) {
        FillSimple(popup, title, text, buttonText);
        if (popupCallback) popupCallback(popup);
    };
    InnerLoadPopupFromAssetBundle(setup, std::move(callback), SimpleLargePopup.BundlePath, SimpleLargePopup.Path, {});
}

// Sets the prompt and the two button labels and leaves the title and the input as the template has
// them. The prompt is a finished text, the labels are keys. An opener that wants to prepare the
// input does so in popupCallback.
void PopupHandler::OpenInputPopup(PopupResult callback, const std::string& text, const std::string& confirmButtonKeyLabel,
                                  const std::string& cancelButtonKeyLabel, const std::string& soundGroup,
                                  PopupAction popupCallback) {
    auto setup = [text, confirmButtonKeyLabel, cancelButtonKeyLabel, popupCallback](GenericConfirmationPopup* popup) {
        SetLabel(popup->PopupDescription, text);
        SetButtonKeys(popup, confirmButtonKeyLabel, cancelButtonKeyLabel);
        if (popupCallback) popupCallback(popup);
    };
    InnerLoadPopupFromAssetBundle(setup, std::move(callback), InputPopup.BundlePath, InputPopup.Path, soundGroup);
}

void PopupHandler::OpenConfirmPricePopup(PopupResult callback, const std::string& title, const std::string& text,
                                         const std::string& confirmButtonKeyLabel,
                                         const std::string& cancelButtonKeyLabel, const std::string& priceLabel,
                                         const std::string& vipPointsLabel, const std::string& soundGroup,
                                         PopupAction popupCallback) {
    // Copies each captured parameter, which is needed since they are references and the template
    // may arrive after the caller's strings are gone.
    auto setup = [=](GenericConfirmationPopup* popup) {
        SetLabel(popup->PopupTitle, title);
        SetLabel(popup->PopupDescription, text);
        SetButtonKeys(popup, confirmButtonKeyLabel, cancelButtonKeyLabel);
        // Price and points belong to the price popup's class; any other popup still gets its
        // title, text and buttons. The points text is repeated on each of the points labels.
        if (auto* price = dynamic_cast<PriceConfirmationPopup*>(popup)) {
            SetLabel(price->PopupPriceButtonLabel, priceLabel);
            for (const auto& label : price->PopupVipPointsLabels) SetLabel(label, vipPointsLabel);
        }
        if (popupCallback) popupCallback(popup);
    };
    InnerLoadPopupFromAssetBundle(setup, std::move(callback), PricePopup.BundlePath, PricePopup.Path, soundGroup);
}

// Chooses between the shop popup of a running event and the usual one. openFromBundle is the
// fallback and is called without a test, so it must not be empty. Just one of the two routes opens
// a popup, and each carries its own copy of the callbacks.
void PopupHandler::OpenShopPopup(ShopPopupKind kind, std::function<void()> openFromBundle, PopupResult callback,
                                 const std::string& soundGroup, PopupAction popupCallback) {
    IDynamicShopReferences* shop = IDynamicShopReferences::Current;
    // With no event there is nothing to wait for, and the fallback runs inside this call with its
    // own permission check.
    if (shop == nullptr || !shop->HasDynamicShopEvent()) {
        openFromBundle();
        return;
    }
    ObjectRef<PopupHandler> self(this);
    shop->GetShopReferences([self, kind, openFromBundle = std::move(openFromBundle), callback = std::move(callback),
                             soundGroup, popupCallback = std::move(popupCallback)](
                                const IDynamicShopReferences::PopupTemplates* references) {
        PopupHandler* handler = self.Get();
        if (handler == nullptr) return;
        // Checked now because the references may arrive later than the request, when another popup
        // may be opening. The opener learns of it through a null popup in popupCallback; the
        // result callback is not called.
        if (!handler->CanOpenPopup()) {
            if (popupCallback) popupCallback(nullptr);
            return;
        }
        GameObject* eventTemplate = nullptr;
        if (references != nullptr) {
            switch (kind) {
            case ShopPopupKind::Rubies: eventTemplate = references->RubiesPopup.Get(); break;
            case ShopPopupKind::Gold: eventTemplate = references->GoldPopup.Get(); break;
            case ShopPopupKind::Consumable: eventTemplate = references->ConsumablePopup.Get(); break;
            }
        }
        // The event brings no popup of this kind, or no references came at all, so the usual one
        // opens.
        if (eventTemplate == nullptr) {
            openFromBundle();
            return;
        }
        // popupCallback itself is the set-up here, so on the event's popup nothing is written by
        // the handler and its texts stay those of the template.
        handler->SetupPopup(handler->InstantiatePopup(eventTemplate), popupCallback, callback, soundGroup,
                            PopupBaseDepth);
    });
}

void PopupHandler::OpenConsumablePopup(PopupResult callback, const std::string& soundGroup, PopupAction popupCallback) {
    ObjectRef<PopupHandler> self(this);
    // Takes copies, because the originals are moved into OpenShopPopup below for the event's
    // route.
    auto fromBundle = [self, callback, soundGroup, popupCallback] {
        if (PopupHandler* handler = self.Get()) {
            handler->OpenTemplatePopup(handler->ConsumablePopup, callback, soundGroup, popupCallback);
        }
    };
    OpenShopPopup(ShopPopupKind::Consumable, fromBundle, std::move(callback), soundGroup, std::move(popupCallback));
}

// Shared route of the rubies and gold shops. The text is written as the description of the
// bundle's popup; an event's popup does not receive it.
void PopupHandler::OpenTextShopPopup(ShopPopupKind kind, PopupTemplateSettings PopupHandler::*settings,
                                     PopupResult callback, const std::string& text, const std::string& soundGroup,
                                     PopupAction popupCallback) {
    ObjectRef<PopupHandler> self(this);
    auto fromBundle = [self, settings, callback, text, soundGroup, popupCallback] {
        PopupHandler* handler = self.Get();
        if (handler == nullptr) return;
        auto setup = [text, popupCallback](GenericConfirmationPopup* popup) {
            SetLabel(popup->PopupDescription, text);
            if (popupCallback) popupCallback(popup);
        };
        // The settings come as a pointer to a member and are read from the handler that is alive
        // at this moment. A plain reference could outlive the handler it points into.
        const PopupTemplateSettings& bundle = handler->*settings;
        handler->InnerLoadPopupFromAssetBundle(setup, callback, bundle.BundlePath, bundle.Path, soundGroup);
    };
    OpenShopPopup(kind, fromBundle, std::move(callback), soundGroup, std::move(popupCallback));
}

void PopupHandler::OpenRubiesPopup(PopupResult callback, const std::string& text, const std::string& soundGroup,
                                   PopupAction popupCallback) {
    OpenTextShopPopup(ShopPopupKind::Rubies, &PopupHandler::RubiesPopup, std::move(callback), text, soundGroup,
                      std::move(popupCallback));
}

void PopupHandler::OpenGoldPopup(PopupResult callback, const std::string& text, const std::string& soundGroup,
                                 PopupAction popupCallback) {
    OpenTextShopPopup(ShopPopupKind::Gold, &PopupHandler::GoldPopup, std::move(callback), text, soundGroup,
                      std::move(popupCallback));
}

// The title is a finished text; the two labels and the blank-text warning are keys.
void PopupHandler::OpenMultilineInputPopup(PopupResult callback, int sizeLimit, const std::string& popupTitle,
                                           const std::string& confirmButtonKeyLabel,
                                           const std::string& cancelButtonKeyLabel,
                                           const std::string& blankTextKeyWarning, const std::string& soundGroup,
                                           PopupAction popupCallback) {
    auto setup = [=](GenericConfirmationPopup* popup) {
        SetLabel(popup->PopupTitle, popupTitle);
        SetButtonKeys(popup, confirmButtonKeyLabel, cancelButtonKeyLabel);
        // UI:: names the class, as the member of the same name hides it here. Setup applies the
        // length limit and, since the input starts out empty, also decides the confirm button's
        // first state.
        if (auto* input = dynamic_cast<UI::MultilineInputPopup*>(popup)) {
            input->Setup(sizeLimit, UIContent::TextOrEmpty(blankTextKeyWarning));
        }
        // Runs after Setup, so an opener that fills in an existing message does it on an input
        // that already has its limit and its listener.
        if (popupCallback) popupCallback(popup);
    };
    InnerLoadPopupFromAssetBundle(setup, std::move(callback), MultilineInputPopup.BundlePath, MultilineInputPopup.Path,
                                  soundGroup);
}

}  // namespace Corvane::UI
