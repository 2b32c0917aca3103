#pragma once

#include <vector>

#include "level/presentation/services/GfxHandleTable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "units/boss/skills/IBossSkillServices.h"
#include "level/LevelSeams.h"

namespace Corvane::Gameplay::Gfx {

// What boss skills show in a level: their pooled effects (each use told from the next, so a late stop
// or move of an ended use reaches nothing), the boss model's right hand, the weapon copies the
// Archer's standing volley raises and the bombs its bomb skills bake. The pre-casters, the walkable
// points and the carrier stay the unit core's.
//
// Templates by unique id (effects, weapon models, bombs) are put here by the level as it loads its content;
// they are held weakly, so a template that went with its scene gives none. The right hand and the
// weapons' visibility come from what the game installs (both live on the boss's dressed model, above
// this layer).
class BossSkillPresentation : public Unit::BossSkills::IBossSkillServices {
public:
    using GfxUse = Unit::BossSkills::GfxUse;
    using HandLookup = Platform::Transform* (*)(Unit::Bosses::Boss& boss);
    using WeaponToggle = void (*)(Unit::Bosses::Boss& boss, bool shown);

    GfxUse PlayPooledGfxAt(int gfxId, const Platform::Transform& at, Platform::Vector3 scale, float speed) override;
    GfxUse PlayPooledGfxAtPosition(int gfxId, Platform::Vector3 position, Platform::Vector3 scale, float speed) override;
    GfxUse PlayPooledGfxAndReparent(int gfxId, Platform::Transform& parent, float speed) override;
    void StopGfx(const GfxUse& use, bool immediate) override;
    void MoveGfx(const GfxUse& use, Platform::Vector3 position) override;
    GfxUse PlayPooledLineGfxAtPosition(int gfxId, Platform::Vector3 from, Platform::Vector3 to, float startWidth, float endWidth,
                                       Platform::Vector3 scale, float speed) override;

    // A skill's warm-up marker on the level's gizmo manager, and its early end.
    int CreateFillingGaugeGizmo(Unit::Teams casterTeam, Platform::Vector3 position, float duration, float radius) override;
    void CancelGizmo(int gizmoId) override;
    // The dressed model's weapons, through the toggle the game installs.
    void HideWeaponsInstant(Unit::Bosses::Boss& boss) override;
    void ShowWeaponsInstant(Unit::Bosses::Boss& boss) override;
    Platform::Transform* RightHandDummy(Unit::Bosses::Boss& boss) override;
    Platform::GameObject* CreateWeaponCopy(int modelId, Unit::Bosses::Boss& boss) override;
    void AddBombToBeBaked(int bombId, int quantity) override;
    void AddOrbHolderToBeBaked(int orbId, int quantity) override;
    // Pools the effect template of that id with the level; an id the level carries no template of
    // plays nothing later (the play says so), so it is left quiet here.
    void AddGFXToBeBaked(int gfxId, int quantity) override;
    void AddGfxTemplateToBeBaked(Platform::GameObject& gfxTemplate, int quantity) override;

    // The scene template of that unique id: a weapon model is the template itself; an effect or a bomb
    // is the first of its kind in it (a bomb's template holds its effects beside it, so a pooled bomb
    // does not carry copies of them). A later one of the same id replaces it.
    void AddTemplate(int uniqueId, Platform::GameObject& templateObject);
    void ClearTemplates() { _templates.clear(); }
    static void SetHandLookup(HandLookup lookup) { _handLookup = lookup; }
    static void SetWeaponToggle(WeaponToggle toggle) { _weaponToggle = toggle; }
    // Whether the level being played is a ranked one; the game knows its level types. Without a
    // check every level plays as a plain one.
    static void SetRankedLevelCheck(bool (*check)()) { _rankedLevelCheck = check; }
    bool IsRankedLevel() override { return _rankedLevelCheck != nullptr && _rankedLevelCheck(); }

protected:
    // The template put here under that unique id; none when there is none or it has gone.
    Platform::GameObject* Template(int uniqueId) const;

private:
    struct TemplateEntry {
        int Id = 0;
        Platform::ObjectRef<Platform::GameObject> Object;
    };
    GfxUse Keep(int gfxId, PoolableGFXHandler* gfx);

    GfxHandleTable _uses;
    std::vector<TemplateEntry> _templates;
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::HandLookup> _handLookup{};
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::RankedLevelCheck> _rankedLevelCheck{};
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::WeaponToggle> _weaponToggle{};
};

}  // namespace Corvane::Gameplay::Gfx
