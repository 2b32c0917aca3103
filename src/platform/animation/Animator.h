#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorCall.h"
#include "platform/engine/Component.h"
#include "platform/engine/Time.h"
#include "platform/math/Vector3.h"

namespace Platform {

// The headless skeletal animator: named states played from clips (a state plays the clip of the same
// name), cross-fades, float parameters, triggers by name hash, playback speed and the switch of clip
// events. It animates nothing; it keeps the current state's time on the game clock (scaled time x
// speed) and, while events are switched on, hands each clip event whose time is crossed to the
// IAnimationEventReceiver components of its object. States whose clip has root motion report the
// frame's displacement to the IAnimatorMoveReceiver components of its object. Every request is written to a journal that tests
// read; the journal can be switched off where a long run must not grow it.
class Animator : public Component {
public:
    // The line of it a frame's quiet step reads (see the fields after the journal): its second, as
    // the frame pass calls its step without its class table.
    static constexpr std::uint8_t FrameFirstLine = 1;
    static constexpr std::uint8_t FrameLeadLines = 1;
    // The hash by which states, parameters and events are named (CRC-32 of the UTF-8 text). It only
    // computes: nothing is kept, so a name hashed for the first time mid-fight costs no allocation.
    static int StringToHash(std::string_view text);

    void AddClip(AnimationClip clip);
    const std::vector<AnimationClip>& Clips() const { return clips_; }
    const AnimationClip* FindClip(std::string_view name) const;

    // Gives a state root motion: its displacement per second of animation time in the model's own
    // frame (a walk: forward units per second), scaled by the named float parameter when one is
    // given (the walk blend of "MoveSpeed"), which it declares. Replaces what the state had; a zero
    // motion removes it.
    void SetRootMotion(std::string_view state, Vector3 perSecond, std::string_view parameter = {});

    // Starts the state from its beginning at once.
    void Play(std::string_view state);
    // Starts the state at once from a point of its clip given as a share of its length (0.5: half-way);
    // the clip's events before that point do not fire. The journal's entry carries the share.
    void Play(std::string_view state, float normalizedTime);
    // Moves to the state over the given seconds of game time; the new state's time starts now.
    void CrossFadeInFixedTime(std::string_view state, float seconds);

    const std::string& CurrentState() const { return state_; }
    float CurrentStateTime() const {
        const_cast<Animator*>(this)->TakeUpSkipped();
        return stateTime_;
    }
    // Seconds of the running cross-fade still to go.
    float TransitionLeft() const {
        const_cast<Animator*>(this)->TakeUpSkipped();
        return transitionLeft_;
    }

    // A parameter is declared by its first set by name, by a root motion naming it or by
    // DeclareFloat; it is kept by its name and its id (StringToHash of the name).
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // Declares the parameter (at 0) unless it is declared already, without a journal entry, so that
    // what sets it by id later finds it; answers its id.
    int DeclareFloat(std::string_view name);
    // The same by a parameter's id: an id of no parameter this animator declared names none (nothing
    // is set or journaled, and it reads 0).
    void SetFloat(int id, float value);
    float GetFloat(int id) const;
    void SetTrigger(int nameHash);

    float Speed() const { return speed_; }
    void SetSpeed(float speed);
    bool FireEvents() const { return fireEvents_; }
    void SetFireEvents(bool on);

    bool RecordJournal = true;
    const std::vector<AnimatorCall>& Journal() const { return journal_; }
    void ClearJournal() { journal_.clear(); }

    // The root motion of the last step, in world space (the model's rotation applied): what the
    // IAnimatorMoveReceiver components of the object are handed after each step.
    const Vector3& DeltaPosition() const { return deltaPosition_; }

