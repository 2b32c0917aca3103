#pragma once

namespace Corvane::UI {

// Registers the interface framework's scene template types, so popups can come from bundles:
// "UIButtonEnhanced" ("LongPress") and "GenericConfirmationPopup" with links to its labels, button
// rows and buttons.
class UITemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::UI
