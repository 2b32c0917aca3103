/*
 * Simulates an immediate-mode interface with two shared lists: inputs queued by the hand and
 * widgets recorded for the current frame. A widget call first lets Touch start a new record if the
 * frame has changed, then asks Take whether a queued input was aimed at it, and records itself. An
 * input is held back until a later frame than the one it was queued in, so the order of calls
 * within a frame doesn't matter to it.
 */
#include "platform/gui/ImmediateGui.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace Platform {

namespace {

// The first `characters` characters of a UTF-8 text, never splitting one.
std::string FirstCharacters(const std::string& text, int characters) {
    // A limit of zero or less means no limit.
    if (characters <= 0) return text;
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and aren't counted. With a limit of 1,
        // "é!" is the bytes C3 A9 21: A9 is skipped, and the cut falls at index 2, before the "!".
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (count == characters) return text.substr(0, i);
        ++count;
    }
    return text;
}

}  // namespace

void ImmediateGui::Touch() {
    const int frame = Time::frameCount();
    // Only the first widget of a frame clears the record; later ones add to it.
    if (frame == _frame) return;
    _frame = frame;
    _drawn.clear();
    // An aim queued before the last frame's pass found nothing then: it lapses.
    std::erase_if(_inputs, [frame](const Input& input) { return input.Frame < frame - 1; });
}

bool ImmediateGui::Take(Act what, std::string_view label, const GuiRect* rect, std::string* text) {
    const int frame = Time::frameCount();
    for (auto it = _inputs.begin(); it != _inputs.end(); ++it) {
        // An input queued in frame 7 is passed over in frame 7 and can be taken in frame 8. The
        // first widget of frame 9 drops it in Touch, since 7 < 9 - 1.
        if (it->Frame >= frame) continue;
        // A click at a point fits only a button that was given a rectangle, whatever its label.
        // The other inputs need the same act and an equal label, so two widgets sharing a label
        // compete and the one drawn first wins.
        const bool aimed = it->What == Act::ClickAt ? what == Act::Click && rect != nullptr && rect->Contains(it->X, it->Y)
                                                    : it->What == what && it->Label == label;
        if (!aimed) continue;
        if (text != nullptr) *text = it->Text;
        // Erased at once so that one input answers one widget; returning straight after keeps the
        // invalidated iterator from being used.
        _inputs.erase(it);
        return true;
    }
    return false;
}

void ImmediateGui::Record(Drawn drawn) { _drawn.push_back(std::move(drawn)); }

bool ImmediateGui::Button(std::string_view label) {
    Touch();
    Record({Kind::Button, std::string(label), {}, false, {}, ButtonFontSize});
    return Take(Act::Click, label, nullptr);
}

bool ImmediateGui::Button(const GuiRect& rect, std::string_view label) {
    Touch();
    Record({Kind::Button, std::string(label), {}, false, rect, ButtonFontSize});
    return Take(Act::Click, label, &rect);
}

bool ImmediateGui::Toggle(bool value, std::string_view label) {
    Touch();
    // Taken before recording, so the record holds the flipped value that the caller also gets
    // back.
    if (Take(Act::Toggle, label, nullptr)) value = !value;
    Record({Kind::Toggle, std::string(label), {}, value, {}, ToggleFontSize});
    return value;
}

void ImmediateGui::Label(std::string_view text) {
    Touch();
    Record({Kind::Label, std::string(text), {}, false, {}, 0});
}

std::string ImmediateGui::TextField(std::string_view name, std::string text, float width, int maxLength) {
    Touch();
    std::string typed;
    // Typed text replaces the whole field rather than adding to it. The limit applies to what was
    // typed; a text passed in by the caller is returned uncut when nothing was typed.
    if (Take(Act::Type, name, nullptr, &typed)) text = FirstCharacters(typed, maxLength);
    Record({Kind::TextField, std::string(name), text, false, {0.0f, 0.0f, width, 0.0f}, 0});
    return text;
}

void ImmediateGui::BeginGroup(const GuiRect& rect) {
    Touch();
    Record({Kind::Group, {}, {}, true, rect, 0});
}
// The End calls skip Touch and rely on their Begin having started this frame's record. The true or
// false value tells a beginning from an end.
void ImmediateGui::EndGroup() { Record({Kind::Group, {}, {}, false, {}, 0}); }
void ImmediateGui::BeginRow() {
    Touch();
    Record({Kind::Row, {}, {}, true, {}, 0});
}
void ImmediateGui::EndRow() { Record({Kind::Row, {}, {}, false, {}, 0}); }
void ImmediateGui::BeginColumn(std::string_view style) {
    Touch();
    Record({Kind::Column, std::string(style), {}, true, {}, 0});
}
void ImmediateGui::EndColumn() { Record({Kind::Column, {}, {}, false, {}, 0}); }

void ImmediateGui::Click(std::string label) { _inputs.push_back({Act::Click, std::move(label), {}, 0, 0, Time::frameCount()}); }
void ImmediateGui::ClickAt(float x, float y) { _inputs.push_back({Act::ClickAt, {}, {}, x, y, Time::frameCount()}); }
void ImmediateGui::Toggle(std::string label) { _inputs.push_back({Act::Toggle, std::move(label), {}, 0, 0, Time::frameCount()}); }
void ImmediateGui::Type(std::string fieldName, std::string text) {
    _inputs.push_back({Act::Type, std::move(fieldName), std::move(text), 0, 0, Time::frameCount()});
}

const std::vector<ImmediateGui::Drawn>& ImmediateGui::DrawnThisFrame() {
    // When no widget has been drawn yet this frame, _drawn still holds an older frame's widgets,
    // so an empty list is given instead.
    if (_frame != Time::frameCount()) {
        static const std::vector<Drawn> none;
        return none;
    }
    return _drawn;
}

bool ImmediateGui::Shows(std::string_view label) {
    const auto& drawn = DrawnThisFrame();
    return std::any_of(drawn.begin(), drawn.end(), [label](const Drawn& d) { return d.Label == label; });
}

void ImmediateGui::Reset() {
    _drawn.clear();
    _inputs.clear();
    _frame = -1;
    ButtonFontSize = 0;
    ToggleFontSize = 0;
}

}  // namespace Platform
