#pragma once

#include <string>

#include "app/localization/LabelGroup.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Sprite.h"
#include "pvp/config/LabelGroupStyle.h"

namespace Corvane::Multiplayer::GUI {

// One statistic on a card: its icon and its value, the value in one of the configuration's looks.
class StatUI : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Sprite> Icon;
    // Label 0 is the outline copy behind label 1, the main text.
    Platform::ObjectRef<Localization::LabelGroup> Value;

    void SetSprite(const std::string& spriteName);
    void SetValue(const std::string& value);
    // The style's effect kinds are the toolkit's (checked as the configuration is read).
    void SetStyle(const LabelGroupStyle& style);
    void SetDefaultColor();
    void SetDiffColor();
    void SetBuffColor();

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Multiplayer::GUI
