#pragma once

#include <string>
#include <string_view>

#include "platform/math/Vector2.h"
#include "platform/ui/Widget.h"

namespace Platform::UI {

enum class TextAlignment { Automatic = 0, Left = 1, Center = 2, Right = 3, Justified = 4 };
enum class LabelOverflow { ShrinkContent = 0, ClampContent = 1, ResizeFreely = 2, ResizeHeight = 3 };
// What is drawn behind the glyphs in the effect colour: nothing, one copy offset by the distance (a
// shadow), four copies offset to the diagonals (an outline) or eight, the sides too.
enum class LabelEffect { None = 0, Shadow = 1, Outline = 2, Outline8 = 3 };

// A line of text. The text is kept as set, markup included; PlainText is what a player reads.
class Label : public Widget {
public:
    const std::string& Text() const { return text_; }
    // A copied text goes into the room the label's text has, so a label given room beforehand (a
    // bubble's line, shown while a level plays) takes a new line without asking the heap.
    void SetText(const std::string& text) { text_ = text; }
    void SetText(std::string&& text) { text_ = std::move(text); }
    void ReserveText(std::size_t room) { text_.reserve(room); }
    // Text that came from a player (names, chat): its "[" cannot open markup.
    void SetPlayerText(std::string_view text);
    std::string PlainText() const;

    // Name of the bitmap font the label draws with (empty: the toolkit default).
    std::string Font;
    int FontSize = 20;
    TextAlignment Alignment = TextAlignment::Automatic;
    LabelOverflow Overflow = LabelOverflow::ShrinkContent;
    // A vertical colour gradient over the glyphs (top to bottom), drawn when ApplyGradient is set,
    // and the colour of the outline or shadow effect.
    bool ApplyGradient = false;
    Color GradientTop = Color::white;
    Color GradientBottom = Color::white;
    Color EffectColor = Color::black;
    LabelEffect Effect = LabelEffect::None;
    // The effect's offset in pixels, x to the right and y downwards for a shadow.
    Vector2 EffectDistance{1.0f, 1.0f};
    // Fractional character spacing; some scripts read better with whole-pixel spacing.
    bool UseFloatSpacing = true;

private:
    std::string text_;
};

}  // namespace Platform::UI
