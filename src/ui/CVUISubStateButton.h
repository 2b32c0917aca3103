#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/ITouchReceiver.h"
#include "ui/CVUIPanelType.h"

namespace Corvane::UI {

class CVUIState;

// A button that opens a substate of its parent state.
class CVUISubStateButton : public Platform::Component, public Platform::UI::ITouchReceiver {
public:
    CVUIPanelType StateType = CVUIPanelType::None;
    Platform::ObjectRef<CVUIState> ParentState;

    void OnClick() override;
    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::UI
