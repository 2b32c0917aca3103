#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Texture.h"

namespace Corvane::Tutorials {

// A speaker picture of a tutorial: the pose part of its texture's name and the widget it fills; the
// race part comes from the current boss when the tutorial shows (TutorialResources).
class TutorialTexture : public Platform::Component {
public:
    std::string TextureName;
    Platform::ObjectRef<Platform::UI::Texture> UITexture;

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Tutorials
