#pragma once

namespace Corvane::Gameplay::Cutscenes {

// The component types of a level's cutscenes that scene templates may name:
//
//   "CutsceneSequence": { "Duration": 4, "Skippable": true,
//                         "Timeline": [ { "Time": 1.5, "Operation": "CallFinalInterface", "Argument": 0 } ] }
//   "CutsceneHandler":  { "Cutscenes": [ { "playOnStart": false, "playOnEnd": false,
//                                          "fadeToBlackOnStart": false, "fadeToBlack": false } ],
//                         "Sequences": [ { "link": "KnightIntro" } ],
//                         "Controllers": [ { "link": "KnightIntro" } ] }
//   "CutsceneCueBinding": { "Operation": "StartSpawning", "Target": { "link": "Intro" },
//                           "Method": "IngameTutorialIntroManager.StartSpawning" }
//
// A handler's cutscene index is its place in the lists; a flag left out is false, an entry without a
// linked sequence is over as soon as it starts, and one without a controller fires its cues at
// nobody. A cue's time and argument may be left out (0, none). The sequences' objects come before the
// handler's in the template (a link finds the components of the objects already made). An unknown flag, a flag that is not true or
// false, a linked object without a sequence or controller, a cue without its operation, or a binding
// naming a method no layer registered fails the template's load.
class CutsceneTemplateTypes {
public:
    static void Register();
    // The first tutorial level's cutscene player ("InitialTutorialCutsceneHandler", with the
    // handler's fields) and its scenes' controllers ("InitialTutorialIntroCutsceneController",
    // "InitialTutorialMiddleCutsceneController", "InitialTutorialFinalCutsceneController").
    static void RegisterFirstTutorialTypes();
};

}  // namespace Corvane::Gameplay::Cutscenes
