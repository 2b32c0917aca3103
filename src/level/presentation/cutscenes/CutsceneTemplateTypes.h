#pragma once

namespace Corvane::Gameplay::Cutscenes {

// The component types of a level's cutscenes that scene templates may name:
//
//   "CutsceneSequence": { "Duration": 4, "Skippable": true }
//   "CutsceneHandler":  { "Cutscenes": [ { "playOnStart": false, "playOnEnd": false,
//                                          "fadeToBlackOnStart": false, "fadeToBlack": false } ],
//                         "Sequences": [ { "link": "KnightIntro" } ] }
//
// A handler's cutscene index is its place in both lists; a flag left out is false, and an entry
// without a linked sequence is over as soon as it starts. The sequences' objects come before the
// handler's in the template (a link finds the components of the objects already made). An unknown flag, a flag that is not true or
// false, or a linked object without a sequence fails the template's load.
class CutsceneTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Gameplay::Cutscenes
