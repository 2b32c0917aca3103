#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "units/boss/skills/BossSummonSpawnConfig.h"
#include "units/core/entities/BossType.h"
#include "units/boss/skills/GfxUse.h"
#include "units/boss/skills/GizmoType.h"
#include "units/boss/skills/IBossSkillPreCaster.h"
#include "units/core/combat/Teams.h"
#include "units/core/effects/ReparentedGFX.h"
#include "units/core/skills/SkillCastPositionChooserType.h"
#include "units/UnitSeams.h"

namespace Platform {
class GameObject;
class Transform;
}

namespace Corvane::Gameplay::Unit {
class Entity;
class IEntity;
}

namespace Corvane::Gameplay::Unit::Components {
class CombatantComponent;
class IUnitComponent;
}

namespace Corvane::Gameplay::Unit::Skills {
class IBossSkillComponent;
struct SkillAnimation;
}

namespace Corvane::Gameplay::Unit::Bosses {
class Boss;
}

namespace Corvane::Gameplay::Placeables {
class OrbHolder;
}

namespace Corvane::Gameplay::Unit::BossSkills {

struct BasicBossSkillSettings;

// What boss skills need of the layers beside and above the unit core: the pre-casters (aiming gizmo,
// walk into range), pooled effects and ground gizmos of the level presentation, walkable points,
// the carrier rules and the boss model's weapons. The level installs one; until then the pre-casters,
// the walkable points, the carrier and the clips' events come from the unit core, and every other call
// does nothing and answers none (no effect), so skills stay harmless.
class IBossSkillServices {
public:
    virtual ~IBossSkillServices() = default;

    virtual std::unique_ptr<IBossSkillPreCaster> CreateFindAndFollowPreCaster(Skills::IBossSkillComponent& skill,
                                                                              std::function<void()> onComplete,
                                                                              std::function<void()> onCancel, Bosses::Boss& boss,
                                                                              float range, Skills::SkillCastPositionChooserType type);
    virtual std::unique_ptr<IBossSkillPreCaster> CreateGizmoPreCaster(Bosses::Boss& boss, std::function<void()> onComplete,
                                                                      GizmoType type, float range, float radius,
                                                                      bool createGizmoOnlyOnce);

    // Loads the animation clip's events and the cast effect named by the settings for this boss;
    // false when a name is refused or missing (the skill alone fails). By default the events come from
    // the boss's animator clip of the settings' clip name.
    virtual bool BakeSkillSettings(BasicBossSkillSettings& settings, Bosses::Boss& boss);
    virtual void AddGFXToBeBaked(int gfxId, int quantity);
    // The same for an effect a skill's settings hold as a template (a team or slow effect's visual).
    virtual void AddGfxTemplateToBeBaked(Platform::GameObject& gfxTemplate, int quantity);
    // The visual an applicable effect shows at the unit it takes, when it has one.
    void AddEffectGfxToBeBaked(const ReparentedGFX& effectGfx, int quantity);
    // A second animation of a skill (the volley's loop), loaded for the boss's race and class and
    // baked into `animation` as the settings' own clip is; `lifetime` is its owner's token. By
    // default through the job manager, when there is one.
    virtual void BakeSkillAnimation(const std::string& animationName, Skills::SkillAnimation& animation, const Bosses::BossType& type,
                                    std::weak_ptr<const int> lifetime);
    // The bake's steps after the clip: the cast effect template of that asset name in that folder,
    // `capacity` copies of its pooled effect (whose id must be `gfxId`) queued for the scene pool, false
    // when it cannot be had (logged); and the sound group the settings name queued for the scene pool.
    // By default nothing is loaded.
    virtual bool AddCastGfxToBeBaked(const std::string& folder, const std::string& assetName, int gfxId, int capacity);
    // The pooled effect template of that asset name in that folder, for a skill asset that names an
    // effect by its template (the trinket shield's blast and look); none when it cannot be had
    // (logged). By default nothing is loaded.
    virtual Platform::GameObject* EffectTemplate(const std::string& folder, const std::string& assetName);
    virtual void AddSoundGroupToBeBaked(const std::string& soundGroup, const Bosses::BossType& bossType);

