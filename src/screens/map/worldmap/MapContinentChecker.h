#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace Corvane::GUI::WorldMap {

// A continent of the world map, lit once the chapter its playthrough requires is beaten and greyed
// before: the renderer on its object is tinted through the colour "_RedColor".
class MapContinentChecker : public Platform::Component {
public:
    struct ChapterRequiredPerPlaythrough {
        int PlaythroughIndex = 0;
        // A level id.
        int RequiredChapter = 0;
    };
    std::vector<ChapterRequiredPerPlaythrough> RequirementConfig;

    void OnEnable() override;
    // Tints the continent for the current playthrough.
    void Setup();
    // Whether the continent shows lit, for the current playthrough and the levels the player beat.
    bool Unlocked() const;
};

}  // namespace Corvane::GUI::WorldMap
