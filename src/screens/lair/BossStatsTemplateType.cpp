/*
 * Registers the stats box as a component type under one name, with a named link for each public
 * reference of BossStatsHandler. Part turns a pointer to such a member into the function that
 * fills it from the linked transform, so the list below needs no code of its own for labels, views
 * or animations.
 */
#include "screens/lair/BossStatsTemplateType.h"

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/TemplateComponentType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "screens/lair/BossStatsHandler.h"

namespace Corvane::Lair {

namespace {

using Platform::Transform;

// The member's type decides at compile time what is stored: StatsShort takes the target's game
// object, ArrowButton the transform itself, and PanelFull the panel component found on the
// target's own object. The branches not chosen are discarded, so GetComponent is not instantiated
// for a game object or a transform.
template <class C>
std::function<void(BossStatsHandler&, Transform&)> Part(Platform::ObjectRef<C> BossStatsHandler::* member) {
    return [member](BossStatsHandler& box, Transform& target) {
        if constexpr (std::is_same_v<C, Platform::GameObject>) {
            box.*member = target.GetGameObject();
        } else if constexpr (std::is_same_v<C, Transform>) {
            box.*member = &target;
        } else {
            box.*member = target.GetGameObject()->GetComponent<C>();
        }
    };
}

}  // namespace

void BossStatsTemplateType::Register() {
    // Makes a repeated call harmless: whichever caller comes second finds the type and leaves it
    // alone.
    if (Platform::ComponentTypeRegistry::Find("BossStatsHandler") != nullptr) return;
    using B = BossStatsHandler;
    // The link names are plain strings, independent of the members beside them, so renaming a
    // member does not rename its link.
    Platform::ComponentTypeRegistry::Register<B>("BossStatsHandler")
        .Link("AttackPowerLabel", Part(&B::AttackPowerLabel))
        .Link("AttackPowerValueLabel", Part(&B::AttackPowerValueLabel))
        .Link("DefensePowerLabel", Part(&B::DefensePowerLabel))
        .Link("DefensePowerValueLabel", Part(&B::DefensePowerValueLabel))
        .Link("HealthLabel", Part(&B::HealthLabel))
        .Link("HealthValueLabel", Part(&B::HealthValueLabel))
        .Link("SpeedLabel", Part(&B::SpeedLabel))
        .Link("SpeedValueLabel", Part(&B::SpeedValueLabel))
        .Link("CriticalChanceLabel", Part(&B::CriticalChanceLabel))
        .Link("CriticalChanceValueLabel", Part(&B::CriticalChanceValueLabel))
        .Link("LifeRegenerationLabel", Part(&B::LifeRegenerationLabel))
        .Link("LifeRegenerationValueLabel", Part(&B::LifeRegenerationValueLabel))
        .Link("TotalLevelInfoLabel", Part(&B::TotalLevelInfoLabel))
        .Link("ArrowButton", Part(&B::ArrowButton))
        .Link("StatsShort", Part(&B::StatsShort))
        .Link("StatsFull", Part(&B::StatsFull))
        .Link("PanelFull", Part(&B::PanelFull))
        .Link("PanelFullHeightAnimation", Part(&B::PanelFullHeightAnimation))
        .Link("StatsShortAlphaAnimation", Part(&B::StatsShortAlphaAnimation));
}

}  // namespace Corvane::Lair
