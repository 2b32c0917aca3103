#pragma once

namespace Corvane::Gameplay::Unit::Npc {

// What the skill that placed a bomb is told: the bomb ended (it exploded, or its placer died first);
// called once per bomb.
class IBombExplosionCallback {
public:
    virtual ~IBombExplosionCallback() = default;
    virtual void OnExplode(int bombId) = 0;
};

}  // namespace Corvane::Gameplay::Unit::Npc
