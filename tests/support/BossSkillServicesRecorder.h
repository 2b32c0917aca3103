#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "units/boss/skills/IBossSkillServices.h"

namespace TestSupport {

// A pre-caster the test drives: Start answers StartAnswer; Complete and Fail call the skill's
// callbacks as the real aiming gizmo or walk would, unless it was cancelled or released.
class FakePreCaster final : public Corvane::Gameplay::Unit::BossSkills::IBossSkillPreCaster {
public:
    std::function<void()> OnComplete;
    std::function<void()> OnCancel;
    Platform::Vector3 Target{};
    bool StartAnswer = true;
    bool Running = false;
    bool Released = false;
    int Starts = 0;
    int Cancels = 0;
    float Range = 0.0f;
    float Radius = 0.0f;
    bool IsGizmo = false;
    Corvane::Gameplay::Unit::BossSkills::GizmoType Gizmo = Corvane::Gameplay::Unit::BossSkills::GizmoType::Gauge;

    Platform::Vector3 TargetCastVector() const override { return Target; }
    void Release() override { Released = true; }
    bool Start() override;
    void Cancel() override;

    void Complete();
    void Fail();
};

// Records what boss skills ask of the level (effects, gizmos, carrying, weapons) and hands out
// FakePreCasters. Installed for its lifetime.
class BossSkillServicesRecorder final : public Corvane::Gameplay::Unit::BossSkills::IBossSkillServices {
public:
    using GfxUse = Corvane::Gameplay::Unit::BossSkills::GfxUse;

    BossSkillServicesRecorder();
    ~BossSkillServicesRecorder() override;
    BossSkillServicesRecorder(const BossSkillServicesRecorder&) = delete;
    BossSkillServicesRecorder& operator=(const BossSkillServicesRecorder&) = delete;

    std::unique_ptr<Corvane::Gameplay::Unit::BossSkills::IBossSkillPreCaster> CreateFindAndFollowPreCaster(
        Corvane::Gameplay::Unit::Skills::IBossSkillComponent& skill, std::function<void()> onComplete, std::function<void()> onCancel,
        Corvane::Gameplay::Unit::Bosses::Boss& boss, float range, Corvane::Gameplay::Unit::Skills::SkillCastPositionChooserType type) override;
    std::unique_ptr<Corvane::Gameplay::Unit::BossSkills::IBossSkillPreCaster> CreateGizmoPreCaster(
        Corvane::Gameplay::Unit::Bosses::Boss& boss, std::function<void()> onComplete, Corvane::Gameplay::Unit::BossSkills::GizmoType type,
        float range, float radius, bool createGizmoOnlyOnce) override;

    bool BakeSkillSettings(Corvane::Gameplay::Unit::BossSkills::BasicBossSkillSettings& settings,
                           Corvane::Gameplay::Unit::Bosses::Boss& boss) override;
    void AddGFXToBeBaked(int gfxId, int quantity) override { Baked.push_back({gfxId, quantity}); }
    void AddSoundGroupToBeBaked(const std::string& soundGroup, const Corvane::Gameplay::Unit::Bosses::BossType&) override {
        Calls.push_back("BakeSound " + soundGroup);
    }
    void AddGfxTemplateToBeBaked(Platform::GameObject& gfxTemplate, int quantity) override {
        Calls.push_back("BakeGfxTemplate " + gfxTemplate.Name() + " " + std::to_string(quantity));
    }
    void BakeSkillAnimation(const std::string& animationName, Corvane::Gameplay::Unit::Skills::SkillAnimation&,
                            const Corvane::Gameplay::Unit::Bosses::BossType&,
                            std::weak_ptr<const int> lifetime) override {
        Calls.push_back("BakeSkillAnimation " + animationName + (lifetime.expired() ? " (no owner)" : ""));
    }

    GfxUse PlayPooledGfxAt(int gfxId, const Platform::Transform& at, Platform::Vector3 scale, float speed) override;
    GfxUse PlayPooledGfxAtPosition(int gfxId, Platform::Vector3 position, Platform::Vector3 scale, float speed) override;
    GfxUse PlayPooledGfxAndReparent(int gfxId, Platform::Transform& parent, float speed) override;
    void StopGfx(const GfxUse& use, bool immediate) override;
    void MoveGfx(const GfxUse& use, Platform::Vector3 position) override { Moved.push_back({use, position}); }

    GfxUse PlayPooledLineGfxAtPosition(int gfxId, Platform::Vector3 from, Platform::Vector3 to, float startWidth, float endWidth,
                                       Platform::Vector3 scale, float speed) override {
        (void)scale;
        Lines.push_back({gfxId, from, to, startWidth, endWidth, speed});
        return {};
    }
    int CreateFillingGaugeGizmo(Corvane::Gameplay::Unit::Teams casterTeam, Platform::Vector3 position, float duration, float radius) override;
    void CancelGizmo(int gizmoId) override { CancelledGizmos.push_back(gizmoId); }

    Platform::Vector3 GetNearestWalkablePosition(Platform::Vector3 position) override;
    Platform::Vector3 GetMaxPointAtStraightLine(Platform::Vector3 from, Platform::Vector3 direction, float distance) override {
        return from + direction * (StraightLineReach > 0.0f && distance > StraightLineReach ? StraightLineReach : distance);
    }
    bool IsRankedLevel() override { return Ranked; }

