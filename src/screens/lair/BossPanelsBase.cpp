/*
 * Starts the tween of a panel and leaves the finish step to a coroutine that waits for the
 * tweener's TweenTime.
 */
#include "screens/lair/BossPanelsBase.h"

#include "platform/engine/GameObject.h"

namespace Corvane::Lair {

void BossPanelsBase::OpenPanel() {
    // Looked up on first use and kept; while the object has no tweener, the search is repeated at
    // each call.
    if (!_hudTweener) _hudTweener = GetGameObject()->GetComponent<UI::GenericHudTweener>();
    auto* tweener = _hudTweener.Get();
    if (tweener == nullptr) {
        FinishOpeningPanel();
        return;
    }
    tweener->TweenIn(0.5f, Platform::Tweening::Ease::InOutSine);
    // The time is copied into the coroutine, so a later change of TweenTime does not alter a wait
    // already begun.
    StartCoroutine(FinishAfter(tweener->TweenTime, true));
}

void BossPanelsBase::ClosePanel() {
    if (!_hudTweener) _hudTweener = GetGameObject()->GetComponent<UI::GenericHudTweener>();
    auto* tweener = _hudTweener.Get();
    if (tweener == nullptr) {
        FinishClosingPanel();
        return;
    }
    tweener->TweenOut(0.5f, Platform::Tweening::Ease::InOutSine);
    StartCoroutine(FinishAfter(tweener->TweenTime, false));
}

Platform::Task BossPanelsBase::FinishAfter(float seconds, bool opening) {
    co_yield Platform::WaitForSeconds{seconds};
    if (opening) {
        FinishOpeningPanel();
    } else {
        FinishClosingPanel();
    }
}

}  // namespace Corvane::Lair
