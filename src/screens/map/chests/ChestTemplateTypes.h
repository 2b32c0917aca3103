#pragma once

namespace Corvane::GUI::Panels {

// The chest-opening popup's component types for scene templates: the popup, the chest card and its
// effects, the icons and the property views (with the camera and interface animation they use, when
// nothing registered those names before).
class ChestTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::GUI::Panels
