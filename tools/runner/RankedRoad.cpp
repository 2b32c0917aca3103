/*
 * Queues the stages that walk from the lair's hub through the news board to the ranked screen, on
 * to the top hundred and back to the hub. These functions only hand stages to the road, whose
 * closures run later, frame by frame. The lookups in the unnamed namespace search the board, the
 * report and the popup afresh on each poll and answer null while they are absent, which the
 * closures read as not there yet, or as closed again. Add begins with AddOpenedFromTheNews because
 * its own taps need the ranked screen open.
 */
#include "RankedRoad.h"

#include <memory>
#include <string>

#include "RoadScripts.h"
#include "app/localization/LabelGroup.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/news/NewsRankedItem.h"
#include "meta/ranking/PlayerRankingItem.h"
#include "meta/ranking/TopHundredRankedPopup.h"
#include "platform/engine/GameObject.h"
#include "social/news/NewsPanel.h"
#include "ui/CVUIPanelType.h"
#include "ui/PopupHandler.h"

using Corvane::UI::CVUIPanelType;

namespace {

Corvane::Social::NewsPanel* Board() {
    Platform::GameObject* board = Platform::GameObject::Find(Corvane::UI::ToString(CVUIPanelType::LairNews));
    return board != nullptr ? board->GetComponent<Corvane::Social::NewsPanel>() : nullptr;
}

// The reports tab's page of the ranked season, once it is shown.
Platform::GameObject* RankedReport() {
    const Corvane::Social::NewsPanel* board = Board();
    // ShownTab is empty until a first tab is shown, and an empty value differs from Reports, so
    // the answer stays null then too.
    if (board == nullptr || board->ShownTab() != Corvane::Social::NewsStartupFilter::Reports) return nullptr;
    const auto* grid = board->Grid.Get();
    if (grid == nullptr) return nullptr;
    // A row can be in the hierarchy and still be inactive, so the first active one is taken.
    for (const auto* row : grid->GetGameObject()->GetComponentsInChildren<Corvane::News::NewsRankedItem>()) {
        if (row->GetGameObject()->ActiveInHierarchy()) return row->GetGameObject();
    }
    return nullptr;
}

Corvane::Ranking::TopHundredRankedPopup* TopHundred() {
    const auto* popups = Corvane::UI::PopupHandler::Instance();
    // The cast gives null for a different popup as well as for none, so the closing stage is done
    // as soon as this popup is no longer the current one.
    return popups != nullptr ? dynamic_cast<Corvane::Ranking::TopHundredRankedPopup*>(popups->CurrentPopup()) : nullptr;
}

std::string Text(const Platform::ObjectRef<Corvane::Localization::LabelGroup>& group) {
    const auto* labels = group.Get();
    // The question mark keeps a missing label group apart from an empty text, which RankedListed
    // reads as no score.
    return labels != nullptr ? labels->Text : std::string("?");
}

// Two entries, 1 Mira 250 and 2 Odo 240, give "the top hundred lists 2 bosses: 1. Mira 250, 2. Odo
// 240". The count is the list's size, so it includes an entry whose reference is null and whose
// text is skipped.
std::string RankedListed(const Corvane::Ranking::TopHundredRankedPopup& popup) {
    std::string line = "the top hundred lists " + std::to_string(popup.Items().size()) + " bosses:";
    bool first = true;
    for (const auto& ref : popup.Items()) {
        const auto* item = ref.Get();
        if (item == nullptr) continue;
        line += std::string(first ? " " : ", ") + Text(item->PlayerPositionLabelGroup) + ". " + Text(item->PlayerNameLabelGroup) + " " +
                Text(item->PlayerPointsLabelGroup);
        first = false;
    }
    const std::string position = Text(popup.PlayerPositionLabelGroup);
    if (position.empty()) return line + "; the player holds no score there";
    return line + "; the player's own position " + position + ", points " + Text(popup.PlayerPointsLabelGroup);
}

}  // namespace

void RankedRoad::AddOpenedFromTheNews(Road& road) {
    road.Add(RoadScripts::Tap("open the news board", "NewsButton", 600,
                              [] {
                                  const auto* board = Board();
                                  return RoadScripts::LairStateSettled(CVUIPanelType::LairNews) && board != nullptr &&
                                         board->ShownTab().has_value();
                              },
                              "the news board to show its first tab"));
    road.Add(RoadScripts::Tap("show the news reports", "ReportsButton", 300, [] { return RankedReport() != nullptr; },
                              "the reports tab to show the ranked season's report"));
    RoadStage ranked = RoadScripts::TapFound("open the ranked screen from its report", "RankedNews", &RankedReport, 600,
                                             [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairGlobalRanking); },
                                             "the ranked screen to open");
    // The stage's own check is copied out before Done is replaced. The new Done calls it first, so
    // the stage still ends on the same condition, and the level is logged once, on the poll that
    // ends it.
    const auto opened = ranked.Done;
    ranked.Done = [opened, logging = &road](std::string& waiting) {
        if (!opened(waiting)) return false;
        const auto* level = Corvane::Level::LevelManager::CurrentLevel.Get();
        logging->Log().Line("ranked", "the ranked screen shows level " + (level != nullptr ? std::to_string(level->Id) : std::string("none")));
        return true;
    };
    road.Add(std::move(ranked));
}

void RankedRoad::Add(Road& road) {
    AddOpenedFromTheNews(road);
    road.Add(RoadScripts::Tap("open the top hundred", "TopHundredButton", 600,
                              [logging = &road, filled = std::make_shared<int>(0)] {
                                  const auto* popup = TopHundred();
                                  if (popup == nullptr || popup->Items().empty()) return false;
                                  // A second after the lines came, every score has counted up.
                                  if (++*filled < 60) return false;
                                  logging->Log().Line("ranked", RankedListed(*popup));
                                  return true;
                              },
                              "the top hundred to list the server's ranking"));
    road.Add(RoadScripts::Tap("close the top hundred", "CloseButton", 300, [] { return TopHundred() == nullptr; },
                              "the top hundred to close"));
    road.Add(RoadScripts::Tap("back to the hub from the ranked screen", "HubButton", 300,
                              [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); }, "the hub to open again"));
}
