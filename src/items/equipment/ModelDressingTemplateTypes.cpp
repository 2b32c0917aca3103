/*
 * Teaches the template loader how to wire up the parts of a boss model. Register walks a table of
 * authored field names and links each to a setter on ModelEquipmentSwitcher, so a template naming
 * a field hands the switcher the object behind it. The animator and carry links, which the table
 * does not hold, follow by hand. Placeholders are registered without links, and the effect
 * references take a whole list.
 */
#include "items/equipment/ModelDressingTemplateTypes.h"

#include <utility>
#include <vector>

#include "items/equipment/EquipmentGFXReferences.h"
#include "items/equipment/ModelEquipmentSwitcher.h"
#include "items/equipment/ModelPlaceholder.h"
#include "platform/animation/Animator.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/Transform.h"

namespace Corvane::Units::Items {

namespace {

using D = BossDummyType;

// One table row: a template that fills Field hands its object to SetDummy with Type.
// "MageWandDummy", for instance, ends as SetDummy(D::MageWand, ...).
struct NamedDummy {
    const char* Field;
    D Type;
};

// The authored reference of each attachment point, as the model templates name them.
constexpr NamedDummy Dummies[] = {
    {"ProjectileDummySpec1Override", D::ProjectileDummySpec1},
    {"ProjectileDummySpec2Override", D::ProjectileDummySpec2},
    {"ProjectileDummySpec2BOverride", D::ProjectileDummySpec2B},
    {"ProjectileDummySpec3Override", D::ProjectileDummySpec3},
    {"HeadDummy", D::Head},
    {"MouthDummy", D::Mouth},
    {"ChestDummy", D::Chest},
    {"LeftShoulderDummy", D::LeftShoulder},
    {"RightShoulderDummy", D::RightShoulder},
    {"LeftHandDummy", D::LeftHand},
    {"RightHandDummy", D::RightHand},
    {"LeftFootDummy", D::LeftFoot},
    {"RightFootDummy", D::RightFoot},
    {"DragonTailPart01Dummy", D::DragonTailPart01},
    {"DragonTailPart02Dummy", D::DragonTailPart02},
    {"DragonTailPart03Dummy", D::DragonTailPart03},
    {"DragonTailPart04Dummy", D::DragonTailPart04},
    {"WarriorTwoHandedDummy", D::WarriorTwoHandedDummy},
    {"WarriorDualMainDummy", D::WarriorDualMainDummy},
    {"WarriorDualOffDummy", D::WarriorDualOffDummy},
    {"WarriorTankSwordDummy", D::WarriorTankSwordDummy},
    {"WarriorTankShieldDummy", D::WarriorTankShieldDummy},
    {"MageStaffDummy", D::MageStaff},
    {"MageWandDummy", D::MageWand},
    {"MageBookDummy", D::MageBook},
    {"MageOrbDummy", D::MageOrb},
    {"RangerBowDummy", D::RangerBow},
    {"RangerRifleDummy", D::RangerRifle},
    {"RangerRightCrossbowDummy", D::RangerRightCrossbow},
    {"RangerLeftCrossbowDummy", D::RangerLeftCrossbow},
};

}  // namespace

void ModelDressingTemplateTypes::Register() {
    auto switcher = Platform::ComponentTypeRegistry::Register<ModelEquipmentSwitcher>("ModelEquipmentSwitcher");
    for (const NamedDummy& dummy : Dummies) {
        // Copied so that the setter holds the value itself and not a reference to the loop
        // variable.
        const D type = dummy.Type;
        // Goes through SetDummy instead of writing the field, because SetDummy also rebuilds the
        // switcher's placeholder lists; the links can therefore arrive in any order.
        switcher.Link(dummy.Field, [type](ModelEquipmentSwitcher& s, Platform::Transform& point) { s.SetDummy(type, point.GetGameObject()); });
    }
    switcher.Link("BossAnimator", [](ModelEquipmentSwitcher& s, Platform::Transform& t) {
        s.BossAnimator = t.GetGameObject()->GetComponent<Platform::Animator>();
    });
    switcher.Link("CarryDummy", [](ModelEquipmentSwitcher& s, Platform::Transform& t) { s.CarryDummy = t.GetGameObject(); });
    Platform::ComponentTypeRegistry::Register<ModelPlaceholder>("ModelPlaceholder");
    Platform::ComponentTypeRegistry::Register<EquipmentGFXReferences>("EquipmentGFXReferences")
        .LinkList("ChildParticles", [](EquipmentGFXReferences& references, const std::vector<Platform::Transform*>& effects) {
            // Clearing first makes a repeated link replace the list. The authored order has to be
            // kept, since TintPiece gives colour i to entry i.
            references.ChildParticles.clear();
            for (Platform::Transform* effect : effects) references.ChildParticles.emplace_back(effect->GetGameObject());
        });
}

}  // namespace Corvane::Units::Items
