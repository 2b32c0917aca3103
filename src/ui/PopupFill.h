#pragma once

#include <functional>
#include <utility>

#include "ui/GenericConfirmationPopup.h"

namespace Corvane::UI {

// The part of a popup's set-up that needs the popup's own class, which lives in the screens above
// the handler: Carries tells whether a template's popup is of that class, Fill sets it up once it is
// on the stack. A fill without a Carries accepts any popup.
struct PopupFill {
    std::function<bool(const GenericConfirmationPopup*)> Carries;
    std::function<void(GenericConfirmationPopup*)> Fill;

    template <class P>
    static PopupFill For(std::function<void(P&)> fill) {
        return PopupFill{[](const GenericConfirmationPopup* popup) { return dynamic_cast<const P*>(popup) != nullptr; },
                         [fill = std::move(fill)](GenericConfirmationPopup* popup) {
                             if (auto* typed = dynamic_cast<P*>(popup); typed != nullptr && fill) fill(*typed);
                         }};
    }

    bool Accepts(const GenericConfirmationPopup* popup) const {
        return popup != nullptr && (!Carries || Carries(popup));
    }
};

}  // namespace Corvane::UI
