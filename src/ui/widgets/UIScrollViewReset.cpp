/*
 * Looks the scroll view up once in Awake and resets it on enable; without one, enabling does
 * nothing.
 */
#include "ui/widgets/UIScrollViewReset.h"

#include "platform/engine/GameObject.h"

namespace Corvane::UI {

void UIScrollViewReset::Awake() { _scrollView = GetGameObject()->GetComponent<Platform::UI::ScrollView>(); }

void UIScrollViewReset::OnEnable() {
    if (Platform::UI::ScrollView* view = _scrollView.Get()) view->ResetPosition();
}

}  // namespace Corvane::UI
