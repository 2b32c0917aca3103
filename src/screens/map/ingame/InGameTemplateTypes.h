#pragma once

namespace Corvane::GUI::Panels {

// The level display's component types for scene templates: the default panel with its widgets and
// anchors, and the counter and timer panels the minigames place at those anchors.
class InGameTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::GUI::Panels
