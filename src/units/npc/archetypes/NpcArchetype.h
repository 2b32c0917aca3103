#pragma once

#include <vector>

#include "core/pools/IPooledCopyWarmUp.h"
#include "core/pools/scene/IBakeable.h"
#include "units/core/Entity.h"

namespace Corvane::Gameplay::Unit::Npc {

// The shape every NPC archetype shares, over its component bundle: when the scene pool makes the
// instance it adds its skills (in the archetype's order, which is the order of its skill list and so
// of ties between equal priorities) and sets up its bundle; when destroyed it releases them; Bake
// tells the scene pool what the unit needs (itself, its death effect, its skills' effects, its health
// bar and sounds). Built for the walking bundle (NpcUnit) and the stationary one (StationaryNpcUnit).
template <class Components>
class NpcArchetype : public Entity, public Pool::Scene::IBakeable, public Pool::IPooledCopyWarmUp {
public:
    Components BasicComponents;
    // The visuals a unit wears at once at one attachment point (a passive's stacks, its effects' marks).
    static constexpr std::size_t AttachedVisualsRoom = 8;

    NpcArchetype() = default;
    NpcArchetype(const NpcArchetype& other) : Entity(other), IBakeable(), IPooledCopyWarmUp(), BasicComponents(other.BasicComponents) {
        _wakeSkills.reserve(WakeSkillsRoom);
    }
    NpcArchetype& operator=(const NpcArchetype&) = delete;

    void Awake() override;
    void OnDestroy() override;
    void Bake() override;
    // Its dummy points are objects of its own model: a clone points at the clone's.
    void RemapReferences(const Platform::CloneMap& map) override;
    // A pooled copy's attachment points (and the unit itself, where a point it lacks falls back to)
    // get room for the visuals the fight attaches to them, so that attaching them grows no list.
    void WarmUpCopy() override;

    bool IsSetUp() const { return _setUp; }
    // The skill components in the order the unit adds them.
    std::vector<IEntityComponent*> SkillsInOrder();

protected:
    // Appends the archetype's skills in the order of addition.
    virtual void AddSkills(std::vector<IEntityComponent*>& skills) { (void)skills; }
    // Runs once the bundle is set up.
    virtual void AfterSetup() {}

private:
    // The skills' list of the wake, made with the copy (a pooled unit's at the level's set-up).
    static constexpr std::size_t WakeSkillsRoom = 8;
    std::vector<IEntityComponent*> _wakeSkills;
    bool _setUp = false;
};

}  // namespace Corvane::Gameplay::Unit::Npc
