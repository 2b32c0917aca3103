/*
 * Animates a hand that strokes back and forth between two markers, with a line filling behind it.
 * OnEnable resets the picture and starts the first stroke to the right; when the movement
 * completes, StrokeEnded flips the direction and calls Stroke again, so the loop feeds itself. The
 * movement, the line's fill and the trail each have a tween handle, and a running tween is killed
 * before its handle is reused.
 */
#include "tutorial/lair/FirstBossDragFeedbackHandler.h"

#include <utility>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Texture.h"

namespace Corvane::Tutorials {

namespace {

using Platform::Tweening::TransformTweens;
using Platform::Tweening::Tweens;

void SetFill(const Platform::ObjectRef<Platform::UI::Texture>& line, float fill) {
    if (Platform::UI::Texture* texture = line.Get()) texture->FillAmount = fill;
}

}  // namespace

void FirstBossDragFeedbackHandler::OnEnable() {
    if (Platform::UI::Texture* hand = Hand.Get()) {
        if (Platform::GameObject* left = HandLeftPos.Get()) hand->GetGameObject()->GetTransform().SetPosition(left->GetTransform().Position());
    }
    SetHandTexture(HandUpTexture);
    // A trail left from before the disable would go on writing over the fills reset below. Stroke
    // kills the other two tweens itself.
    if (_trailTweener.IsActive()) _trailTweener.Kill();
    SetFill(Line01, 0.0f);
    SetFill(Line02, 0.0f);
    _isGoingLeft = false;
    Stroke();
}

void FirstBossDragFeedbackHandler::OnDisable() {
    // The texture switches are the handler's own; the tweens go on as they are.
    StopAllCoroutines();
}

void FirstBossDragFeedbackHandler::OnDestroy() {
    for (Platform::Tweening::TweenHandle* tween : {&_positionTweener, &_fillAmountTweener, &_trailTweener}) {
        if (tween->IsActive()) tween->Kill();
    }
}

void FirstBossDragFeedbackHandler::Stroke() {
    // The tweens outlive a disable, so a stroke may still be running when OnEnable starts a new
    // one.
    if (_positionTweener.IsActive()) _positionTweener.Kill();
    Platform::UI::Texture* hand = Hand.Get();
    // The move uses the marker's local position, so hand and marker need parents with the same
    // space.
    Platform::GameObject* end = (_isGoingLeft ? HandLeftPos : HandRightPos).Get();
    if (hand != nullptr && end != nullptr) {
        Platform::ObjectRef<FirstBossDragFeedbackHandler> self(this);
        _positionTweener = TransformTweens::LocalMove(&hand->GetGameObject()->GetTransform(), end->GetTransform().LocalPosition(), StrokeSeconds)
                               .SetDelay(RestSeconds)
                               .SetLink(hand->GetGameObject())
                               .OnComplete([self] {
                                   if (FirstBossDragFeedbackHandler* handler = self.Get()) handler->StrokeEnded();
                               });
    }
    // The finger touches as the movement starts.
    if (GetGameObject()->ActiveInHierarchy()) StartCoroutine(SwitchHandAfter(RestSeconds, HandDownTexture));
    if (_fillAmountTweener.IsActive()) _fillAmountTweener.Kill();
    _fillAmountTweener = FillTo(_isGoingLeft ? Line02 : Line01, 1.0f, StrokeSeconds, RestSeconds);
}

void FirstBossDragFeedbackHandler::StrokeEnded() {
    // The full line passes to the other texture. After a stroke to the right, Line01 drops from 1
    // to 0 and Line02 jumps to 1, then drains as the trail.
    SetFill(Line02, _isGoingLeft ? 0.0f : 1.0f);
    SetFill(Line01, _isGoingLeft ? 1.0f : 0.0f);
    // The trail runs out behind the finger.
    if (_fillAmountTweener.IsActive()) _fillAmountTweener.Kill();
    if (_trailTweener.IsActive()) _trailTweener.Kill();
    _trailTweener = FillTo(_isGoingLeft ? Line01 : Line02, 0.0f, TrailOutSeconds, 0.0f);
    // Flipped only after the trail has picked its line. The next stroke fills that same line once
    // RestSeconds are over, so a longer trail would overlap with it.
    _isGoingLeft = !_isGoingLeft;
    // A stroke can end while the object is inactive, and then no coroutine is started, though the
    // loop goes on.
    if (GetGameObject()->ActiveInHierarchy()) StartCoroutine(SwitchHandNextFrame(HandUpTexture));
    Stroke();
}

Platform::Tweening::TweenHandle FirstBossDragFeedbackHandler::FillTo(const Platform::ObjectRef<Platform::UI::Texture>& line, float fill, float seconds,
                                                                    float delay) {
    Platform::UI::Texture* texture = line.Get();
    // A missing texture gives an empty handle, which the IsActive checks treat as nothing to kill.
    if (texture == nullptr) return {};
    const Platform::ObjectRef<Platform::UI::Texture> ref = line;
    return Tweens::To([ref] { return ref.Get() != nullptr ? ref.Get()->FillAmount : 0.0f; },
                                    [ref](float value) {
                                        if (Platform::UI::Texture* t = ref.Get()) t->FillAmount = value;
                                    },
                      fill, seconds)
        .SetDelay(delay)
        .SetTarget(texture)
        .SetLink(texture->GetGameObject());
}

void FirstBossDragFeedbackHandler::SetHandTexture(const std::string& name) {
    if (Platform::UI::Texture* hand = Hand.Get()) hand->TextureName = name;
}

// The name is taken by value so that the coroutine keeps its own copy across the wait.
Platform::Task FirstBossDragFeedbackHandler::SwitchHandAfter(float seconds, std::string name) {
    co_yield Platform::WaitForSeconds{seconds};
    SetHandTexture(name);
}

Platform::Task FirstBossDragFeedbackHandler::SwitchHandNextFrame(std::string name) {
    co_yield nullptr;
    SetHandTexture(name);
}

void FirstBossDragFeedbackHandler::RemapReferences(const Platform::CloneMap& map) {
    Hand = map.Map(Hand);
    Line01 = map.Map(Line01);
    Line02 = map.Map(Line02);
    HandLeftPos = map.Map(HandLeftPos);
    HandRightPos = map.Map(HandRightPos);
}

}  // namespace Corvane::Tutorials
