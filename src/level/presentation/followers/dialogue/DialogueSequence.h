#pragma once

#include <string>

namespace Corvane::Followers::Dialogue {

// One authored line of a conversation component.
struct DialogueSequence {
    int SpeakerIndex = 0;
    std::string DialogueList;
    float DialogueDuration = 0.0f;
    float DelayUntilNextDialogue = 0.0f;
    // Empty: the component's default sound group; "none": silence; else the group to play.
    std::string SoundGroupOverrideName;
};

}  // namespace Corvane::Followers::Dialogue
