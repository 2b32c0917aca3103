/*
 * Fills a popup with the reward of the league after the player's own. StartOpeningPanel first
 * hides both models and the icon holder, then lets Setup look the reward up, write the labels and
 * icons and store the reward's type. FinishOpeningPanel reads that stored type to choose the
 * model, so Setup has to have run before the opening ends.
 */
#include "pvp/ui/MultiplayerLeagueRewardPopup.h"

#include "app/localization/LocalizeLabel.h"
#include "net/records/pvp/MultiplayerData.h"
#include "platform/engine/CloneMap.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/match/IMultiplayerBadges.h"
#include "pvp/ui/MultiplayerUIUtils.h"
#include "ui/PopupHandler.h"

namespace Corvane::Multiplayer::GUI::Panels {

namespace {

// Every use goes through this null check, so a popup whose scene leaves a reference unset simply
// shows less.
void Show(const Platform::ObjectRef<Platform::GameObject>& object, bool shown) {
    if (Platform::GameObject* o = object.Get()) o->SetActive(shown);
}

bool IsSkill(LeagueRewardType type) { return type == LeagueRewardType::ACTIVE_SKILL || type == LeagueRewardType::PASSIVE_SKILL; }

// A word character as a placeholder's name takes it: letters, digits and the underscore, and any
// byte of a character beyond ASCII (a localised name).
bool IsWordByte(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}

}  // namespace

// Trace: in "Deals {DMG} to {a b}" the first braces are replaced, while the second stay as they
// are because the space ends the word.
std::string MultiplayerLeagueRewardPopup::HidePlaceholders(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            std::size_t end = i + 1;
            while (end < text.size() && IsWordByte(static_cast<unsigned char>(text[end]))) ++end;
            // Needs at least one word byte and a closing brace. Otherwise only the '{' is copied
            // and the scan goes on at the next byte, so "{}" is kept and "{{x}" gives a '{'
            // followed by the hidden value.
            if (end > i + 1 && end < text.size() && text[end] == '}') {
                out += HiddenValue;
                i = end + 1;
                continue;
            }
        }
        out += text[i];
        ++i;
    }
    return out;
}

void MultiplayerLeagueRewardPopup::StartOpeningPanel() {
    Show(MinionModel, false);
    Show(ChestModel, false);
    Show(ChestIconHolder, false);
    Setup();
    GenericConfirmationPopup::StartOpeningPanel();
}

void MultiplayerLeagueRewardPopup::Setup() {
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    // With no player or no mode data the league counts as 0, so the reward of league 1 is shown; a
    // player in league 4 sees that of league 5.
    const int league = (player != nullptr && player->MultiplayerData != nullptr ? player->MultiplayerData->League : 0) + 1;
    _rewardType = LeagueUtil::GetRewardType(league);
    if (Localization::LocalizeLabel* name = SkillNameLabel.Get()) name->SetLabelKey(LeagueUtil::GetRewardNameKey(league), "{0}");
    if (Localization::LocalizeLabel* description = SkillDescriptionLabel.Get()) {
        // Passed as finished text and not as a key: the placeholders can only be hidden once the
        // description has been localised.
        description->SetLabelValue(HidePlaceholders(LeagueUtil::GetRewardDescriptionLocalized(league)), "{0}");
    }
    // The else branch takes whatever is not a skill, NONE included, so a league without a reward
    // would get the cage title.
    if (IsSkill(_rewardType)) {
        if (Localization::LocalizeLabel* title = TitleLabel.Get()) title->SetLabelKey(SkillTitleKey, "{0}");
        if (Platform::UI::Sprite* icon = MinionSkillIconTexture.Get()) {
            icon->SpriteName = MultiplayerUIUtils::GetSkillIconName(LeagueUtil::GetRewardKey(league));
        }
        if (Platform::UI::Sprite* icon = MinionClassIconTexture.Get()) {
            icon->SpriteName = MultiplayerUIUtils::GetArchetypeIconName(LeagueUtil::GetRewardSkillArchetype(league));
        }
        // Only a skill turns the holder on; for a cage the hiding done in StartOpeningPanel
        // stands.
        Show(ChestIconHolder, true);
    } else {
        if (Localization::LocalizeLabel* title = TitleLabel.Get()) title->SetLabelKey(CageTitleKey, "{0}");
        if (Platform::UI::Sprite* icon = MinionSkillIconTexture.Get()) icon->SetAlpha(0.0f);
        if (Platform::UI::Sprite* icon = MinionClassIconTexture.Get()) icon->SetAlpha(0.0f);
    }
    // Seen: the badge goes even when the popup is closed at once.
    if (IMultiplayerBadges* badges = IMultiplayerBadges::Current) badges->RemoveBadge(IMultiplayerBadges::Menu::LeagueReward);
}

void MultiplayerLeagueRewardPopup::FinishOpeningPanel() {
    Show(MinionModel, IsSkill(_rewardType));
    // Compared with CHEST itself and not with "no skill", so NONE shows neither model.
    Show(ChestModel, _rewardType == LeagueRewardType::CHEST);
    GenericConfirmationPopup::FinishOpeningPanel();
}

void MultiplayerLeagueRewardPopup::StartClosingPanel() {
    Show(MinionModel, false);
    Show(ChestModel, false);
    GenericConfirmationPopup::StartClosingPanel();
}

void MultiplayerLeagueRewardPopup::OnCloseButton() {
    if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) popups->ClosePopup(this);
}

void MultiplayerLeagueRewardPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    TitleLabel = map.Map(TitleLabel);
    SkillNameLabel = map.Map(SkillNameLabel);
    SkillDescriptionLabel = map.Map(SkillDescriptionLabel);
    MinionSkillIconTexture = map.Map(MinionSkillIconTexture);
    MinionClassIconTexture = map.Map(MinionClassIconTexture);
    ChestIconHolder = map.Map(ChestIconHolder);
    MinionModel = map.Map(MinionModel);
    ChestModel = map.Map(ChestModel);
    // The type belongs to one opening: a remapped popup shows no model until its own Setup has
    // run.
    _rewardType = LeagueRewardType::NONE;
}

}  // namespace Corvane::Multiplayer::GUI::Panels
