/*
 * Moves a hand picture between two markers in a loop of tweened strokes, swapping its texture
 * between released and pressed. StartAnimation builds one stroke, whose completion calls
 * CompleteAnimation; that flips the direction and starts the next, so the loop feeds itself until
 * the tween is killed. The texture changes run as coroutines beside the tween and share its rest
 * time.
 */
#include "tutorial/pvp/MultiplayerTutorialHandDrag.h"

#include <utility>

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Texture.h"

namespace Corvane::Tutorials {

using Platform::Tweening::TransformTweens;

void MultiplayerTutorialHandDrag::OnEnable() {
    // A one-way hand is started by Start alone, so enabling it again does not put it back to the
    // beginning.
    if (!GoInOneDirection) SetupAndStartanimation();
}

void MultiplayerTutorialHandDrag::Start() { StartCoroutine(DelayToStart()); }

void MultiplayerTutorialHandDrag::OnDisable() {
    // A pending picture change is dropped; the stroke under way keeps going.
    StopAllCoroutines();
}

void MultiplayerTutorialHandDrag::OnDestroy() {
    if (_positionTweener.IsActive()) _positionTweener.Kill();
}

void MultiplayerTutorialHandDrag::SetupAndStartanimation() {
    if (Platform::UI::Texture* hand = Hand.Get()) {
        if (Platform::GameObject* left = HandLeftPos.Get()) hand->GetGameObject()->GetTransform().SetPosition(left->GetTransform().Position());
    }
    SetHandTexture(HandUpTexture);
    _isGoingLeft = false;
    StartAnimation(false);
}

void MultiplayerTutorialHandDrag::StartAnimation(bool isLeft) {
    // Only one stroke may run. This matters for a two-way hand, where OnEnable and then the
    // delayed Start both set up the animation.
    if (_positionTweener.IsActive()) _positionTweener.Kill();
    Platform::UI::Texture* hand = Hand.Get();
    if (GoInOneDirection) {
        if (Platform::GameObject* left = HandLeftPos.Get(); hand != nullptr && left != nullptr) {
            hand->GetGameObject()->GetTransform().SetPosition(left->GetTransform().Position());
        }
        // CompleteAnimation still flips its flag for a one-way hand, so the direction is forced
        // here to keep the end at the right marker.
        isLeft = false;
    }
    Platform::GameObject* end = (isLeft ? HandLeftPos : HandRightPos).Get();
    if (hand != nullptr && end != nullptr) {
        Platform::ObjectRef<MultiplayerTutorialHandDrag> self(this);
        // A stroke takes 0.5 s of rest plus 1 s of movement, so a two-way hand is back after 3 s.
        _positionTweener = TransformTweens::LocalMove(&hand->GetGameObject()->GetTransform(), end->GetTransform().LocalPosition(), StrokeSeconds)
                               .SetDelay(RestSeconds)
                               .SetLink(hand->GetGameObject())
                               .OnComplete([self] {
                                   if (MultiplayerTutorialHandDrag* drag = self.Get()) drag->CompleteAnimation();
                               });
    }
    // The finger presses as the movement starts.
    if (GetGameObject()->ActiveInHierarchy()) StartCoroutine(SwitchHandTexture(RestSeconds, HandDownTexture));
}

void MultiplayerTutorialHandDrag::CompleteAnimation() {
    _isGoingLeft = !_isGoingLeft;
    // The release comes on the next frame and the press that StartAnimation schedules 0.5 s later,
    // so the two changes keep their order.
    if (GetGameObject()->ActiveInHierarchy()) StartCoroutine(SwitchHandTexture(0.0f, HandUpTexture));
    StartAnimation(_isGoingLeft);
}

Platform::Task MultiplayerTutorialHandDrag::SwitchHandTexture(float waitTime, std::string texture) {
    // A change without a wait still comes on the next frame, as the engine's own waits do.
    if (waitTime > 0.0f) {
        co_yield Platform::WaitForSeconds{waitTime};
    } else {
        co_yield nullptr;
    }
    SetHandTexture(texture);
}

Platform::Task MultiplayerTutorialHandDrag::DelayToStart() {
    // Start's setup waits one frame before it reads the markers' positions.
    co_yield nullptr;
    SetupAndStartanimation();
}

void MultiplayerTutorialHandDrag::SetHandTexture(const std::string& texture) {
    if (Platform::UI::Texture* hand = Hand.Get()) hand->TextureName = texture;
}

void MultiplayerTutorialHandDrag::RemapReferences(const Platform::CloneMap& map) {
    Hand = map.Map(Hand);
    HandLeftPos = map.Map(HandLeftPos);
    HandRightPos = map.Map(HandRightPos);
}

}  // namespace Corvane::Tutorials
