/*
 * Fills the prestige warning with copies of two widget templates, one for the currency amount and
 * one per named skill, placed under the rewards grid. SetInfo builds them, gives each skill icon
 * its tooltip request and long-press callbacks, and leaves the grid's layout to a later frame. The
 * callbacks come back to the two Handle methods, which share _tooltip to know which tooltip is
 * open.
 */
#include "pvp/ui/PrestigeWarningPopup.h"

#include <string>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/Task.h"
#include "pvp/ui/CurrencyIconUI.h"
#include "pvp/ui/MinionSkillUI.h"
#include "pvp/ui/MultiplayerUIUtils.h"

namespace Corvane::Multiplayer::GUI::Panels {

namespace {
constexpr float RewardScale = 1.25f;

// A copy of the template under the list, keeping its local placement, at the rewards' scale.
Platform::GameObject* Place(const Platform::ObjectRef<Platform::GameObject>& prefab, Platform::UI::Grid* list) {
    const Platform::GameObject* original = prefab.Get();
    if (original == nullptr || list == nullptr) return nullptr;
    Platform::GameObject* copy = Platform::Object::Instantiate(original, &list->GetGameObject()->GetTransform());
    // Replaces the template's scale instead of multiplying it: a template authored at 0.8 comes
    // out at 1.25, not 1.0.
    copy->GetTransform().SetLocalScale(Platform::Vector3(RewardScale, RewardScale, RewardScale));
    copy->SetActive(true);
    return copy;
}
}  // namespace

void PrestigeWarningPopup::SetInfo(int /*nextPrestigeLevel*/, const POCO::Multiplayer::PrestigeChestConfig* reward) {
    if (reward == nullptr) return;
    // Kept as a copy, so Reward() doesn't depend on the caller's record staying alive.
    _reward = *reward;
    Platform::UI::Grid* list = RewardsContainer.Get();
    // An amount of 0 adds no widget; 50 is shown as "+50".
    if (reward->HardCurrency >= 1) {
        if (Platform::GameObject* widget = Place(CurrencyIconPrefab, list)) {
            if (auto* currency = widget->GetComponent<CurrencyIconUI>()) {
                currency->SetText("+" + std::to_string(reward->HardCurrency));
                currency->AddScrollView(ScrollView);
            }
        }
    }
    if (reward->ActiveSkills) {
        // The icons' callbacks hold the popup weakly and look it up at the press, so a press after
        // the popup has gone does nothing.
        const Platform::ObjectRef<PrestigeWarningPopup> self(this);
        for (const auto& name : *reward->ActiveSkills) {
            if (!name) continue;
            Platform::GameObject* widget = Place(SkillIconPrefab, list);
            auto* skill = widget != nullptr ? widget->GetComponent<MinionSkillUI>() : nullptr;
            if (skill == nullptr) continue;
            skill->SetSprite(MultiplayerUIUtils::GetSkillIconName(*name));
            skill->SetAsActiveSkill(true);
            skill->AddScrollView(ScrollView);
            skill->AddCallbacks(
                [self](const TooltipShowRequest& request) {
                    if (PrestigeWarningPopup* popup = self.Get()) popup->Handle_SkillLongClickStart(request);
                },
                [self](const TooltipShowRequest& request) {
                    if (PrestigeWarningPopup* popup = self.Get()) popup->Handle_SkillLongClickEnd(request);
                });
            TooltipShowRequest request;
            request.Target = widget;
            request.TooltipType = TooltipShowRequest::Type::ACTIVE_SKILL;
            request.AssetName = *name;
            request.NameKey = MultiplayerUIUtils::GetSkillNameKey(*name);
            request.DescriptionKey = MultiplayerUIUtils::GetSkillDescriptionKey(*name);
            skill->SetTooltipRequest(std::move(request));
        }
    }
    // Laid out once the new widgets have had their first frame.
    if (list != nullptr) {
        // The grid is passed as a parameter because a coroutine keeps its parameters in its own
        // frame; a capture would live in the temporary lambda, which is gone before the task
        // resumes. The weak reference is read after the wait, as the grid may have gone by then.
        StartCoroutine([](Platform::ObjectRef<Platform::UI::Grid> grid) -> Platform::Task {
            co_yield nullptr;
            if (Platform::UI::Grid* g = grid.Get()) g->Reposition();
        }(RewardsContainer));
    }
}

void PrestigeWarningPopup::Handle_SkillLongClickStart(const TooltipShowRequest& request) {
    Followers::Tooltip::LocalizeTooltipFollower* shown = nullptr;
    MultiplayerUIUtils::ShowSmallTooltip(request, shown);
    _tooltip = shown;
}

void PrestigeWarningPopup::Handle_SkillLongClickEnd(const TooltipShowRequest& /*request*/) {
    // The reference is dropped just when the hide reports success; otherwise it is kept for a
    // later attempt.
    if (MultiplayerUIUtils::HideSmallTooltip(_tooltip.Get())) _tooltip.Reset();
}

void PrestigeWarningPopup::RemapReferences(const Platform::CloneMap& map) {
    MultiplayerGenericConfirmationPopup::RemapReferences(map);
    RewardsContainer = map.Map(RewardsContainer);
    ScrollView = map.Map(ScrollView);
    SkillIconPrefab = map.Map(SkillIconPrefab);
    CurrencyIconPrefab = map.Map(CurrencyIconPrefab);
    // A clone starts without the original's reward and open tooltip.
    _reward.reset();
    _tooltip.Reset();
}

}  // namespace Corvane::Multiplayer::GUI::Panels
