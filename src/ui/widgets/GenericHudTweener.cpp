/*
 * Records two positions for the transforms of each HUD block and tweens between them. TweenIn and
 * TweenOut both go through Slide, which runs Setup first, so a slide may come before Start. The
 * vectors of a block run parallel to BlockTransforms: one index gives a transform, its inside and
 * outside positions and its tween.
 */
#include "ui/widgets/GenericHudTweener.h"

#include "platform/engine/ObjectRef.h"
#include "platform/tween/TransformTweens.h"

namespace Corvane::UI {

void GenericHudTweener::Setup() {
    // Positions are recorded once; a second pass would take the displaced positions for the inside
    // ones.
    if (isStarted) return;
    for (HudBlock& block : HudBlocks) {
        block._blockInsidePos.clear();
        block._blockOutsidePos.clear();
        block._blockTweeners.assign(block.BlockTransforms.size(), Platform::Tweening::TweenHandle());
        for (const auto& ref : block.BlockTransforms) {
            const Platform::Transform* t = ref.Get();
            // A missing transform still gets an entry, which keeps the later indexes aligned.
            const Platform::Vector3 inside = t != nullptr ? t->LocalPosition() : Platform::Vector3();
            block._blockInsidePos.push_back(inside);
            // With the default displacement, an inside position of (100, 50, 0) gives (100, -1850,
            // 0) outside.
            block._blockOutsidePos.push_back(inside + block.BlockDisplacement);
        }
    }
    isStarted = true;
    Relocate();
}

void GenericHudTweener::Relocate() {
    for (HudBlock& block : HudBlocks) {
        // The second bound covers transforms added after the set-up, and a call made before it,
        // when no outside positions exist and nothing moves.
        for (std::size_t i = 0; i < block.BlockTransforms.size() && i < block._blockOutsidePos.size(); ++i) {
            if (Platform::Transform* t = block.BlockTransforms[i].Get()) t->SetLocalPosition(block._blockOutsidePos[i]);
        }
    }
}

void GenericHudTweener::TweenIn(float tweenDuration, Platform::Tweening::Ease ease) { Slide(true, tweenDuration, ease); }

void GenericHudTweener::TweenOut(float tweenDuration, Platform::Tweening::Ease ease) {
    Slide(false, tweenDuration, ease);
}

void GenericHudTweener::Slide(bool in, float duration, Platform::Tweening::Ease ease) {
    Setup();
    TweenTime = duration;
    IsRunning = true;
    // The tweens outlive nothing they touch (each is linked to its transform), but may outlive the
    // tweener: their completion reaches it only while it exists.
    const Platform::ObjectRef<GenericHudTweener> self(this);
    for (HudBlock& block : HudBlocks) {
        // A block added after the set-up has no positions of its own: it does not slide.
        if (block._blockInsidePos.size() != block.BlockTransforms.size()) continue;
        for (std::size_t i = 0; i < block.BlockTransforms.size(); ++i) {
            Platform::Tweening::TweenHandle& running = block._blockTweeners[i];
            // The old tween goes first, so that two tweens never pull the same transform towards
            // different sides when a slide is reversed midway.
            running.Kill(false);
            const Platform::Vector3 target = in ? block._blockInsidePos[i] : block._blockOutsidePos[i];
            running = Platform::Tweening::TransformTweens::LocalMove(block.BlockTransforms[i].Get(), target, duration);
            running.SetEase(ease).OnComplete([self] {
                if (GenericHudTweener* tweener = self.Get()) tweener->IsRunning = false;
            });
        }
    }
}

}  // namespace Corvane::UI
