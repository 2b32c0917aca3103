/*
 * Shows how many fragments were earned and animates the recipe's progress from the count before
 * this card to the count after it. SetupFragment has to run first, because it fills _progress,
 * from which the later steps take their start and end values. Setup hides the progress block,
 * OnAnimationComplete starts the tweens that fade it in, fill the bar, count the label up and
 * pulse the block, and FinishAnimation writes the end values directly. _isRecipeCompleted is
 * shared by these paths, so that completion is played at most once.
 */
#include "screens/map/chests/OpenChestItemFragmentProperties.h"

#include "platform/engine/CloneMap.h"
#include <algorithm>
#include <memory>
#include <string>

#include "platform/math/Mathf.h"
#include "platform/tween/Tweens.h"

namespace Corvane::GUI::Panels {

// Only the template's settings are copied; the progress, the counter, the completed flag and the
// tweens are left to start afresh.
OpenChestItemFragmentProperties::OpenChestItemFragmentProperties(const OpenChestItemFragmentProperties& other)
    : OpenChestItemProperties(other),
      ProgressBarTweenDurations(other.ProgressBarTweenDurations),
      RecipeProgressionWidget(other.RecipeProgressionWidget),
      ProgressionBar(other.ProgressionBar),
      ProgressionLabel(other.ProgressionLabel),
      ProgressionBarFullColor(other.ProgressionBarFullColor),
      ProgressionBarGFXOnCompletion(other.ProgressionBarGFXOnCompletion),
      ProgressionBarCompletedGFXLoop(other.ProgressionBarCompletedGFXLoop),
      ProgressionBarScaleCurve(other.ProgressionBarScaleCurve),
      ProgressionBarTargetScale(other.ProgressionBarTargetScale) {}

void OpenChestItemFragmentProperties::RemapReferences(const Platform::CloneMap& map) {
    OpenChestItemProperties::RemapReferences(map);
    RecipeProgressionWidget = map.Map(RecipeProgressionWidget);
    ProgressionBar = map.Map(ProgressionBar);
    ProgressionLabel = map.Map(ProgressionLabel);
    ProgressionBarGFXOnCompletion = map.Map(ProgressionBarGFXOnCompletion);
    ProgressionBarCompletedGFXLoop = map.Map(ProgressionBarCompletedGFXLoop);
}

void OpenChestItemFragmentProperties::SetupFragment(int equipmentId, int owned, int earnedQuantity, int needed,
                                                    const std::map<int, int>& totals, std::map<int, int>& awarded) {
    SetText(ItemQuantity, "x" + std::to_string(earnedQuantity));
    _progress = FragmentProgress::Reveal(equipmentId, owned, earnedQuantity, needed, totals, awarded);
    _counterRecipeQuantity = _progress.Initial;
    SetLabel(_progress.Initial);
    SetFill(_progress.InitialFraction);
    if (_progress.InitialFraction >= 1.0f) {
        // Enough before this card: the bar starts full, and no completion is celebrated.
        if (Platform::UI::Sprite* bar = ProgressionBar.Get()) bar->SetColor(ProgressionBarFullColor);
        // With the flag set, neither UpdateLabelDuringAnimation nor FinishAnimation calls Complete
        // later.
        _isRecipeCompleted = true;
    }
}

// The count is not capped: 45 owned of 40 needed reads "45/40", while the bar stops at full.
void OpenChestItemFragmentProperties::SetLabel(int count) {
    SetText(ProgressionLabel, std::to_string(count) + "/" + std::to_string(_progress.Needed));
}

void OpenChestItemFragmentProperties::SetFill(float fraction) {
    // A fraction of 1.25 is drawn as 1, so surplus fragments do not overfill the bar.
    if (Platform::UI::Sprite* bar = ProgressionBar.Get()) bar->FillAmount = std::min(1.0f, fraction);
}

void OpenChestItemFragmentProperties::Setup() {
    OpenChestItemProperties::Setup();
    // The block stays invisible until OnAnimationComplete fades it in or FinishAnimation makes it
    // opaque.
    if (Platform::UI::Widget* block = RecipeProgressionWidget.Get()) block->SetAlpha(0.0f);
}

void OpenChestItemFragmentProperties::OnAnimationComplete() {
    // After a skip the tweens must not start, or they would play over the final values.
    if (_hasSkipped) return;
    OpenChestItemProperties::OnAnimationComplete();
    // The label tween reads its starting value from this counter, so it is reset before that tween
    // is made.
    _counterRecipeQuantity = _progress.Initial;
    // Tweens from an earlier run are ended first, so that two sets never write the same bar, label
    // and scale.
    KillProgressTweens();
    const Platform::ObjectRef<OpenChestItemFragmentProperties> self(this);
    if (RecipeProgressionWidget.Get() != nullptr) {
        _progressionTweener = Platform::Tweening::Tweens::To(
            [self] {
                auto* v = self.Get();
                return v != nullptr && v->RecipeProgressionWidget.Get() != nullptr ? v->RecipeProgressionWidget.Get()->Alpha() : 1.0f;
            },
            [self](float alpha) {
                if (auto* v = self.Get(); v != nullptr && v->RecipeProgressionWidget.Get() != nullptr) v->RecipeProgressionWidget.Get()->SetAlpha(alpha);
            },
            1.0f, DescriptionFadeSeconds);
        _progressionTweener.SetDelay(0.1f);
    }
    // The bar and the label share delay, duration and easing, so the fill and the number advance
    // together. If TargetFraction is above 1, SetFill caps it and the bar looks full before the
    // tween ends.
    _progressBarTweener = Platform::Tweening::Tweens::To(
        [self] {
            auto* v = self.Get();
            return v != nullptr && v->ProgressionBar.Get() != nullptr ? v->ProgressionBar.Get()->FillAmount : 0.0f;
        },
        [self](float value) {
            if (auto* v = self.Get()) v->SetFill(value);
        },
        _progress.TargetFraction, ProgressBarTweenDurations);
    _progressBarTweener.SetDelay(ProgressDelaySeconds).SetEase(Platform::Tweening::Ease::InOutSine);
    // The setter changes only the whole-number counter; the text and the completion check follow
    // in OnUpdate.
    _progressBarLabelTweener = Platform::Tweening::Tweens::To(
        [self] {
            auto* v = self.Get();
            return v != nullptr ? static_cast<float>(v->_counterRecipeQuantity) : 0.0f;
        },
        [self](float value) {
            if (auto* v = self.Get()) v->_counterRecipeQuantity = Platform::Mathf::FloatToInt<int>(value);
        },
        static_cast<float>(_progress.Target), ProgressBarTweenDurations);
    _progressBarLabelTweener.SetDelay(ProgressDelaySeconds)
        .SetEase(Platform::Tweening::Ease::InOutSine)
        .OnUpdate([self] {
            if (auto* v = self.Get()) v->UpdateLabelDuringAnimation();
        });
    if (Platform::UI::Widget* block = RecipeProgressionWidget.Get()) {
        // The way from the block's scale now to the target, walked linearly and shaped by the curve.
        const Platform::Vector3 start = block->GetTransform()->LocalScale();
        // Both lambdas need the same value after this function has returned, so it is held by a
        // shared pointer.
        auto way = std::make_shared<float>(0.0f);
        _progressBarSizeTweener = Platform::Tweening::Tweens::To(
            [way] { return *way; },
            [self, way, start](float t) {
                *way = t;
                auto* v = self.Get();
                Platform::UI::Widget* pulsed = v != nullptr ? v->RecipeProgressionWidget.Get() : nullptr;
                if (pulsed == nullptr) return;
                // The interpolation is unclamped, so the curve may overshoot or come back. From
                // scale 1 to a target of 1.2, a curve value of 0.5 gives 1.1, 1.5 gives 1.3, and 0
                // gives the starting scale again.
                const float e = v->ProgressionBarScaleCurve.Evaluate(t);
                pulsed->GetTransform()->SetLocalScale(Platform::Vector3::LerpUnclamped(start, v->ProgressionBarTargetScale, e));
            },
            1.0f, ProgressBarTweenDurations);
        _progressBarSizeTweener.SetDelay(ProgressDelaySeconds).SetEase(Platform::Tweening::Ease::Linear);
    }
}

void OpenChestItemFragmentProperties::UpdateLabelDuringAnimation() {
    SetLabel(_counterRecipeQuantity);
    // The counter can jump over the exact number between two updates, for example from 9 to 11
    // with 10 needed, hence the test for at least. The flag keeps the following updates, which
    // also pass that test, from completing again.
    if (!_isRecipeCompleted && _counterRecipeQuantity >= _progress.Needed) Complete(true);
}

// The counting label asks for a colour tween; FinishAnimation passes false, so the full colour is
// there at once. A missing bar skips the colour alone: the effects still play and the flag is
// still set.
void OpenChestItemFragmentProperties::Complete(bool tweenColour) {
    if (Platform::UI::Sprite* bar = ProgressionBar.Get()) {
        if (tweenColour) {
            const Platform::ObjectRef<Platform::UI::Sprite> target(bar);
            _progressBarColorTweener.Kill();
            _progressBarColorTweener = Platform::Tweening::Tweens::ToColor(
                [target] { return target.Get() != nullptr ? target.Get()->GetColor() : Platform::Color::white; },
                [target](const Platform::Color& c) {
                    if (auto* b = target.Get()) b->SetColor(c);
                },
                ProgressionBarFullColor, FullColorSeconds);
        } else {
            bar->SetColor(ProgressionBarFullColor);
        }
    }
    if (auto* once = ProgressionBarGFXOnCompletion.Get()) once->Play();
    if (auto* loop = ProgressionBarCompletedGFXLoop.Get()) loop->Play();
    _isRecipeCompleted = true;
}

void OpenChestItemFragmentProperties::KillProgressTweens() {
    _progressionTweener.Kill();
    _progressBarTweener.Kill();
    _progressBarLabelTweener.Kill();
    _progressBarColorTweener.Kill();
    _progressBarSizeTweener.Kill();
}

void OpenChestItemFragmentProperties::SkipAnimations() {
    if (_hasSkipped || _animationFinished) return;
    // The tweens are stopped before the base class skips, so that none goes on writing over the
    // final values.
    KillProgressTweens();
    OpenChestItemProperties::SkipAnimations();
}

void OpenChestItemFragmentProperties::FinishAnimation() {
    OpenChestItemProperties::FinishAnimation();
    if (Platform::UI::Widget* block = RecipeProgressionWidget.Get()) {
        block->SetAlpha(1.0f);
        // Clears whatever scale a pulse cut off midway has left on the block.
        block->GetTransform()->SetLocalScale(Platform::Vector3::one);
    }
    SetFill(_progress.TargetFraction);
    _counterRecipeQuantity = _progress.Target;
    SetLabel(_progress.Target);
    // Catches a completion the counting label had not reached yet; if it had, the flag is set and
    // the effects are not played again.
    if (!_isRecipeCompleted && _progress.Target >= _progress.Needed) Complete(false);
}

void OpenChestItemFragmentProperties::RemoveItem() {
    // Read before the base call, so that the removal started by this very call is not mistaken for
    // one already under way. A repeated call then leaves the loop alone.
    const bool removing = IsRemoving();
    OpenChestItemProperties::RemoveItem();
    if (removing) return;
    if (_isRecipeCompleted) {
        if (auto* loop = ProgressionBarCompletedGFXLoop.Get()) loop->Stop(false);
    }
}

void OpenChestItemFragmentProperties::OnDestroy() {
    // The progress tweens are ended before the base class cleans up, so none keeps running for a
    // destroyed view.
    KillProgressTweens();
    OpenChestItemProperties::OnDestroy();
}

}  // namespace Corvane::GUI::Panels
