#pragma once

#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Sprite.h"
#include "pvp/match/LeagueUtil.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::Localization {
class LocalizeLabel;
}  // namespace Corvane::Localization

namespace Corvane::Multiplayer::GUI::Panels {

// What reaching the next league gives: a minion skill (its icon, the icon of the archetype that learns
// it, its name and description, and the minion's model) or a cage (its name, its content as the
// description, and the cage's model). The models show once the opening has ended and hide as soon as
// closing starts. Opening it takes the league reward's badge away.
//
// Lifetime contract: it fills itself as it starts opening, from the player's league at that moment;
// an opener opens it only when the next league has a reward entry (`LeagueUtil::HasLeagueReward`).
class MultiplayerLeagueRewardPopup : public UI::GenericConfirmationPopup {
public:
    static constexpr const char* SkillTitleKey = "UnlockNewSkillKey";
    static constexpr const char* CageTitleKey = "WinACageKey";
    // A description's placeholders show as a coloured question mark: the numbers are the league's secret.
    static constexpr const char* HiddenValue = "[FDE05DFF]?[-]";

    Platform::ObjectRef<Localization::LocalizeLabel> TitleLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> SkillNameLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> SkillDescriptionLabel;
    Platform::ObjectRef<Platform::UI::Sprite> MinionSkillIconTexture;
    Platform::ObjectRef<Platform::UI::Sprite> MinionClassIconTexture;
    Platform::ObjectRef<Platform::GameObject> ChestIconHolder;
    Platform::ObjectRef<Platform::GameObject> MinionModel;
    Platform::ObjectRef<Platform::GameObject> ChestModel;

    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    void StartClosingPanel() override;
    void Setup();
    void OnCloseButton();
    LeagueRewardType RewardType() const { return _rewardType; }

    // Every "{word}" of the text (one or more word characters in braces) becomes `HiddenValue`.
    static std::string HidePlaceholders(std::string_view text);

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    LeagueRewardType _rewardType = LeagueRewardType::NONE;
};

}  // namespace Corvane::Multiplayer::GUI::Panels
