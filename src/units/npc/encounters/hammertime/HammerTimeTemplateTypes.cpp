/*
 * Binds template fields to a HammerTimeHoleUnit. The fields common to stationary units are
 * registered through the pointer to Components, and two more fill MoleReferences, one with kinds,
 * the other with objects and animators. Both reach their entry through MoleAt, which pairs the
 * lists by index.
 */
#include "units/npc/encounters/hammertime/HammerTimeTemplateTypes.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "units/npc/archetypes/NpcUnitTemplateFields.h"
#include "units/npc/encounters/hammertime/HammerTimeHoleUnit.h"

namespace Corvane::Gameplay::Unit::Encounters {

namespace {

using Json = nlohmann::json;
using Platform::TemplateFieldError;
using Platform::TemplateValues::Read;

// The moles' kinds and objects come in two lists of one order; either may be read first.
HammerTimeMoleReferences& MoleAt(HammerTimeHoleUnit& hole, std::size_t index) {
    // Grows but never shrinks: index 2 on an empty list makes three entries, the unfilled ones
    // with kind NONE. Growing can move the entries, so a returned reference holds only until the
    // next call.
    if (hole.MoleReferences.size() <= index) hole.MoleReferences.resize(index + 1);
    return hole.MoleReferences[index];
}

}  // namespace

void HammerTimeTemplateTypes::Register() {
    using T = HammerTimeHoleUnit;
    Npc::NpcUnitTemplateFields::RegisterStationary<T, &T::Components>("HammerTimeHoleUnit")
        .Custom("MoleTypes",
                [](T& u, const Json& v) {
                    if (!v.is_array()) throw TemplateFieldError("MoleTypes expects a list of mole kinds");
                    for (std::size_t i = 0; i < v.size(); ++i) {
                        int type = 0;
                        Read(v[i], type);
                        // A 0 is refused here, though the configuration's Mole accepts it. Entries
                        // before the bad one are already written when this throws.
                        if (type < static_cast<int>(HammerTimeMoleType::VOUCHER) || type > static_cast<int>(HammerTimeMoleType::TIME_MINUS)) {
                            throw TemplateFieldError("MoleTypes: " + std::to_string(type) + " is no mole kind (1 to 3)");
                        }
                        MoleAt(u, i).Type = static_cast<HammerTimeMoleType>(type);
                    }
                })
        .LinkList("MoleTemplates", [](T& u, const std::vector<Platform::Transform*>& moles) {
            // An object beyond the end of the kinds list keeps kind NONE, so a draw of a real kind
            // does not find it.
            for (std::size_t i = 0; i < moles.size(); ++i) {
                HammerTimeMoleReferences& mole = MoleAt(u, i);
                Platform::GameObject* object = moles[i]->GetGameObject();
                mole.Template = Platform::ObjectRef<Platform::GameObject>(object);
                // The mole's animator may come later in the template: the second binding finds it.
                mole.AnimationComponent.Animator = object->GetComponent<Platform::Animator>();
            }
        });
}

}  // namespace Corvane::Gameplay::Unit::Encounters
