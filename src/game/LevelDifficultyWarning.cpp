#include "game/LevelDifficultyWarning.h"

#include <string>
#include <vector>

#include "app/localization/LocalizationUtil.h"
#include "platform/log/LogSink.h"
#include "ui/WarningHandler.h"

namespace Corvane::Game {

void LevelDifficultyWarning::ShowWarning(std::string_view textKey, int newLevel, float seconds) {
    UI::WarningHandler* line = UI::WarningHandler::Instance();
    if (line == nullptr) {
        if (!_saidNoLine) Platform::Debug::LogWarning("LevelDifficultyWarning: no warning line to show the difficulty's rise on");
        _saidNoLine = true;
        return;
    }
    _saidNoLine = false;
    line->Warning(Localization::LocalizationUtil::GetTextFormated(textKey, {std::to_string(newLevel)}), seconds, false);
}

}  // namespace Corvane::Game
