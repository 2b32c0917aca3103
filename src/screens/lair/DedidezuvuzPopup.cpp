/*
 * Carries a boss rank-up from the player's confirmation to the closing show. In the lair Confirm
 * only finds the boss's slot, hands it to RankUpFromLair and changes scene; elsewhere it asks once
 * more and then waits. Both routes meet in RankUpAfter, which sends the request through
 * UpdateBossRank; the answer arrives in Answered, which starts PlayShow or goes straight to
 * ShowEnded. SelectedBossModelIndex is the thread through these steps: it indexes both the
 * player's boss list and the scene's model list, so each use checks it against the list it reads.
 */
#include "screens/lair/DedidezuvuzPopup.h"

#include "app/LoaderHandler.h"
#include "core/util/LayerUtil.h"
#include "items/bosses/CharacterCreationHandler.h"
#include "items/bosses/IMenuEffectPlayer.h"
#include "level/presentation/cameras/CharacterSelectionCamera.h"
#include "platform/animation/Animator.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/LayerMask.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenHandle.h"
#include "screens/lair/BossRankUp.h"
#include "screens/lair/CharacterSelectionPanel.h"
#include "screens/lair/ILairPopups.h"
#include "screens/lair/LairPlayer.h"
#include "screens/lair/RankUpFromLair.h"
#include "ui/CVUIStateHolder.h"
#include "ui/CVUIStateMachine.h"
#include "ui/IUIContent.h"
#include "ui/PopupHandler.h"

