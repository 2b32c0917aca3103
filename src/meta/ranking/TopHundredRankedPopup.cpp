/*
 * Asks the server for the full ranking of the current level and shows it as a scrolling list, with
 * the player's own position and score beside it. Setup numbers each request and its answer is
 * checked against that number before Answered starts Fill as a coroutine. Fill reuses the pooled
 * entries, looks up the player's line, lays out the grid and takes the loading overlay down last.
 * Setup and OnDisable share the request counter, so both make earlier answers stale.
 */
#include "meta/ranking/TopHundredRankedPopup.h"

#include "app/localization/LabelGroup.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/ranking/PlayerRankingItem.h"
#include "net/records/levels/LevelRankingList.h"
#include "net/service/PlayerService.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "player/handler/PlayerHandler.h"
#include "ui/PopupHandler.h"

namespace Corvane::Ranking {

void TopHundredRankedPopup::Setup() {
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    Players::Player* player = handler != nullptr ? handler->Player.get() : nullptr;
    const Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    if (level == nullptr || boss == nullptr || service == nullptr) {
        Platform::Debug::LogWarning("TopHundredRankedPopup: no level, boss or service to ask the ranking for");
        return;
    }
    // The overlay goes up only after the checks above, so an early return leaves none on screen.
    if (UI::CVUILoadingHandler* loading = LoadingHandler.Get()) loading->StartLoading();
    const int request = ++_request;
    service->RetrieveFullLevelRanking(
        level->Id, player->Id, boss->Id,
        [self = Platform::ObjectRef<TopHundredRankedPopup>(this), request](const std::shared_ptr<POCO::Ranking::LevelRankingList>& ranking) {
            TopHundredRankedPopup* popup = self.Get();
            // Closed or gone meanwhile, or asked again: the answer belongs to no list shown.
            if (popup == nullptr || request != popup->_request || !popup->GetGameObject()->ActiveInHierarchy()) return;
            popup->Answered(ranking);
        },
        nullptr);
}

void TopHundredRankedPopup::Cancel() {
    if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) popups->ClosePopup(this);
}

// Raising the counter makes an answer still on its way stale, even if the popup is open again when
// it arrives; the visibility check in the callback alone would let that one through.
void TopHundredRankedPopup::OnDisable() {
    ++_request;
    UI::GenericConfirmationPopup::OnDisable();
}

void TopHundredRankedPopup::RemapReferences(const Platform::CloneMap& map) {
    UI::GenericConfirmationPopup::RemapReferences(map);
    TopHundredScrollView = map.Map(TopHundredScrollView);
    TopHundredGrid = map.Map(TopHundredGrid);
    TopHundredItemTemplate = map.Map(TopHundredItemTemplate);
    PlayerPositionLabelGroup = map.Map(PlayerPositionLabelGroup);
    PlayerPointsLabelGroup = map.Map(PlayerPointsLabelGroup);
    LoadingHandler = map.Map(LoadingHandler);
}

void TopHundredRankedPopup::Answered(const std::shared_ptr<POCO::Ranking::LevelRankingList>& ranking) {
    // A fill still waiting at one of its yields is stopped first, as two of them would work on the
    // same pooled entries.
    StopCoroutine(_fill);
    _fill = StartCoroutine(Fill(ranking));
}

// The list is taken by value so that the coroutine holds its own share of it: the lines are read
// after the first wait, when the caller's reference may be gone.
Platform::Task TopHundredRankedPopup::Fill(std::shared_ptr<POCO::Ranking::LevelRankingList> ranking) {
    co_yield Platform::WaitForSeconds{0.1f};
    static const std::vector<std::shared_ptr<POCO::Ranking::LevelRanking>> none;
    // An answer without a list counts as an empty one: the entries are all hidden and the overlay
    // still comes down.
    const auto& lines = ranking && ranking->Ranking ? *ranking->Ranking : none;
    std::size_t shown = 0;
    for (const auto& line : lines) {
        if (shown >= static_cast<std::size_t>(MAX_TOP_HUNDRED)) break;
        if (!line) continue;
        // The pool grows only when the lines shown so far have used it up. With 40 entries and an
        // answer of 55 lines, 40 are reused and 15 are made; a following answer of 30 lines hides
        // entries 30 to 54. Null lines are skipped without using an entry.
        if (shown == _PlayerRankingItems.size()) {
            const Platform::GameObject* original = TopHundredItemTemplate.Get();
            Platform::Transform* under = TopHundredGrid ? &TopHundredGrid->GetGameObject()->GetTransform() : nullptr;
            Platform::GameObject* copy = original != nullptr ? Platform::Object::Instantiate(original, under) : nullptr;
            PlayerRankingItem* item = copy != nullptr ? copy->GetComponent<PlayerRankingItem>() : nullptr;
            if (item == nullptr) {
                Platform::Debug::LogError("TopHundredRankedPopup: the entry template holds no PlayerRankingItem");
                break;
            }
            _PlayerRankingItems.emplace_back(item);
        }
        PlayerRankingItem* item = _PlayerRankingItems[shown].Get();
        ++shown;
        if (item == nullptr) continue;
        item->GetGameObject()->SetActive(true);
        const std::string name = line->Boss ? line->Boss->Name.value_or(std::string()) : std::string();
        item->Setup(line->PlayerId.value_or(std::string()), line->BossId, name, line->LevelScore, line->Position);
    }
    // Entries of a longer earlier answer are not part of this one.
    for (std::size_t i = shown; i < _PlayerRankingItems.size(); ++i) {
        if (PlayerRankingItem* item = _PlayerRankingItems[i].Get()) item->GetGameObject()->SetActive(false);
    }
    _playerRanking = nullptr;
    const Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    const std::string playerId = handler != nullptr && handler->Player ? handler->Player->Id : std::string();
    for (const auto& line : lines) {
        if (line && line->PlayerId.value_or(std::string()) == playerId) {
            _playerRanking = line;
            break;
        }
    }
    if (_playerRanking) {
        if (Localization::LabelGroup* position = PlayerPositionLabelGroup.Get()) position->SetText(std::to_string(_playerRanking->Position));
        // An earlier count-up would keep writing to the same label, so it ends before the new one
        // starts.
        StopCoroutine(_ownScore);
        _ownScore = StartCoroutine(PlayerRankingItem::CountUp(PlayerPointsLabelGroup, _playerRanking->LevelScore, OwnScoreDuration));
    }
    // The grid is laid out once the entries are switched on or off, and the scroll view is reset
    // after that, against the new layout.
    if (Platform::UI::Grid* grid = TopHundredGrid.Get()) grid->Reposition();
    if (Platform::UI::ScrollView* scroll = TopHundredScrollView.Get()) scroll->ResetPosition();
    co_yield nullptr;
    if (UI::CVUILoadingHandler* loading = LoadingHandler.Get()) loading->FinishLoading();
}

}  // namespace Corvane::Ranking
