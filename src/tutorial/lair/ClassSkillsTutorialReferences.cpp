/*
 * Sends each reference of the component through a clone map, so that a copied lair screen can
 * point at its own parts.
 */
#include "tutorial/lair/ClassSkillsTutorialReferences.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Tutorials {

void ClassSkillsTutorialReferences::RemapReferences(const Platform::CloneMap& map) {
    for (Objects* list : {&BossButton, &PassiveSkills, &SkillDescriptionWindow, &ActiveSkills}) {
        // Entries are replaced in place, so order holds: the class-skills script listens to the
        // first BossButton entry. An empty list passes through unchanged.
        for (auto& ref : *list) ref = map.Map(ref);
    }
    SkillPointsWindow = map.Map(SkillPointsWindow);
    SkillLevelWindow = map.Map(SkillLevelWindow);
    BuyButton = map.Map(BuyButton);
    ResetButton = map.Map(ResetButton);
    BackButton = map.Map(BackButton);
    PlayButtonTransform = map.Map(PlayButtonTransform);
    PlayButtonButton = map.Map(PlayButtonButton);
    LairWorldMapState = map.Map(LairWorldMapState);
    MapButtonInnerButton = map.Map(MapButtonInnerButton);
}

}  // namespace Corvane::Tutorials
