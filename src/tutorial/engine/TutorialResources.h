#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "tutorial/engine/TutorialTexture.h"

namespace Corvane::Tutorials {

// Fills a tutorial's speaker pictures, once per race, as the tutorial comes on screen: each
// TutorialTexture gets "{race}-{pose}" of the tutorials' bundle by the current boss's race.
class TutorialResources : public Platform::Component {
public:
    std::vector<Platform::ObjectRef<TutorialTexture>> Textures;

    // "{race}-{textName}" by the race of the player's current boss; empty without one.
    static std::string GetTexturePath(std::string_view textName);

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Start() override;
};

}  // namespace Corvane::Tutorials
