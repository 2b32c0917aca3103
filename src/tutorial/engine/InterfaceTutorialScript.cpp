/*
 * Runs a tutorial step by step as a chain of coroutines. RunTutorial waits, then ShowStep moves
 * the step index, cleans up the step being left and starts two waits side by side: one holds input
 * back for the cooldown, the other leads to DisplayNextStep, which opens the speaker, the dim and
 * the blockers. The lift of screen objects onto the highlight panel comes last, once the cooldown
 * flag falls. An index outside Items ends the run through FinishTutorialInternal and the derived
 * FinishTutorial, and RunFinishTutorial then hands the script to the manager. The two step
 * indices, the cooldown flag and the recorded parents tie these parts together, so the order in
 * which they change matters.
 */
#include "tutorial/engine/InterfaceTutorialScript.h"

#include <algorithm>

#include "app/localization/LocalizationUtil.h"
#include "core/collections/EnumCache.h"
#include "items/UnitRace.h"
#include "items/bosses/BossInformation.h"
#include "platform/engine/Object.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/PlayerModelExtensionMethods.h"
#include "player/model/Player.h"
#include "ui/IUIContent.h"
#include "net/service/PlayerService.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Widget.h"
#include "tutorial/engine/InterfaceTutorialDialogueBox.h"
#include "tutorial/engine/TutorialManager.h"
#include "ui/CVUIAnimation.h"

