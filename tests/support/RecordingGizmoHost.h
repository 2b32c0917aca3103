#pragma once

#include <map>
#include <set>

#include "core/registry/ScopedSlot.h"
#include "units/core/gizmos/IBossSkillGizmoHost.h"

namespace TestSupport {

// The gizmo manager and the player's boss as the aiming gizmos see them: every gizmo made, shown,
// hidden, closed or removed is recorded by id. Installs itself while it lives.
class RecordingGizmoHost final : public Corvane::Gameplay::Unit::IBossSkillGizmoHost {
public:
    struct Gizmo {
        bool Line = false;
        float Radius = 0.0f;  // the length of a line
        float Width = 0.0f;
        float Duration = 0.0f;
        Corvane::Gameplay::Unit::Teams Team{};
        const Platform::Transform* Follows = nullptr;
        bool Visible = true;
        bool Closing = false;
        bool Removed = false;
    };

    RecordingGizmoHost() = default;

    int CreateFollowerGaugeGizmo(Corvane::Gameplay::Unit::Teams team, Platform::Vector3, float radius, float duration, Platform::Transform& follow) override {
        Gizmos[++_nextId] = Gizmo{false, radius, 0.0f, duration, team, &follow};
        return _nextId;
    }
    int CreateFollowerLineGizmo(Corvane::Gameplay::Unit::Teams team, Platform::Vector3, Platform::Quaternion, float length, float width, float duration,
                                Platform::Transform& follow) override {
        Gizmos[++_nextId] = Gizmo{true, length, width, duration, team, &follow};
        return _nextId;
    }
    void SetGizmoVisible(int id, bool visible) override {
        if (auto it = Gizmos.find(id); it != Gizmos.end()) it->second.Visible = visible;
    }
    void CancelGizmo(int id) override {
        if (auto it = Gizmos.find(id); it != Gizmos.end()) it->second.Closing = true;
    }
    void RemoveGizmo(int id) override {
        if (auto it = Gizmos.find(id); it != Gizmos.end()) it->second.Removed = true;
    }
    Platform::Transform* PlayerControlledBoss() override { return Boss; }

    Platform::Transform* Boss = nullptr;
    std::map<int, Gizmo> Gizmos;

private:
    int _nextId = 0;
    // Installed for the fake's lifetime, putting back what it replaced.
    Corvane::Util::ScopedSlot<Corvane::Gameplay::Unit::IBossSkillGizmoHost*> _slot{Corvane::Gameplay::Unit::IBossSkillGizmoHost::Current, static_cast<Corvane::Gameplay::Unit::IBossSkillGizmoHost*>(this)};
};

}  // namespace TestSupport
