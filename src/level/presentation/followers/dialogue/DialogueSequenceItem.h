#pragma once

#include <string>

#include "platform/engine/ObjectRef.h"
#include "units/core/Entity.h"

namespace Corvane::Followers::Dialogue {

// One queued line of a conversation.
struct DialogueSequenceItem {
    Platform::ObjectRef<Corvane::Gameplay::Unit::Entity> SpeakerUnit;
    std::string DialogueText;
    float Duration = 0.0f;
    float NextDelay = 0.0f;
    std::string SoundGroupToPlay;
};

}  // namespace Corvane::Followers::Dialogue
