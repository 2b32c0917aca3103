#pragma once

#include <memory>

namespace Platform {
class GameObject;
}
namespace POCO {
struct BossForHire;
}

namespace Corvane::GUI::Entry {

// How the boss-for-hire popup's rows show their bosses and their selection: the boss list's row of
// the social screens, which the game installs in Current. Without one the rows are plain buttons.
class IBossForHireRows {
public:
    virtual ~IBossForHireRows() = default;
    // Fills the row made from the popup's row template; no boss is the last, empty row.
    virtual void Fill(Platform::GameObject& row, std::shared_ptr<const POCO::BossForHire> boss, int index) = 0;
    virtual void ShowSelected(Platform::GameObject& row, bool selected) = 0;

    static inline IBossForHireRows* Current = nullptr;
};

}  // namespace Corvane::GUI::Entry