    bool IsCarrying(Corvane::Gameplay::Unit::Bosses::Boss& boss) override;
    bool CanCarryEntity(Corvane::Gameplay::Unit::Bosses::Boss& boss, Corvane::Gameplay::Unit::IEntity& entity) override;
    void CarryUnit(Corvane::Gameplay::Unit::Bosses::Boss& boss, Corvane::Gameplay::Unit::IEntity& entity) override;
    void StartCarryingEntity(Corvane::Gameplay::Unit::Bosses::Boss& boss, Corvane::Gameplay::Unit::IEntity& entity) override;
    void StopCarryingEntity(Corvane::Gameplay::Unit::Bosses::Boss& boss, Platform::Vector3 target) override;
    int ThrowSkillId(Corvane::Gameplay::Unit::Bosses::Boss& boss) override { return RealCarrying ? IBossSkillServices::ThrowSkillId(boss) : ThrowSkill; }
    Corvane::Gameplay::Unit::Entity* SummonAtPosition(const Corvane::Gameplay::Unit::BossSkills::BossSummonSpawnConfig& config,
                                                      Platform::Vector3 position, Platform::Quaternion rotation) override;
    void SetToExpire(float lifetime, Corvane::Gameplay::Unit::Components::IUnitComponent& master, Corvane::Gameplay::Unit::IEntity& unit) override;
    bool PlaceBaitTotem(int totemId, Platform::Vector3 position, Corvane::Gameplay::Unit::Components::CombatantComponent& owner,
                        float protectionRange, float lifetime) override;
    void AddBaitTotemToBeBaked(int totemId, int quantity) override { Baked.push_back({totemId, quantity}); }
    void AddEntityToBeBaked(const std::string& templateName, int quantity) override { Calls.push_back("BakeEntity " + templateName + " " + std::to_string(quantity)); }
    // A fresh, inactive orb holder on its own object for each use (the scene pool's stand-in).
    Corvane::Gameplay::Placeables::OrbHolder* UseOrbHolder(int orbId) override;
    void HideWeaponsInstant(Corvane::Gameplay::Unit::Bosses::Boss&) override { Calls.push_back("HideWeapons"); }
    void ShowWeaponsInstant(Corvane::Gameplay::Unit::Bosses::Boss&) override { Calls.push_back("ShowWeapons"); }
    // A right-hand point made on first use under the boss, and weapon copies with WeaponChildren
    // children (the projectile point first, then the effect point).
    Platform::Transform* RightHandDummy(Corvane::Gameplay::Unit::Bosses::Boss& boss) override;
    Platform::GameObject* CreateWeaponCopy(int modelId, Corvane::Gameplay::Unit::Bosses::Boss& boss) override;
    std::size_t WeaponChildren = 2;
    void AddBombToBeBaked(int bombId, int quantity) override { Baked.push_back({bombId, quantity}); }
    std::vector<int> WeaponsCopied;

    // Returns the copy of a use to its pool, as the effect does when it ends by itself.
    void ReturnToPool(const GfxUse& use);

    struct PlayedGfx {
        int GfxId;
        Platform::Vector3 Position;
        float Speed;
        std::string How;
    };
    struct Gizmo {
        int Id;
        Platform::Vector3 Position;
        float Duration;
        float Radius;
    };
    std::vector<FakePreCaster*> PreCasters;
    std::vector<PlayedGfx> Played;
    std::vector<GfxUse> Stopped;
    std::vector<std::pair<GfxUse, Platform::Vector3>> Moved;
    std::vector<std::pair<int, int>> Baked;
    std::vector<Gizmo> Gizmos;
    std::vector<int> CancelledGizmos;
    std::vector<int> OrbHoldersUsed;
    struct Line {
        int GfxId;
        Platform::Vector3 From;
        Platform::Vector3 To;
        float StartWidth = 0.0f;
        float EndWidth = 0.0f;
        float Speed = 1.0f;
    };
    std::vector<Line> Lines;
    struct Totem {
        int Id;
        Platform::Vector3 Position;
        float Range;
        float Lifetime;
    };
    std::vector<Totem> Totems;
    std::vector<std::string> Calls;
    // Summons: where each appeared, and the units with their lifetimes.
    std::vector<Platform::Vector3> Summoned;
    std::vector<Corvane::Gameplay::Unit::Entity*> SummonedUnits;
    std::vector<float> Expiries;
    // Walkable ground: points are clamped into this square around the origin (0: unbounded).
    float WalkableHalfSize = 0.0f;
    // Walkable ground along a straight line ends this far from its start (0: unbounded).
    float StraightLineReach = 0.0f;
    bool Ranked = false;
    bool BakeAnswer = true;
    int ThrowSkill = 0;
    // The units the boss carries (by entity id), kept by the fake carrier rules.
    int CarriedId = 0;
    // The unit core's own carrier rules instead of the fake ones (what is asked is still recorded).
    bool RealCarrying = false;
    // The unit core's own pre-casters (aiming gizmo, walk into reach) instead of recorded fakes.
    bool RealPreCasters = false;

private:
    GfxUse Hand(int gfxId, Platform::Vector3 position, float speed, const char* how);

    // Per copy: the serial of its current use (0: in the pool).
    std::vector<std::uint32_t> _copies;
    std::uint32_t _serial = 0;
    int _gizmos = 0;
};

}  // namespace TestSupport
