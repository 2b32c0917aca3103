/*
 * Passes the ten scene object references through the clone map and writes each result back to its
 * own field.
 */
#include "tutorial/lair/FirstBossReferences.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Tutorials {

// The fields are listed by hand, so a reference added to the class needs a line here too, or it
// keeps its old target after remapping.
void FirstBossReferences::RemapReferences(const Platform::CloneMap& map) {
    RaceSelectionLeftButton = map.Map(RaceSelectionLeftButton);
    RaceSelectionRightButton = map.Map(RaceSelectionRightButton);
    RaceSelectionSelectButton = map.Map(RaceSelectionSelectButton);
    ClassSelectionKnightButton = map.Map(ClassSelectionKnightButton);
    ClassSelectionRangerButton = map.Map(ClassSelectionRangerButton);
    ClassSelectionMageButton = map.Map(ClassSelectionMageButton);
    ClassSelectionReturnButton = map.Map(ClassSelectionReturnButton);
    NameCreationPanel = map.Map(NameCreationPanel);
    NameCreationCancel = map.Map(NameCreationCancel);
    CharSelectionSelectButton = map.Map(CharSelectionSelectButton);
}

}  // namespace Corvane::Tutorials
