#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/ui/ScrollView.h"

namespace Platform {
class Transform;
}

namespace Corvane::UI {

// Scrolls a scroll view so that a child sits at the centre of its clipped panel (or, with
// CenterOnLeft, at its left edge), moving the panel along the directions the view may scroll with a
// spring. Without a target (a list with no row to centre on), a view or a panel, nothing moves.
class UICenterScrollView {
public:
    static inline float springStrength = 8.0f;
    // The scroll view last given.
    static inline Platform::ObjectRef<Platform::UI::ScrollView> mScrollView;

    static void CenterOn(Platform::Transform* target, Platform::UI::ScrollView* scrollView);
    static void CenterOnLeft(Platform::Transform* target, Platform::UI::ScrollView* scrollView);

private:
    static void Center(Platform::Transform* target, Platform::UI::ScrollView* scrollView, bool left);
};

}  // namespace Corvane::UI
