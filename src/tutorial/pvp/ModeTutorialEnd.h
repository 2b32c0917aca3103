#pragma once

#include <functional>
#include <string>

#include "net/records/pvp/Tutorial.h"

namespace Corvane::Tutorials {

class InterfaceTutorialScript;

// What the mode's tutorials do alike at their end: record themselves on the server and, once their
// script has gone, let the scene's entry choose the next one.
class ModeTutorialEnd {
public:
    // Sends "finish_tutorial" for `tutorial`, the loader shown meanwhile if `withLoader`. Once the
    // server has answered, the manager counts the tutorial played and, if the script still stands,
    // `recorded` runs on it and the script finishes. With no player or service to record it for, the
    // script finishes unrecorded and the error names `what`.
    static void Record(InterfaceTutorialScript& script, POCO::Multiplayer::Tutorial tutorial, bool withLoader, const std::string& what,
                       std::function<void(InterfaceTutorialScript&)> recorded);
    // The manager is free again once a finished tutorial's script goes: the current scene's entry
    // chooses the next tutorial at once.
    static void ChooseNext();
};

}  // namespace Corvane::Tutorials
