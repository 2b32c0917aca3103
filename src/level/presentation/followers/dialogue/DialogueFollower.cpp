#include "level/presentation/followers/dialogue/DialogueFollower.h"

#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace Corvane::Followers::Dialogue {

namespace {

Platform::Tweening::TweenHandle FadeTo(const Platform::ObjectRef<Platform::UI::Widget>& ref, float alpha) {
    // The value tween is made with its own setter, which holds the widget's handle in place: a setter
    // wrapped for it would take a heap block for each fade.
    auto fade = Platform::Tweening::Tweens::To<float>(
        [ref]() { return ref ? ref->Alpha() : 0.0f; }, [ref](const float& a) {
            if (auto* w = ref.Get()) w->SetAlpha(a);
        },
        alpha, UIFollowTargetEnhanced::FadeTime, "Float");
    fade.SetEase(Platform::Tweening::Ease::InOutSine).SetLink(ref->GetGameObject());
    return fade;
}

}  // namespace

void DialogueFollower::OpenDialogue(const std::string& text) {
    // The line is shown as it is: the composite format "{0}" of one text is the text.
    if (auto* label = DialogueText.Get()) label->SetText(text);
}

void DialogueFollower::CreateFollower(int followerIndex) {
    UIFollowTargetEnhanced::CreateFollower(followerIndex);
    ++_life;
    _isClosed = false;
    _closing = false;
    KillFades();
    for (std::size_t i = 0; i < _innerWidgets.size(); ++i) {
        const auto& ref = _innerWidgets[i];
        if (!ref) continue;
        ref->SetAlpha(0.0f);
        _fadeTweens[i] = FadeTo(ref, 1.0f);
    }
}

void DialogueFollower::RemoveFollower(bool instant) {
    (void)instant;  // a bubble always fades out
    if (_closing || _isClosed) return;
    _closing = true;
    const std::uint32_t life = _life;
    bool first = true;
    for (std::size_t i = 0; i < _innerWidgets.size(); ++i) {
        const auto& ref = _innerWidgets[i];
        if (!ref) continue;
        if (_fadeTweens[i].IsActive()) _fadeTweens[i].Kill(false);
        _fadeTweens[i] = FadeTo(ref, 0.0f);
        if (first) {
            Platform::ObjectRef<DialogueFollower> self = this;
            _fadeTweens[i].OnComplete([self, life]() {
                if (auto* bubble = self.Get()) bubble->FinishClosing(life);
            });
            first = false;
        }
    }
    if (first) FinishClosing(life);  // nothing to fade
}

void DialogueFollower::FinishClosing(std::uint32_t life) {
    // A fade of an earlier life never closes the bubble the object shows now.
    if (life != _life || _isClosed) return;
    _isClosed = true;
    _closing = false;
    onFinishClose.Call(this);
    onFinishClose.Clear();
    GetGameObject()->SetActive(false);
}

Platform::Task DialogueFollower::CloseDialogue() {
    Platform::ObjectRef<DialogueFollower> self = this;
    if (auto* handler = DialogueFollowerHandler::Instance()) handler->RemoveFollower(this, -1, true);
    while (self && !self->IsClosed()) co_yield nullptr;
}

}  // namespace Corvane::Followers::Dialogue
