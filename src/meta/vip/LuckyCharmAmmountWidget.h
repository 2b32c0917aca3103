#pragma once

#include <vector>

#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::VIP {

// The state of one lucky-charm chooser: the selection, its step, its ceiling and whether at least
// one step must stay selected, with the labels and buttons that show it. The rules live in
// VIPGUIUtil; the screens that show a chooser own one of these.
struct LuckyCharmAmmountWidget {
    struct WidgetReferences {
        std::vector<Platform::ObjectRef<Platform::UI::Label>> CurrentAmmountLabels;
        Platform::ObjectRef<UI::UIButtonEnhanced> IncreaseQuantityButton;
        Platform::ObjectRef<UI::UIButtonEnhanced> DecreaseQuantityButton;
    };

    int CurrentSelectedLuckyCharm = 0;
    int LuckyCharmChangeRate = 0;
    int MaximumLuckyCharm = 0;
    bool RequiredMinimumLuckyCharm = false;
    WidgetReferences References;
};

}  // namespace Corvane::VIP