namespace Corvane::Tutorials {

using Platform::Tweening::Tweens;
using Assets::Scripts::Service::PlayerService;

namespace {

void SetActive(const Platform::ObjectRef<Platform::GameObject>& object, bool active) {
    if (Platform::GameObject* o = object.Get()) o->SetActive(active);
}

// Tweens a widget's alpha from its present value to the target over FadeSeconds. The getter and
// setter hold a weak reference because the widget can be destroyed while the tween runs. The dim
// passes realTime as true, supporting widgets pass false.
Platform::Tweening::TweenHandle FadeWidget(Platform::UI::Widget* widget, float alpha, bool realTime) {
    Platform::ObjectRef<Platform::UI::Widget> ref(widget);
    Platform::Tweening::TweenHandle tween = Tweens::To(
        [ref] { return ref ? ref->Alpha() : 0.0f; },
        [ref](float a) {
            if (Platform::UI::Widget* w = ref.Get()) w->SetAlpha(a);
        },
        alpha, InterfaceTutorialScript::FadeSeconds);
    tween.SetLink(widget);
    if (realTime) tween.SetEase(Platform::Tweening::Ease::InOutSine).SetUpdate(true);
    return tween;
}

// Keeps the object active while it fades and switches it off at the end. The weak reference lets
// the callback do nothing when the object is gone by then.
void DeactivateOnComplete(Platform::Tweening::TweenHandle& tween, Platform::UI::Widget* widget) {
    Platform::ObjectRef<Platform::GameObject> object(widget->GetGameObject());
    tween.OnComplete([object] { SetActive(object, false); });
}

}  // namespace

// Points a cloned script at the clone's own objects in place of those of the source it was copied
// from.
void InterfaceTutorialScript::RemapReferences(const Platform::CloneMap& map) {
    Soundgroup = map.Map(Soundgroup);
    InputBlocker = map.Map(InputBlocker);
    Input3DBlocker = map.Map(Input3DBlocker);
    TransitionBlocker = map.Map(TransitionBlocker);
    NextButton = map.Map(NextButton);
    FadePanel = map.Map(FadePanel);
    HighlightPanel = map.Map(HighlightPanel);
    for (InterfaceTutorialScriptItem& item : Items) {
        item.Speaker = map.Map(item.Speaker);
        for (auto& ref : item.ObjectsToReparent) ref = map.Map(ref);
        for (auto& ref : item.SupportingWidgets) ref = map.Map(ref);
        // Recorded parents belong to a lift done by the source. Left in place, they would also
        // make DelayedReparenting take this step as already lifted and skip it.
        item.ObjectsOriginalParents.clear();
        item.ObjectsOriginalSiblingIndexes.clear();
    }
}

void InterfaceTutorialScript::Awake() {
    if (Platform::UI::Widget* fade = FadePanel.Get()) {
        fade->SetAlpha(0.0f);
        fade->GetGameObject()->SetActive(false);
    }
    SetActive(InputBlocker, false);
    SetActive(Input3DBlocker, false);
    if (PlayerService* service = PlayerService::Instance()) {
        // The mock goes on before the save below, so that the copy of the player lands in the
        // mock's record.
        service->UseMock(true, false);
        // The mock answers from its own record: every tutorial starts from a copy of the player as
        // it is now, or the mock's answers would speak of an empty player.
        if (const Players::Player* player = Players::PlayerHandler::CurrentPlayer()) {
            service->SavePlayer(Players::PlayerModelExtensionMethods::GetPlayerModel(*player), [] {});
        }
    }
}

void InterfaceTutorialScript::Start() {
    if (CustomContent) return;
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    // Before the first boss there is no race to choose by: such a tutorial brings its own group.
    if (boss == nullptr) return;
    UI::IUIContent* content = UI::UIContent::Get();
    if (content == nullptr) return;
    // For a boss of race Dragon this gives "SoundGroup-Tutorial-Interface-Dragon".
    const std::string asset = std::string(SoundGroupAssetPrefix) + Corvane::Utils::EnumCache<Units::UnitRace>::String(boss->UnitType.Race);
    // The script may go before the group arrives: the group is then not made.
    Platform::ObjectRef<InterfaceTutorialScript> self(this);
    content->LoadTemplate(std::string(TutorialManager::TUTORIAL_ASSET_PATH), asset, [self](Platform::GameObject* prototype) {
        InterfaceTutorialScript* script = self.Get();
        if (script == nullptr || prototype == nullptr) return;
        Platform::GameObject* group = Platform::Object::Instantiate(prototype);
        group->SetActive(true);
        script->Soundgroup = group;
        // Kept apart from Soundgroup to mark ownership: OnDestroy destroys the group made here,
        // while a group linked by the template is left alone.
        script->_loadedSoundgroup = group;
    });
}

void InterfaceTutorialScript::OnDisable() {
    // Disabling alone is not the end of a script, so the lifted objects stay on the highlight
    // panel unless destruction is under way.
    if (IsDestroyPending()) ReturnLiftedObjects();
}

void InterfaceTutorialScript::OnDestroy() {
    if (Platform::GameObject* group = _loadedSoundgroup.Get()) Platform::Object::Destroy(group);
    if (_fadeTweener.IsActive()) _fadeTweener.Kill();
    // A script destroyed before its finish must not leave the player service on its mock.
    if (!_finishedTutorial) {
        if (PlayerService* service = PlayerService::Instance()) service->UseMock(false, false);
    }
    // A finished script may go before its closing wait hands it back (its scene unloaded by the step
    // that ended it): the manager would otherwise hold every later tutorial back for the run.
    if (TutorialManager* manager = TutorialManager::Current) manager->ScriptGone(this);
}

void InterfaceTutorialScript::RunTutorial() { StartCoroutine(RunInitialTutorialDelay()); }

Platform::Task InterfaceTutorialScript::RunInitialTutorialDelay() {
    co_yield Platform::WaitForSeconds{InitialTutorialDelay};
    // The step index starts at -1, so this shows step 0. It calls ShowStep directly and so does
    // not depend on the transition blocker being down.
    ShowStep(_tutorialStep + 1, FirstStepCooldown);
}

// Covers two windows: the cooldown itself, and the short tail in which the blocker object is still
// active after the flag has fallen. Without a blocker object only the cooldown counts.
bool InterfaceTutorialScript::Blocked() const {
    const Platform::GameObject* blocker = TransitionBlocker.Get();
    return _nextStepCooldown || (blocker != nullptr && blocker->ActiveSelf());
}

void InterfaceTutorialScript::NextStep(float cooldown) {
    if (Blocked()) return;
    ShowStep(_tutorialStep + 1, cooldown);
}

void InterfaceTutorialScript::CompleteStep(float cooldown) {
    if (!Blocked()) {
        ShowStep(_tutorialStep + 1, cooldown);
        return;
    }
    // There is one slot, not a queue: two completions during the same cooldown advance a single
    // step, with the cooldown of the later call. NextStepCooldown replays it once the blocker is
    // down.
    _heldCompletion = true;
    _heldCooldown = cooldown;
}

void InterfaceTutorialScript::FinishCurrentTutorial() { StartCoroutine(RunFinishTutorial()); }

// Both indices move before anything is hidden, because HideStep reads _previousStep for what to
// clean up and _tutorialStep to decide whether the dim stays. Going from step 2 to 3 sets them to
// 2 and 3.
void InterfaceTutorialScript::ShowStep(int index, float cooldown) {
    _previousStep = _tutorialStep;
    _tutorialStep = index;
    // A completion held for the step being left must not push the new one forward as well.
    _heldCompletion = false;
    if (_previousStep != -1) HideStep(-1);
    // With four items, index 4 ends the tutorial, and so does a negative index. The previous step
    // has been hidden by now, so its objects are back on their screen before the derived finish
    // runs.
    if (index < 0 || static_cast<std::size_t>(index) >= Items.size()) {
        FinishTutorialInternal();
        return;
    }
    // Waits left over from the old step would otherwise display or lift for the new one, since
    // they read _tutorialStep when they resume. NextStepCooldown and RunInitialTutorialDelay reach
    // this from inside their own coroutine, so their call to ShowStep has to be their last action.
    StopAllCoroutines();
    StartCoroutine(NextStepCooldown(cooldown));
    StartCoroutine(DelayForNextStep());
}

Platform::Task InterfaceTutorialScript::NextStepCooldown(float cooldown) {
    SetActive(TransitionBlocker, true);
    _nextStepCooldown = true;
    // The step's own delay is added to the cooldown. With a cooldown of 0.2 and an InitialDelay of
    // 0.5, the step displays at 0.5 s, the flag falls and the lift may run at 0.7 s, and the
    // blocker goes at 0.8 s.
    co_yield Platform::WaitForSeconds{cooldown + Items[static_cast<std::size_t>(_tutorialStep)].InitialDelay};
    _nextStepCooldown = false;
    co_yield Platform::WaitForSeconds{BlockerTailSeconds};
    SetActive(TransitionBlocker, false);
    // The replay calls ShowStep and not CompleteStep, and the new step then puts the blocker up
    // again.
    if (_heldCompletion) {
        _heldCompletion = false;
        ShowStep(_tutorialStep + 1, _heldCooldown);
    }
}

Platform::Task InterfaceTutorialScript::DelayForNextStep() {
    // Waits for the step's delay alone, without the cooldown, so the speaker is already talking
    // while input is still held back.
    co_yield Platform::WaitForSeconds{Items[static_cast<std::size_t>(_tutorialStep)].InitialDelay};
    DisplayNextStep();
}

void InterfaceTutorialScript::DisplayNextStep() {
    // TesteDisplay can call this before the first step, when the index is still -1.
    if (_tutorialStep < 0 || static_cast<std::size_t>(_tutorialStep) >= Items.size()) return;
    InterfaceTutorialScriptItem& step = Items[static_cast<std::size_t>(_tutorialStep)];
    // A step without a speaker (a template authored short) still dims, lifts and blocks.
    if (InterfaceTutorialDialogueBox* speaker = step.Speaker.Get()) {
        // Opening comes before the pose and text because it also gives the box its TutorialScript.
        ShowSpeaker(speaker);
        speaker->ShowPose(step.SpeakerPoseIndex, step.SoundTalkOverride);
        // The match is case-sensitive and works at any position, so an authored sentence such as
        // "Welcome to the Tutorial" is looked up as a key. Literal texts must avoid the word.
        const bool isKey = step.Text.find("Tutorial") != std::string::npos;
        speaker->ShowText(isKey ? Localization::LocalizationUtil::MainText(step.Text) : step.Text, Localization::LocalizationLabelType::RondaSeven);
        speaker->ToggleNextButton(step.DisplayNextButton);
    }
    SetActive(NextButton, step.DisplayNextButton);
    for (const auto& widget : step.SupportingWidgets) {
        if (Platform::UI::Widget* w = widget.Get()) ShowSupportingWidget(w);
    }
    StartCoroutine(DelayedReparenting());
    const bool previousFaded = _previousStep >= 0 && static_cast<std::size_t>(_previousStep) < Items.size() &&
                               Items[static_cast<std::size_t>(_previousStep)].UseFadePanel;
    // The dim fades in only where it is not up already. If steps 0, 1 and 3 use it and step 2 does
    // not, it fades in at 0, stays through 1, is taken out by HideStep on the way to 2 and fades
    // in again at 3.
    if (step.UseFadePanel && (_tutorialStep == 0 || (_previousStep != -1 && !previousFaded))) FadeIn();
    SetActive(InputBlocker, step.BlocksInputBehindHighlightPanel);
    if (Input3DBlocker) SetActive(Input3DBlocker, step.Blocks3DInput);
}

Platform::Task InterfaceTutorialScript::DelayedReparenting() {
    while (_nextStepCooldown) co_yield nullptr;
    // A derived script may have moved past the last step meanwhile: the finish stops no task.
    if (_tutorialStep < 0 || static_cast<std::size_t>(_tutorialStep) >= Items.size()) co_return;
    InterfaceTutorialScriptItem& step = Items[static_cast<std::size_t>(_tutorialStep)];
    Platform::GameObject* panel = HighlightPanel.Get();
    // Lifted once: a second lift would record the highlight panel itself as the parent to return to.
    if (panel == nullptr || step.ObjectsToReparent.empty() || !step.ObjectsOriginalParents.empty()) co_return;
    // A missing object still adds an empty parent and index 0, which keeps the recorded lists
    // parallel to ObjectsToReparent. ReturnLiftedObjects pairs them by position.
    for (const auto& ref : step.ObjectsToReparent) {
        Platform::GameObject* object = ref.Get();
        Platform::Transform* parent = object != nullptr ? object->GetTransform().Parent() : nullptr;
        step.ObjectsOriginalParents.emplace_back(parent != nullptr ? parent->GetGameObject() : nullptr);
        step.ObjectsOriginalSiblingIndexes.push_back(object != nullptr ? object->GetTransform().GetSiblingIndex() : 0);
        if (object == nullptr) continue;
        object->GetTransform().SetParent(&panel->GetTransform());
        // An object hidden on its own screen is shown for the step. The return restores its parent
        // and place, not its active state.
        object->SetActive(true);
    }
}

void InterfaceTutorialScript::LiftIntoStep(int step, Platform::GameObject* object) {
    if (object == nullptr || step < 0 || static_cast<std::size_t>(step) >= Items.size()) return;
    InterfaceTutorialScriptItem& item = Items[static_cast<std::size_t>(step)];
    // An object listed twice would have the highlight panel recorded as its second parent.
    for (const auto& ref : item.ObjectsToReparent) {
        if (ref.Get() == object) return;
    }
    item.ObjectsToReparent.emplace_back(object);
    Platform::GameObject* panel = HighlightPanel.Get();
    // Before the step's lift the object simply goes with the others.
    if (step != _tutorialStep || _nextStepCooldown || panel == nullptr) return;
    // The lift records a parent for each object it lifted: the new one's joins them in order.
    Platform::Transform* parent = object->GetTransform().Parent();
    // Padding keeps the positions aligned when the step had recorded nothing so far. With three
    // objects listed, the parents are brought to two and the new one becomes entry 2; padded
    // entries have no parent and are skipped on return.
    item.ObjectsOriginalParents.resize(item.ObjectsToReparent.size() - 1);
    item.ObjectsOriginalParents.emplace_back(parent != nullptr ? parent->GetGameObject() : nullptr);
    item.ObjectsOriginalSiblingIndexes.resize(item.ObjectsToReparent.size() - 1);
    item.ObjectsOriginalSiblingIndexes.push_back(object->GetTransform().GetSiblingIndex());
    object->GetTransform().SetParent(&panel->GetTransform());
    object->SetActive(true);
}

// Covers every step and can be repeated: a step that has lifted nothing, or has already given its
// objects back, has no recorded parents and is passed over.
void InterfaceTutorialScript::ReturnLiftedObjects() {
    for (InterfaceTutorialScriptItem& item : Items) ReturnLiftedObjects(item);
}

void InterfaceTutorialScript::ReturnLiftedObjects(InterfaceTutorialScriptItem& item) {
    // Last lifted first: each index was read with the objects lifted before it already gone.
    const std::size_t count = std::min(item.ObjectsToReparent.size(), item.ObjectsOriginalParents.size());
    // Take children A, B and C with A and B lifted in that order: A records 0, and B also records
    // 0 because A has left. Going backwards, B returns to 0 before C, then A to 0 before B, which
    // restores A, B, C. Going forwards would give B, A, C.
    for (std::size_t i = count; i-- > 0;) {
        Platform::GameObject* object = item.ObjectsToReparent[i].Get();
        Platform::GameObject* parent = item.ObjectsOriginalParents[i].Get();
        if (object == nullptr || parent == nullptr) continue;
        object->GetTransform().SetParent(&parent->GetTransform());
        // The index counts among the new parent's children, so it is set after SetParent.
        if (i < item.ObjectsOriginalSiblingIndexes.size()) object->GetTransform().SetSiblingIndex(item.ObjectsOriginalSiblingIndexes[i]);
    }
    // Empty lists let the step lift its objects again if it is shown a second time.
    item.ObjectsOriginalParents.clear();
    item.ObjectsOriginalSiblingIndexes.clear();
}

// Passing -1 means the step just left. The speaker is not closed here: it stays open if the next
// step uses it too, and ShowSpeaker or RunFinishTutorial closes it otherwise.
void InterfaceTutorialScript::HideStep(int overrideStep) {
    const int index = overrideStep == -1 ? _previousStep : overrideStep;
    if (index < 0 || static_cast<std::size_t>(index) >= Items.size()) return;
    InterfaceTutorialScriptItem& step = Items[static_cast<std::size_t>(index)];
    for (const auto& widget : step.SupportingWidgets) {
        if (Platform::UI::Widget* w = widget.Get()) HideSupportingWidget(w);
    }
    ReturnLiftedObjects(step);
    // Past the last step there is no coming item to ask, so the dim goes; this test also guards
    // the index into Items.
    const bool pastEnd = _tutorialStep < 0 || static_cast<std::size_t>(_tutorialStep) >= Items.size();
    if (step.UseFadePanel && (pastEnd || !Items[static_cast<std::size_t>(_tutorialStep)].UseFadePanel)) FadeOut();
}

// The step index does not move and lifted objects stay on the highlight panel. They go back when
// the next ShowStep hides this step in the usual way.
void InterfaceTutorialScript::HideCurrentStep() {
    if (_tutorialStep < 0 || static_cast<std::size_t>(_tutorialStep) >= Items.size()) return;
    InterfaceTutorialScriptItem& step = Items[static_cast<std::size_t>(_tutorialStep)];
    for (const auto& widget : step.SupportingWidgets) {
        if (Platform::UI::Widget* w = widget.Get()) HideSupportingWidget(w);
    }
    if (InterfaceTutorialDialogueBox* speaker = step.Speaker.Get()) {
        const int pose = step.SpeakerPoseIndex;
        if (pose >= 0 && static_cast<std::size_t>(pose) < speaker->PoseHolder.size()) SetActive(speaker->PoseHolder[static_cast<std::size_t>(pose)], false);
    }
    FadeOut();
    SetActive(InputBlocker, false);
}

void InterfaceTutorialScript::HideCurrentSpeaker() {
    InterfaceTutorialDialogueBox* speaker = _currentSpeaker.Get();
    if (speaker == nullptr) return;
    HideSpeaker(speaker);
    // The next step's speaker opens again, even when it is this one.
    _currentSpeaker.Reset();
}

void InterfaceTutorialScript::FinishTutorialInternal() {
    if (_finishedTutorial) return;
    // Set before the derived finish, so a further ShowStep past the end returns above and the
    // finish request is not made twice.
    _finishedTutorial = true;
    if (PlayerService* service = PlayerService::Instance()) service->UseMock(false, false);
    FinishTutorial();
}

Platform::Task InterfaceTutorialScript::RunFinishTutorial() {
    if (InterfaceTutorialDialogueBox* speaker = _currentSpeaker.Get()) HideSpeaker(speaker);
    // Leaves the speaker's closing animation time to play before the manager takes over.
    co_yield Platform::WaitForSeconds{CloseSeconds};
    if (TutorialManager* manager = TutorialManager::Current) manager->FinishTutorial(this);
}

void InterfaceTutorialScript::ShowSpeaker(InterfaceTutorialDialogueBox* speaker) {
    // Consecutive steps with the same speaker keep the box open, with no second appear sound or
    // opening animation.
    if (speaker == _currentSpeaker.Get()) return;
    if (InterfaceTutorialDialogueBox* current = _currentSpeaker.Get()) HideSpeaker(current);
    if (Soundgroup) Platform::Audio::AudioManager::PlaySound(SoundAppear, 1.0f);
    // The argument picks the direction: false opens, true closes, as in HideSpeaker.
    if (Corvane::UI::CVUIAnimation* animation = speaker->Animation.Get()) animation->StartAnimation(false);
    _currentSpeaker = speaker;
    speaker->TutorialScript = this;
}

void InterfaceTutorialScript::HideSpeaker(InterfaceTutorialDialogueBox* speaker) {
    Corvane::UI::CVUIAnimation* animation = speaker->Animation.Get();
    if (animation == nullptr) return;
    if (speaker->UseCustomEndAnimation) {
        animation->StartCloseCustomAnimation(speaker->CustomEndPosition);
    } else {
        animation->StartAnimation(true);
    }
}

void InterfaceTutorialScript::ShowSupportingWidget(Platform::UI::Widget* widget) {
    if (!widget->GetGameObject()->ActiveSelf()) {
        // A widget switched on at its stored alpha would flash before the fade. One that is
        // already active fades on from where it stands.
        widget->SetAlpha(0.0f);
        widget->GetGameObject()->SetActive(true);
    }
    FadeWidget(widget, 1.0f, false);
}

void InterfaceTutorialScript::HideSupportingWidget(Platform::UI::Widget* widget) {
    Platform::Tweening::TweenHandle tween = FadeWidget(widget, 0.0f, false);
    DeactivateOnComplete(tween, widget);
}

void InterfaceTutorialScript::FadeIn() {
    Platform::UI::Widget* fade = FadePanel.Get();
    if (fade == nullptr) return;
    if (!fade->GetGameObject()->ActiveSelf()) {
        fade->SetAlpha(0.0f);
        fade->GetGameObject()->SetActive(true);
    }
    // Two running fades would write opposite alphas to the same panel. FadeOut stops the running
    // one for the same reason.
    if (_fadeTweener.IsActive()) _fadeTweener.Kill();
    _fadeTweener = FadeWidget(fade, 1.0f, true);
}

// Only adds to the list and lifts nothing, so it suits objects known before their step begins.
// LiftIntoStep serves a step already running.
void InterfaceTutorialScript::Append(int step, Platform::GameObject* object) {
    if (object == nullptr || step < 0 || static_cast<std::size_t>(step) >= Items.size()) return;
    Items[static_cast<std::size_t>(step)].ObjectsToReparent.emplace_back(object);
}

bool InterfaceTutorialScript::EndedWithoutReferences(int index) {
    if (!_withoutReferences || index < 0) return false;
    // Cleared so that the ending starts once. It goes straight to the closing wait and past
    // FinishTutorialInternal, so the derived finish does not run and OnDestroy switches the mock
    // off.
    _withoutReferences = false;
    FinishCurrentTutorial();
    return true;
}

// DisplayNextStep takes the dim to be up after a dimmed step, which no longer holds once
// HideCurrentStep has faded it out. Setting it here brings it back for the coming step.
void InterfaceTutorialScript::FadeForStep(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= Items.size()) return;
    if (Items[static_cast<std::size_t>(index)].UseFadePanel) {
        FadeIn();
    } else {
        FadeOut();
    }
}

void InterfaceTutorialScript::FadeOut() {
    Platform::UI::Widget* fade = FadePanel.Get();
    if (fade == nullptr) return;
    if (_fadeTweener.IsActive()) _fadeTweener.Kill();
    _fadeTweener = FadeWidget(fade, 0.0f, true);
    DeactivateOnComplete(_fadeTweener, fade);
}

}  // namespace Corvane::Tutorials
