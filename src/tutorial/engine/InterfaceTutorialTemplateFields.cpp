/*
 * Binds the JSON of tutorial templates to the engine's components. ReadItems turns the authored
 * step list into the script's Items, resolving each link from an object name to the object or the
 * component on it. RegisterShared supplies the names under which templates set up the speaker box
 * and its helpers, and the click action that leads a next button back into the script's NextStep.
 */
#include "tutorial/engine/InterfaceTutorialTemplateFields.h"

#include <string>

#include "platform/ui/Label.h"
#include "tutorial/engine/InterfaceTutorialDialogueBox.h"
#include "tutorial/engine/InterfaceTutorialNextAnimator.h"
#include "tutorial/engine/TutorialResources.h"
#include "tutorial/engine/TutorialTexture.h"
#include "ui/CVUIAnimation.h"
#include "ui/UIClickAction.h"

namespace Corvane::Tutorials {

namespace {

using Json = nlohmann::json;
using Platform::TemplateValues::Read;

// A key the template omits leaves the field at its default, so a step without "InitialDelay" keeps
// 0 and one without "UseFadePanel" stays undimmed.
template <class V>
void ReadIf(const Json& item, const char* key, V& out) {
    if (item.contains(key)) Read(item[key], out);
}

Platform::GameObject& Linked(const Platform::TemplateLinks& links, const Json& value) {
    return links.Resolve(Platform::TemplateValues::LinkName(value));
}

// A missing key counts as an empty list, while a value of another kind is refused with the key
// named in the error. The callback runs at once for each entry, in authored order.
template <class Each>
void ForEachLink(const Json& item, const char* key, Each each) {
    if (!item.contains(key)) return;
    const Json& list = item[key];
    if (!list.is_array()) throw Platform::TemplateFieldError(std::string(key) + " expects a list of {\"link\": \"object name\"}");
    for (const Json& entry : list) each(entry);
}

}  // namespace

void InterfaceTutorialTemplateFields::ReadItems(InterfaceTutorialScript& script, const Json& value, const Platform::TemplateLinks& links) {
    if (!value.is_array()) throw Platform::TemplateFieldError("expects a list of steps");
    // Reading replaces the steps and does not add to them. Their order in the array becomes the
    // step index that ShowStep, Append and LiftIntoStep use.
    script.Items.clear();
    for (const Json& item : value) {
        if (!item.is_object()) throw Platform::TemplateFieldError("a step is an object of its fields");
        // This reference holds for one pass of the loop only, since adding the next step may move
        // the earlier ones in memory. The lambdas below capture it safely because ForEachLink runs
        // them before it returns.
        InterfaceTutorialScriptItem& step = script.Items.emplace_back();
        // Without the key the speaker stays empty, and DisplayNextStep then runs the step without
        // pose or text.
        if (item.contains("Speaker")) step.Speaker = Linked(links, item["Speaker"]).GetComponent<InterfaceTutorialDialogueBox>();
        ReadIf(item, "Text", step.Text);
        ReadIf(item, "SoundTalkOverride", step.SoundTalkOverride);
        ReadIf(item, "InitialDelay", step.InitialDelay);
        ReadIf(item, "SpeakerPoseIndex", step.SpeakerPoseIndex);
        ReadIf(item, "UseFadePanel", step.UseFadePanel);
        ReadIf(item, "Blocks3DInput", step.Blocks3DInput);
        ReadIf(item, "BlocksInputBehindHighlightPanel", step.BlocksInputBehindHighlightPanel);
        ReadIf(item, "DisplayNextButton", step.DisplayNextButton);
        ForEachLink(item, "ObjectsToReparent", [&](const Json& entry) { step.ObjectsToReparent.emplace_back(&Linked(links, entry)); });
        // Lifted objects are kept as game objects because their parent changes; supporting ones
        // are kept as widgets because their alpha is faded.
        ForEachLink(item, "SupportingWidgets", [&](const Json& entry) {
            step.SupportingWidgets.emplace_back(Linked(links, entry).GetComponent<Platform::UI::Widget>());
        });
    }
}

void InterfaceTutorialTemplateFields::RegisterShared() {
    using Platform::Transform;
    using Box = InterfaceTutorialDialogueBox;
    Platform::ComponentTypeRegistry::Register<Box>("InterfaceTutorialDialogueBox")
        .Field("UseCustomEndAnimation", &Box::UseCustomEndAnimation)
        .Field("CustomEndPosition", &Box::CustomEndPosition)
        .Link("Animation", [](Box& c, Transform& t) { c.Animation = t.GetGameObject()->GetComponent<Corvane::UI::CVUIAnimation>(); })
        .LinkList("PoseHolder", [](Box& c, const std::vector<Transform*>& list) {
            // Emptied first, so that applying the list again replaces the poses. The other link
            // lists do the same.
            c.PoseHolder.clear();
            // The authored order matters: a step's SpeakerPoseIndex selects from this list by
            // position, starting at 0.
            for (Transform* t : list) c.PoseHolder.emplace_back(t->GetGameObject());
        })
        .LinkList("PoseWidget", [](Box& c, const std::vector<Transform*>& list) {
            c.PoseWidget.clear();
            for (Transform* t : list) c.PoseWidget.emplace_back(t->GetGameObject()->GetComponent<Platform::UI::Widget>());
        })
        .LinkList("Label", [](Box& c, const std::vector<Transform*>& list) {
            c.Label.clear();
            for (Transform* t : list) c.Label.emplace_back(t->GetGameObject()->GetComponent<Platform::UI::Label>());
        })
        .LinkList("NextButtonHolder", [](Box& c, const std::vector<Transform*>& list) {
            c.NextButtonHolder.clear();
            for (Transform* t : list) c.NextButtonHolder.emplace_back(t->GetGameObject());
        });
    Platform::ComponentTypeRegistry::Register<InterfaceTutorialNextAnimator>("InterfaceTutorialNextAnimator")
        .Field("Text", &InterfaceTutorialNextAnimator::Text);
    Platform::ComponentTypeRegistry::Register<TutorialTexture>("TutorialTexture")
        .Field("TextureName", &TutorialTexture::TextureName)
        .Link("UITexture", [](TutorialTexture& c, Transform& t) { c.UITexture = t.GetGameObject()->GetComponent<Platform::UI::Texture>(); });
    // Links name objects in the template, and the list keeps the TutorialTexture component found
    // on each.
    Platform::ComponentTypeRegistry::Register<TutorialResources>("TutorialResources")
        .LinkList("Textures", [](TutorialResources& c, const std::vector<Transform*>& list) {
            c.Textures.clear();
            for (Transform* t : list) c.Textures.emplace_back(t->GetGameObject()->GetComponent<TutorialTexture>());
        });
    // The next buttons of the dialogue steps: their target is the script's object.
    Corvane::UI::UIClickAction::RegisterAction("InterfaceTutorialScript.NextStep", [](Platform::GameObject& target) {
        // The lookup by base class finds whichever concrete tutorial sits on the target, and a
        // target without one is ignored. Going through NextStep means a click during the cooldown
        // is dropped, so a quick double click advances one step.
        if (auto* script = target.GetComponent<InterfaceTutorialScript>()) script->NextStep(0.2f);
    });
}

}  // namespace Corvane::Tutorials
