#include "level/presentation/PresentationTemplateTypes.h"

#include <functional>

#include "level/presentation/EntityHealthBar.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/PooledTemplateFields.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "units/core/SoundGroup.h"
#include "units/core/placeables/BaitTotem.h"
#include "units/core/placeables/Bomb.h"

namespace Corvane::Gameplay::UI::InGame::HealthBar {

namespace {

// A link to the component of type C on an object of the template.
template <class C>
std::function<void(EntityHealthBar&, Platform::Transform&)> LinkTo(Platform::ObjectRef<C> EntityHealthBar::* member) {
    return [member](EntityHealthBar& bar, Platform::Transform& target) { bar.*member = target.GetGameObject()->GetComponent<C>(); };
}

}  // namespace

void PresentationTemplateTypes::Register() {
    // A boss's sound group asset ("SG-Boss-Warrior") carries one on its root.
    Platform::ComponentTypeRegistry::Register<Unit::SoundGroup>("SoundGroup").Custom("UniqueId", &Gfx::PooledTemplateFields::ReadUniqueId<Unit::SoundGroup>);
    Platform::ComponentTypeRegistry::Register<Gfx::PoolableGFXHandler>("PoolableGFXHandler").Custom("UniqueId", &Gfx::PooledTemplateFields::ReadUniqueId<Gfx::PoolableGFXHandler>);
    Platform::ComponentTypeRegistry::Register<Placeables::Bomb>("Bomb")
        .Custom("UniqueId", &Gfx::PooledTemplateFields::ReadUniqueId<Placeables::Bomb>)
        .Link("TriggerGFX", [](Placeables::Bomb& bomb, Platform::Transform& target) { bomb.TriggerGFX = Gfx::PooledTemplateFields::EffectAt(target); })
        .Link("ExplosionGFX", [](Placeables::Bomb& bomb, Platform::Transform& target) { bomb.ExplosionGFX = Gfx::PooledTemplateFields::EffectAt(target); });
    // A boss skill's bait totem, pooled under its unique id (the Warrior's "WarriorTotem" of boss/templates).
    Platform::ComponentTypeRegistry::Register<Placeables::BaitTotem>("BaitTotem")
        .Custom("UniqueId", &Gfx::PooledTemplateFields::ReadUniqueId<Placeables::BaitTotem>)
        .Field("DeathAnimation", &Placeables::BaitTotem::DeathAnimation);
    using Platform::UI::Sprite;
    Platform::ComponentTypeRegistry::Register<EntityHealthBar>("EntityHealthBar")
        .Custom("UniqueId",
                [](EntityHealthBar& bar, const nlohmann::json& v) {
                    if (!v.is_number_integer()) throw Platform::TemplateFieldError("expects a whole number");
                    bar.SetUniqueId(v.get<int>());
                })
        .Link("HealthBar", LinkTo<Sprite>(&EntityHealthBar::HealthBar))
        .Link("BackHealthBar", LinkTo<Sprite>(&EntityHealthBar::BackHealthBar))
        .Link("Icon", LinkTo<Sprite>(&EntityHealthBar::Icon))
        .Link("Name", LinkTo<Platform::UI::Label>(&EntityHealthBar::Name))
        .Link("Container", LinkTo<Platform::UI::Widget>(&EntityHealthBar::Container));
}

}  // namespace Corvane::Gameplay::UI::InGame::HealthBar
