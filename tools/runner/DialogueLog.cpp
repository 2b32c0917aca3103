#include "DialogueLog.h"

#include <algorithm>
#include <string>

#include "RoadLog.h"
#include "level/presentation/followers/dialogue/DialogueFollower.h"
#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"
#include "platform/ui/Label.h"

void DialogueLog::FrameDone() {
    using Corvane::Followers::Dialogue::DialogueFollowerHandler;
    if (_line.capacity() < LineRoom) _line.reserve(LineRoom);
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
        // The line is built in room kept from one line to the next: a level's lines allocate nothing.
        _line.assign("a bubble says \"");
        if (text != nullptr) _line.append(text->Text());
        _line.push_back('"');
        Log->Line("dialogue", _line);
    }
    // The copy keeps its room: a level holds at most its handler's few bubbles.
    if (_open.capacity() < OpenRoom) _open.reserve(OpenRoom);
    _open.assign(now.begin(), now.end());
}
