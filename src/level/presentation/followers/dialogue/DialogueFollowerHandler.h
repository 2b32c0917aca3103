#pragma once

#include <deque>
#include <string>
#include <vector>

#include "level/LevelSceneObjects.h"
#include "level/presentation/followers/UIFollowTargetHandler.h"
#include "level/presentation/followers/dialogue/DialogueFollower.h"
#include "level/presentation/followers/dialogue/DialogueSequenceItem.h"
#include "platform/tasks/TaskHandle.h"

namespace Corvane::Followers::Dialogue {

// The speech bubbles of a scene: at most DialoguesLimit ordinary lines at a time (an important line
// replaces the oldest ordinary bubble), each with a timed life, none while the handler is locked, only
// important lines while a conversation plays; conversations are a queue of lines shown one after
// another with delays and sounds. Waits run on game time, so a paused game holds them.
class DialogueFollowerHandler : public UIFollowTargetStretchingHandler {
public:
    Platform::ObjectRef<Platform::Camera> UICameraReference;
    Platform::ObjectRef<Platform::GameObject> BubbleTemplate;
    int DialoguesLimit = 2;

    DialogueFollowerHandler() { StretchWidth = true; }

    // The scene's handler; looked up when none is stored, never a destroyed one.
    static DialogueFollowerHandler* Instance();

    void DialogueSetup(Platform::Camera* gameCam);
    int DialoguesOpen() const { return static_cast<int>(_dialogueList.size()); }
    // The bubbles open now, oldest first.
    const std::vector<Platform::ObjectRef<DialogueFollower>>& OpenBubbles() const { return _dialogueList; }
    bool IsSequenceRunning() const { return isSequenceRunning; }
    bool IsLocked() const { return _isLocked; }

    // None when the line is refused.
    DialogueFollower* OpenDialogue(Platform::GameObject* target, const std::string& dialogue, bool important, float duration,
                                   const Platform::Vector3& offset, bool startHidden);
    void RemoveFollower(UIFollowTargetEnhanced* follower, int followerIndex, bool instant) override;
    void RemoveAllFollowers(bool instant) override;

    void AddDialogueToSequence(Corvane::Gameplay::Unit::Entity* speakerUnit, const std::string& dialogueText, float duration,
                               const Platform::Vector3& offset, float nextDelay, const std::string& soundGroup);
    void AddInitialDelay(float delay) { _dialogueSequenceDelay = delay; }
    void AddSound2D(bool is2d) { _dialogueSequence2DSound = is2d; }
    // One conversation task plays the queue: a start while one plays only adds to what it will show.
    void StartSequence();
    void BreakSequence();
    void SetLock(bool locked) { _isLocked = locked; }
    std::size_t QueuedLines() const { return _dialogueSequence.size(); }
    std::size_t RememberedBubbles() const { return _dialoguesToDestroy.size(); }

    // A scene unload clears every bubble; the scene's state machine calls it.
    void OnSceneUnload(std::string scene);

    void Awake() override;
    void OnDestroy() override;
    // The bubbles' lives are counted here every frame, on game time, whether or not the followers are
    // being placed.
    void Update() override;

private:
    // One bubble's timed life: shown until `Due`, then fading out until the second `Due`, then gone.
    // Kept in a list made at the set-up, so that a line opened mid-level starts no task of its own.
    struct BubbleLife {
        Platform::ObjectRef<DialogueFollower> Bubble;
        std::uint32_t Life = 0;
        double Due = 0.0;
        int SetOnFrame = 0;
        bool Fading = false;
    };
    void StepBubbleLives();

    Platform::Task RunSequence();
    bool SpeakerIsDrawn(Platform::GameObject* target) const;
    void PruneRemembered();

    std::vector<Platform::ObjectRef<DialogueFollower>> _dialogueList;
    bool isSequenceRunning = false;
    float _dialogueSequenceDelay = 0.0f;
    bool _dialogueSequence2DSound = false;
    std::deque<DialogueSequenceItem> _dialogueSequence;
    std::vector<Platform::ObjectRef<DialogueFollower>> _dialoguesToDestroy;
    // The remembered bubbles being destroyed, copied out so that the list keeps the room its set-up
    // reserved for the next line (a line spoken mid-level would otherwise grow it again).
    std::vector<Platform::ObjectRef<DialogueFollower>> _destroying;
    std::vector<BubbleLife> _lives;
    bool _isLocked = false;
    Platform::TaskHandle _sequenceTask;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSceneObjects::DialogueFollowerHandler> _instance{};
};

}  // namespace Corvane::Followers::Dialogue
