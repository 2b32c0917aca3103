#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "screens/lair/BossInfoView.h"

namespace Corvane::Localization {
class LabelGroup;
class LocalizeLabel;
}  // namespace Corvane::Localization

namespace Corvane::UI {
class UIButtonEnhanced;
}

namespace Corvane::Lair {

// The selection screen's information box of the focused slot: the level, class, name and title, the
// select button's text and the rank badge with the level inside it. A part the layout leaves out is
// skipped.
class CharacterSelectionBossInfos : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Label> LevelLabel;
    Platform::ObjectRef<Platform::UI::Sprite> ClassSprite;
    Platform::ObjectRef<Localization::LocalizeLabel> NameLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> TitleLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> SelectButtonLabel;
    Platform::ObjectRef<UI::UIButtonEnhanced> SelectButtonBehaviour;
    Platform::ObjectRef<Platform::UI::Sprite> BossDedidezuvuzFrameSprite;
    Platform::ObjectRef<Platform::UI::Sprite> BossDedidezuvuzIconSprite;
    Platform::ObjectRef<Localization::LabelGroup> BossLevelValueLabel;

    // The badge grows to this scale and settles back to 1 over the given seconds as a boss ranks up.
    static constexpr float RankUpBadgeScale = 8.0f;
    static constexpr float RankUpBadgeSeconds = 0.1f;

    // A locked slot, a created boss or (no boss, not locked) an empty slot.
    void SetBossInformations(const Units::Items::BossInformation* boss, bool isLocked);
    // A created boss's box again; a rank-up pops the badge.
    void UpdateBossInformations(const Units::Items::BossInformation* boss, bool rankUp);
    // The box's select button: the selection panel's.
    void SelectBossButton();

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void Show(const BossInfoView& view, const Units::Items::BossInformation* boss);
};

}  // namespace Corvane::Lair
