#pragma once

#include <functional>
#include <string>
#include <vector>

#include "level/flow/scene/ILevelSceneHost.h"
#include "support/LevelServiceFake.h"

namespace TestSupport {

// Installs itself as the level scene's host for its lifetime and records every call in order, one
// text each ("music 0", "event Level - General|Started|Swamp 4|1", ...). Cutscenes play when the
// test says so: a finished handler is kept until FinishStartCutscene / FinishEndCutscene.
class RecordingLevelSceneHost final : public Corvane::Level::ILevelSceneHost {
public:
    RecordingLevelSceneHost() = default;
    RecordingLevelSceneHost(const RecordingLevelSceneHost&) = delete;
    RecordingLevelSceneHost& operator=(const RecordingLevelSceneHost&) = delete;

    // The level-end events the host hands out; none unless a test sets them.
    Corvane::Level::LevelEndEvents Events;
    Corvane::Level::LevelEndEvents EndEvents() override { return Events; }

    void LevelSetupCompleted() override { Calls.push_back("setup completed"); }
    void LevelStarted() override { Calls.push_back("level started"); }
    void LevelComplete(bool isVictorious) override { Calls.push_back(isVictorious ? "complete won" : "complete lost"); }
    void SetPlaying(bool playing) override { Calls.push_back(playing ? "state playing" : "state in menu"); }
    void StartHeartBeat() override { Calls.push_back("heartbeat on"); }
    void StopHeartBeat() override { Calls.push_back("heartbeat off"); }
    void CustomEvent(const std::string& eventName, const std::string& eventKey, const Corvane::Level::LevelAnalyticsParameter& parameter,
                     int eventType) override {
        const std::string value = parameter.IsNumber ? std::to_string(parameter.Number) : parameter.Text;
        Calls.push_back("event " + eventName + "|" + eventKey + "|" + value + "|" + std::to_string(eventType));
    }
    void RemoveLoadingOverlay() override { Calls.push_back("overlay removed"); }
    void OpenGameplayDefaultState() override { Calls.push_back("default state"); }
    void LoadSoundGroup(const std::string& assetName, const std::string& bundle) override {
        Calls.push_back("sound group " + assetName + " from " + bundle);
    }
    void StopLevelTasks() override { Calls.push_back("tasks stopped"); }
    bool HasStartCutscene() override { return StartCutscene; }
    // The skill bar templates the level's display gives (none by default).
    Corvane::Gameplay::UI::Ingame::BossSkillBarWrapper SkillBar;
    void PlayStartCutscene(std::function<void()> finished) override {
        Calls.push_back("start cutscene");
        _startFinished = std::move(finished);
    }
    bool HasEndCutscene() override { return EndCutscene; }
    void PlayEndCutscene(std::function<void()> finished) override {
        Calls.push_back("end cutscene");
        _endFinished = std::move(finished);
    }

    Corvane::Gameplay::UI::Ingame::BossSkillBarWrapper SkillBarTemplates() override { return SkillBar; }
    // The parent of the level's health bars (none by default: the level shows none).
    Platform::GameObject* BarsParent = nullptr;
    Platform::GameObject* HealthBarsParent() override { return BarsParent; }

    void FinishStartCutscene() {
        auto finished = std::move(_startFinished);
        _startFinished = nullptr;
        if (finished) finished();
    }
    void FinishEndCutscene() {
        auto finished = std::move(_endFinished);
        _endFinished = nullptr;
        if (finished) finished();
    }
    // The calls of one kind (their texts start with the prefix), in order.
    std::vector<std::string> Of(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& call : Calls) {
            if (call.rfind(prefix, 0) == 0) out.push_back(call);
        }
        return out;
    }

    bool StartCutscene = false;
    bool EndCutscene = false;
    std::vector<std::string> Calls;

private:
    LevelServiceFake<Corvane::Level::ILevelSceneHost> _install{Current, this, &LevelServiceFake<Corvane::Level::ILevelSceneHost>::Services::SceneHost};
    std::function<void()> _startFinished;
    std::function<void()> _endFinished;
};

}  // namespace TestSupport
