#pragma once

#include "level/presentation/hud/BossSkillBarWrapper.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::GUI::Panels {

// The level's holder of the boss skill bar's templates: the level set-up asks it, once, for the
// templates its bar is made from. Without a live holder (none in the scene, or disabled) the answer is
// empty and the level plays without a bar.
class InGameSkillReferences : public Platform::Component {
public:
    Platform::ObjectRef<Platform::GameObject> FirstSkillItem;
    Platform::ObjectRef<Platform::GameObject> MidSkillItem;
    Platform::ObjectRef<Platform::GameObject> FinalSkillItem;
    Platform::ObjectRef<Platform::GameObject> SingleSkillItem;
    Platform::ObjectRef<Platform::GameObject> SpecialSkillItem;
    Platform::ObjectRef<Platform::GameObject> SkillContainer;
    Platform::ObjectRef<Platform::GameObject> SkillParent;

    static InGameSkillReferences* Instance() { return _instance.Get(); }
    // The live holder's templates, field by field.
    static Gameplay::UI::Ingame::BossSkillBarWrapper GetBossSkillBarPrefabs();

    void Awake() override;
    void OnDisable() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    static inline Platform::ObjectRef<InGameSkillReferences> _instance;
};

}  // namespace Corvane::GUI::Panels
