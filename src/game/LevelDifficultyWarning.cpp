/*
 * Turns a text key and the new level into a localized warning and shows it on the interface's
 * warning line. The formatted text goes into one member string that is reused by every warning.
 */
#include "game/LevelDifficultyWarning.h"

#include <array>
#include <charconv>

#include "app/localization/LocalizationUtil.h"
#include "platform/log/LogSink.h"
#include "platform/text/CompositeFormat.h"
#include "platform/text/FormatArgument.h"
#include "ui/WarningHandler.h"

namespace Corvane::Game {

// Reserved up front so that a text within TextRoom needs no allocation during play.
LevelDifficultyWarning::LevelDifficultyWarning() { _text.reserve(TextRoom); }

void LevelDifficultyWarning::ShowWarning(std::string_view textKey, int newLevel, float seconds) {
    UI::WarningHandler* line = UI::WarningHandler::Instance();
    if (line == nullptr) {
        // Logged once for each stretch without a warning line; finding a line resets the flag.
        if (!_saidNoLine) Platform::Debug::LogWarning("LevelDifficultyWarning: no warning line to show the difficulty's rise on");
        _saidNoLine = true;
        return;
    }
    _saidNoLine = false;
    // The level as a text argument, as the table's texts take their parameters.
    std::array<char, 16> digits{};
    // The longest 32-bit value, -2147483648, takes 11 characters, so 16 are enough and the error
    // code needs no check.
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), newLevel);
    const std::array<Platform::FormatArgument, 1> arguments{
        Platform::FormatArgument::Of(std::string_view(digits.data(), static_cast<std::size_t>(written.ptr - digits.data())))};
    const std::string* format = Localization::LocalizationUtil::FindMainText(textKey);
    // A key missing from the table is formatted as an empty text.
    Platform::CompositeFormat::FormatInto(_text, format != nullptr ? std::string_view(*format) : std::string_view(), arguments);
    line->Warning(_text, seconds, false);
}

}  // namespace Corvane::Game
