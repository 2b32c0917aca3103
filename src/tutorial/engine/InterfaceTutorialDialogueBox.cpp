/*
 * Switches between a speaker's poses by fading one widget out and the next in. ShowPose records
 * the current index, and ShowText and ToggleNextButton act on that index, so they do nothing until
 * a pose has been shown. HidePose switches the object off only once its fade has ended. The fade
 * handles are kept by pose index so that OnDestroy can kill those still running.
 */
#include "tutorial/engine/InterfaceTutorialDialogueBox.h"

#include "app/localization/LocalizationUtil.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "ui/CVUIAnimation.h"

namespace Corvane::Tutorials {

using Platform::Tweening::Tweens;

namespace {

// The pose fades run on real time: a tutorial may speak while the game's clock is slowed or stopped.
Platform::Tweening::TweenHandle FadePose(Platform::UI::Widget* widget, float alpha) {
    // The tween outlives this call, so its lambdas hold a checked reference rather than the raw
    // pointer, which would dangle if the widget were destroyed mid-fade.
    Platform::ObjectRef<Platform::UI::Widget> ref(widget);
    Platform::Tweening::TweenHandle tween = Tweens::To(
        [ref] { return ref ? ref->Alpha() : 0.0f; },
        [ref](float a) {
            if (Platform::UI::Widget* w = ref.Get()) w->SetAlpha(a);
        },
        alpha, InterfaceTutorialDialogueBox::PoseFadeSeconds);
    tween.SetEase(Platform::Tweening::Ease::InOutSine).SetUpdate(true).SetLink(widget);
    return tween;
}

}  // namespace

namespace {
// Replaces each reference in place, so the order, and with it the index shared by the pose lists,
// is kept.
template <class T>
void MapAll(std::vector<Platform::ObjectRef<T>>& refs, const Platform::CloneMap& map) {
    for (auto& ref : refs) ref = map.Map(ref);
}
}  // namespace

void InterfaceTutorialDialogueBox::RemapReferences(const Platform::CloneMap& map) {
    TutorialScript = map.Map(TutorialScript);
    Animation = map.Map(Animation);
    MapAll(PoseHolder, map);
    MapAll(PoseWidget, map);
    MapAll(Label, map);
    MapAll(NextButtonHolder, map);
}

void InterfaceTutorialDialogueBox::Awake() {
    // One handle slot for each pose, empty entries included, so that both lists go by the same
    // index.
    _poseAlphaTweener.assign(PoseWidget.size(), {});
    for (const auto& pose : PoseWidget) {
        Platform::UI::Widget* widget = pose.Get();
        if (widget == nullptr) continue;
        // Both steps matter: alpha 0 lets the first fade-in start from nothing, and the inactive
        // object is how HidePose knows there is nothing to fade.
        widget->SetAlpha(0.0f);
        widget->GetGameObject()->SetActive(false);
    }
}

void InterfaceTutorialDialogueBox::OnDestroy() {
    for (auto& tween : _poseAlphaTweener) {
        if (tween.IsActive()) tween.Kill();
    }
}

bool InterfaceTutorialDialogueBox::HasPose(int index) const {
    // Checks the reference as well as the range, because HidePose and ShowPose use the widget
    // without a null test of their own. The sign is tested before the cast to an unsigned type.
    return index >= 0 && static_cast<std::size_t>(index) < PoseWidget.size() && PoseWidget[static_cast<std::size_t>(index)];
}

void InterfaceTutorialDialogueBox::PlaySound(const std::string& name, float delay) const {
    Platform::Audio::AudioManager::PlaySound(name, 1.0f, std::nullopt, delay);
}

void InterfaceTutorialDialogueBox::HidePose(int index) {
    if (!HasPose(index)) return;
    Platform::UI::Widget* widget = PoseWidget[static_cast<std::size_t>(index)].Get();
    if (!widget->GetGameObject()->ActiveSelf()) return;
    Platform::ObjectRef<Platform::GameObject> object(widget->GetGameObject());
    Platform::Tweening::TweenHandle tween = FadePose(widget, 0.0f);
    // Switching off waits for the fade to complete; done at once, the pose would vanish without
    // fading.
    tween.OnComplete([object] {
        if (Platform::GameObject* o = object.Get()) o->SetActive(false);
    });
    if (static_cast<std::size_t>(index) < _poseAlphaTweener.size()) _poseAlphaTweener[static_cast<std::size_t>(index)] = tween;
}

void InterfaceTutorialDialogueBox::ShowPose(int index, const std::string& soundTalkOverride) {
    // A step of a template authored short of poses keeps the pose on screen rather than show none.
    if (!HasPose(index)) return;
    // An empty override falls back to the script's own talk sound; with no script it stays empty
    // and no talk is played.
    const std::string& talk = soundTalkOverride.empty() && TutorialScript ? TutorialScript->SoundTalk : soundTalkOverride;
    // The script's Soundgroup gates both sounds, so even an override is silent without it.
    const bool sounds = TutorialScript && TutorialScript->Soundgroup;
    const bool talks = !talk.empty() && talk != "None";
    // A repeated pose does not fade again and plays no change sound, only the talk after its
    // shorter delay.
    if (index == _currentActivePose) {
        if (sounds && talks) PlaySound(talk, TalkOnSamePoseSeconds);
        return;
    }
    // -1 means no pose has been shown yet. Going from pose 0 to pose 1 starts both fades together,
    // so the two overlap for a moment.
    if (_currentActivePose != -1) HidePose(_currentActivePose);
    _currentActivePose = index;
    Platform::UI::Widget* widget = PoseWidget[static_cast<std::size_t>(index)].Get();
    // Awake and HidePose leave poses inactive, so the object is switched on before its fade-in
    // starts.
    if (!widget->GetGameObject()->ActiveSelf()) widget->GetGameObject()->SetActive(true);
    if (sounds) {
        PlaySound(TutorialScript->SoundChange, 0.0f);
        // The delay lets the change sound, played at once, be heard before the talk begins.
        if (talks) PlaySound(talk, TalkAfterChangeSeconds);
    }
    // Awake sizes this list to PoseWidget; growing it here covers a pose beyond that size.
    if (static_cast<std::size_t>(index) >= _poseAlphaTweener.size()) _poseAlphaTweener.resize(static_cast<std::size_t>(index) + 1);
    _poseAlphaTweener[static_cast<std::size_t>(index)] = FadePose(widget, 1.0f);
}

void InterfaceTutorialDialogueBox::ShowText(const std::string& text, Localization::LocalizationLabelType labelType) {
    // Label may be shorter than PoseWidget, so a pose can be on screen without a label; the text
    // is then dropped.
    if (_currentActivePose < 0 || static_cast<std::size_t>(_currentActivePose) >= Label.size()) return;
    Platform::UI::Label* label = Label[static_cast<std::size_t>(_currentActivePose)].Get();
    if (label == nullptr) return;
    label->SetText(text);
    Localization::LocalizationUtil::ChangeLabelFont(label, labelType);
}

void InterfaceTutorialDialogueBox::ToggleNextButton(bool active) {
    // Touches the current pose's holder only, so a call meant for a new pose must come after its
    // ShowPose.
    if (_currentActivePose < 0 || static_cast<std::size_t>(_currentActivePose) >= NextButtonHolder.size()) return;
    if (Platform::GameObject* holder = NextButtonHolder[static_cast<std::size_t>(_currentActivePose)].Get()) holder->SetActive(active);
}

}  // namespace Corvane::Tutorials
