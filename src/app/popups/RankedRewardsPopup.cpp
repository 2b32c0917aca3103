/*
 * Opens the ranked-season reward popup and fills it. Open hands a set-up action to the popup
 * handler, which passes it the popup; Setup then writes the rubies, shows or hides the flag by
 * place and lays out the grid. The flag picture is requested from a bundle and set on the widget
 * by a callback.
 */
#include "app/popups/RankedRewardsPopup.h"

#include "app/assets/BundleTextures.h"
#include "platform/engine/CloneMap.h"

namespace Corvane::App {

std::string RankedRewardsPopup::FlagTextureName(int position) { return "Flag-0" + std::to_string(position) + "-2"; }

void RankedRewardsPopup::Setup(const std::shared_ptr<POCO::Ranking::LevelRankingReward>& rewards) {
    // Both the record and its inner Reward may be null; either case counts as 0 rubies, and the
    // label then reads "0".
    const int rubies = rewards != nullptr && rewards->Reward != nullptr ? rewards->Reward->HardCurrency : 0;
    if (Players::RewardItemGui* hard = HardCurrencyReward.Get()) {
        if (Platform::UI::Label* label = hard->QuantityLabel.Get()) label->SetText(std::to_string(rubies));
    }
    const int position = rewards != nullptr ? rewards->Position : 0;
    Players::RewardItemGui* flag = FlagCurrencyReward.Get();
    // Place 0 also stands for absent rewards, so the whole flag item is hidden and no picture is
    // requested.
    if (position == 0) {
        if (flag != nullptr) flag->GetGameObject()->SetActive(false);
    } else if (position >= 1 && position <= 5) {
        // The callback holds a reference instead of the bare pointer, so it can tell that the
        // popup has gone and stop. For place 3 it receives the texture requested as "Flag-03-2".
        Platform::ObjectRef<RankedRewardsPopup> self(this);
        Assets::BundleTextures::Load(FlagsBundle, FlagTextureName(position), [self](const std::string& texture) {
            RankedRewardsPopup* popup = self.Get();
            if (popup == nullptr) return;
            if (Platform::UI::Texture* widget = popup->FlagTexture.Get()) widget->TextureName = texture;
        });
        if (flag != nullptr) flag->HideQuantityLabels(false);
    }
    // Comes last, after the flag item has been switched off or kept, so the layout is made from
    // the final set of items.
    if (Platform::UI::Grid* grid = RewardGrid.Get()) grid->Reposition();
}

void RankedRewardsPopup::RemapReferences(const Platform::CloneMap& map) {
    // The base class has references of its own to remap, so its version must still run.
    GenericConfirmationPopup::RemapReferences(map);
    RewardGrid = map.Map(RewardGrid);
    HardCurrencyReward = map.Map(HardCurrencyReward);
    FlagCurrencyReward = map.Map(FlagCurrencyReward);
    FlagTexture = map.Map(FlagTexture);
}

void RankedRewardsPopup::Open(UI::PopupHandler& handler, UI::PopupHandler::PopupResult callback,
                              std::shared_ptr<POCO::Ranking::LevelRankingReward> rewards,
                              UI::PopupHandler::PopupAction popupCallback) {
    auto setup = [rewards = std::move(rewards), popupCallback = std::move(popupCallback)](UI::GenericConfirmationPopup* popup) {
        if (popupCallback) popupCallback(popup);
        // A popup of another class still gets the caller's action above, but no ranking set-up.
        if (auto* ranked = dynamic_cast<RankedRewardsPopup*>(popup)) ranked->Setup(rewards);
    };
    handler.InnerLoadPopupFromAssetBundle(setup, std::move(callback), handler.RankedRewardsPopup.BundlePath,
                                          handler.RankedRewardsPopup.Path, {});
}

}  // namespace Corvane::App
