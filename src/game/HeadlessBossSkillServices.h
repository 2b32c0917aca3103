#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "level/presentation/services/BossSkillPresentation.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "units/core/placeables/IBaitTotemCaster.h"

namespace Platform {
class SceneTemplate;
}

namespace Corvane::Game {

// The boss skill services of a level: what the skills show is the level presentation's (pooled
// effects, the right hand, weapon copies, bombs, from the templates the level loader puts here), and
// a skill bakes by the frame-stepped bake of the boss skills (BossSkillBaking): its animation's event
// timeline from the clip of the boss's animation bundle, loaded through the installed clip source, then
// its cast effect, its class's effect template pooled with the level under the skill's cast id, then
// its sound group. The pre-casters, walkable points and carrier stay the unit core's. A clip the
// bundle lacks ends on the asset manager's error path and its skill stays without events.
//
// What the skills call up goes through the level's own machinery: a summon is spawned by the level
// flow's spawn service (SpawnPointUtil::SummonAtPosition) through the level's unit controller, from
// the unit template the skill names (the boss content's "boss/templates/<name>", else the level's own
// unit template of that name), and expires through the level's expiring-summon service; a bait totem
// comes from the level's scene pool under its template's unique id (a template the loader put here)
// and goes back to that pool when it has faded out; the unit and totem templates a skill bakes are
// pooled with the level.
//
// Lifetime contract: the unit templates are held for the level and let go by ClearTemplates (the
// level content's release); the spawned units, the totems and their pools are the level scene's, so
// a totem that outlives its level is destroyed with its scene and never calls back. A totem handed
// back after its pool's level has gone is left alone.
class HeadlessBossSkillServices final : public Gameplay::Gfx::BossSkillPresentation, public Gameplay::Placeables::IBaitTotemCaster {
public:
    static constexpr std::string_view UnitTemplatesFolder = "boss/templates";

    // Installs these services unless others are installed; Uninstall removes only these.
    void Install();
    void Uninstall();

    // Starts the skill's bake on the job manager (its clip from the boss's animation bundle, then its
    // cast effect and its sound group), its handle kept in the settings: the skill is not available
    // until it has ended. The first boss of each animation bundle in a level logs once that its
    // skills have baked (nothing when it goes before).
    bool BakeSkillSettings(Gameplay::Unit::BossSkills::BasicBossSkillSettings& settings, Gameplay::Unit::Bosses::Boss& boss) override;
    // The cast effect template of the boss folder (read once per folder and name), pooled under the
    // skill's cast id with its capacity (at least 1).
    bool AddCastGfxToBeBaked(const std::string& folder, const std::string& assetName, int gfxId, int capacity) override;
    Platform::GameObject* EffectTemplate(const std::string& folder, const std::string& assetName) override;
    // The sound group template of that name in the class's boss folder, queued for the scene pool.
    void AddSoundGroupToBeBaked(const std::string& soundGroup, const Gameplay::Unit::Bosses::BossType& bossType) override;

    Gameplay::Unit::Entity* SummonAtPosition(const Gameplay::Unit::BossSkills::BossSummonSpawnConfig& config, Platform::Vector3 position,
                                             Platform::Quaternion rotation) override;
    void SetToExpire(float lifetime, Gameplay::Unit::Components::IUnitComponent& master, Gameplay::Unit::IEntity& unit) override;
    bool PlaceBaitTotem(int totemId, Platform::Vector3 position, Gameplay::Unit::Components::CombatantComponent& owner, float protectionRange,
                        float lifetime) override;
    void AddBaitTotemToBeBaked(int totemId, int quantity) override;
    void AddEntityToBeBaked(const std::string& templateName, int quantity) override;

    // A placed totem has faded out: back to its pool.
    void OnTotemFinish(Gameplay::Placeables::BaitTotem& totem) override;

    // Lets go of the templates of the level (the effect, weapon and bomb templates and the unit templates).
    void ClearTemplates();

    // The unit template of that name, loaded once for the level; none (logged) when neither the boss
    // content nor the level has one.
    Gameplay::Unit::Entity* UnitTemplate(std::string_view name);

private:
    static Platform::Task LogOnceBaked(Platform::ObjectRef<Gameplay::Unit::Bosses::Boss> boss, std::string who, std::string bundle);

    std::map<std::string, std::shared_ptr<Platform::SceneTemplate>, std::less<>> _unitTemplates;
    // The skills' cast effects of the level, by folder and name.
    std::map<std::string, std::shared_ptr<Platform::SceneTemplate>, std::less<>> _gfxTemplates;
    // The skills' sound group templates of the level, kept while the scene pool holds their groups.
    std::map<std::string, std::shared_ptr<Platform::SceneTemplate>, std::less<>> _soundTemplates;
    // The animation bundles whose bake has been logged in this level.
    std::set<std::string, std::less<>> _loggedBakes;
};

}  // namespace Corvane::Game
