#pragma once

namespace Corvane::GUI::Panels {

// The level entry popups' component types for scene templates: the lucky-charm amount popup, which
// a replay opens before it sends.
class EntryTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::GUI::Panels