    // Inline, so that the frame pass's direct call for the type is the step itself.
    void Update() override {
        if (asleep_) TakeUpThrough(StepNumber() - 1u);
        const float seconds = Time::deltaTime() * speed_;
        Step(seconds);
        // Without root motion for any state there is nothing to report; finding the receivers among the
        // object's components every frame was a fifth of a crowd's frame.
        if (anyRootMotion_) {
            NotifyMove();
        } else if (motion_ == NoMotion) {
            SleepWhileQuiet(seconds);
        }
    }
    // Advances the current state by seconds of animation time (already scaled), now.
    void Advance(float seconds);
    void OnDisable() override;
    // Whether it sleeps through its updates now (SleepWhileQuiet).
    bool Asleep() const { return asleep_.on; }
    // The copy starts from the state this one is in now.
    std::unique_ptr<Component> Clone() const override;

private:
    void Step(float seconds);
    // A crowd's animators spend most steps only moving their time on: such an animator sleeps
    // through the steps that cannot cross an event or the clip's end (or, without a clip, any), and
    // takes them up one by one, at the delta it slept at, at its next update or whenever it is asked
    // for its time or changed (TakeUpSkipped), so that its numbers are those of a step every frame,
    // bit for bit.
    void SleepWhileQuiet(float seconds);
    void TakeUpThrough(std::uint32_t step);
    void TakeUpSkipped();
    static constexpr std::uint16_t LongestSleep = 255;
    void Record(AnimatorCall::Kind op, std::string_view name, float value);
    void EnterState(std::string_view state);
    void Dispatch(std::size_t clip, std::size_t index);
    void ComputeRootMotion(float seconds);
    void NotifyMove();
    // Brings the step's cached bounds and root motion up to date after the state, the clip, the
    // next event or the motions changed.
    void Refresh();

    // What every frame's step reads comes first, right after the component's own fields and the
    // journal's switch, and fills the rest of the line they end on (an animator's slot starts on a
    // line), so that a crowd's quiet steps read one line of each animator: this (FrameFirstLine and
    // FrameLeadLines, the line the frame pass asks for ahead of its step).
    // The current clip by its place in clips_, never by address: a copied animator (Instantiate) or a
    // clip added later would otherwise leave it pointing into another vector.
    static constexpr std::uint32_t NoClip = static_cast<std::uint32_t>(-1);
    const AnimationClip* CurrentClip() const { return clip_ == NoClip ? nullptr : &clips_[clip_]; }
    bool fireEvents_ = true;
    // Whether any state has a root motion (rootMotions_ is not empty): only then are the receivers
    // told of each step's motion.
    bool anyRootMotion_ = false;
    // Whether it sleeps through its updates (SleepWhileQuiet). A copy is awake.
    struct Flag {
        bool on = false;
        Flag() = default;
        Flag(const Flag&) {}
        Flag& operator=(const Flag&) { return *this; }
        explicit operator bool() const { return on; }
    };
    Flag asleep_;
    std::uint32_t clip_ = NoClip;
    // The current state's root motion by its place in rootMotions_, found when the state or the
    // motions change rather than by comparing names at every step.
    static constexpr std::uint32_t NoMotion = static_cast<std::uint32_t>(-1);
    std::uint32_t motion_ = NoMotion;
    float stateTime_ = 0.0f;
    float transitionLeft_ = 0.0f;
    float speed_ = 1.0f;
    // The state time below which a step crosses no event and neither wraps nor ends the clip: most
    // of a crowd's steps only move the time, and need not read the clip and its events, which live in
    // allocations of their own.
    float quietUntil_ = 0.0f;
    Vector3 deltaPosition_;
    // Asleep since the step lastStep_ (asleep_ below), each skipped step sleepStep_ seconds long.
    std::uint32_t lastStep_ = 0;
    float sleepStep_ = 0.0f;
    // Counts state entries, so that a receiver that enters any state (the same one included) stops
    // the events of the step that called it.
    std::uint64_t entries_ = 0;
    std::size_t clipIndex_ = 0;
    struct RootMotion {
        std::string state;
        Vector3 perSecond;
        std::string parameter;
    };
    std::vector<RootMotion> rootMotions_;
    std::vector<AnimationClip> clips_;
    std::string state_;
    struct FloatParameter {
        std::string name;
        int id = 0;
        float value = 0.0f;
    };
    FloatParameter* FindFloat(std::string_view name);
    const FloatParameter* FindFloat(std::string_view name) const { return const_cast<Animator*>(this)->FindFloat(name); }
    FloatParameter* FindFloat(int id);
    const FloatParameter* FindFloat(int id) const { return const_cast<Animator*>(this)->FindFloat(id); }
    FloatParameter& AddFloat(std::string_view name, float value);
    // The first parameters live in the animator itself (names of up to 15 bytes fit their strings),
    // so a unit's first walk or swing mid-level allocates nothing; more go to the list beside them.
    static constexpr std::size_t InlineFloats = 4;
    std::array<FloatParameter, InlineFloats> inlineFloats_;
    std::size_t inlineFloatCount_ = 0;
    std::vector<FloatParameter> moreFloats_;
    std::vector<AnimatorCall> journal_;
};

}  // namespace Platform
