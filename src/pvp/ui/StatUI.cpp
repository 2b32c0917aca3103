/*
 * Writes a statistic's icon and value to its widgets and dresses the value in a style taken from
 * the shared configuration. The three colour methods pick a style and pass it to SetStyle; a
 * widget or configuration that isn't there leaves the look as it was.
 */
#include "pvp/ui/StatUI.h"

#include "core/registry/Alias.h"
#include "platform/engine/CloneMap.h"
#include "platform/ui/Label.h"
#include "pvp/config/MultiplayerConfiguration.h"

namespace Corvane::Multiplayer::GUI {

void StatUI::SetSprite(const std::string& spriteName) {
    if (Platform::UI::Sprite* icon = Icon.Get()) icon->SpriteName = spriteName;
}

void StatUI::SetValue(const std::string& value) {
    if (Localization::LabelGroup* group = Value.Get()) group->SetText(value);
}

void StatUI::SetStyle(const LabelGroupStyle& style) {
    Localization::LabelGroup* group = Value.Get();
    if (group == nullptr) return;
    // Each label is checked by itself, so one missing label doesn't keep the other from being
    // styled. Each style writes the same fields, so nothing of the previous look stays in them.
    if (Platform::UI::Label* outline = group->GetLabel(0)) {
        outline->EffectColor = style.OutlineEffectColor;
        outline->Effect = static_cast<Platform::UI::LabelEffect>(style.OutlineEffectStyle);
        outline->EffectDistance = style.OutlineEffectDistance;
        outline->SetColor(style.OutlineColorTint);
    }
    if (Platform::UI::Label* main = group->GetLabel(1)) {
        main->ApplyGradient = style.ApplyGradient;
        main->GradientTop = style.MainGradientTopColor;
        main->GradientBottom = style.MainGradientBottomColor;
        main->EffectColor = style.MainEffectColor;
        main->Effect = static_cast<Platform::UI::LabelEffect>(style.MainEffectStyle);
        main->EffectDistance = style.MainEffectDistance;
        main->SetColor(style.MainColorTint);
    }
}

void StatUI::SetDefaultColor() {
    if (const auto config = Util::Alias::Get<MultiplayerConfiguration>()) SetStyle(config->DefaultStat);
}

void StatUI::SetDiffColor() {
    // The difference look is the configuration's MergeStat style.
    if (const auto config = Util::Alias::Get<MultiplayerConfiguration>()) SetStyle(config->MergeStat);
}

void StatUI::SetBuffColor() {
    if (const auto config = Util::Alias::Get<MultiplayerConfiguration>()) SetStyle(config->BuffStat);
}

void StatUI::RemapReferences(const Platform::CloneMap& map) {
    Icon = map.Map(Icon);
    Value = map.Map(Value);
}

}  // namespace Corvane::Multiplayer::GUI
