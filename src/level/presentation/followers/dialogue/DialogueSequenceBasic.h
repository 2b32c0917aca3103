#pragma once

#include <string>
#include <vector>

#include "level/presentation/followers/dialogue/DialogueSequence.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "units/core/Entity.h"

namespace Corvane::Followers::Dialogue {

// An authored conversation placed in a scene: when started it queues its lines, speaker by speaker,
// into the scene's dialogue handler and starts it. The run waits for speakers not yet spawned and
// ends with its component: a destroyed component's run reaches neither it nor its actors.
class DialogueSequenceBasic : public Platform::Component {
public:
    static constexpr const char* NoSound = "none";
    static constexpr float PollSeconds = 0.1f;

    bool BreakOtherSequences = false;
    bool BreakSequenceIfSpeakerIsInvalid = false;
    bool Play2DSounds = false;
    std::string DefaultSoundGroupToPlay;
    float InitialDelay = 0.0f;
    std::vector<DialogueSequence> Sequence;
    std::vector<Platform::ObjectRef<Corvane::Gameplay::Unit::Entity>> ActorUnits;

    void StartSequence();
    // False for a dead speaker, and for an index the actor list does not have.
    virtual bool CheckIfSpeakerIsValid(int speakerIndex) const;
    // The sound of an entry: its override, silence for "none", else the default.
    std::string SoundOf(const DialogueSequence& entry) const;

private:
    static Platform::Task RunSequence(Platform::ObjectRef<DialogueSequenceBasic> self);
};

}  // namespace Corvane::Followers::Dialogue
