#pragma once

namespace Corvane::Multiplayer {

class MultiplayerModelInfo;

// A skill that pre-creates its pooled effects, projectiles and timelines when it is put on a unit;
// the unit's model record (none for a unit without a model) gives the clips its animations use.
class IBakeableMultiplayerSkill {
public:
    virtual ~IBakeableMultiplayerSkill() = default;
    virtual void Bake(const MultiplayerModelInfo* modelInfo) = 0;
};

}  // namespace Corvane::Multiplayer
