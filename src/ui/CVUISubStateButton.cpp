/*
 * Passes a click to the parent state as a request for StateType; without a live parent nothing
 * happens.
 */
#include "ui/CVUISubStateButton.h"

#include "platform/engine/CloneMap.h"
#include "ui/CVUIState.h"

namespace Corvane::UI {

void CVUISubStateButton::OnClick() {
    if (CVUIState* parent = ParentState.Get()) parent->OpenSubstate(StateType);
}

void CVUISubStateButton::RemapReferences(const Platform::CloneMap& map) { ParentState = map.Map(ParentState); }

}  // namespace Corvane::UI
