#pragma once

namespace Corvane::Game {

// The component types of the interface's tooltips, as scene templates name them: the handler of a
// scene that shows tooltips (its interface camera, its container and a template per kind) and the
// followers those templates carry. Registered once, by whichever scene list asks first.
class TooltipTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Game
