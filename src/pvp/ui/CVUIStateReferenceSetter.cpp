/*
 * On Awake, replaces the state's substate and popup lists with copies of its own.
 */
#include "pvp/ui/CVUIStateReferenceSetter.h"

namespace Corvane::Multiplayer {

void CVUIStateReferenceSetter::Awake() {
    UI::CVUIState* state = State.Get();
    if (state == nullptr) return;
    state->SubStateList = SubStateList;
    state->PopupList = PopupList;
}

}  // namespace Corvane::Multiplayer