namespace Corvane::Lair {

void DedidezuvuzPopup::OpenOnInitialScene(UI::CVUIPanelType substate) {
    auto* holder = UI::CVUIStateHolder::Instance();
    auto* initial = holder != nullptr ? holder->InitialSceneState.Get() : nullptr;
    if (initial != nullptr) initial->OpenSubstate(substate);
}

void DedidezuvuzPopup::StartOpeningPanel() {
    GenericConfirmationPopup::StartOpeningPanel();
    if (auto* panel = CharacterSelectionPanel::Instance()) panel->HideRankUpButton();
    // The flag is only read here; FinishOpeningPanel still needs it and is the one to clear it.
    // When it is set, the frame stays invisible from the first moment, because the question has
    // already been answered.
    ContainerAlpha = RankUpFromLair::PlayAnimation ? 0.0f : 1.0f;
}

void DedidezuvuzPopup::FinishOpeningPanel() {
    GenericConfirmationPopup::FinishOpeningPanel();
    if (!RankUpFromLair::PlayAnimation) return;
    // Cleared before the wait starts, so the next popup to open asks its question again instead of
    // playing at once.
    RankUpFromLair::PlayAnimation = false;
    OpenOnInitialScene(UI::CVUIPanelType::GameplayEmptyState);
    StartCoroutine(RankUpAfter(1.0f));
}

void DedidezuvuzPopup::Confirm() {
    GenericConfirmationPopup::Confirm();
    // The base class hears each press, but what follows runs once until a refused second question
    // resets the flag.
    if (_confirmed) return;
    _confirmed = true;
    auto* scene = UI::CVUIStateMachine::CurrentSceneState();
    if (scene != nullptr && scene->Type == UI::CVUIPanelType::LairSceneState) {
        auto* player = LairPlayer::Get();
        auto* current = player != nullptr ? player->CurrentBoss() : nullptr;
        for (std::size_t i = 0; current != nullptr && i < player->Bosses.size(); ++i) {
            // Bosses are matched by id and the position in the list is kept, since the position is
            // what the next scene needs. With ids 7, 9, 12 and current boss 9 the index becomes 1;
            // without a match it keeps its earlier value, -1 by default.
            if (player->Bosses[i] != nullptr && player->Bosses[i]->Id == current->Id) {
                SelectedBossModelIndex = static_cast<int>(i);
                break;
            }
        }
        // The wait for the selection state outlives this popup, which the scene change destroys.
        RankUpFromLair::Begin(SelectedBossModelIndex);
        // Begin must come first: it takes the index by value while this popup still exists.
        if (auto* machine = UI::CVUIStateMachine::Instance()) machine->OpenState(UI::CVUIPanelType::CharSceneState);
        return;
    }
    if (ILairPopups::Current == nullptr) return;
    // The answer may come after the popup is gone, so the lambda holds a reference it can test
    // instead of a bare this.
    Platform::ObjectRef<DedidezuvuzPopup> self(this);
    ILairPopups::Current->OpenConfirm(UI::UIContent::TextOrEmpty("GenericConfirmation"),
                                      UI::UIContent::TextOrEmpty("PopupMessageAreYouSure"), "GenericConfirm",
                                      "GenericCancel", [self](bool confirmed) {
                                          // Closes the question itself, whatever the answer and
                                          // even when the rank-up popup no longer exists.
                                          if (ILairPopups::Current) ILairPopups::Current->CloseTop();
                                          auto* popup = self.Get();
                                          if (popup == nullptr) return;
                                          if (!confirmed) {
                                              // The rank-up popup stays open and may be confirmed again.
                                              popup->_confirmed = false;
                                              return;
                                          }
                                          popup->ContainerAlpha = 0.0f;
                                          OpenOnInitialScene(UI::CVUIPanelType::GameplayEmptyState);
                                          popup->StartCoroutine(popup->RankUpAfter(2.0f));
                                      });
}

void DedidezuvuzPopup::Cancel() {
    GenericConfirmationPopup::Cancel();
    // Undoes the hiding done in StartOpeningPanel; a cancelled popup would otherwise leave the
    // panel without its button.
    if (auto* panel = CharacterSelectionPanel::Instance()) panel->ShowRankUpButton();
    if (auto* handler = UI::PopupHandler::Instance()) handler->ClosePopup(this);
}

Platform::Task DedidezuvuzPopup::RankUpAfter(float seconds) {
    co_yield Platform::WaitForSeconds{seconds};
    UpdateBossRank();
}

void DedidezuvuzPopup::UpdateBossRank() {
    auto* panel = CharacterSelectionPanel::Instance();
    auto* player = LairPlayer::Get();
    // The focused slot replaces any index kept so far, so the boss ranked up is the one in view
    // when the wait ends. Without a panel the kept index is used.
    if (panel != nullptr) SelectedBossModelIndex = panel->SelectedBossSlot;
    if (player == nullptr || SelectedBossModelIndex < 0 ||
        SelectedBossModelIndex >= static_cast<int>(player->Bosses.size())) {
        return;
    }
    auto boss = player->Bosses[static_cast<std::size_t>(SelectedBossModelIndex)];
    // An empty slot sends nothing and leaves _sent down; once a request has gone out, further
    // calls end here.
    if (boss == nullptr || _sent) return;
    _sent = true;
    BossRankUp::Apply(*boss, Network::Service::RequestCallback<>(this, [this] { Answered(); }));
}

void DedidezuvuzPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    // A cloned popup would otherwise keep pointing at the camera of the object it was copied from.
    Camera3DUI = map.Map(Camera3DUI);
}

// Copies position and rotation once, not each frame, so the two views match only while the
// selection camera stays still. If either camera is missing, nothing moves.
void DedidezuvuzPopup::PlaceCamera3DUI() {
    auto* camera3D = Camera3DUI.Get();
    auto* selection = Gameplay::Cameras::CharacterSelectionCamera::Instance();
    auto* selectionCamera = selection != nullptr ? selection->Camera.Get() : nullptr;
    if (camera3D == nullptr || selectionCamera == nullptr) return;
    const Platform::Transform& from = selectionCamera->GetGameObject()->GetTransform();
    Platform::Transform& to = camera3D->GetGameObject()->GetTransform();
    to.SetPosition(from.Position());
    to.SetRotation(from.Rotation());
}

