/*
 * Adds two stages to a road, a tap that opens the achievements screen and then a tap back to the
 * hub. The first stage's finish test is wrapped so that, once the screen has settled, what its
 * rows show is logged before the stage reports itself done.
 */
#include "AchievementsRoad.h"

#include <string>

#include "RoadScripts.h"
#include "meta/achievements/AchievementItem.h"
#include "meta/achievements/AchievementPanel.h"
#include "platform/ui/Label.h"
#include "ui/CVUIPanelType.h"

using Corvane::Achievements::AchievementPanel;
using Corvane::UI::CVUIPanelType;

namespace {

// The screen is entered, its rows set and its fade-in over.
bool AchievementsSettled() {
    const AchievementPanel* panel = AchievementPanel::Instance();
    // The null test comes before the panel is read, so a poll made before the screen exists just
    // answers false.
    return RoadScripts::LairStateSettled(CVUIPanelType::LairQuestsAchievements) && panel != nullptr && panel->Opened() &&
           !panel->Animating;
}

// Each shown row as "id title-key percentage" or "... collectable", in list order.
std::string ShownAchievementRows() {
    const AchievementPanel* panel = AchievementPanel::Instance();
    if (panel == nullptr) return "no achievements screen";
    std::string shown;
    int count = 0;
    for (const auto* row : panel->ShownItems()) {
        if (!shown.empty()) shown += "; ";
        const auto* percentage = row->Progression.Get();
        // A completed row never shows its percentage: id 7, title T, level 2 gives "7 T tier 2
        // collectable". An uncompleted row without a percentage label ends in "?".
        shown += std::to_string(row->Achievement.Id) + " " + row->Achievement.Title + " tier " + std::to_string(row->Achievement.Level) + " " +
                 (row->Completed() ? std::string("collectable") : percentage != nullptr ? percentage->Text() : std::string("?"));
        ++count;
    }
    return std::to_string(count) + " of " + std::to_string(panel->Items().size()) + " achievements shown: " + shown;
}

}  // namespace

void AchievementsRoad::Add(Road& road) {
    RoadStage open = RoadScripts::Tap("open the achievements", "AchievementsButton", 600, &AchievementsSettled,
                                      "the achievements screen to show its rows");
    auto done = open.Done;
    // The tap's own test is captured by value; by reference it would dangle once Add returns.
    open.Done = [done, logging = &road](std::string& waiting) {
        if (!done(waiting)) return false;
        logging->Log().Line("achievements", ShownAchievementRows());
        return true;
    };
    road.Add(std::move(open));
    road.Add(RoadScripts::Tap("back to the hub", "HubButton", 300, [] { return RoadScripts::LairStateSettled(CVUIPanelType::LairHub); },
                              "the hub to open again"));
}
