#pragma once

namespace Corvane::Gameplay::Unit::AI {

// The scripting brain's scene component, for a scene template that names it.
class AITemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Gameplay::Unit::AI
