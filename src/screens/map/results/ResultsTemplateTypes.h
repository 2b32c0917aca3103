#pragma once

namespace Corvane::GUI::Panels {

// The end-of-level screens' popup component types for scene templates: the double-reward offer.
class ResultsTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::GUI::Panels
