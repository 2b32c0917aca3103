#pragma once

#include <string>
#include <vector>

#include "platform/engine/ObjectRef.h"
#include "pvp/skills/DefaultSkillBase.h"
#include "units/core/effects/HexEffect.h"
#include "units/core/effects/ReparentedGFX.h"

namespace Corvane::Multiplayer {

class MultiplayerModelInfo;

// Turns the target into one of several harmless-looking models for a while, during which it is feared
// and flees; a target that cannot be feared only shows a failure visual.
//
// Lifetime contract: the models are pooled by the bake, once per copy, and given back at the release
// (the pool learns of their ids, never of this skill); the hex lives on its receiver and ends by itself.
class HexSkillComponent final : public DefaultSkillBase {
public:
    static constexpr int KindId = 12080;

    std::vector<std::string> HexModels;
    Gameplay::Unit::HexEffect Effect;
    Gameplay::Unit::ReparentedGFX GFXHexEffectFail;
    // The pooled id of each entry of HexModels, same order; 0 for a model that was not loaded.
    std::vector<int> HexModelsIds;

    HexSkillComponent() = default;
    HexSkillComponent(const HexSkillComponent& other)
        : DefaultSkillBase(other), HexModels(other.HexModels), Effect(other.Effect), GFXHexEffectFail(other.GFXHexEffectFail) {}

    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;

protected:
    int TypeId() const override { return KindId; }
    void Apply() override;
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void SubRelease() override;

private:
    std::vector<Platform::ObjectRef<MultiplayerModelInfo>> _pooledModels;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
