#pragma once

namespace Platform {

// Registers the animator as the scene template type "Animator" with its fields: "Clips" (a list of
// {"name", "length", "loop", "events": [{"function", "time"}]}), "Speed", "FireEvents", "RootMotion" (a
// list of {"state", "perSecond": [x, y, z], "parameter"}), "RecordJournal" and "State" (the state it
// starts in, played once the clips are given). The
// composition root calls it with the game's other template types.
class AnimatorTemplateType {
public:
    static void Register();
};

}  // namespace Platform
