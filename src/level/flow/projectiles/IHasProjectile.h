#pragma once

namespace Platform {
class Object;
}

namespace Corvane::Gameplay::Level {

// What the projectile service needs of the skill that launched a projectile: the hit test at the
// projectile's current position (the skill applies the hits) answering whether something was hit.
// A skill that can go away during a flight names the engine object it lives on; the projectile then
// holds that object weakly and ends its flight without a test once it is gone.
template <class T>
class IHasProjectile {
public:
    virtual ~IHasProjectile() = default;
    virtual bool CheckProjectileCollision(T& projectile) = 0;
    virtual const Platform::Object* ProjectileSkillOwner() const { return nullptr; }
};

}  // namespace Corvane::Gameplay::Level
