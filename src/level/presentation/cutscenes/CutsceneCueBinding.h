#pragma once

#include <string>

#include "core/registry/TableSlot.h"
#include "level/LevelSeams.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Cutscenes {

// One of a cutscene's timeline operations handed on to another object of the level's scene: when the
// cutscene controller on this object hears `Operation` and has no operation of that name itself, the
// method named `MethodName` runs on `Target`. The methods are a closed table of names installed from
// above (`game/CutsceneCueMethods`, composition root), since the level's own pieces sit above the
// cutscenes; without it, or for a name it lacks, a template naming the method fails to load.
//
// Lifetime contract: the target is held weakly and read when the cue comes, so a cue after the
// target is gone runs nothing.
class CutsceneCueBinding : public Platform::Component {
public:
    static constexpr Util::TableSlot<&Level::LevelSeams::CutsceneCueMethod> Methods{};

    std::string Operation;
    Platform::ObjectRef<Platform::GameObject> Target;
    std::string MethodName;

    static bool HasMethod(const std::string& name);
    // Runs every binding on `object` that names `operation`; false when none does.
    static bool RunBindings(Platform::GameObject& object, const std::string& operation);
    // Runs the method on the target now, as the cue does.
    void Run();

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Gameplay::Cutscenes
