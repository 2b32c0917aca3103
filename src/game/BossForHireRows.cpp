/*
 * Passes a boss-for-hire record or a selection change to the row's `InspectBossItem`, which is
 * looked up again on each call, so no row is remembered here.
 */
#include "game/BossForHireRows.h"

#include "net/records/social/BossForHire.h"
#include "platform/engine/GameObject.h"
#include "social/inspect/InspectBossItem.h"

namespace Corvane::Game {

void BossForHireRows::Fill(Platform::GameObject& row, std::shared_ptr<const POCO::BossForHire> boss, int index) {
    // The record is handed over only when the component is found.
    if (auto* item = row.GetComponent<Social::InspectBossItem>()) item->SetupBossForHire(std::move(boss), index);
}

void BossForHireRows::ShowSelected(Platform::GameObject& row, bool selected) {
    auto* item = row.GetComponent<Social::InspectBossItem>();
    if (item == nullptr) return;
    if (selected) {
        item->MarkAsSelected();
    } else {
        item->UnmarkAsSelected();
    }
}

}  // namespace Corvane::Game
