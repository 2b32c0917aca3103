#include "level/presentation/cutscenes/CutsceneTemplateTypes.h"

#include <string>
#include <vector>

#include "level/presentation/cutscenes/CutsceneHandler.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/cutscene/CutsceneSequence.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Cutscenes {

namespace {

using Platform::TemplateFieldError;

void Grow(CutsceneHandler& handler, std::size_t count) {
    if (handler.Cutscenes.size() < count) handler.Cutscenes.resize(count);
}

void ReadEntry(const nlohmann::json& v, CutsceneEntry& entry, std::size_t index) {
    const std::string where = "Cutscenes[" + std::to_string(index) + "]";
    if (!v.is_object()) throw TemplateFieldError(where + ": an object of flags is expected");
    for (const auto& [name, flag] : v.items()) {
        bool* target = nullptr;
        if (name == "playOnStart") target = &entry.playOnStart;
        if (name == "playOnEnd") target = &entry.playOnEnd;
        if (name == "fadeToBlackOnStart") target = &entry.fadeToBlackOnStart;
        if (name == "fadeToBlack") target = &entry.fadeToBlack;
        if (target == nullptr) throw TemplateFieldError(where + ": no flag named '" + name + "'");
        if (!flag.is_boolean()) throw TemplateFieldError(where + "." + name + ": expects true or false");
        *target = flag.get<bool>();
    }
}

}  // namespace

void CutsceneTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    ComponentTypeRegistry::Register<Platform::CutsceneSequence>("CutsceneSequence")
        .Field("Duration", &Platform::CutsceneSequence::Duration)
        .Field("Skippable", &Platform::CutsceneSequence::Skippable);
    ComponentTypeRegistry::Register<CutsceneHandler>("CutsceneHandler")
        .Custom("Cutscenes",
                [](CutsceneHandler& handler, const nlohmann::json& v) {
                    if (!v.is_array()) throw TemplateFieldError("Cutscenes: a list of cutscene flags is expected");
                    Grow(handler, v.size());
                    for (std::size_t i = 0; i < v.size(); ++i) ReadEntry(v[i], handler.Cutscenes[i], i);
                })
        .LinkList("Sequences", [](CutsceneHandler& handler, const std::vector<Platform::Transform*>& sequences) {
            Grow(handler, sequences.size());
            for (std::size_t i = 0; i < sequences.size(); ++i) {
                auto* sequence = sequences[i]->GetGameObject()->GetComponent<Platform::CutsceneSequence>();
                if (sequence == nullptr) {
                    throw TemplateFieldError("Sequences[" + std::to_string(i) + "]: '" + sequences[i]->GetGameObject()->Name() +
                                             "' has no CutsceneSequence");
                }
                handler.Cutscenes[i].Sequence = sequence;
            }
        });
}

}  // namespace Corvane::Gameplay::Cutscenes
