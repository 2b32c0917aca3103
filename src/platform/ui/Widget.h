#pragma once

#include "platform/engine/Component.h"
#include "platform/math/Color.h"

namespace Platform::UI {

class Panel;

// The point of a widget its position stands for, as the toolkit names the nine.
enum class WidgetPivot { TopLeft = 0, Top = 1, TopRight = 2, Left = 3, Center = 4, Right = 5, BottomLeft = 6, Bottom = 7, BottomRight = 8 };

// Something drawn by the interface: a colour (alpha included), a depth inside its panel and a size in
// pixels. Nothing is drawn; the values are what screens set and tests read.
class Widget : public Component {
public:
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    // The alpha as drawn: this widget's times every widget and panel above it.
    float FinalAlpha() const;
    // Whether the widget is drawn at all: enabled on an active object and not culled. A clipping
    // panel or scroll view sets Culled while the widget lies outside its area.
    bool Culled = false;
    bool IsVisible() const { return IsActiveAndEnabled() && !Culled; }

    int Depth = 0;
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Sizes are whole pixels and never below 0.
    void SetWidth(int width) { width_ = width < 0 ? 0 : width; }
    void SetHeight(int height) { height_ = height < 0 ? 0 : height; }
    WidgetPivot Pivot = WidgetPivot::Center;
    // The widget keeps a box collider on its object to its own size (its owner applies it).
    bool AutoResizeBoxCollider = false;

    // An edge tied to the widget's anchor target: a share of the target's size (0 its left or bottom
    // edge, 1 its right or top edge) plus a whole number of pixels.
    struct AnchorPoint {
        float Relative = 0.0f;
        int Absolute = 0;
    };
    AnchorPoint LeftAnchor;
    AnchorPoint RightAnchor{1.0f, 0};
    AnchorPoint BottomAnchor;
    AnchorPoint TopAnchor{1.0f, 0};

    // The panel the widget belongs to: the nearest one on its object or above it.
    Panel* OwnerPanel() const;

private:
    Color color_ = Color::white;
    int width_ = 100;
    int height_ = 100;
};

}  // namespace Platform::UI
