#pragma once

#include <map>
#include <string>
#include <vector>

#include "units/boss/controllers/IBossControllerServices.h"

namespace TestSupport {

// Records what the boss controllers ask of the level and holds the floor-tap events. Its boss
// set-up waits SetupFrames frames and then sets a TestBoss up (any other boss gets the real set-up).
// With Walk, walks also go to the movement manager. Installed for its lifetime.
class BossControllerServicesRecorder final : public Corvane::Gameplay::Unit::Bosses::IBossControllerServices {
public:
    BossControllerServicesRecorder() { Install(this); }
    ~BossControllerServicesRecorder() override { Install(nullptr); }
    BossControllerServicesRecorder(const BossControllerServicesRecorder&) = delete;
    BossControllerServicesRecorder& operator=(const BossControllerServicesRecorder&) = delete;

    Platform::Task SetupBoss(Corvane::Gameplay::Unit::Bosses::Boss& boss) override;
    void GoToPosition(Corvane::Gameplay::Unit::Components::MovementComponent& movement, Platform::Vector3 position) override;
    void PlaySound(const std::string& name, const Platform::Transform& at) override;
    void PlayDefaultPooledGfxAndReparent(int gfxId, Platform::Transform& parent, float speed) override;
    void PlayUnscaledDefaultPooledGfxAtPosition(int gfxId, Platform::Vector3 position, float speed) override;
    void ShowInputMarker() override { ++MarkerShown; }
    void HideInputMarker() override { ++MarkerHidden; }
    Callback<Platform::Vector3>& OnFloorTapped() override { return Tapped; }
    Callback<Platform::Vector3>& OnFloorTappedContinuous() override { return TappedContinuous; }
    bool IsPlaying() override { return Playing; }
    float TrinketChanceToCast(int activeSkillId) override;
    void RegisterHealthBar(Corvane::Gameplay::Unit::Components::AliveEntityComponent& alive, Corvane::Gameplay::Unit::Teams team) override;
    void UnregisterHealthBar(Corvane::Gameplay::Unit::Components::AliveEntityComponent& alive) override;
    int CreateTracker(Platform::Transform& target, Platform::Vector3 offset, int trackerIndex, bool startHidden) override;
    void RemoveTracker(int trackerId, bool instant) override;
    int BossForHireId() override { return HiredId; }

    int SetupFrames = 2;
    bool Walk = false;
    int SetupsFinished = 0;
    bool Playing = true;
    int HiredId = 0;
    std::map<int, float> TrinketChances;
    Callback<Platform::Vector3> Tapped{1};
    Callback<Platform::Vector3> TappedContinuous{1};
    int MarkerShown = 0;
    int MarkerHidden = 0;
    std::vector<std::pair<int, Platform::Vector3>> Walks;
    std::vector<std::string> Calls;
    std::vector<int> Trackers;
    int HealthBars = 0;
};

}  // namespace TestSupport