    virtual GfxUse PlayPooledGfxAt(int gfxId, const Platform::Transform& at, Platform::Vector3 scale, float speed);
    virtual GfxUse PlayPooledGfxAtPosition(int gfxId, Platform::Vector3 position, Platform::Vector3 scale, float speed);
    virtual GfxUse PlayPooledGfxAndReparent(int gfxId, Platform::Transform& parent, float speed);
    // Stops that use only: a copy already back in its pool, or handed out again, is left alone.
    virtual void StopGfx(const GfxUse& use, bool immediate);
    // Moves that use's copy to the point (an effect that travels with its caster); a copy back in its
    // pool, or handed out again, is left alone.
    virtual void MoveGfx(const GfxUse& use, Platform::Vector3 position);

    // A pooled line effect drawn between two points, with its widths at the two ends.
    virtual GfxUse PlayPooledLineGfxAtPosition(int gfxId, Platform::Vector3 from, Platform::Vector3 to, float startWidth, float endWidth,
                                               Platform::Vector3 scale, float speed);

    // A filling gauge gizmo; its id (0: none) for CancelGizmo.
    virtual int CreateFillingGaugeGizmo(Teams casterTeam, Platform::Vector3 position, float duration, float radius);
    virtual void CancelGizmo(int gizmoId);

    virtual Platform::Vector3 GetNearestWalkablePosition(Platform::Vector3 position);
    virtual Platform::Vector3 GetMaxPointAtStraightLine(Platform::Vector3 from, Platform::Vector3 direction, float distance);
    virtual bool IsRankedLevel();

    // Carrying (the carrier rules of the unit core).
    virtual bool IsCarrying(Bosses::Boss& boss);
    virtual bool CanCarryEntity(Bosses::Boss& boss, IEntity& entity);
    virtual void CarryUnit(Bosses::Boss& boss, IEntity& entity);
    virtual void StartCarryingEntity(Bosses::Boss& boss, IEntity& entity);
    virtual void StopCarryingEntity(Bosses::Boss& boss, Platform::Vector3 target);
    // The target becomes the boss's forced (or current) target, the carry ends with the carried unit
    // thrown at the origin, and the input marker hides. Nothing in the game throws this way: the throw
    // skill throws at its own aim.
    void ThrowUnit(Bosses::Boss& boss, IEntity& target, bool setAsForcedTarget);
    // The active skill id a carrying boss may still use (0: none).
    virtual int ThrowSkillId(Bosses::Boss& boss);

    // Summons a unit of the configuration at the position (the level's spawn machinery); none when
    // nothing could be spawned.
    virtual Entity* SummonAtPosition(const BossSummonSpawnConfig& config, Platform::Vector3 position, Platform::Quaternion rotation);
    // The summoned unit dies after the lifetime, or earlier with its master.
    virtual void SetToExpire(float lifetime, Components::IUnitComponent& master, IEntity& unit);

    // A bait totem from its pool at the position: for the lifetime, enemy attacks on the owner's allies
    // within the range go to it; then it goes back to its pool by itself. False when none was placed.
    virtual bool PlaceBaitTotem(int totemId, Platform::Vector3 position, Components::CombatantComponent& owner, float protectionRange,
                                float lifetime);
    virtual void AddBaitTotemToBeBaked(int totemId, int quantity);
    // The unit template a summoning skill calls up, pooled with the level.
    virtual void AddEntityToBeBaked(const std::string& templateName, int quantity);

    // The player's input marker, which floor touches move; a spinning player's boss heads for it.
    virtual Platform::Vector3 PlayerInputPosition();
    virtual void SetPlayerInputPosition(Platform::Vector3 position);

    // An orb holder from the scene pool of the template id, not yet set up (none without a pool).
    virtual Placeables::OrbHolder* UseOrbHolder(int orbId);

    virtual void HideWeaponsInstant(Bosses::Boss& boss);
    virtual void ShowWeaponsInstant(Bosses::Boss& boss);
    // The boss model's right-hand attachment point (none without a model).
    virtual Platform::Transform* RightHandDummy(Bosses::Boss& boss);
    // The boss's own copy of the weapon model of that template id, inactive, at the boss's position and
    // rotation (none when there is no such model).
    virtual Platform::GameObject* CreateWeaponCopy(int modelId, Bosses::Boss& boss);
    // The bomb template of that unique id, with its trigger and blast effects, pooled with the level.
    virtual void AddBombToBeBaked(int bombId, int quantity);
    // The orb holder template of that unique id, with its explosion effect, pooled with the level.
    virtual void AddOrbHolderToBeBaked(int orbId, int quantity);

    // The installed services, or the do-nothing default.
    static IBossSkillServices& Current();
    static void Install(IBossSkillServices* services) { _installed = services; }

private:
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Unit::UnitSeams::BossSkillServices> _installed{};
    Platform::Vector3 _playerInput{};
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
