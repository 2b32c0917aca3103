#pragma once

namespace Platform {

// Registers the animator as the scene template type "Animator" with its fields: "Clips" (a list of
// {"name", "length", "loop", "events": [{"function", "time"}]}), "Speed" and "FireEvents". The
// composition root calls it with the game's other template types.
class AnimatorTemplateType {
public:
    static void Register();
};

}  // namespace Platform
