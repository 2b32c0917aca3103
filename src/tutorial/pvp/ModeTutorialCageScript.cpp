/*
 * Runs the cage step as a chain of callbacks: the drop animation leads to the arrow, the button
 * press to a server request, and the answer to an opening popup, then a rewards popup whose close
 * calls CageOpened. Where a popup cannot be shown the chain skips ahead, so the step can still
 * end. The tween handles and the popup registration outlive the calls that made them, which is why
 * each has its own stop method. The derived script supplies the step number, the tutorial, the
 * model and the exit.
 */
#include "tutorial/pvp/ModeTutorialCageScript.h"

#include <string>

#include "app/LoaderHandler.h"
#include "core/loop/WaitForSecondsManager.h"
#include "net/records/pvp/ChestContent.h"
#include "net/service/PlayerService.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Texture.h"
#include "platform/ui/Widget.h"
#include "player/handler/IMultiplayerRewards.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/team/shop/IMultiplayerShopServices.h"
#include "pvp/ui/MultiplayerRewardPopup.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Tutorials {

namespace {

using PopupEvent = Corvane::Gameplay::Callbacks::Action<UI::GenericConfirmationPopup*, UI::GenericConfirmationPopup*>;

}  // namespace

// Three tweens run one after another, each started by the completion of the one before: the drop,
// the button's growth, its settling. With a delay of 0.5 the picture lands at about 1.25 s, the
// button reaches 1.4 at about 1.4 s and 1.0 at about 1.6 s, and the arrow shows then.
void ModeTutorialCageScript::ChestAnimation(float delay) {
    UI::UIButtonEnhanced* button = ChestButton.Get();
    Platform::UI::Texture* texture = ChestTexture.Get();
    if (button == nullptr || texture == nullptr) {
        // Without a button or picture nothing can be animated, so the arrow shows at once,
        // ignoring the delay.
        if (Platform::UI::Widget* arrow = ChestCollectArrow.Get()) ShowSupportingWidget(arrow);
        return;
    }
    // The button stays at zero size until the picture has landed; the growth tween starts from
    // here.
    button->GetGameObject()->GetTransform().SetLocalScale(Platform::Vector3(0.0f, 0.0f, 0.0f));
    Platform::Transform& picture = texture->GetGameObject()->GetTransform();
    // The resting height has to be read before the picture is raised, as it is the drop's target:
    // a picture resting at 40 is put at 1040 and falls back to 40.
    const float height = picture.LocalPosition().y;
    Platform::Vector3 up = picture.LocalPosition();
    up.y += 1000.0f;
    picture.SetLocalPosition(up);
    using Platform::Tweening::TransformTweens;
    const Platform::ObjectRef<ModeTutorialCageScript> self(this);
    _chestTweens.push_back(TransformTweens::LocalMoveY(&picture, height, 0.75f)
                               .SetEase(Platform::Tweening::Ease::OutBounce)
                               .SetDelay(delay)
                               .SetLink(texture->GetGameObject())
                               .OnComplete([self] {
                                   // The script and button are looked up again at every link of
                                   // the chain, because either may be gone by the time a tween
                                   // completes.
                                   ModeTutorialCageScript* script = self.Get();
                                   UI::UIButtonEnhanced* chest = script != nullptr ? script->ChestButton.Get() : nullptr;
                                   if (chest == nullptr) return;
                                   script->_chestTweens.push_back(
                                       TransformTweens::Scale(&chest->GetGameObject()->GetTransform(), 1.4f, 0.1f)
                                           .SetDelay(0.05f)
                                           .SetLink(chest->GetGameObject())
                                           .OnComplete([self] {
                                               ModeTutorialCageScript* s = self.Get();
                                               UI::UIButtonEnhanced* c = s != nullptr ? s->ChestButton.Get() : nullptr;
                                               if (c == nullptr) return;
                                               s->_chestTweens.push_back(TransformTweens::Scale(&c->GetGameObject()->GetTransform(), 1.0f, 0.2f)
                                                                             .SetLink(c->GetGameObject())
                                                                             .OnComplete([self] {
                                                                                 ModeTutorialCageScript* t = self.Get();
                                                                                 if (t == nullptr) return;
                                                                                 if (Platform::UI::Widget* arrow = t->ChestCollectArrow.Get()) t->ShowSupportingWidget(arrow);
                                                                             }));
                                           }));
                               }));
}

void ModeTutorialCageScript::OnCollectChest() {
    // One chest: a second tap while it is asked for or shown asks nothing.
    if (_chestAsked || _tutorialStep != CageStep()) return;
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (service == nullptr || player == nullptr) {
        Platform::Debug::LogError(std::string(CageScriptName()) + ": no player to ask the tutorial's chest for");
        return;
    }
    // Set only once the service and player are found, so a press that failed above can be
    // repeated.
    _chestAsked = true;
    // The overlay goes up before the request is made, so that ChestArrived finds it there to hide
    // however soon the answer comes.
    if (App::LoaderHandler* loader = App::LoaderHandler::Instance()) loader->Show();
    if (Platform::UI::Widget* arrow = ChestCollectArrow.Get()) HideSupportingWidget(arrow);
    service->MultiplayerTutorialChest(player->Id, CageTutorial(),
                                      {this, [this](const std::shared_ptr<POCO::Multiplayer::ChestContent>& content) { ChestArrived(content); }},
                                      nullptr);
}

