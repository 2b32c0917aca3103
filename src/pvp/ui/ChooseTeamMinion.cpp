/*
 * Shows a minion twice over: on a card handed in by Setup and in the info block beside it. Render
 * draws the card, then builds a request that carries the formation, the buffs and the press
 * handlers, and draws the info block from it. The handlers share one tooltip reference, which a
 * press fills and a release clears, and move the camera depth along with it. Setup must come
 * before Render, since it builds the info block and keeps the card.
 */
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "pvp/ui/ChooseTeamMinion.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "pvp/match/MinionUtils.h"
#include "pvp/ui/DrawMinionRequest.h"
#include "pvp/ui/MinionRenderer.h"
#include "pvp/ui/MultiplayerUIUtils.h"
#include "pvp/ui/ShowMinionRequest.h"

namespace Corvane::Multiplayer {

// A null card is accepted: the info block is still built, and later renders skip the card.
void ChooseTeamMinion::Setup(MinionRenderer* card, bool showBackground) {
    _minionRenderer = card;
    if (card != nullptr) card->GetTransform()->SetParent(MinionParent.Get(), false);
    MultiplayerUIUtils::BuildInfoScreen(MinionInfoReferences);
    if (Platform::GameObject* background = Background.Get()) background->SetActive(showBackground);
}

void ChooseTeamMinion::Render(const std::shared_ptr<POCO::Multiplayer::Minion>& minion,
                              const std::shared_ptr<POCO::Multiplayer::Formation>& formation,
                              const std::vector<POCO::Multiplayer::BuffAttribute>& minionBuffs) {
    // A null record leaves the previous minion on display, so hiding the entry is up to the
    // caller.
    if (minion == nullptr) return;
    if (MinionRenderer* card = _minionRenderer.Get()) card->Minion = minion;
    Render(*minion, formation, minionBuffs);
}

void ChooseTeamMinion::Render(const POCO::Multiplayer::Minion& minion, const std::shared_ptr<POCO::Multiplayer::Formation>& formation,
                              const std::vector<POCO::Multiplayer::BuffAttribute>& minionBuffs) {
    if (MinionRenderer* card = _minionRenderer.Get()) card->RenderMinion(&minion);
    ShowMinionRequest shown;
    shown.ShowBuffedValues = true;
    shown.Formation = formation;
    shown.MinionBuffs = minionBuffs;
    DrawMinionRequest request = MinionUtils::GetDrawMinionRequest(minion, shown);
    // The icons keep these across frames: they reach the entry only while it lives.
    const Platform::ObjectRef<ChooseTeamMinion> self(this);
    request.OnLongClickStart = [self](const TooltipShowRequest& pressed) {
        if (ChooseTeamMinion* entry = self.Get()) entry->Handle_SkillLongClickStart(pressed);
    };
    request.OnLongClickEnd = [self](const TooltipShowRequest& pressed) {
        if (ChooseTeamMinion* entry = self.Get()) entry->Handle_SkillLongClickEnd(pressed);
    };
    request.WillCopyList = true;
    MultiplayerUIUtils::ShowMinion(MinionInfoReferences, request);
}

MinionRenderer* ChooseTeamMinion::Card() const { return _minionRenderer.Get(); }

void ChooseTeamMinion::Handle_SkillLongClickStart(const TooltipShowRequest& request) {
    TooltipShowRequest shown = request;
    // The offset is set on a copy, as the incoming request is const and the offset belongs to this
    // entry's info block.
    shown.TooltipOffset = MinionInfoReferences.TooltipOffset;
    // A second press before the first let go replaces its tooltip rather than leaving it behind.
    if (MultiplayerUIUtils::HideSmallTooltip(_tooltip.Get())) _tooltip.Reset();
    // Starts as null, so the stored reference ends up empty if no tooltip is handed back.
    Followers::Tooltip::LocalizeTooltipFollower* tooltip = nullptr;
    MultiplayerUIUtils::ShowSmallTooltip(shown, tooltip);
    _tooltip = tooltip;
    // The tooltip shows above the choice screen's models.
    MultiplayerGameplayUtil::ChangeCameraDepth(1, 0.1f);
}

void ChooseTeamMinion::Handle_SkillLongClickEnd(const TooltipShowRequest& /*request*/) {
    // When nothing was hidden, the camera depth is left alone too.
    if (!MultiplayerUIUtils::HideSmallTooltip(_tooltip.Get())) return;
    _tooltip.Reset();
    // Counterpart of the press, which set the depth to 1.
    MultiplayerGameplayUtil::ChangeCameraDepth(3, 0.1f);
}

void ChooseTeamMinion::OnDestroy() {
    // A card gone while pressed leaves no tooltip following it.
    if (MultiplayerUIUtils::HideSmallTooltip(_tooltip.Get())) _tooltip.Reset();
}

void ChooseTeamMinion::RemapReferences(const Platform::CloneMap& map) {
    MinionParent = map.Map(MinionParent);
    MinionInfoReferences.RemapReferences(map);
    Background = map.Map(Background);
    _minionRenderer = map.Map(_minionRenderer);
    // A copy starts without a tooltip; if it kept the original's, destroying the copy would hide a
    // tooltip it never opened.
    _tooltip.Reset();
}

}  // namespace Corvane::Multiplayer
