#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/ObjectRef.h"
#include "units/core/effects/IHexModelHost.h"

namespace Platform {
class GameObject;
}
namespace Corvane::Multiplayer {
class MultiplayerModelInfo;
}

namespace Corvane::Game {

// A hexed unit shows a model of the scene pool's battle models in place of its own: its own model
// (the first child of the unit that carries an animator, as the game builds its bosses and battle
// units) is hidden, and the pooled model stands where it stood, under the unit, until the hex ends;
// then the unit's own model comes back and the pooled model is hidden and returned to the pool of
// its id. A unit without a model of its own, or an id without a pool or a free model, is not changed
// (0). Only weak handles are kept: a unit, model or pool gone by the end of the hex is passed over.
class PooledHexModels final : public Gameplay::Unit::IHexModelHost {
public:
    int ShowHexModel(Gameplay::Unit::IEntity& unit, int modelUniqueId) override;
    void RestoreModel(Gameplay::Unit::IEntity& unit, int hexModel) override;

    // The hexes shown and not yet restored.
    std::size_t ShownCount() const { return _shown.size(); }

private:
    struct Shown {
        int Handle = 0;
        int ModelUniqueId = 0;
        // The pool it came from (compared, never reached, once the scene pool's tables changed).
        std::uint32_t Epoch = 0;
        const void* PoolKey = nullptr;
        Platform::ObjectRef<Platform::GameObject> Unit;
        Platform::ObjectRef<Platform::GameObject> OwnModel;
        Platform::ObjectRef<Multiplayer::MultiplayerModelInfo> HexModel;
    };
    static Platform::GameObject* OwnModelOf(Platform::GameObject& unit);

    std::vector<Shown> _shown;
    int _nextHandle = 0;
};

}  // namespace Corvane::Game
