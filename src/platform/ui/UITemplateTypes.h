#pragma once

namespace Platform::UI {

// Registers the widget toolkit's scene template types: "Label" ("Text"), "Sprite", "Panel"
// ("Depth"), "Widget", "Grid" ("CellWidth", "CellHeight", "MaxPerLine"), "TouchArea" and "Button" ("IsEnabled"). The composition root calls it with the game's other template types.
class UITemplateTypes {
public:
    static void Register();
};

}  // namespace Platform::UI
