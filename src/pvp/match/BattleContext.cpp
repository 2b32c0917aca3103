#include "pvp/match/BattleContext.h"

#include <memory>

#include "level/LevelContext.h"
#include "platform/log/LogSink.h"
#include "units/core/effects/IHexModelHost.h"
#include "units/core/placeables/IPlaceablePresentation.h"

namespace Corvane::Multiplayer {

namespace {
Gameplay::Unit::UnitContext::Services UnitServices(const BattleContext::Services& services) {
    Gameplay::Unit::UnitContext::Services units;
    units.HexModels = services.HexModels;
    units.Placeables = services.Placeables;
    return units;
}

// Never destroyed: a battle still running when the program exits (a runner stopping in the arena)
// would otherwise end after the registries its states undo themselves from have gone.
std::unique_ptr<BattleContext>& Running() {
    static auto* running = new std::unique_ptr<BattleContext>();
    return *running;
}
}  // namespace

Util::ContextStates& BattleContext::LooseStates() {
    // Never destroyed: a state's undoing at the program's exit would reach what has already gone.
    static auto* loose = new Util::ContextStates(static_cast<std::size_t>(BattleStateSlot::Count));
    return *loose;
}

BattleContext::BattleContext(const Services& services)
    : _services(services), _unit(UnitServices(services)), _random(PlatformSeed), _scope("battle") {
    _scope.Installs().Set(_current, this);
}

BattleContext* BattleContext::Begin(const Services& services) {
    if (Level::LevelContext::Current() != nullptr) {
        Platform::Debug::LogError("BattleContext: a battle cannot begin while a level runs; it is refused");
        return nullptr;
    }
    if (Running()) {
        Platform::Debug::LogWarning("BattleContext: a battle begins while the last one still runs; the last one is ended first");
        if (!End()) {
            Platform::Debug::LogError("BattleContext: a battle cannot begin while a context runs inside the last one; it is refused");
            return nullptr;
        }
    }
    if (Util::ContextScope* other = Util::ContextScope::Innermost()) {
        Platform::Debug::LogError("BattleContext: a battle cannot begin while the " + other->Kind() + " context runs; it is refused");
        return nullptr;
    }
    Running() = std::make_unique<BattleContext>(services);
    return Running().get();
}

bool BattleContext::End() {
    if (!Running()) return true;
    if (!Running()->_scope.End()) return false;
    // The battle's states go while its unit context still stands: their undoing reaches the units'.
    Running()->_states.Clear();
    Running().reset();
    return true;
}

}  // namespace Corvane::Multiplayer
