/*
 * Feeds an authored list of lines into the scene's dialogue handler from a coroutine, while the
 * handler plays them in a task of its own. The run sets the handler's delay and sound mode, then
 * waits for, checks and queues one speaker after another in list order. Each wait can outlast the
 * component or the handler, so both are looked up again after it.
 */
#include "level/presentation/followers/dialogue/DialogueSequenceBasic.h"

#include "core/loop/JobManager.h"
#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/StatusComponent.h"

namespace Corvane::Followers::Dialogue {

void DialogueSequenceBasic::StartSequence() {
    Jobs::JobManager::Instance()->StartCoroutine(RunSequence(this));
}

// An empty slot is refused too, while an actor without a status component counts as alive.
bool DialogueSequenceBasic::CheckIfSpeakerIsValid(int speakerIndex) const {
    if (speakerIndex < 0 || speakerIndex >= static_cast<int>(ActorUnits.size())) return false;
    auto* actor = ActorUnits[static_cast<std::size_t>(speakerIndex)].Get();
    if (actor == nullptr) return false;
    auto* status = actor->GetEntityComponent<Gameplay::Unit::Components::StatusComponent>(Gameplay::Unit::EntityComponentIds::StatusComponent);
    return status == nullptr || !Gameplay::Unit::StatusUtil::HasStatus(*status, Gameplay::Unit::EntityStatus::Dead);
}

// The NoSound test has to come first: "none" is itself a non-empty override, and the next test
// would return it as a group to play.
std::string DialogueSequenceBasic::SoundOf(const DialogueSequence& entry) const {
    if (entry.SoundGroupOverrideName == NoSound) return {};
    if (!entry.SoundGroupOverrideName.empty()) return entry.SoundGroupOverrideName;
    return DefaultSoundGroupToPlay;
}

Platform::Task DialogueSequenceBasic::RunSequence(Platform::ObjectRef<DialogueSequenceBasic> self) {
    if (!self) co_return;
    if (self->BreakOtherSequences) {
        if (auto* handler = DialogueFollowerHandler::Instance()) handler->BreakSequence();
    }
    co_yield Platform::WaitForSeconds{PollSeconds};
    DialogueFollowerHandler* handler = DialogueFollowerHandler::Instance();
    if (!self || handler == nullptr) co_return;
    handler->AddInitialDelay(self->InitialDelay);
    handler->AddSound2D(self->Play2DSounds);
    bool started = false;
    for (std::size_t i = 0; self && i < self->Sequence.size(); ++i) {
        // Copied, because the wait below gives up control and the component may be destroyed
        // meanwhile, along with its list.
        const DialogueSequence entry = self->Sequence[i];
        const bool inRange = entry.SpeakerIndex >= 0 && entry.SpeakerIndex < static_cast<int>(self->ActorUnits.size());
        // A speaker not spawned yet is waited for; an index the list does not have never will be.
        while (inRange && self && !self->ActorUnits[static_cast<std::size_t>(entry.SpeakerIndex)]) {
            co_yield Platform::WaitForSeconds{PollSeconds};
        }
        if (!self) co_return;
        handler = DialogueFollowerHandler::Instance();
        if (handler == nullptr) co_return;
        if (self->CheckIfSpeakerIsValid(entry.SpeakerIndex)) {
            handler->AddDialogueToSequence(self->ActorUnits[static_cast<std::size_t>(entry.SpeakerIndex)].Get(), entry.DialogueList,
                                           entry.DialogueDuration, Platform::Vector3(), entry.DelayUntilNextDialogue, self->SoundOf(entry));
            // Playback starts once, after the first line is handed over; later lines join it.
            if (!started) {
                handler->StartSequence();
                started = true;
            }
        } else if (self->BreakSequenceIfSpeakerIsInvalid) {
            // Nothing after this entry is queued. Without the flag only the one line is dropped:
            // if the second of three speakers is dead, lines one and three still go in.
            handler->BreakSequence();
            co_return;
        }
    }
}

}  // namespace Corvane::Followers::Dialogue
