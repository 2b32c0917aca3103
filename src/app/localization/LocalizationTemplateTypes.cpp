/*
 * Makes the localised label components available to template data, tying each type name and its
 * field names to the C++ members they fill. Plain fields are read straight into members, custom
 * fields check or convert their JSON first, and links receive a Transform and fetch the needed
 * component from its game object. Register does all the work and keeps no state of its own; the
 * shared registry remembers which names are taken.
 */
#include "app/localization/LocalizationTemplateTypes.h"

#include <vector>

#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizeFont.h"
#include "app/localization/LocalizeInput.h"
#include "app/localization/LocalizeLabel.h"
#include "app/localization/TextMeshFontSetter.h"
#include "app/localization/UILocalizedLabel.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"

namespace Corvane::Localization {

void LocalizationTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    using Platform::Transform;
    // Each type is guarded separately, so a call made when some names are already registered adds
    // just the missing ones, and a repeated call adds nothing.
    if (ComponentTypeRegistry::Find("LocalizeLabel") == nullptr) {
        ComponentTypeRegistry::Register<LocalizeLabel>("LocalizeLabel")
            .Field("DesiredKey", &LocalizeLabel::DesiredKey)
            .Field("FontRole", &LocalizeLabel::FontRole)
            .Custom("LocalizationManagerType", [](LocalizeLabel& l, const nlohmann::json& v) {
                // The table kind by its value: 0 the main table, 1 the shop's.
                if (!v.is_number_integer() || v.get<int>() < 0 || v.get<int>() > 1) {
                    // The check comes before the cast because a cast to an enum accepts any
                    // number. A 2, a 1.0 or the text "1" stops here with an error and leaves
                    // TableKind as it was.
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
                // Cleared first, so the linked list replaces the labels the group held instead of
                // adding to them.
                group.Labels.clear();
                // Labels keep the order of the targets, so the first target becomes index 0.
                for (Transform* t : targets) group.Labels.push_back(t->GetGameObject()->GetComponent<Platform::UI::Label>());
            });
    }
    if (ComponentTypeRegistry::Find("LocalizeFont") == nullptr) {
        ComponentTypeRegistry::Register<LocalizeFont>("LocalizeFont")
            .Custom("Type", [](LocalizeFont& f, const nlohmann::json& v) {
                // What it drives: 0 a label, 1 a label group.
                if (!v.is_number_integer() || v.get<int>() < 0 || v.get<int>() > 1) {
                    throw Platform::TemplateFieldError("expects a kind, 0 (label) or 1 (label group)");
                }
                // LabelType in this cast is the enum of what is driven. The "LabelType" field
                // registered below is a member of LocalizeFont with the same name, so the two must
                // not be mixed up.
                f.Type = static_cast<LabelType>(v.get<int>());
            })
            .Field("LabelType", &LocalizeFont::LabelType)
            .Link("Label", [](LocalizeFont& f, Transform& t) { f.Label = t.GetGameObject()->GetComponent<Platform::UI::Label>(); })
            .Link("Group", [](LocalizeFont& f, Transform& t) { f.Group = t.GetGameObject()->GetComponent<LabelGroup>(); });
    }
    if (ComponentTypeRegistry::Find("LocalizeInput") == nullptr) {
        ComponentTypeRegistry::Register<LocalizeInput>("LocalizeInput")
            .Field("Type", &LocalizeInput::Type)
            .Field("DefaultValueKey", &LocalizeInput::DefaultValueKey)
            .Link("Input", [](LocalizeInput& l, Transform& t) { l.Input = t.GetGameObject()->GetComponent<Platform::UI::Input>(); });
    }
    if (ComponentTypeRegistry::Find("TextMeshFontSetter") == nullptr) {
        ComponentTypeRegistry::Register<TextMeshFontSetter>("TextMeshFontSetter")
            .Custom("FontList", [](TextMeshFontSetter& s, const nlohmann::json& v) {
                // The shape is checked before the list is cleared: a value that is not an array
                // throws and the old names survive.
                if (!v.is_array()) throw Platform::TemplateFieldError("expects a list of font names");
                s.FontList.clear();
                for (const auto& font : v) {
                    // Declared inside the loop so that each entry is read into a fresh string,
                    // which can then be moved into the list.
                    std::string name;
                    Platform::TemplateValues::Read(font, name);
                    s.FontList.push_back(std::move(name));
                }
            })
            .Link("MyTextMesh", [](TextMeshFontSetter& s, Transform& t) { s.MyTextMesh = t.GetGameObject()->GetComponent<Platform::TextMesh>(); });
    }
    if (ComponentTypeRegistry::Find("UILocalizedLabel") == nullptr) {
        ComponentTypeRegistry::Register<UILocalizedLabel>("UILocalizedLabel").Field("Key", &UILocalizedLabel::Key);
    }
}

}  // namespace Corvane::Localization
