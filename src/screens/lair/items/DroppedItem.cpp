/*
 * Fills a drop entry and answers taps on its button. Setup writes what the entry shows and stores
 * the action and the optional level; OnButtonClick then either gives the warning of a disabled
 * button, or opens the level's map and runs the action. The world map is reached through
 * ILevelSelection::Current, so without one the level step does nothing.
 */
#include "screens/lair/items/DroppedItem.h"

#include "screens/lair/items/ILevelSelection.h"
#include "ui/IUIContent.h"
#include "ui/WarningHandler.h"

namespace Corvane::Lair::Items {

namespace {
// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again without end.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}
}  // namespace

void DroppedItem::Setup(const std::string& iconName, const std::string& titleKey, const std::string& subtitleKey,
                        std::function<void()> action, int levelLootRank, bool isBerserker, std::optional<int> levelId) {
    Icon = iconName;
    TitleKey = titleKey;
    // An entry reused for an offer or a booster forgets the level of its earlier use.
    _level = levelId;
    // Berserk wins over rank 1 when both hold.
    if (isBerserker || levelLootRank == 1) {
        SubtitleKey.clear();
        SubtitleValue = Replaced(UI::UIContent::TextOrEmpty(subtitleKey),
                                 UI::UIContent::TextOrEmpty("PlayMapPlaythroughEliteButton"),
                                 UI::UIContent::TextOrEmpty(isBerserker ? "PlaythroughBerserkButton"
                                                                        : "PlaythroughHeroicButton"));
    } else {
        SubtitleKey = subtitleKey;
        SubtitleValue.clear();
    }
    _onClick = std::move(action);
    ButtonActive = true;
    DisabledWarning.clear();
}

void DroppedItem::OnButtonClick() {
    // A disabled button only tells why.
    if (!ButtonActive) {
        if (!DisabledWarning.empty()) {
            if (auto* handler = UI::WarningHandler::Instance()) handler->Warning(DisabledWarning, 3.0f, false);
        }
        return;
    }
    if (_level) SelectLevel();
    if (_onClick) {
        // Runs a copy, because the action may set this entry up anew and so replace the stored
        // function while it runs.
        auto action = _onClick;
        action();
    }
}

void DroppedItem::SelectLevel() {
    auto* selection = ILevelSelection::Current;
    // A level chosen earlier is kept, and the map is not opened again.
    if (selection == nullptr || !_level || selection->HasPreChosenLevel()) return;
    selection->SetPreChosenLevel(*_level);
    selection->OpenWorldMap();
}

}  // namespace Corvane::Lair::Items