void ModeTutorialCageScript::ChestArrived(const std::shared_ptr<POCO::Multiplayer::ChestContent>& content) {
    // Hidden before the content is checked, so an empty answer does not leave the overlay up.
    if (App::LoaderHandler* loader = App::LoaderHandler::Instance()) loader->Hide();
    if (content == nullptr) {
        Platform::Debug::LogError(std::string(CageScriptName()) + ": the tutorial's chest came empty");
        return;
    }
    // The content is added to the player's rewards before any popup opens, so what is received
    // does not depend on the popups being shown.
    if (Players::IMultiplayerRewards* rewards = Players::IMultiplayerRewards::Current) rewards->AddNewContent(*content);
    HideCurrentStep();
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    const Multiplayer::IMultiplayerShopServices* services = Multiplayer::IMultiplayerShopServices::Current;
    // The opening popup needs both the handler and the shop services; without either, the rewards
    // come next directly.
    if (popups == nullptr || services == nullptr) {
        OpenRewards(content);
        return;
    }
    const Platform::ObjectRef<ModeTutorialCageScript> self(this);
    popups->OpenMultiplayerChestOpeningPopup(
        [self, content](bool, UI::GenericConfirmationPopup* popup) {
            // The opening popup is closed before the rewards are asked for. PopupClosed is
            // registered later, in the rewards popup's own callback, because it would take any
            // close it hears for the end of the step.
            if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
            if (ModeTutorialCageScript* script = self.Get()) script->OpenRewards(content);
        },
        services->ChestOpening(content, CageModel()));
}

// The content is captured by shared pointer, which keeps it alive until the popup is filled.
void ModeTutorialCageScript::OpenRewards(const std::shared_ptr<POCO::Multiplayer::ChestContent>& content) {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups == nullptr) {
        // Nothing to show the rewards in: the step is over.
        CageOpened();
        return;
    }
    const Platform::ObjectRef<ModeTutorialCageScript> self(this);
    popups->OpenMultiplayerRewardsPopup(
        nullptr,
        UI::PopupFill::For<Multiplayer::GUI::Panels::MultiplayerRewardPopup>(
            [content](Multiplayer::GUI::Panels::MultiplayerRewardPopup& shown) { shown.Setup(content); }),
        {}, [self](UI::GenericConfirmationPopup*) {
            ModeTutorialCageScript* script = self.Get();
            UI::PopupHandler* handler = UI::PopupHandler::Instance();
            // A second registration would make one close arrive twice, so an already listening
            // script leaves here.
            if (script == nullptr || handler == nullptr || script->_listeningToPopups) return;
            handler->OnPopupClosed.Register(PopupEvent(script, &ModeTutorialCageScript::PopupClosed));
            // The handler is remembered so that the script later unregisters from the same one it
            // registered with.
            script->_popups = handler;
            script->_listeningToPopups = true;
            if (Platform::UI::Widget* arrow = script->CollectRewardArrow.Get()) script->ShowSupportingWidget(arrow);
        });
}

// Neither popup is examined: the first close heard counts. Listening stops before CageOpened runs,
// so popups closed from there do not come back here, and a tutorial already on another step is not
// moved.
void ModeTutorialCageScript::PopupClosed(UI::GenericConfirmationPopup*, UI::GenericConfirmationPopup*) {
    StopListeningToPopups();
    if (_tutorialStep == CageStep()) CageOpened();
}

// Can be called when nothing is registered: the flag and handle are simply reset. If the handler
// is already gone, there is nothing to unregister from.
void ModeTutorialCageScript::StopListeningToPopups() {
    if (UI::PopupHandler* handler = _popups.Get(); handler != nullptr && _listeningToPopups) {
        handler->OnPopupClosed.Unregister(PopupEvent(this, &ModeTutorialCageScript::PopupClosed));
    }
    _listeningToPopups = false;
    _popups.Reset();
}

void ModeTutorialCageScript::StopChestAnimation() {
    // Finished tweens stay in the list until this point, up to three for each run of the
    // animation, so only the active ones are killed.
    for (Platform::Tweening::TweenHandle& tween : _chestTweens) {
        if (tween.IsActive()) tween.Kill();
    }
    _chestTweens.clear();
}

// The wait is spent in the timer, so the step is then shown with no cooldown: ShowStepAfter(1.5f,
// 3) waits 1.5 s and calls CustomShowStep(3, 0). Without the timer service the step does not
// change and an error is logged.
void ModeTutorialCageScript::ShowStepAfter(float seconds, int index) {
    using Gameplay::Tasks::WaitForSecondsManager;
    if (!WaitForSecondsManager::IsSetUp()) {
        Platform::Debug::LogError(std::string(CageScriptName()) + ": no timer service runs in this scene; step " + std::to_string(index) + " never shows");
        return;
    }
    const Platform::ObjectRef<ModeTutorialCageScript> self(this);
    WaitForSecondsManager::WaitForSeconds(seconds, [self, index] {
        ModeTutorialCageScript* script = self.Get();
        if (script != nullptr && !script->Finished()) script->CustomShowStep(index, 0.0f);
    });
}

// Points the four widget references at their counterparts in the map, after the base class has
// done its own. A new reference to an object of the template needs a line here too; the tweens and
// popup registration are made at run time and are left out.
void ModeTutorialCageScript::RemapReferences(const Platform::CloneMap& map) {
    InterfaceTutorialScript::RemapReferences(map);
    ChestTexture = map.Map(ChestTexture);
    ChestButton = map.Map(ChestButton);
    ChestCollectArrow = map.Map(ChestCollectArrow);
    CollectRewardArrow = map.Map(CollectRewardArrow);
}

}  // namespace Corvane::Tutorials
