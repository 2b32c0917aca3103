#pragma once

#include "screens/map/entry/IBossForHireRows.h"

namespace Corvane::Game {

// The boss-for-hire popup's rows as the social screens' boss list row (`InspectBossItem`) shows
// them: a row template without one stays a plain button.
class BossForHireRows final : public GUI::Entry::IBossForHireRows {
public:
    void Fill(Platform::GameObject& row, std::shared_ptr<const POCO::BossForHire> boss, int index) override;
    void ShowSelected(Platform::GameObject& row, bool selected) override;
};

}  // namespace Corvane::Game
