/*
 * Stands in for both presentation interfaces and writes down what is asked of it instead of
 * showing anything. While a recorder lives it is the current presentation in both static slots, so
 * the code under test reaches it without being handed a pointer. Calls append to public lists that
 * a test reads afterwards, and calls that start something kept return a made-up handle which later
 * stop, fade or cancel calls can be matched against.
 */
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/registry/ScopedSlot.h"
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
    // Has to be spelled out, because declaring the copy constructor below removes the implicit
    // default one. Copying is ruled out since the slots hold this object's own address.
    NpcPresentationRecorder() = default;
    NpcPresentationRecorder(const NpcPresentationRecorder&) = delete;
    NpcPresentationRecorder& operator=(const NpcPresentationRecorder&) = delete;

    struct PlayedGfx {
        std::string Name;
        float Speed;
    };
    // Shared by all the effect calls, whether on a unit, at a position, pooled or kept, in the
    // order they came.
    std::vector<PlayedGfx> Gfx;
    std::vector<std::string> Sounds;
    // Holds unit ids, as BakedUnits does, so the entries stay readable after the units are gone.
    std::vector<int> FadedHealthBars;
    std::vector<int> BakedUnits;
    std::vector<std::string> Lines;
    std::vector<int> StoppedGfx;
    // The answer given to every quality check; set it to false to test the path where effects are
    // skipped.
    bool QualityAllows = true;
    struct Gauge {
        Corvane::Gameplay::Unit::Teams Team;
        Platform::Vector3 Position;
        float Duration;
        float Radius;
    };
    std::vector<Gauge> Gauges;

    // Kept gauges and lines: their handles (from 5001) and the handles cancelled.
    struct KeptGizmo {
        int Handle;
        bool Line;
        Corvane::Gameplay::Unit::Teams Team;
        Platform::Vector3 Position;
        Platform::Quaternion Rotation;
        float Duration;
        float Length;  // the gauge's radius, the line's length
        float Width;
    };
    std::vector<KeptGizmo> Gizmos;
    std::vector<int> CancelledGizmos;
    int CreateFillingGaugeGizmo(Corvane::Gameplay::Unit::Teams team, Platform::Vector3 position, float duration, float radius) override {
        // The handle is worked out before the entry is added, so the first gizmo gets 5001 and the
        // second 5002. Gauges and lines share the count. A gauge has no rotation or width, so
        // those stay at identity or default and 0.
        Gizmos.push_back({5001 + static_cast<int>(Gizmos.size()), false, team, position, {}, duration, radius, 0.0f});
        return Gizmos.back().Handle;
    }
    int CreateFillingLineGizmo(Corvane::Gameplay::Unit::Teams team, Platform::Vector3 position, Platform::Quaternion rotation, float duration,
                               float length, float width) override {
        Gizmos.push_back({5001 + static_cast<int>(Gizmos.size()), true, team, position, rotation, duration, length, width});
        return Gizmos.back().Handle;
    }
    void CancelGizmo(int handle) override {
        // Handle 0 stands for no gizmo, so cancelling it leaves no record.
        if (handle != 0) CancelledGizmos.push_back(handle);
    }

    // Goes to Gauges and returns no handle; the gauges that can be cancelled are in Gizmos.
    void ShowFillingGauge(Corvane::Gameplay::Unit::Teams team, Platform::Vector3 position, float duration, float radius) override {
        Gauges.push_back({team, position, duration, radius});
    }

    // The two transforms each line spans.
    std::vector<std::pair<const Platform::Transform*, const Platform::Transform*>> LineEnds;
    // The ends are kept as pointers, so read them only while both transforms live. The handle is
    // the new length of Lines, 1 for the first.
    int PlayLineGfx(Platform::GameObject& gfx, Platform::Transform& from, Platform::Transform& to, float, float, Platform::Vector3) override {
        Lines.push_back(gfx.Name());
        LineEnds.emplace_back(&from, &to);
        return static_cast<int>(Lines.size());
    }
    // The two points each fixed line spans.
    std::vector<std::pair<Platform::Vector3, Platform::Vector3>> LinePoints;
    // Adds to the same Lines list as PlayLineGfx, so the two share one run of handles. An index
    // into Lines is therefore not always the index into LinePoints or LineEnds: after one line of
    // each kind, Lines has two entries and the others one each.
    int PlayLineGfxBetween(Platform::GameObject& gfx, Platform::Vector3 from, Platform::Vector3 to, float, float, Platform::Vector3) override {
        Lines.push_back(gfx.Name());
        LinePoints.emplace_back(from, to);
        return static_cast<int>(Lines.size());
    }
    int PlayKeptGfxOnUnit(Platform::GameObject& gfx, Platform::Transform&, float speed) override {
        Gfx.push_back({gfx.Name(), speed});
        // Counted from the length of Gfx, which other effect calls also lengthen: if two effects
        // were recorded before, this one returns 1003.
        return 1000 + static_cast<int>(Gfx.size());
    }
    struct Fade {
        int Handle;
        float Seconds;
    };
    std::vector<std::string> LoopingSounds;
    std::vector<Fade> Fades;
    int PlayLoopingSound(const std::string& soundGroup, Platform::Transform&) override {
        LoopingSounds.push_back(soundGroup);
        // Each kind of handle starts from its own base, here 2000, so a test can tell a sound from
        // an effect as long as the lists stay under a thousand entries.
        return 2000 + static_cast<int>(LoopingSounds.size());
    }
    int PlayKeptGfxAtPosition(Platform::GameObject& gfx, Platform::Vector3, Platform::Vector3, float speed) override {
        Gfx.push_back({gfx.Name(), speed});
        return 3000 + static_cast<int>(Gfx.size());
    }
    void FadeOutSound(int handle, float seconds) override { Fades.push_back({handle, seconds}); }
    void StopGfx(int handle, bool) override { StoppedGfx.push_back(handle); }
    void PlayPooledGfxAt(Platform::GameObject& gfx, Platform::Transform&, Platform::Vector3, float speed) override {
        Gfx.push_back({gfx.Name(), speed});
    }
    bool CanPlayAtCurrentQuality(Platform::GameObject&) override { return QualityAllows; }
    void UnregisterHealthBar(Corvane::Gameplay::Unit::IEntity& unit, bool) override { FadedHealthBars.push_back(unit.Id()); }
    void BakeUnitPresentation(Corvane::Gameplay::Unit::IEntity& unit) override { BakedUnits.push_back(unit.Id()); }

    void PlayDamageFlash(Corvane::Gameplay::Unit::IEntity&) override {}
    void PlayHitGfx(Platform::Vector3) override {}
    void PlayGfxOnUnit(Platform::GameObject& gfx, Platform::Transform&, float speed) override { Gfx.push_back({gfx.Name(), speed}); }
    // This call carries no speed, so the normal speed of 1 is recorded.
    void PlayGfxAtPosition(Platform::GameObject& gfx, Platform::Vector3, Platform::Vector3) override { Gfx.push_back({gfx.Name(), 1.0f}); }
    void PlaySound(const std::string& soundGroup, Platform::Transform&) override { Sounds.push_back(soundGroup); }
    void RegisterHealthBar(Corvane::Gameplay::Unit::IEntity&, Corvane::Gameplay::Unit::Teams) override {}
    void ShowDialog(Corvane::Gameplay::Unit::UnitDialog, Corvane::Gameplay::Unit::IEntity&) override {}

    // For long runs (the benchmarks): room for that many records of each kind, and forgetting what was
    // recorded while keeping the room, so the journal stops growing once it is large enough.
    void ReserveJournal(std::size_t records) { EachJournal([records](auto& journal) { journal.reserve(records); }); }
    // Handles are counted from the list lengths, so they start over after this: the next gizmo is
    // 5001 again. Do not compare handles from before and after.
    void ForgetJournal() { EachJournal([](auto& journal) { journal.clear(); }); }

private:
    template <class F>
    void EachJournal(F f) {
        // The callable is generic because the lists hold different element types.
        f(Gfx);
        f(Sounds);
        f(FadedHealthBars);
        f(BakedUnits);
        f(Lines);
        f(LineEnds);
        f(StoppedGfx);
        f(Gauges);
        f(Gizmos);
        f(CancelledGizmos);
        f(LoopingSounds);
        f(Fades);
    }
    // Last, so that they go first: the slots are given back before the records go.
    Corvane::Util::ScopedSlot<INpcPresentation*> _npcSlot{INpcPresentation::Current, static_cast<INpcPresentation*>(this)};
    // The recorder has two interface bases at different addresses, and the cast picks the part
    // that belongs to this slot.
    Corvane::Util::ScopedSlot<IUnitPresentation*> _unitSlot{IUnitPresentation::Current, static_cast<IUnitPresentation*>(this)};
};

}  // namespace TestSupport
