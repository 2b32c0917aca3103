#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/ui/Widget.h"
#include "player/handler/PlayerHandler.h"

namespace Corvane::Tutorials {

// The mode tutorials keep their edge widgets clear of a notched screen's rounded corners, as the
// mode's home and choice screen do.
inline bool OnNotchedScreen() {
    const Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    return handler != nullptr && handler->IsPlayingOnIphoneX;
}

// On a notched screen the widget's right anchor takes the absolute offset; elsewhere nothing moves.
inline void MoveRightAnchorOnNotchedScreen(const Platform::ObjectRef<Platform::UI::Widget>& widget, int offset) {
    if (!OnNotchedScreen()) return;
    if (Platform::UI::Widget* anchored = widget.Get()) anchored->RightAnchor.Absolute = offset;
}

}  // namespace Corvane::Tutorials
