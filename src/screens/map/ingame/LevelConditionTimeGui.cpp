/*
 * Refreshes a countdown row: the base class updates first, then the remaining time is written into
 * the label and the colour chosen.
 */
#include "screens/map/ingame/LevelConditionTimeGui.h"

#include "platform/engine/CloneMap.h"

#include "level/flow/conditions/TimeCondition.h"

namespace Corvane::GUI::Objective {

using Gameplay::Level::ILevelCondition;
using Gameplay::Level::LevelConditionResult;

namespace {
std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }
}  // namespace

std::string LevelConditionTimeGui::TimeText(int seconds) {
    if (seconds < 0) seconds = 0;
    // Whole hours are dropped by the modulo on the minutes: 3725 seconds are 62 minutes, 62 % 60
    // is 2, giving "02:05".
    return TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

void LevelConditionTimeGui::UpdateLevelConditionGui(ILevelCondition& levelCondition) {
    LevelConditionGui::UpdateLevelConditionGui(levelCondition);
    auto* time = dynamic_cast<Gameplay::Level::TimeCondition*>(&levelCondition);
    if (time == nullptr) return;
    SetLabel(FormatShortText(time->ShortText, TimeText(time->TimeRemaining)));
    std::optional<Platform::Color> color;
    // The bound is inclusive, and a finished condition gets no warning colour however little time
    // remains.
    if (time->Result == LevelConditionResult::OnGoing && time->TimeRemaining <= time->WarningTime) color = WarningColor();
    ColorizeAndDecorateLabel(levelCondition, color);
}

}  // namespace Corvane::GUI::Objective
