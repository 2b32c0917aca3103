/*
 * Exercises the name panel in three ways: which typed names reach OnConfirm, which panel holds the
 * static name-panel slot, and how the account-link popup and button open and close with it. Names
 * are entered through OnChange and Confirm as the interface would do, and the outcome is read from
 * the listeners.
 */
#include "screens/lair/PreLoadNameInputPanel.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/registry/ScopedSlot.h"
#include "platform/engine/GameObject.h"
#include "screens/lair/LairFixture.h"

namespace LairTests {
namespace {

using Lair::PreLoadNameInputPanel;

class PreLoadNameInputPanelTest : public LairFixture {
protected:
    void SetUp() override {
        LairFixture::SetUp();
        // A panel a test builds installs itself here; what the slot held before comes back after.
        namePanelSlot.emplace(Players::IPlayerNamePanel::Current, Players::IPlayerNamePanel::Current);
    }
    void TearDown() override {
        // The base goes first here: panels of the scene give up the slot while they are destroyed,
        // and only then is the earlier value put back.
        LairFixture::TearDown();
        namePanelSlot.reset();
    }
    std::optional<Corvane::Util::ScopedSlot<Players::IPlayerNamePanel*>> namePanelSlot;
    // The listener is a plain static function and has no fixture to write to, so the names gather
    // in a static list. It outlives a single test and has to be cleared before use.
    static inline std::vector<std::string> confirmed;
    static void Confirmed(const std::string& name) { confirmed.push_back(name); }
};

TEST_F(PreLoadNameInputPanelTest, OnlyAValidTrimmedNameIsConfirmed) {
    auto* panel = Platform::GameObject::Create("PlayerName")->AddComponent<PreLoadNameInputPanel>();
    panel->OnConfirm.Register(&Confirmed);
    struct Row {
        const char* typed;
        const char* confirmedAs;  // null: refused
    };
    // Length counts after trimming and must be 3 to 20. "  Keeper  " passes as its six letters,
    // "ab" is one short, the name ending in t has exactly 20 letters and the one ending in u has
    // 21.
    const Row rows[] = {
        {"  Keeper  ", "Keeper"},
        {"Abc", "Abc"},
        {"ab", nullptr},
        {"   ", nullptr},
        {"", nullptr},
        {"abcdefghijklmnopqrst", "abcdefghijklmnopqrst"},
        {"abcdefghijklmnopqrstu", nullptr},
    };
    for (const auto& row : rows) {
        confirmed.clear();
        // One panel serves all the rows, so each opening must also drop the name left by the row
        // before.
        panel->Open();
        EXPECT_EQ(panel->PlayerName(), "") << "opening empties the name";
        EXPECT_EQ(panel->ConfirmLabelKey, "GenericConfirm");
        panel->OnChange(row.typed);
        panel->Confirm();
        if (row.confirmedAs != nullptr) {
            EXPECT_EQ(confirmed, std::vector<std::string>{row.confirmedAs}) << '"' << row.typed << '"';
        } else {
            EXPECT_TRUE(confirmed.empty()) << '"' << row.typed << '"';
        }
        panel->Close();
    }
}

TEST_F(PreLoadNameInputPanelTest, ThePanelIsThePlayerHandlersNamePanelWhileItLives) {
    auto* first = Platform::GameObject::Create("PlayerName")->AddComponent<PreLoadNameInputPanel>();
    auto* second = Platform::GameObject::Create("PlayerName2")->AddComponent<PreLoadNameInputPanel>();
    EXPECT_EQ(Players::IPlayerNamePanel::Current, first) << "a second panel does not take the place";
    // The second panel never held the slot, so its end must not clear the first one's entry; only
    // the owner's end empties it.
    Platform::Object::Destroy(second->GetGameObject());
    Step();
    EXPECT_EQ(Players::IPlayerNamePanel::Current, first);
    Platform::Object::Destroy(first->GetGameObject());
    Step();
    EXPECT_EQ(Players::IPlayerNamePanel::Current, nullptr);
}

// The account-link popup opens from the panel and its answer closes it; closing the panel closes the
// account-link button beside it as well.
TEST_F(PreLoadNameInputPanelTest, TheAccountLinkOpensFromThePanelAndItsButtonClosesWithIt) {
    auto* panel = Platform::GameObject::Create("PlayerName")->AddComponent<PreLoadNameInputPanel>();
    auto* button = Platform::GameObject::Create("AccountLink")->AddComponent<UI::BasePanel>();
    panel->accountlinkButton = button;
    int buttonCloses = 0;
    auto closed = [&buttonCloses] { ++buttonCloses; };
    // The listener is registered by address, so the lambda has to be a named local that lives as
    // long as the button can still fire.
    button->OnClosePanelStart.Register(&closed);
    Step();
    panel->OpenPanel();
    panel->LinkAccount();
    ASSERT_EQ(popups.Opened, std::vector<std::string>{"accountlink"});
    popups.Answer(false);
    EXPECT_TRUE(popups.Open.empty()) << "its answer closes it";
    panel->ClosePanel();
    // The panel closes the button through the button's own close event, which is counted here
    // exactly once.
    EXPECT_EQ(buttonCloses, 1);
    EXPECT_FALSE(panel->IsOpen);
    // A button already gone is not reached.
    Platform::Object::Destroy(button->GetGameObject());
    Step();
    panel->OpenPanel();
    panel->ClosePanel();
    // The panel still opens and closes without its button, and the count stays at 1.
    EXPECT_EQ(buttonCloses, 1);
    button = nullptr;
}

}  // namespace
}  // namespace LairTests
