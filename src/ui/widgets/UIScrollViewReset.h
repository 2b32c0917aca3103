#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/ScrollView.h"

namespace Corvane::UI {

// Puts the scroll view on its object back at its start each time it is enabled.
class UIScrollViewReset : public Platform::Component {
public:
    void Awake() override;
    void OnEnable() override;

private:
    Platform::ObjectRef<Platform::UI::ScrollView> _scrollView;
};

}  // namespace Corvane::UI
