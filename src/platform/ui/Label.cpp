/*
 * Passes label text through Markup, escaping what a player wrote and stripping tags for plain
 * reading.
 */
#include "platform/ui/Label.h"

#include "platform/ui/Markup.h"

namespace Platform::UI {

void Label::SetPlayerText(std::string_view text) { text_ = Markup::Escape(text); }

std::string Label::PlainText() const { return Markup::Strip(text_); }

}  // namespace Platform::UI
