#pragma once

namespace Platform {

// A rectangle of the immediate-mode interface, in screen units from the top left corner.
struct GuiRect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    bool Contains(float x, float y) const { return x >= X && x < X + Width && y >= Y && y < Y + Height; }
};

}  // namespace Platform
