/*
 * Chooses a hint in two stages: the scene and the player's tutorial flags give one type, then a
 * random draw is made among the listed hints that fit it. The result points into List and is valid
 * only while List stays unchanged.
 */
#include "meta/hints/HintCollectionAsset.h"

#include "player/model/Player.h"

namespace Corvane::Hints {

HintType HintCollectionAsset::AppropriateType(const Players::Player* player, UI::CVUIPanelType currentState) {
    // The scene is tested before the player, so those two scenes give Multiplayer even without a
    // player.
    if (currentState == UI::CVUIPanelType::Multiplayer_LairSceneState ||
        currentState == UI::CVUIPanelType::Multiplayer_GameplaySceneState) {
        return HintType::Multiplayer;
    }
    if (player == nullptr) return HintType::Generic;
    // The first tutorial not finished, in the order the game teaches them.
    const struct {
        bool Players::Player::*Finished;
        HintType Type;
    } order[] = {
        {&Players::Player::FinishedInitialTutorial, HintType::PlayerCreation},
        {&Players::Player::FinishedBossCreationTutorial, HintType::InitialTutorial},
        {&Players::Player::FinishedWorldMapTutorial, HintType::CreateTutorial},
        {&Players::Player::FinishedClassSkillTutorial, HintType::PlayTutorial},
        {&Players::Player::FinishedInventoryTutorial, HintType::ClassTutorial},
        {&Players::Player::FinishedCraftingTutorial, HintType::InventoryTutorial},
        {&Players::Player::FinishedRaidTutorial, HintType::CraftTutorial},
        {&Players::Player::FinishedShopTutorial, HintType::RaidTutorial},
        {&Players::Player::FinishedQuestsTutorial, HintType::ShopTutorial},
        {&Players::Player::FinishedOptionalObjectivesTutorial, HintType::QuestTutorial},
        {&Players::Player::FinishedMailTutorial, HintType::OptionalObjectivesTutorial},
    };
    // The row order decides, not the number of finished tutorials: with the first two flags set
    // and the world map one unset, the answer is CreateTutorial whatever the later flags say.
    for (const auto& step : order) {
        if (!(player->*step.Finished)) return step.Type;
    }
    return HintType::Generic;
}

const HintItem* HintCollectionAsset::GetAppropriateHint(const Players::Player* player, UI::CVUIPanelType currentState,
                                                        Platform::Random& random) const {
    const HintType type = AppropriateType(player, currentState);
    std::vector<const HintItem*> candidates;
    for (const HintItem& hint : List) {
        // There is no fallback to Generic: a specific type without any listed hint ends in null
        // below.
        const bool fits = type == HintType::Generic ? hint.Type != HintType::Multiplayer : hint.Type == type;
        if (fits) candidates.push_back(&hint);
    }
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(random.Next(static_cast<int>(candidates.size())))];
}

}  // namespace Corvane::Hints
