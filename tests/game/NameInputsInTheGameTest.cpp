// The name fields the game ships, the boss's in boss creation and the player's at first start, keep
// to the characters of the player's language and report what was typed to their panels.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ScopedSlot.h"
#include "game/GameScenes.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Input.h"
#include "player/handler/IPlayerNamePanel.h"
#include "screens/lair/CharacterSelectionNameInputPanel.h"
#include "screens/lair/PreLoadNameInputPanel.h"
#include "support/ShippedLairFixture.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"

namespace {

using Corvane::Localization::LocalizationManager;
using Corvane::Localization::LocalizationUtil;
using Corvane::Localization::SystemLanguage;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;

// Each test starts from the shipped lair set-up, adds a held name panel slot, and speaks the
// player's language once the screen under test stands.
class NameInputsInTheGameTest : public TestSupport::ShippedLairFixture {
protected:
    void SetUp() override {
        ShippedLairFixture::SetUp();
        // Runs after the base set-up and hands the slot its own present value, so the panel
        // registered by then stays the current one.
        namePanelSlot.emplace(Corvane::Players::IPlayerNamePanel::Current, Corvane::Players::IPlayerNamePanel::Current);
    }
    // The base is taken down first, while the panel slot and the text table still stand. The
    // language state goes last, so the next test starts without this one's texts.
    void TearDown() override {
        ShippedLairFixture::TearDown();
        namePanelSlot.reset();
        LocalizationUtil::Release();
        Corvane::Util::Alias::Set<Corvane::Util::TextTable>(nullptr);
    }
    // The player's language as its table's loading makes it current.
    void Speak(SystemLanguage language) {
        // The language and its table are both in place before the change is announced, so whoever
        // listens reads the new texts. Called earlier, the announcement would reach the fields
        // with the old table.
        LocalizationUtil::CurrentLanguage = language;
        auto table = std::make_shared<LocalizationManager>();
        table->Data = {{"BossNameInputDefault", "Имя босса"}, {"PlayerNameInputDefault", "Твоё имя"}};
        LocalizationUtil::SetLoadedTable(table, {});
        LocalizationUtil::OnLanguageChanged.Call();
    }
    // Optional so that its life runs from SetUp to TearDown and not to the end of the fixture
    // object.
    std::optional<Corvane::Util::ScopedSlot<Corvane::Players::IPlayerNamePanel*>> namePanelSlot;
};

TEST_F(NameInputsInTheGameTest, TheBossNameFieldOfBossCreationDropsWhatRussianNamesCannotHold) {
    ASSERT_TRUE(Corvane::Game::GameScenes::Build("characterselection"));
    Step(30);
    Speak(SystemLanguage::Russian);
    // The class screen's name popup, as the class buttons open it.
    CVUIState* selection = CVUIState::CurrentState();
    ASSERT_NE(selection, nullptr);
    ASSERT_EQ(selection->Type, CVUIPanelType::CharSelection);
    ASSERT_NE(selection->ParentState(), nullptr);
    // The class screen is a sibling of the selection screen, so it is opened through their shared
    // parent, and the popup then through the class screen.
    ASSERT_TRUE(selection->ParentState()->OpenSubstate(CVUIPanelType::CharCreationClassSelection));
    Step(30);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::CharCreationClassSelection);
    CVUIState::CurrentState()->OpenPopup(CVUIPanelType::CharCreationNamePopup);
    Step(30);
    auto* panel = Corvane::Lair::CharacterSelectionNameInputPanel::Instance();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsOpen);
    Platform::UI::Input* field = panel->Input.Get();
    ASSERT_NE(field, nullptr) << "the shipped popup names its field";
    EXPECT_EQ(field->DefaultText, "Имя босса");
    // Two leading blanks, an inner blank and a "!" go in. Only the inner blank survives, so blanks
    // are dropped by their place and not as a character.
    field->Type("  Горгат Злой!");
    EXPECT_EQ(field->Value(), "Горгат Злой") << "the leading blanks go and \"!\" is dropped";
    EXPECT_EQ(panel->BossName(), "Горгат Злой");
}

TEST_F(NameInputsInTheGameTest, ThePlayerNameFieldOfTheFirstStartIsEmptiedOnOpeningAndKeepsToTheLanguage) {
    const Platform::SceneTemplate* shipped = Corvane::Game::GameScenes::Template("boot/PreLoadNameInput");
    ASSERT_NE(shipped, nullptr);
    shipped->Instantiate(nullptr);
    Step();
    Speak(SystemLanguage::Russian);
    auto* panel = Corvane::Lair::PreLoadNameInputPanel::Instance();
    ASSERT_NE(panel, nullptr);
    Platform::UI::Input* field = panel->Input.Get();
    ASSERT_NE(field, nullptr) << "the shipped panel names its field";
    // Filled beforehand, since an untouched field would be empty anyway and the check after
    // opening would prove nothing.
    field->SetValue("left over");
    panel->Open();
    Step(5);
    EXPECT_EQ(field->Value(), "");
    EXPECT_EQ(field->DefaultText, "Твоё имя");
    field->Type("Мастер!");
    EXPECT_EQ(field->Value(), "Мастер");
    EXPECT_EQ(panel->PlayerName(), "Мастер");
    // The field still holds "Мастер" here, so the empty value can only come from this call.
    panel->ClearNameInput();
    EXPECT_EQ(field->Value(), "") << "a refused name leaves the field empty";
}

}  // namespace
