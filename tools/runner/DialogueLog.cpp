#include "DialogueLog.h"

#include <algorithm>
#include <string>

#include "RoadLog.h"
#include "level/presentation/followers/dialogue/DialogueFollower.h"
#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"
#include "platform/ui/Label.h"

void DialogueLog::FrameDone() {
    using Corvane::Followers::Dialogue::DialogueFollowerHandler;
    const DialogueFollowerHandler* handler = DialogueFollowerHandler::Instance();
    if (handler == nullptr) {
        _open.clear();
        return;
    }
    const auto& now = handler->OpenBubbles();
    for (const auto& bubble : now) {
        const auto* open = bubble.Get();
        if (open == nullptr) continue;
        const bool known = std::any_of(_open.begin(), _open.end(), [open](const auto& seen) { return seen.Get() == open; });
        if (known || Log == nullptr) continue;
        const auto* text = open->DialogueText.Get();
        Log->Line("dialogue", "a bubble says \"" + (text != nullptr ? text->Text() : std::string()) + "\"");
    }
    _open = now;
}
