#pragma once

namespace Corvane::GUI::Panels {

// The raid rewards popup's component type for scene templates.
class RaidTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::GUI::Panels
