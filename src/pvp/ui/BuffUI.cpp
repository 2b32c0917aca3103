/*
 * Sets the two icons and the value text of one buff entry, each setter doing nothing when its
 * reference is empty.
 */
#include "pvp/ui/BuffUI.h"

#include "app/localization/LocalizationUtil.h"
#include "core/util/TextFormat.h"
#include "platform/engine/CloneMap.h"
#include "platform/text/Format.h"

namespace Corvane::Multiplayer::GUI {

void BuffUI::SetAttributeSprite(const std::string& spriteName) {
    if (Platform::UI::Sprite* icon = AttributeIcon.Get()) icon->SpriteName = spriteName;
}

void BuffUI::SetArchetypeSprite(const std::string& spriteName) {
    if (Platform::UI::Sprite* icon = ArchetypeIcon.Get()) icon->SpriteName = spriteName;
}

// The number is written in general format, put into the localized text of TextFormatKey, and
// passed to the string overload.
void BuffUI::SetValue(float value) {
    SetValue(Util::TextFormat::Format(Localization::LocalizationUtil::MainText(TextFormatKey), {Platform::Format::General(value)}));
}

// Shows the text as given, without applying TextFormatKey.
void BuffUI::SetValue(const std::string& value) {
    if (Localization::LabelGroup* group = Value.Get()) group->SetText(value);
}

void BuffUI::RemapReferences(const Platform::CloneMap& map) {
    AttributeIcon = map.Map(AttributeIcon);
    ArchetypeIcon = map.Map(ArchetypeIcon);
    Value = map.Map(Value);
}

}  // namespace Corvane::Multiplayer::GUI
