/*
 * Runs the method a cue names on its target by looking the name up in the installed table, and
 * each lookup first checks that the table is there.
 */
#include "level/presentation/cutscenes/CutsceneCueBinding.h"

#include "platform/engine/CloneMap.h"
#include "platform/log/LogSink.h"

namespace Corvane::Gameplay::Cutscenes {

bool CutsceneCueBinding::HasMethod(const std::string& name) { return Methods && static_cast<bool>(Methods(name)); }

bool CutsceneCueBinding::RunBindings(Platform::GameObject& object, const std::string& operation) {
    bool bound = false;
    for (CutsceneCueBinding* binding : object.GetComponents<CutsceneCueBinding>()) {
        if (binding->Operation != operation) continue;
        bound = true;
        binding->Run();
    }
    return bound;
}

// The target is checked first, so a cue for a vanished target ends silently; the error is logged
// only when the target lives but the name finds no method.
void CutsceneCueBinding::Run() {
    Platform::GameObject* target = Target.Get();
    if (target == nullptr) return;
    auto method = Methods ? Methods(MethodName) : nullptr;
    if (!method) {
        Platform::Debug::LogError("CutsceneCueBinding: no method named \"" + MethodName + "\" on '" + GetGameObject()->Name() + "'");
        return;
    }
    method(*target);
}

void CutsceneCueBinding::RemapReferences(const Platform::CloneMap& map) { Target = map.Map(Target); }

}  // namespace Corvane::Gameplay::Cutscenes
