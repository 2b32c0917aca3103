#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/TemplateComponentType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Widget.h"
#include "tutorial/engine/InterfaceTutorialScript.h"

namespace Corvane::Tutorials {

// The template fields every interface tutorial's script shares, for the registration of each
// concrete script, and the speaker's and the next button's registrations.
class InterfaceTutorialTemplateFields {
public:
    // The dialogue box, the speaker pictures and the click action "InterfaceTutorialScript.NextStep" (the next buttons).
    static void RegisterShared();

    // The steps: [{"Speaker": {"link": ...}, "Text": ..., "ObjectsToReparent": [{"link": ...}], ...}].
    static void ReadItems(InterfaceTutorialScript& script, const nlohmann::json& value, const Platform::TemplateLinks& links);

    template <class T>
    static Platform::TemplateComponentTypeBuilder<T>& Script(Platform::TemplateComponentTypeBuilder<T>& type) {
        using Platform::Transform;
        return type.template Field<bool>("CustomContent", &T::CustomContent)
            .template Field<float>("InitialTutorialDelay", &T::InitialTutorialDelay)
            .template Field<std::string>("SoundAppear", &T::SoundAppear)
            .template Field<std::string>("SoundChange", &T::SoundChange)
            .template Field<std::string>("SoundTalk", &T::SoundTalk)
            .Link("Soundgroup", [](T& c, Transform& t) { c.Soundgroup = t.GetGameObject(); })
            .Link("InputBlocker", [](T& c, Transform& t) { c.InputBlocker = t.GetGameObject(); })
            .Link("Input3DBlocker", [](T& c, Transform& t) { c.Input3DBlocker = t.GetGameObject(); })
            .Link("TransitionBlocker", [](T& c, Transform& t) { c.TransitionBlocker = t.GetGameObject(); })
            .Link("NextButton", [](T& c, Transform& t) { c.NextButton = t.GetGameObject(); })
            .Link("FadePanel", [](T& c, Transform& t) { c.FadePanel = t.GetGameObject()->template GetComponent<Platform::UI::Widget>(); })
            .Link("HighlightPanel", [](T& c, Transform& t) { c.HighlightPanel = t.GetGameObject(); })
            .LinkedCustom("Items", [](T& c, const nlohmann::json& v, const Platform::TemplateLinks& links) { ReadItems(c, v, links); });
    }
};

}  // namespace Corvane::Tutorials
