#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Texture.h"

namespace Corvane::Gameplay::Cutscenes {

// A speaker portrait: on its first frame its widget shows the preloaded picture of its pose for the
// current boss's race. Without a pose or a widget the component removes itself; a picture not loaded
// (yet) leaves the widget's current texture.
class CharacterPresentationSpeakerTexture : public Platform::Component {
public:
    std::string TextureName;
    Platform::ObjectRef<Platform::UI::Texture> UITexture;

    void Start() override;
    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Gameplay::Cutscenes
