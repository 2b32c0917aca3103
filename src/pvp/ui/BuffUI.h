#pragma once

#include <string>

#include "app/localization/LabelGroup.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Sprite.h"

namespace Corvane::Multiplayer::GUI {

// One buff on a card: the statistic it raises, the archetype that gives it, and its value.
class BuffUI : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Sprite> AttributeIcon;
    Platform::ObjectRef<Platform::UI::Sprite> ArchetypeIcon;
    Platform::ObjectRef<Localization::LabelGroup> Value;
    std::string TextFormatKey = "GenericMinionBuffFormat";

    void SetAttributeSprite(const std::string& spriteName);
    void SetArchetypeSprite(const std::string& spriteName);
    // The value in the text of TextFormatKey.
    void SetValue(float value);
    void SetValue(const std::string& value);

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Multiplayer::GUI
