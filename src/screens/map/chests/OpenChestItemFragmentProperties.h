#pragma once

#include <map>

#include "level/presentation/effects/GFXLoop.h"
#include "level/presentation/effects/GFXOnce.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Sprite.h"
#include "screens/map/chests/FragmentProgress.h"
#include "screens/map/chests/OpenChestItemProperties.h"

namespace Corvane::GUI::Panels {

// The property view of an equipment fragment: beside the base view it shows how far the revealed
// fragments bring the player towards crafting the item, and counts that progress up; the bar turns to
// the full colour, once, when the count reaches the fragments needed. While it counts, the progress
// block's scale moves towards its target scale by the curve (a curve back to 0 makes a pulse).
class OpenChestItemFragmentProperties : public OpenChestItemProperties {
public:
    static constexpr float FullColorSeconds = 0.1f;
    static constexpr float ProgressDelaySeconds = 0.5f;

    float ProgressBarTweenDurations = 2.0f;
    // The recipe progress block (the count and the bar), faded in and pulsed as the count runs.
    Platform::ObjectRef<Platform::UI::Widget> RecipeProgressionWidget;
    // A filled sprite: its fill is the recipe's fraction, at most 1.
    Platform::ObjectRef<Platform::UI::Sprite> ProgressionBar;
    Platform::ObjectRef<Platform::UI::Label> ProgressionLabel;
    Platform::Color ProgressionBarFullColor = Platform::Color::green;
    Platform::ObjectRef<Gameplay::Gfx::GFXOnce> ProgressionBarGFXOnCompletion;
    Platform::ObjectRef<Gameplay::Gfx::GFXLoop> ProgressionBarCompletedGFXLoop;
    // The fraction of the way from the block's scale to the target scale at each moment of the count.
    Platform::AnimationCurve ProgressionBarScaleCurve;
    Platform::Vector3 ProgressionBarTargetScale = Platform::Vector3::one;

    OpenChestItemFragmentProperties() = default;
    OpenChestItemFragmentProperties(const OpenChestItemFragmentProperties& other);
    void RemapReferences(const Platform::CloneMap& map) override;

    // `owned` is what the player holds now (the whole reward included); the tallies are the popup's.
    void SetupFragment(int equipmentId, int owned, int earnedQuantity, int needed, const std::map<int, int>& totals,
                       std::map<int, int>& awarded);

    using OpenChestItemProperties::Setup;
    void Setup() override;
    void SkipAnimations() override;
    void RemoveItem() override;

    const FragmentProgress& Progress() const { return _progress; }
    int Counter() const { return _counterRecipeQuantity; }
    bool IsRecipeCompleted() const { return _isRecipeCompleted; }

    void OnDestroy() override;

protected:
    void OnAnimationComplete() override;
    void FinishAnimation() override;

private:
    void UpdateLabelDuringAnimation();
    void SetLabel(int count);
    void SetFill(float fraction);
    void Complete(bool tweenColour);
    void KillProgressTweens();

    FragmentProgress _progress;
    int _counterRecipeQuantity = 0;
    bool _isRecipeCompleted = false;
    Platform::Tweening::TweenHandle _progressionTweener;
    Platform::Tweening::TweenHandle _progressBarTweener;
    Platform::Tweening::TweenHandle _progressBarLabelTweener;
    Platform::Tweening::TweenHandle _progressBarColorTweener;
    Platform::Tweening::TweenHandle _progressBarSizeTweener;
};

}  // namespace Corvane::GUI::Panels
