#pragma once

#include <string>
#include <vector>

#include "platform/engine/Transform.h"
#include "units/core/entities/IEntity.h"
#include "units/core/rules/IUnitPresentation.h"
#include "units/npc/INpcPresentation.h"

namespace TestSupport {

// Records what the NPC controllers and skills show, and the unit rules' sounds; installs itself for
// its lifetime.
class NpcPresentationRecorder final : public Corvane::Gameplay::Unit::Npc::INpcPresentation,
                                      public Corvane::Gameplay::Unit::IUnitPresentation {
public:
    NpcPresentationRecorder() {
        INpcPresentation::Current = this;
        IUnitPresentation::Current = this;
    }
    ~NpcPresentationRecorder() override {
        if (INpcPresentation::Current == this) INpcPresentation::Current = nullptr;
        if (IUnitPresentation::Current == this) IUnitPresentation::Current = nullptr;
    }
    NpcPresentationRecorder(const NpcPresentationRecorder&) = delete;
    NpcPresentationRecorder& operator=(const NpcPresentationRecorder&) = delete;

    struct PlayedGfx {
        std::string Name;
        float Speed;
    };
    std::vector<PlayedGfx> Gfx;
    std::vector<std::string> Sounds;
    std::vector<int> FadedHealthBars;
    std::vector<std::string> BakedGfx;
    std::vector<int> BakedUnits;
    std::vector<std::string> Lines;
    std::vector<int> StoppedGfx;
    bool QualityAllows = true;
    struct Gauge {
        Corvane::Gameplay::Unit::Teams Team;
        Platform::Vector3 Position;
        float Duration;
        float Radius;
    };
    std::vector<Gauge> Gauges;

    void ShowFillingGauge(Corvane::Gameplay::Unit::Teams team, Platform::Vector3 position, float duration, float radius) override {
        Gauges.push_back({team, position, duration, radius});
    }

    int PlayLineGfx(Platform::GameObject& gfx, Platform::Transform&, Platform::Transform&, float, float, Platform::Vector3) override {
        Lines.push_back(gfx.Name());
        return static_cast<int>(Lines.size());
    }
    int PlayKeptGfxOnUnit(Platform::GameObject& gfx, Platform::Transform&, float speed) override {
        Gfx.push_back({gfx.Name(), speed});
        return 1000 + static_cast<int>(Gfx.size());
    }
    void StopGfx(int handle, bool) override { StoppedGfx.push_back(handle); }
    void PlayPooledGfxAt(Platform::GameObject& gfx, Platform::Transform&, Platform::Vector3, float speed) override {
        Gfx.push_back({gfx.Name(), speed});
    }
    bool CanPlayAtCurrentQuality(Platform::GameObject&) override { return QualityAllows; }
    void UnregisterHealthBar(Corvane::Gameplay::Unit::IEntity& unit, bool) override { FadedHealthBars.push_back(unit.Id()); }
    void BakeGfx(Platform::GameObject& gfx, int) override { BakedGfx.push_back(gfx.Name()); }
    void BakeUnitPresentation(Corvane::Gameplay::Unit::IEntity& unit) override { BakedUnits.push_back(unit.Id()); }

    void PlayDamageFlash(Corvane::Gameplay::Unit::IEntity&) override {}
    void PlayHitGfx(Platform::Vector3) override {}
    void PlayGfxOnUnit(Platform::GameObject& gfx, Platform::Transform&, float speed) override { Gfx.push_back({gfx.Name(), speed}); }
    void PlayGfxAtPosition(Platform::GameObject& gfx, Platform::Vector3, Platform::Vector3) override { Gfx.push_back({gfx.Name(), 1.0f}); }
    void PlaySound(const std::string& soundGroup, Platform::Transform&) override { Sounds.push_back(soundGroup); }
    void RegisterHealthBar(Corvane::Gameplay::Unit::IEntity&, Corvane::Gameplay::Unit::Teams) override {}
    void ShowDialog(Corvane::Gameplay::Unit::UnitDialog, Corvane::Gameplay::Unit::IEntity&) override {}
};

}  // namespace TestSupport
