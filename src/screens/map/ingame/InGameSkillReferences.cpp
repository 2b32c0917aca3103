/*
 * Hands out the boss skill bar's templates from the holder that woke last. Awake publishes the
 * holder through a shared static reference, OnDisable withdraws it, and the static getter reads
 * whichever one is published at that moment.
 */
#include "screens/map/ingame/InGameSkillReferences.h"

#include "platform/engine/CloneMap.h"

namespace Corvane::GUI::Panels {

Gameplay::UI::Ingame::BossSkillBarWrapper InGameSkillReferences::GetBossSkillBarPrefabs() {
    Gameplay::UI::Ingame::BossSkillBarWrapper wrapper;
    const InGameSkillReferences* live = _instance.Get();
    // The default-made wrapper is the answer when no holder is published, so callers must cope
    // with one that has no templates.
    if (live == nullptr) return wrapper;
    wrapper.FirstSkillItem = live->FirstSkillItem.Get();
    wrapper.MidSkillItem = live->MidSkillItem.Get();
    wrapper.FinalSkillItem = live->FinalSkillItem.Get();
    wrapper.SingleSkillItem = live->SingleSkillItem.Get();
    wrapper.SpecialSkillItem = live->SpecialSkillItem.Get();
    wrapper.SkillContainer = live->SkillContainer.Get();
    wrapper.SkillParent = live->SkillParent.Get();
    return wrapper;
}

void InGameSkillReferences::Awake() { _instance = Platform::ObjectRef<InGameSkillReferences>(this); }

void InGameSkillReferences::OnDisable() {
    // Only the published holder withdraws itself; without the check, disabling an older one would
    // also drop a newer one that had replaced it.
    if (_instance.Get() == this) _instance.Reset();
}

void InGameSkillReferences::RemapReferences(const Platform::CloneMap& map) {
    FirstSkillItem = map.Map(FirstSkillItem);
    MidSkillItem = map.Map(MidSkillItem);
    FinalSkillItem = map.Map(FinalSkillItem);
    SingleSkillItem = map.Map(SingleSkillItem);
    SpecialSkillItem = map.Map(SpecialSkillItem);
    SkillContainer = map.Map(SkillContainer);
    SkillParent = map.Map(SkillParent);
}

}  // namespace Corvane::GUI::Panels
