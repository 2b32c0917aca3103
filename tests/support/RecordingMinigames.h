#pragma once

#include <map>
#include <utility>
#include <vector>

#include "units/boss/skills/minigame/IBallController.h"
#include "units/boss/skills/minigame/IGeniusMinigame.h"
#include "units/boss/skills/minigame/IHammerTimeMinigame.h"
#include "units/core/entities/IEntity.h"

namespace TestSupport {

// The minigames the minigame and ball skills feed, as recorders: the rings and holes are units the
// test names by entity id; reports and kicks are recorded. Each installs itself for its lifetime.
class RecordingGeniusMinigame final : public Corvane::Gameplay::Unit::BossSkills::IGeniusMinigame {
public:
    std::map<int, int> Rings;  // entity id -> ring colour
    std::vector<int> Hits;

    RecordingGeniusMinigame() { Instance = this; }
    ~RecordingGeniusMinigame() override {
        // Clears the pointer only if it is still ours: when a second fake was built later,
        // destroying the first must not uninstall the second.
        if (Instance == this) Instance = nullptr;
    }
    RecordingGeniusMinigame(const RecordingGeniusMinigame&) = delete;
    RecordingGeniusMinigame& operator=(const RecordingGeniusMinigame&) = delete;

    // False means the unit is not a ring, and ringType is then left as the caller had it, so
    // callers must check the result before reading it.
    bool RingTypeOf(const Corvane::Gameplay::Unit::IEntity& unit, int& ringType) const override {
        auto it = Rings.find(unit.Id());
        if (it == Rings.end()) return false;
        ringType = it->second;
        return true;
    }
    void OnHitRing(int ringType) override { Hits.push_back(ringType); }
};

class RecordingHammerTimeMinigame final : public Corvane::Gameplay::Unit::BossSkills::IHammerTimeMinigame {
public:
    using Mole = Corvane::Gameplay::Unit::BossSkills::HammerTimeMoleType;
    std::map<int, Mole> Holes;  // entity id -> what sits in it
    std::vector<int> Struck;

    RecordingHammerTimeMinigame() { Instance = this; }
    ~RecordingHammerTimeMinigame() override {
        if (Instance == this) Instance = nullptr;
    }
    RecordingHammerTimeMinigame(const RecordingHammerTimeMinigame&) = delete;
    RecordingHammerTimeMinigame& operator=(const RecordingHammerTimeMinigame&) = delete;

    bool MoleIn(const Corvane::Gameplay::Unit::IEntity& unit, Mole& mole) const override {
        auto it = Holes.find(unit.Id());
        if (it == Holes.end()) return false;
        mole = it->second;
        return true;
    }
    void OnTakeHit(Corvane::Gameplay::Unit::IEntity& hole) override {
        Struck.push_back(hole.Id());
        // The struck hole is emptied but stays in the map: with Holes[7] occupied, a hit on unit 7
        // makes MoleIn return true with NONE, not false. A unit the test never listed becomes a
        // known, empty hole in the same way.
        Holes[hole.Id()] = Mole::NONE;
    }
};

class RecordingBallController final : public Corvane::Gameplay::Unit::BossSkills::IBallController {
public:
    struct Kick {
        // The id is stored instead of a reference, so the record remains readable after the ball
        // entity is gone.
        int BallId;
        Platform::Vector3 Direction;
        float Strength;
    };
    std::vector<Kick> Kicks;

    RecordingBallController() { Instance = this; }
    ~RecordingBallController() override {
        if (Instance == this) Instance = nullptr;
    }
    RecordingBallController(const RecordingBallController&) = delete;
    RecordingBallController& operator=(const RecordingBallController&) = delete;

    void KickedBall(Corvane::Gameplay::Unit::IEntity& ball, Platform::Vector3 direction, float kickStrength) override {
        Kicks.push_back({ball.Id(), direction, kickStrength});
    }
};

}  // namespace TestSupport
