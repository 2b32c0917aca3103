#pragma once

#include <memory>
#include <string>

#include "net/records/levels/LevelRankingReward.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Texture.h"
#include "player/helpers/RewardItemGui.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupHandler.h"

namespace Corvane::App {

// The reward of the last ranked season: the rubies it gives and, for the top five places, the
// flag of the place.
//
// Lifetime contract: a flag picture that arrives after the popup is gone reaches nothing.
class RankedRewardsPopup : public UI::GenericConfirmationPopup {
public:
    static constexpr const char* FlagsBundle = "sprites/flags";

    Platform::ObjectRef<Platform::UI::Grid> RewardGrid;
    Platform::ObjectRef<Players::RewardItemGui> HardCurrencyReward;
    Platform::ObjectRef<Players::RewardItemGui> FlagCurrencyReward;
    Platform::ObjectRef<Platform::UI::Texture> FlagTexture;

    // Absent rewards (no ranking) or an absent reward show no rubies.
    void Setup(const std::shared_ptr<POCO::Ranking::LevelRankingReward>& rewards);
    void RemapReferences(const Platform::CloneMap& map) override;

    // The flag's picture for a place of 1 to 5: "Flag-0{place}-2".
    static std::string FlagTextureName(int position);

    // Opens the handler's ranked-rewards template; the caller's action runs before the set-up.
    static void Open(UI::PopupHandler& handler, UI::PopupHandler::PopupResult callback,
                     std::shared_ptr<POCO::Ranking::LevelRankingReward> rewards,
                     UI::PopupHandler::PopupAction popupCallback = nullptr);
};

}  // namespace Corvane::App
