/*
 * Takes the place of the player's popups and warning line. The open methods each build a Popup and
 * pass it to Add, which assigns the id and stores it; the test then answers by list index, while
 * the code under test closes by id. Answering and closing are separate steps: Answer just runs the
 * callback, and ClosePopup just sets a flag.
 */
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "player/IPlayerPopups.h"

namespace TestSupport {

// Stands in for the interface's popups and warning line: records each popup with its texts and
// lets the test press its buttons; installs itself while it lives.
class RecordingPlayerPopups final : public Corvane::Players::IPlayerPopups {
public:
    // The open methods fill this by position, so inserting or reordering a field means changing
    // their brace lists too. Texts that a kind of popup lacks stay empty.
    struct Popup {
        int Id = 0;
        std::string Kind, Title, Text, Confirm, Cancel, Price, VipPoints;
        std::vector<Corvane::Units::Items::InventoryItem> Items;
        bool Closed = false;
        PopupResult Callback;
        std::shared_ptr<POCO::Ranking::LevelRankingReward> Rewards;
    };
    struct WarningLine {
        std::string Text;
        float Duration = 0.0f;
        bool SkipAnimation = false;
    };

    RecordingPlayerPopups() = default;

    int OpenSimplePopup(PopupResult callback, const std::string& title, const std::string& text,
                        const std::string& buttonText) override {
        // The single button's text goes into Confirm and Cancel stays empty. The leading 0 is a
        // placeholder that Add replaces with the real id.
        return Add({0, "simple", title, text, buttonText, "", "", "", {}, false, std::move(callback), nullptr});
    }
    int OpenConfirmPopup(PopupResult callback, const std::string& title, const std::string& text,
                         const std::string& confirm, const std::string& cancel) override {
        return Add({0, "confirm", title, text, confirm, cancel, "", "", {}, false, std::move(callback), nullptr});
    }
    int OpenConfirmPricePopup(PopupResult callback, const std::string& title, const std::string& text,
                              const std::string& confirm, const std::string& cancel, const std::string& price,
                              const std::string& vipPoints) override {
        return Add({0, "price", title, text, confirm, cancel, price, vipPoints, {}, false, std::move(callback), nullptr});
    }
    int OpenRubiesPopup(PopupResult callback, const std::string& text) override {
        return Add({0, "rubies", "", text, "", "", "", "", {}, false, std::move(callback), nullptr});
    }
    int OpenInventoryFullPopup(PopupResult callback,
                               const std::vector<Corvane::Units::Items::InventoryItem>& pendingItems) override {
        return Add({0, "inventoryFull", "", "", "", "", "", "", pendingItems, false, std::move(callback), nullptr});
    }
    int OpenRankedRewardsPopup(PopupResult callback,
                               const std::shared_ptr<POCO::Ranking::LevelRankingReward>& rewards) override {
        Popup popup{0, "ranked", "", "", "", "", "", "", {}, false, std::move(callback), nullptr};
        popup.Rewards = rewards;
        return Add(std::move(popup));
    }
    void ClosePopup(int popupId) override {
        // A closed popup is flagged, not erased, so the indexes of later popups do not shift. An
        // unknown id, such as the 0 of a refused popup, matches nothing, and the callback is not
        // run.
        for (auto& popup : Popups) {
            if (popup.Id == popupId) popup.Closed = true;
        }
    }
    void Warning(const std::string& text, float duration, bool skipAnimation) override {
        Warnings.push_back({text, duration, skipAnimation});
    }

    // The player answers the popup at `index` (opening order).
    void Answer(std::size_t index, bool confirmed) {
        // Copied because the callback may open another popup, which can reallocate Popups and
        // destroy the function while it runs. An index past the end throws std::out_of_range.
        const Popup popup = Popups.at(index);
        popup.Callback(confirmed, popup.Id);
    }
    // An answered popup still counts as open until ClosePopup is called with its id.
    std::size_t OpenCount() const {
        std::size_t open = 0;
        for (const auto& popup : Popups) open += popup.Closed ? 0 : 1;
        return open;
    }

    std::vector<Popup> Popups;
    std::vector<WarningLine> Warnings;
    // The interface refuses every popup (returns 0).
    bool Refuse = false;

private:
    int Add(Popup popup) {
        // A refused popup leaves no trace: it is not listed, its callback is dropped without being
        // run, and no id is used up.
        if (Refuse) return 0;
        popup.Id = nextId_++;
        Popups.push_back(std::move(popup));
        return Popups.back().Id;
    }
    // The first popup has index 0 and id 500, the second index 1 and id 501. Answer takes the
    // index, ClosePopup the id.
    int nextId_ = 500;
    // Installed for the fake's lifetime, putting back what it replaced.
    Corvane::Util::ScopedSlot<Corvane::Players::IPlayerPopups*> _slot{Corvane::Players::IPlayerPopups::Current, static_cast<Corvane::Players::IPlayerPopups*>(this)};
};

}  // namespace TestSupport
