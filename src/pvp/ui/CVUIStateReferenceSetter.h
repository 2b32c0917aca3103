#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "ui/CVUIPopup.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateTransition.h"

namespace Corvane::Multiplayer {

// Gives a state the substates and popups a screen authored apart from it: as it is made, the state's
// lists become its own.
class CVUIStateReferenceSetter final : public Platform::Component {
public:
    Platform::ObjectRef<UI::CVUIState> State;
    std::vector<UI::CVUIStateTransition> SubStateList;
    std::vector<Platform::ObjectRef<UI::CVUIPopup>> PopupList;

    void Awake() override;
};

}  // namespace Corvane::Multiplayer
