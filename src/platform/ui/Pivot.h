#pragma once

namespace Platform::UI {

// The toolkit's nine-way pivot of a widget.
enum class Pivot : int {
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Left = 3,
    Center = 4,
    Right = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8,
};

}  // namespace Platform::UI