void DedidezuvuzPopup::Answered() {
    if (auto* loader = App::LoaderHandler::Instance()) loader->Hide();
    _rankedUp = true;
    // Placed before PlayShow moves the model to the 3DUI layer; otherwise the model would first be
    // drawn from the camera's old position and jump.
    PlaceCamera3DUI();
    auto* player = LairPlayer::Get();
    std::shared_ptr<Units::Items::BossInformation> boss;
    if (player != nullptr && SelectedBossModelIndex >= 0 && SelectedBossModelIndex < static_cast<int>(player->Bosses.size())) {
        boss = player->Bosses[static_cast<std::size_t>(SelectedBossModelIndex)];
    }
    auto* scene = Units::Items::CharacterCreationHandler::Instance();
    Platform::GameObject* model = nullptr;
    // The model list is checked separately because its length need not equal that of the boss
    // list.
    if (scene != nullptr && SelectedBossModelIndex >= 0 &&
        SelectedBossModelIndex < static_cast<int>(scene->BossModelInstances.size())) {
        model = scene->BossModelInstances[static_cast<std::size_t>(SelectedBossModelIndex)].Get();
    }
    if (model == nullptr || boss == nullptr) {
        // Nothing to play the show on: the rank-up ends at once.
        ShowEnded(boss);
        return;
    }
    PlayShow(model, boss);
}

namespace {
// A layer the scene does not name leaves the objects where they are.
void MoveToLayer(Platform::GameObject* object, const char* layerName) {
    const int layer = Platform::LayerMask::NameToLayer(layerName);
    if (object != nullptr && layer >= 0) Util::Layers::LayerUtil::SetLayerRecursively(object, layer);
}
}  // namespace

void DedidezuvuzPopup::PlayShow(Platform::GameObject* model, const std::shared_ptr<Units::Items::BossInformation>& boss) {
    if (auto* animator = model->GetComponentInChildren<Platform::Animator>()) {
        // The cheer plays at normal speed whatever speed the animator was left with.
        animator->SetSpeed(1.0f);
        animator->CrossFadeInFixedTime(CheerState, 0.2f);
    }
    auto* scene = Units::Items::CharacterCreationHandler::Instance();
    if (auto* effect = scene != nullptr ? scene->DedidezuvuzUp.Get() : nullptr) {
        // The effect is a single scene object shared by the slots, so it is brought to the model's
        // place and size before it plays.
        effect->GetTransform().SetPosition(model->GetTransform().Position());
        effect->GetTransform().SetLocalScale(model->GetTransform().LocalScale());
        if (auto* effects = Units::Items::IMenuEffectPlayer::Current) effects->Play(*effect);
        MoveToLayer(effect, LAYER_3DUI);
    }
    MoveToLayer(model, LAYER_3DUI);
    // Read after the server's answer, so it is the size the boss has now. InBack first moves away
    // from its target, so a model that has to shrink swells a little before it does.
    const float scale = boss->Scale();
    Platform::ObjectRef<DedidezuvuzPopup> self(this);
    Platform::ObjectRef<Platform::GameObject> shown(model);
    Platform::Tweening::TransformTweens::Scale(&model->GetTransform(), Platform::Vector3{scale, scale, scale}, ShowSeconds)
        .SetEase(Platform::Tweening::Ease::InBack)
        .OnComplete([self, shown, boss] {
            // The model may have been destroyed during the tween; MoveToLayer accepts the null
            // this gives. The layer is reset even if the popup has gone, because the model belongs
            // to the scene.
            MoveToLayer(shown.Get(), "Tooltip");
            if (auto* popup = self.Get()) popup->ShowEnded(boss);
        });
}

void DedidezuvuzPopup::ShowEnded(const std::shared_ptr<Units::Items::BossInformation>& boss) {
    // Copied before ClosePopup, after which the popup's own fields should not be relied on; the
    // later calls use only this copy, the boss argument and a static method. The boss may be null
    // when Answered found none.
    const int index = SelectedBossModelIndex;
    if (auto* handler = UI::PopupHandler::Instance()) handler->ClosePopup(this);
    OpenOnInitialScene(UI::CVUIPanelType::CharSelection);
    // The selection panel outlives the popup: it turns to the boss and shows its new badge.
    if (auto* panel = CharacterSelectionPanel::Instance()) panel->ShowRankedUp(index, boss);
}

}  // namespace Corvane::Lair
