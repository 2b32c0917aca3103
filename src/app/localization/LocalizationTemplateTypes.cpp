#include "app/localization/LocalizationTemplateTypes.h"

#include <vector>

#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizeLabel.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"

namespace Corvane::Localization {

void LocalizationTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    using Platform::Transform;
    if (ComponentTypeRegistry::Find("LocalizeLabel") == nullptr) {
        ComponentTypeRegistry::Register<LocalizeLabel>("LocalizeLabel")
            .Field("DesiredKey", &LocalizeLabel::DesiredKey)
            .Field("FontRole", &LocalizeLabel::FontRole)
            .Custom("LocalizationManagerType", [](LocalizeLabel& l, const nlohmann::json& v) {
                // The table kind by its value: 0 the main table, 1 the shop's.
                if (!v.is_number_integer() || v.get<int>() < 0 || v.get<int>() > 1) {
                    throw Platform::TemplateFieldError("expects a table kind, 0 (main) or 1 (shop)");
                }
                l.TableKind = static_cast<LocalizationManagerType>(v.get<int>());
            })
            .Link("Label", [](LocalizeLabel& l, Transform& t) { l.Label = t.GetGameObject()->GetComponent<Platform::UI::Label>(); })
            .Link("Group", [](LocalizeLabel& l, Transform& t) { l.Group = t.GetGameObject()->GetComponent<LabelGroup>(); });
    }
    if (ComponentTypeRegistry::Find("LabelGroup") == nullptr) {
        ComponentTypeRegistry::Register<LabelGroup>("LabelGroup")
            .Field("Size", &LabelGroup::Size)
            .LinkList("Labels", [](LabelGroup& group, const std::vector<Transform*>& targets) {
                group.Labels.clear();
                for (Transform* t : targets) group.Labels.push_back(t->GetGameObject()->GetComponent<Platform::UI::Label>());
            });
    }
}

}  // namespace Corvane::Localization
