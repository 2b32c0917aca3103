#pragma once

namespace Corvane::Gameplay::Unit::Encounters {

// Registers the pick-up of Explosion Barrels as a scene template type ("Collectable"): its kind
// ("Type", 1 the voucher, 2 the speed power-up), the delay before a picked voucher is placed again,
// its pick-up effect ("CollectGfx", a link), the boss's attribute effect of the power-up ("Effect"),
// its trigger radius (compared with the squared distance) and the frames between two tests.
class ExplosionBarrelsTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Gameplay::Unit::Encounters
