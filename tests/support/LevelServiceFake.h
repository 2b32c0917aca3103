#pragma once

#include <functional>

#include "core/registry/ScopedSlot.h"
#include "level/LevelContext.h"

namespace TestSupport {

// A test's fake as one of the level's services for the fake's lifetime: the contexts that level
// scenes build take it in place of the game's own, and its seam's slot holds it meanwhile (for rules
// driven without a level scene). Both come back as they were when it goes.
template <class I>
class LevelServiceFake {
public:
    using Services = Corvane::Level::LevelContext::Services;

    LevelServiceFake(I*& slot, I* fake, I* Services::*member)
        : _slot(slot, fake), _services(Corvane::Level::LevelContext::GameServices, With(Corvane::Level::LevelContext::GameServices, fake, member)) {}

private:
    static std::function<Services()> With(std::function<Services()> game, I* fake, I* Services::*member) {
        return [game = std::move(game), fake, member] {
            Services services = game ? game() : Services{};
            services.*member = fake;
            return services;
        };
    }

    Corvane::Util::ScopedSlot<I*> _slot;
    Corvane::Util::ScopedSlot<std::function<Services()>> _services;
};

}  // namespace TestSupport
