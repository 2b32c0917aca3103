#pragma once

namespace Corvane::Tutorials {

// The mode's tutorial scripts for their templates of "tutorials/interfaces", and the references
// holders their screens carry.
class PvpTutorialTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Tutorials
