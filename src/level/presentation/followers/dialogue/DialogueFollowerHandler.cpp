/*
 * Opens speech bubbles over units, closes each after its duration, and plays queued conversations
 * line by line. OpenDialogue decides whether a line may show, takes a bubble through the base
 * CreateFollower and records its life in _lives; StepBubbleLives then fades it and takes it off
 * the lists. RunSequence feeds queued lines through the same OpenDialogue as important ones.
 * _dialogueList must keep the order of the base live lists, because one index addresses both.
 * DialogueSetup has to come first, since bubbles are made from the default template it sets.
 */
#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"

#include <algorithm>
#include <utility>

#include "core/util/LocalizedText.h"
#include "platform/audio/AudioManager.h"
#include "platform/engine/Time.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweener.h"
#include "units/core/combat/DummyUtil.h"
#include "units/core/entities/DummyReferencesComponent.h"
#include "units/core/entities/EntityComponentIds.h"

namespace Corvane::Followers::Dialogue {

using Platform::Vector3;

DialogueFollowerHandler* DialogueFollowerHandler::Instance() {
    if (auto* stored = _instance->Get()) return stored;
    auto* found = Platform::Object::FindObjectOfType<DialogueFollowerHandler>();
    _instance = found;
    return found;
}

// The base call fills the base class's own slot, so this handler is found through either Instance.
void DialogueFollowerHandler::Awake() {
    UIFollowTargetStretchingHandler::Awake();
    _instance = this;
}

void DialogueFollowerHandler::OnDestroy() {
    UIFollowTargetStretchingHandler::OnDestroy();
    if (_instance->Get() == this) _instance->Reset();
}

void DialogueFollowerHandler::DialogueSetup(Platform::Camera* gameCam) {
    // Must run first: the warming below reads the default template that Setup stores.
    Setup(gameCam, UICameraReference.Get(), BubbleTemplate.Get());
    // The scene's bubbles open mid-play, when a unit is hurt or falls: their objects and lists are
    // made here, the limit's bubbles and one more fading out while an important line takes a place.
    const int bubbles = std::max(DialoguesLimit, 0) + 1;
    WarmPool(_defaultTemplate.Get(), bubbles);
    _dialogueList.reserve(static_cast<std::size_t>(bubbles));
    _dialoguesToDestroy.reserve(static_cast<std::size_t>(bubbles));
    _destroying.reserve(static_cast<std::size_t>(bubbles));
    _lives.reserve(static_cast<std::size_t>(bubbles));
    // Each bubble fades its widgets in as it opens and out as it closes: the tweens those fades take
    // are kept ready, so that no line spoken mid-level makes one.
    // Counted on a warmed copy, which is baked; the template itself may not be.
    std::size_t widgets = 0;
    if (Platform::GameObject* bubble = _defaultTemplate.Get()) {
        auto& copies = PoolOf(*bubble);
        Platform::GameObject* baked = !copies.empty() && copies.front().Get() != nullptr ? copies.front().Get() : bubble;
        if (auto* follower = baked->GetComponent<DialogueFollower>()) widgets = follower->InnerWidgets().size();
    }
    // The factor 2 covers one fade in and one fade out per widget: 3 widgets and 4 bubbles make 24
    // tweens.
    Platform::Tweening::Tweener<float>::Warm(2 * widgets * static_cast<std::size_t>(bubbles));
}

// Lives are stepped first, so a bubble removed now is not placed again in this frame. They are
// stepped even while isRunning is false, so durations run out for stopped followers too.
void DialogueFollowerHandler::Update() {
    StepBubbleLives();
    UIFollowTargetStretchingHandler::Update();
}

// Each life passes two deadlines. A bubble opened at 10 s for 3 s starts to fade in the first step
// at or after 13 s and leaves the lists FadeTime later. It stays live during the fade, so it keeps
// following its speaker.
void DialogueFollowerHandler::StepBubbleLives() {
    const int frame = Platform::Time::frameCount();
    const double now = Platform::Time::TimeAsDouble();
    // By index: closing a bubble may open another line, which adds a life.
    for (std::size_t i = 0; i < _lives.size();) {
        BubbleLife& entry = _lives[i];
        DialogueFollower* bubble = entry.Bubble.Get();
        // The bubble may have been replaced, removed, destroyed or opened again as another line since.
        if (bubble == nullptr || bubble->Life() != entry.Life) {
            _lives.erase(_lives.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The frame test holds back a deadline set in this same frame, so even a duration of zero
        // gives the bubble one frame before it fades.
        if (frame <= entry.SetOnFrame || now < entry.Due) {
            ++i;
            continue;
        }
        if (!entry.Fading) {
            // The entry is updated before the call, because a line opened from within it may grow
            // _lives and leave this reference dangling.
            entry.Fading = true;
            entry.Due = now + UIFollowTargetEnhanced::FadeTime;
            entry.SetOnFrame = frame;
            bubble->RemoveFollower(false);
            ++i;
            continue;
        }
        // Erased before the removal for the same reason: once RemoveFollower runs, the index may
        // no longer name this entry.
        _lives.erase(_lives.begin() + static_cast<std::ptrdiff_t>(i));
        RemoveFollower(bubble, -1, true);
    }
}

// The target must have a parent, which OpenDialogue checks beforehand. The first renderer found
// under that parent stands for the speaker, and being seen by either active camera is enough.
bool DialogueFollowerHandler::SpeakerIsDrawn(Platform::GameObject* target) const {
    Platform::Transform* parent = target->GetTransform().Parent();
    auto* drawn = parent->GetGameObject()->GetComponentInChildren<Platform::Renderer>();
    if (drawn == nullptr) return false;
    Platform::Camera* cameras[] = {_gameCamera.Get(), Platform::Camera::Main()};
    for (Platform::Camera* camera : cameras) {
        if (camera != nullptr && camera->GetGameObject()->ActiveInHierarchy() && camera->Sees(*drawn)) return true;
    }
    return false;
}

DialogueFollower* DialogueFollowerHandler::OpenDialogue(Platform::GameObject* target, const std::string& dialogue, bool important,
                                                        float duration, const Vector3& offset, bool startHidden) {
    // The lock refuses important lines too, while a running sequence refuses the others. The null
    // test also catches sequence lines whose speaker has no anchor.
    if (_isLocked || (isSequenceRunning && !important) || target == nullptr) return nullptr;
    Platform::Transform* parent = target->GetTransform().Parent();
    if (parent == nullptr) return nullptr;
    // An important line skips the visibility test below, but its speaker still needs a renderer.
    if (parent->GetGameObject()->GetComponentInChildren<Platform::Renderer>() == nullptr) return nullptr;
    if (!important && !SpeakerIsDrawn(target)) return nullptr;
    if (DialoguesOpen() >= DialoguesLimit) {
        if (!important) return nullptr;
        // Bubbles are listed in the order they opened, so the oldest unimportant one gives way. If
        // all are important, none is removed and the new line opens beyond the limit.
        for (std::size_t i = 0; i < _dialogueList.size(); ++i) {
            DialogueFollower* open = _dialogueList[i].Get();
            if (open != nullptr && !open->IsImportant()) {
                RemoveFollower(open, static_cast<int>(i), true);
                break;
            }
        }
    }
    auto* bubble = dynamic_cast<DialogueFollower*>(CreateFollower(target, offset, nullptr, startHidden));
    if (bubble == nullptr) return nullptr;
    // Otherwise PlaceFollower would hide the bubble whenever it lies inside the bounding area.
    bubble->HideIfInsideBounds = false;
    bubble->SetIsImportant(important);
    bubble->OpenDialogue(dialogue);
    _dialogueList.emplace_back(bubble);
    PruneRemembered();
    // Each pooled object is remembered once, however often it opens.
    if (std::none_of(_dialoguesToDestroy.begin(), _dialoguesToDestroy.end(), [bubble](const auto& r) { return r.Get() == bubble; })) {
        _dialoguesToDestroy.emplace_back(bubble);
    }
    // The life number is read after CreateFollower has raised it, so the entry belongs to this
    // opening and lapses when the object is used again. A negative duration counts as zero.
    _lives.push_back(BubbleLife{bubble, bubble->Life(), Platform::Time::TimeAsDouble() + std::max(0.0f, duration),
                                Platform::Time::frameCount(), false});
    return bubble;
}

void DialogueFollowerHandler::PruneRemembered() {
    std::erase_if(_dialoguesToDestroy, [](const auto& ref) { return !ref; });
}

// Settles the index before anything is erased, since _dialogueList has to lose the same slot as
// the base lists. A bubble that is no longer live changes neither.
void DialogueFollowerHandler::RemoveFollower(UIFollowTargetEnhanced* follower, int followerIndex, bool instant) {
    if (follower == nullptr) return;
    if (followerIndex < 0 || followerIndex >= static_cast<int>(_objectsToMove.size()) ||
        _objectsToMove[static_cast<std::size_t>(followerIndex)].Get() != follower) {
        followerIndex = GetFollowerIndex(follower);
    }
    if (followerIndex < 0) return;
    if (followerIndex < static_cast<int>(_dialogueList.size())) _dialogueList.erase(_dialogueList.begin() + followerIndex);
    UIFollowTargetStretchingHandler::RemoveFollower(follower, followerIndex, instant);
}

// Without instant the bubbles fade out and stay pooled. With it, those that have been opened are
// destroyed as well, including ones that closed earlier; warmed copies that never opened stay in
// the pool.
void DialogueFollowerHandler::RemoveAllFollowers(bool instant) {
    StopAllCoroutines();
    _lives.clear();
    // The sequence coroutine is already stopped and cannot reach its own last line, so the running
    // flag and the queue are reset here.
    BreakSequence();
    for (std::size_t i = _objectsToMove.size(); i-- > 0;) {
        if (i >= _objectsToMove.size()) continue;
        if (auto* f = _objectsToMove[i].Get()) {
            RemoveFollower(f, static_cast<int>(i), instant);
        } else {
            DropFromLists(static_cast<int>(i));
            if (i < _dialogueList.size()) _dialogueList.erase(_dialogueList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (!instant) return;
    PruneRemembered();
    // Taken out while it is walked: a destruction that comes back here finds a list of its own.
    std::vector<Platform::ObjectRef<DialogueFollower>> destroying;
    // Borrows the room reserved in DialogueSetup and hands it back after the loop, so the copy
    // need not allocate while it fits.
    destroying.swap(_destroying);
    destroying.assign(_dialoguesToDestroy.begin(), _dialoguesToDestroy.end());
    _dialoguesToDestroy.clear();
    for (auto& ref : destroying) {
        if (auto* bubble = ref.Get()) DestroyFollower(bubble);
    }
    destroying.clear();
    _destroying.swap(destroying);
}

// Queues the line without starting anything: StartSequence does that. A line added while a
// sequence runs is still played, as the loop tests the queue after each wait.
void DialogueFollowerHandler::AddDialogueToSequence(Corvane::Gameplay::Unit::Entity* speakerUnit, const std::string& dialogueText,
                                                    float duration, const Vector3& offset, float nextDelay,
                                                    const std::string& soundGroup) {
    (void)offset;  // conversation bubbles open without offset
    _dialogueSequence.push_back(DialogueSequenceItem{speakerUnit, dialogueText, duration, nextDelay, soundGroup});
}

void DialogueFollowerHandler::StartSequence() {
    if (_sequenceTask.IsRunning()) return;
    _sequenceTask = StartCoroutine(RunSequence());
}

// Lines not yet spoken are dropped, while a bubble already open lasts until its own life ends.
void DialogueFollowerHandler::BreakSequence() {
    if (_sequenceTask.IsRunning()) StopCoroutine(_sequenceTask);
    _sequenceTask = Platform::TaskHandle();
    _dialogueSequence.clear();
    isSequenceRunning = false;
}

void DialogueFollowerHandler::OnSceneUnload(std::string scene) {
    (void)scene;
    RemoveAllFollowers(true);
}

// The flag is raised before the first delay, so unimportant lines are refused during that wait as
// well.
Platform::Task DialogueFollowerHandler::RunSequence() {
    isSequenceRunning = true;
    co_yield Platform::WaitForSeconds{_dialogueSequenceDelay};
    while (!_dialogueSequence.empty()) {
        // Taken off the queue before any wait, so that clearing or extending the queue meanwhile
        // does not touch the current line.
        DialogueSequenceItem item = std::move(_dialogueSequence.front());
        _dialogueSequence.pop_front();
        Platform::GameObject* anchor = nullptr;
        if (auto* speaker = item.SpeakerUnit.Get()) {
            if (auto* dummies = speaker->GetEntityComponent<Corvane::Gameplay::Unit::Components::DummyReferencesComponent>(
                    Corvane::Gameplay::Unit::EntityComponentIds::DummyReferencesComponent)) {
                if (auto* ref = Corvane::Gameplay::Unit::DummyUtil::GetReference(*dummies, Corvane::Gameplay::Unit::DummyReferenceType::DummyDialogue)) {
                    anchor = ref->GetGameObject();
                }
            }
        }
        // Read where the table keeps it: a line of a sequence is spoken in a level's steady frames. A
        // key the table lacks shows the key rather than an empty bubble.
        const std::string* text = Corvane::Util::LocalizedText::Find(item.DialogueText);
        OpenDialogue(anchor, text != nullptr ? *text : item.DialogueText, true, item.Duration, Vector3(), false);
        if (!item.SoundGroupToPlay.empty()) {
            // A 2D sound plays even when the speaker has no anchor; a 3D one needs the anchor for
            // its position and is left out.
            if (_dialogueSequence2DSound) {
                Platform::Audio::AudioManager::PlaySound(item.SoundGroupToPlay, 1.0f);
            } else if (anchor != nullptr) {
                Platform::Audio::AudioManager::PlaySound3DAtVector3(item.SoundGroupToPlay, anchor->GetTransform().Position(), 1.0f);
            }
        }
        // The wait runs whether or not a bubble opened. With a duration of 3 and a next delay of
        // 0.5 the next line comes after 3.5 s, when a bubble that began to fade at 3 s is gone.
        co_yield Platform::WaitForSeconds{item.Duration + item.NextDelay};
    }
    isSequenceRunning = false;
}

}  // namespace Corvane::Followers::Dialogue
