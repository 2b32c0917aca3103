#pragma once

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform {
class GameObject;
}

namespace Corvane::Tutorials {

// The lair's parts the playthroughs' tutorial lifts, placed on the lair screen beforehand. The
// strip's buttons exist only once the world map has made them: looked up on first use and kept.
class PlaythroughTutorialReferences : public Platform::Component {
public:
    static constexpr std::string_view ButtonTableName = "Playthrough-Button-Table";
    // The strip's table opens with two spacers: the campaign's button is its third child, the first
    // playthrough the tutorial opens its fourth.
    static constexpr int NormalButtonIndex = 2;
    static constexpr int PlaythroughButtonIndex = 3;

    Platform::ObjectRef<Platform::GameObject> MapButton;

    Platform::GameObject* NormalButton();
    Platform::GameObject* PlaythroughButton();

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    static Platform::GameObject* TableChild(int index);

    Platform::ObjectRef<Platform::GameObject> _normalButton;
    Platform::ObjectRef<Platform::GameObject> _playthroughButton;
};

}  // namespace Corvane::Tutorials
