#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Component.h"

namespace Corvane::Lair::Items {

// One place where an item can be obtained: an offer, a shop booster or a level. Entries are reused
// across items; each Setup describes the entry completely, so an entry set up without a level
// never opens the level of an earlier use.
class DroppedItem : public Platform::Component {
public:
    std::string Icon;
    std::string TitleKey;
    std::string SubtitleKey;
    // The subtitle's own text when it replaces the elite button's name (berserk and heroic levels).
    std::string SubtitleValue;
    bool ButtonActive = false;
    // What the disabled button tells the player when touched; empty: nothing.
    std::string DisabledWarning;

    void Setup(const std::string& iconName, const std::string& titleKey, const std::string& subtitleKey,
               std::function<void()> action, int levelLootRank, bool isBerserker, std::optional<int> levelId);
    void OnButtonClick();
    void SelectLevel();
    const std::optional<int>& Level() const { return _level; }

private:
    std::optional<int> _level;
    std::function<void()> _onClick;
};

}  // namespace Corvane::Lair::Items
