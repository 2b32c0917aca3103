/*
 * Keeps log messages and their tags in two parallel lists and copies them into a fixed set of
 * screen lines. AddMessage and SetVisible both finish in Redraw, which trims the lists before
 * anything else, so they stay bounded even while the console is hidden.
 */
#include "core/util/DebugConsole.h"

#include <algorithm>
#include <cstddef>

namespace Corvane::Util::Logging {

void DebugConsole::AddMessage(std::string message, std::string color) {
    Messages.push_back(std::move(message));
    Colors.push_back(std::move(color));
    Redraw();
}

void DebugConsole::SetVisible(bool visible) {
    Visible = visible;
    Redraw();
}

void DebugConsole::TrimToMaxMessages() {
    // A negative MaxMessages counts as 0 and empties both lists; cast directly it would become a
    // huge size. With 30 allowed and 31 stored, the oldest entry goes from each list, so equal
    // indices still pair up.
    const auto keep = static_cast<std::size_t>(std::max(MaxMessages, 0));
    if (Messages.size() > keep) Messages.erase(Messages.begin(), Messages.end() - static_cast<std::ptrdiff_t>(keep));
    if (Colors.size() > keep) Colors.erase(Colors.begin(), Colors.end() - static_cast<std::ptrdiff_t>(keep));
}

void DebugConsole::CreateGuis() {
    const auto count = static_cast<std::size_t>(std::max(MaxMessages, 0));
    Guis.assign(count, DebugConsoleLine{});
    for (std::size_t i = 0; i < count; ++i) {
        Guis[i].TextColor = Info;
        Guis[i].Position = Platform::Vector3(DefaultGuiPosition.x, DefaultGuiPosition.y - LineSpacing * static_cast<float>(i),
                                             DefaultGuiPosition.z);
    }
    GuisCreated = true;
}

void DebugConsole::Redraw() {
    TrimToMaxMessages();
    const auto maxLines = static_cast<std::size_t>(std::max(MaxMessages, 0));
    if (!Visible) {
        if (GuisCreated && Guis.size() >= maxLines) {
            for (auto& line : Guis) line.Text.clear();
        }
        return;
    }
    // Lines are rebuilt when MaxMessages has grown; after it shrinks, the surplus ones stay and
    // are blanked below.
    if (!GuisCreated || Guis.size() < maxLines) CreateGuis();
    for (std::size_t i = 0; i < Guis.size(); ++i) {
        auto& line = Guis[i];
        if (i >= Messages.size()) {
            line.Text.clear();
            continue;
        }
        line.Text = Messages[i];
        const std::string& tag = i < Colors.size() ? Colors[i] : std::string();
        // Any other tag ("warn" among them) keeps the line's current colour.
        if (tag == "info") line.TextColor = Info;
        else if (tag == "debug") line.TextColor = Debug;
        else if (tag == "warning") line.TextColor = Warning;
        else if (tag == "error") line.TextColor = Error;
    }
}

}  // namespace Corvane::Util::Logging
