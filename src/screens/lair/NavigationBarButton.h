#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"

namespace Corvane::Lair {

class NavigationBarHandler;

// One entry of the lair's navigation bar: a tap opens its substate on the parent state, and the
// entry shows itself selected while that substate is the open one, whoever opened it. It follows the
// parent state's substate events only while enabled.
class NavigationBarButton : public Platform::Component {
public:
    UI::CVUIPanelType StateType = UI::CVUIPanelType::None;
    Platform::ObjectRef<UI::CVUIState> ParentState;
    int ButtonIndex = -1;
    Platform::ObjectRef<NavigationBarHandler> BarHandler;
    bool Selected = false;

    void OnButtonClicked();
    void InitialCheck();
    void HandleSwitchInSubstate(UI::CVUIPanelType previous, UI::CVUIPanelType next);
    void HandleSwitchOutSubstate(UI::CVUIPanelType previous, UI::CVUIPanelType next);
    void SetSelected(bool selected) { Selected = selected; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ObjectRef<UI::CVUIState> _subscribedTo;
};

}  // namespace Corvane::Lair
