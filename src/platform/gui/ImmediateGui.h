#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/GuiRect.h"

namespace Platform {

// The headless stand-in of an immediate-mode interface: a component's GUI pass calls the widget
// functions every frame, each answering what the player did to it since the last pass; nothing is
// drawn, every widget is recorded for the frame. A test or a road acts as the player's hand: a
// click, a toggle or typing aimed at a widget by its label (or a click at a point, for a button
// without one) is taken by the first such widget drawn in the next pass, and lapses when that pass
// draws none.
class ImmediateGui {
public:
    enum class Kind { Button, Toggle, Label, TextField, Group, Row, Column, Box };
    struct Drawn {
        Kind What = Kind::Label;
        std::string Label;
        std::string Text;
        bool Value = false;
        GuiRect Rect;
        int FontSize = 0;
    };

    // ---- widgets, called from a GUI pass
    static bool Button(std::string_view label);
    // A button over a rectangle; the label may be empty (a hidden button).
    static bool Button(const GuiRect& rect, std::string_view label);
    // The toggle's value after this pass.
    static bool Toggle(bool value, std::string_view label);
    static void Label(std::string_view text);
    // A text field named by the label of its row; the text after this pass, at most maxLength
    // characters.
    static std::string TextField(std::string_view name, std::string text, float width, int maxLength);
    static void BeginGroup(const GuiRect& rect);
    static void EndGroup();
    static void BeginRow();
    static void EndRow();
    static void BeginColumn(std::string_view style = {});
    static void EndColumn();
    // The font sizes of the skin's button and toggle styles.
    static inline int ButtonFontSize = 0;
    static inline int ToggleFontSize = 0;

    // ---- the hand
    static void Click(std::string label);
    static void ClickAt(float x, float y);
    static void Toggle(std::string label);
    static void Type(std::string fieldName, std::string text);

    // What the passes of this frame drew, in order.
    static const std::vector<Drawn>& DrawnThisFrame();
    // Whether this frame drew a widget of that label.
    static bool Shows(std::string_view label);
    static void Reset();

private:
    enum class Act { Click, ClickAt, Toggle, Type };
    struct Input {
        Act What;
        std::string Label;
        std::string Text;
        float X = 0.0f;
        float Y = 0.0f;
        int Frame = 0;
    };
    static void Touch();
    static bool Take(Act what, std::string_view label, const GuiRect* rect, std::string* text = nullptr);
    static void Record(Drawn drawn);

    static inline std::vector<Drawn> _drawn;
    static inline std::vector<Input> _inputs;
    static inline int _frame = -1;
};

}  // namespace Platform
