/*
 * Stands in for the cutscene services and logs requests as short strings in one list, so a test
 * can compare the order of fades, state switches and pauses. Flags set beforehand decide whether a
 * callback runs inside the request itself or is parked until EndFadeIn or BeginSwitch runs it.
 * Both empty-state requests share the same flags and the same parking slot.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "level/presentation/cutscenes/ICutsceneServices.h"
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace TestSupport {

// The interface, bosses and units as cutscene playback sees them: records every request; the black
// fade-in ends when the test says so (EndFadeIn), the empty substate switch begins when it says so
// (BeginSwitch) or is refused. Installs itself for its lifetime.
class RecordingCutsceneServices final : public Corvane::Gameplay::Cutscenes::ICutsceneServices {
public:
    RecordingCutsceneServices() { Install(this); }
    ~RecordingCutsceneServices() override { Install(nullptr); }
    RecordingCutsceneServices(const RecordingCutsceneServices&) = delete;
    RecordingCutsceneServices& operator=(const RecordingCutsceneServices&) = delete;

    std::vector<std::string> calls;
    bool inEmptyState = false;
    bool refuseSwitch = false;
    bool fadesEndAtOnce = true;
    bool switchesAtOnce = true;
    std::function<void()> pendingFadeEnd;
    std::function<void()> pendingSwitch;
    int paused = 0;
    Platform::Transform* specialBoss = nullptr;
    Platform::Transform* spawnedOn = nullptr;
    Platform::Component* spawnHost = nullptr;

    Platform::Transform* SpecialEncounterBoss() override { return specialBoss; }
    void OpenGameplayFailureState() override { calls.push_back("failure state"); }
    void SpawnCurrentBoss(Platform::Transform& placeholder, Platform::Component& host) override {
        calls.push_back("spawn boss");
        spawnedOn = &placeholder;
        spawnHost = &host;
    }

    void StartFadeBlackIn(float, float, std::function<void()> onEnd) override {
        calls.push_back("fade in");
        // A fade-in without a callback is still logged, but it leaves an earlier parked callback
        // in place.
        if (!onEnd) return;
        if (fadesEndAtOnce) {
            onEnd();
        } else {
            // There is one slot, so a second fade-in before EndFadeIn replaces the first callback,
            // which then never runs.
            pendingFadeEnd = std::move(onEnd);
        }
    }
    void StartFadeBlackOut(float, float) override { calls.push_back("fade out"); }
    bool IsInEmptyGameplayState() override { return inEmptyState; }
    bool OpenEmptyGameplayState(std::function<void()> onSwitching) override {
        calls.push_back("empty state");
        // A refused request stays in the log, but its callback is dropped and inEmptyState keeps
        // its value.
        if (refuseSwitch) return false;
        // Set before the callback runs, so code inside it already sees the empty state.
        inEmptyState = true;
        if (switchesAtOnce) {
            onSwitching();
        } else {
            pendingSwitch = std::move(onSwitching);
        }
        return true;
    }
    void StopListeningForSwitch() override { calls.push_back("stop listening"); }
    bool OpenTutorialEmptyGameplayState(std::function<void()> onSwitching) override {
        calls.push_back("tutorial empty state");
        if (refuseSwitch) return false;
        inEmptyState = true;
        if (switchesAtOnce) {
            onSwitching();
        } else {
            pendingSwitch = std::move(onSwitching);
        }
        return true;
    }
    void StopListeningForTutorialSwitch() override { calls.push_back("tutorial stop listening"); }
    void OpenDefaultGameplayState() override { calls.push_back("default state"); }
    void PauseUnits() override {
        calls.push_back("pause");
        // A flag and not a depth: two pauses followed by one unpause leave 0.
        paused = 1;
    }
    void UnpauseUnitsAndBoss() override {
        calls.push_back("unpause");
        paused = 0;
    }
    void ShowSkipLabel(bool skippable) override { calls.push_back(skippable ? "skip label" : "unskip label"); }

    void EndFadeIn() {
        auto f = std::move(pendingFadeEnd);
        // Cleared before the call, so a callback that starts another fade can park a new one
        // without losing it.
        pendingFadeEnd = nullptr;
        if (f) f();
    }
    void BeginSwitch() {
        auto f = std::move(pendingSwitch);
        pendingSwitch = nullptr;
        if (f) f();
    }
};

}  // namespace TestSupport
