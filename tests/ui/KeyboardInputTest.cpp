/*
 * Checks the tasks that read text from the on-screen and the physical keyboard, frame by frame,
 * and report it through an update callback and an end callback. Each task runs as a coroutine on a
 * host component, and the tests change the simulated keyboard between steps and look at what a
 * shared record received. The length limit applies to the raw text, leading spaces included, while
 * callers are given it trimmed. The keyboard state is static, so TearDown clears it between tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/input/Keyboard.h"
#include "platform/input/TouchScreenKeyboard.h"
#include "support/EngineFixture.h"
#include "ui/KeyboardInput.h"
#include "ui/KeyboardInput_Desktop.h"

namespace {

using Corvane::UI::KeyboardInput;
using Corvane::UI::KeyboardInput_Desktop;
using Platform::KeyCode;
using Platform::Keyboard;
using Platform::TouchScreenKeyboard;

// Has no behaviour of its own; it is there to own the coroutines, so that destroying its object
// ends them.
class TaskHost : public Platform::Component {};

// What a caller is told: every update, and the end.
struct Typed {
    std::vector<std::string> Updates;
    // Holds the final text, with " (canceled)" added when the end callback was told so, which lets
    // one comparison cover both arguments.
    std::vector<std::string> Ends;
    int Calls = 0;
};

class KeyboardInputTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        TestSupport::EngineFixture::SetUp();
        host = Platform::GameObject::Create("Screen")->AddComponent<TaskHost>();
    }
    void TearDown() override {
        // Both keyboards keep static state that would otherwise carry over into the next test, so
        // they are cleared before the engine fixture goes.
        KeyboardInput::Release();
        Keyboard::Reset();
        TestSupport::EngineFixture::TearDown();
    }

    Corvane::UI::KeyboardInput_Mobile::Done EndOf(std::shared_ptr<Typed> typed) {
        // The record is captured by shared pointer, so it stays alive for as long as a running
        // task holds the callback, even after the test's own pointer has gone.
        return [typed](const std::string& text, bool canceled) {
            typed->Ends.push_back(text + (canceled ? " (canceled)" : ""));
            ++typed->Calls;
        };
    }
    Corvane::UI::KeyboardInput_Mobile::Update UpdatesOf(std::shared_ptr<Typed> typed) {
        return [typed](const std::string& text) { typed->Updates.push_back(text); };
    }

    TaskHost* host = nullptr;
};

TEST_F(KeyboardInputTest, TheOnScreenKeyboardReportsEachFrameAndOnceAtTheEnd) {
    auto typed = std::make_shared<Typed>();
    host->StartCoroutine(KeyboardInput::GetKeyboardInput(EndOf(typed), UpdatesOf(typed), 5, "ab"));
    auto keyboard = TouchScreenKeyboard::Last();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(typed->Updates, std::vector<std::string>{"ab"});  // the first frame reads at once
    keyboard->Text = "  hello world";
    Step();
    // Typed past the limit: cut back to its first five characters, on the keyboard too.
    EXPECT_EQ(keyboard->Text, "  hel");
    // The two leading spaces use up part of the limit of five: the keyboard keeps "  hel" and the
    // caller is given "hel".
    EXPECT_EQ(typed->Updates.back(), "hel");
    // In UTF-8 this takes seven bytes, and a cut after five would split the ß.
    keyboard->Text = "Grüße";
    Step();
    EXPECT_EQ(typed->Updates.back(), "Grüße");  // five characters, more bytes
    keyboard->Submit();
    Step();
    EXPECT_EQ(typed->Ends, std::vector<std::string>{"Grüße"});
    // Further frames after the end must not report it a second time.
    Step(3);
    EXPECT_EQ(typed->Calls, 1);
}

TEST_F(KeyboardInputTest, CancelledAndClosedKeyboards) {
    struct Case {
        const char* name;
        bool cancel;
        const char* end;
    };
    // The trailing space of "name " is gone from both ends. A keyboard closed by the game counts
    // as an ordinary end, so only the cancelled one carries the flag.
    for (const Case c : {Case{"cancelled", true, "name (canceled)"}, Case{"closed by the game", false, "name"}}) {
        auto typed = std::make_shared<Typed>();
        host->StartCoroutine(KeyboardInput::GetKeyboardInput(EndOf(typed), UpdatesOf(typed), 20, ""));
        TouchScreenKeyboard::Last()->Text = "name ";
        Step();
        if (c.cancel) {
            TouchScreenKeyboard::Last()->Cancel();
        } else {
            KeyboardInput::CloseKeyboard();
        }
        Step();
        EXPECT_EQ(typed->Ends, std::vector<std::string>{c.end}) << c.name;
    }
}

TEST_F(KeyboardInputTest, ASecondRequestMakesBothFollowTheNewerKeyboard) {
    auto first = std::make_shared<Typed>();
    auto second = std::make_shared<Typed>();
    host->StartCoroutine(KeyboardInput::GetKeyboardInput(EndOf(first), UpdatesOf(first), 20, "one"));
    host->StartCoroutine(KeyboardInput::GetKeyboardInput(EndOf(second), UpdatesOf(second), 20, "two"));
    // The first task has already reported "one"; on this frame it reads the newer keyboard, which
    // is why a single submit below ends both tasks.
    Step();
    EXPECT_EQ(first->Updates.back(), "two");
    TouchScreenKeyboard::Last()->Submit();
    Step();
    EXPECT_EQ(first->Ends, std::vector<std::string>{"two"});
    EXPECT_EQ(second->Ends, std::vector<std::string>{"two"});
}

TEST_F(KeyboardInputTest, AScreenClosedWhileTheKeyboardIsOpenHearsNothing) {
    auto typed = std::make_shared<Typed>();
    host->StartCoroutine(KeyboardInput::GetKeyboardInput(EndOf(typed), UpdatesOf(typed), 20, ""));
    Platform::Object::Destroy(host->GetGameObject());
    Step();
    TouchScreenKeyboard::Last()->Submit();
    Step(2);
    EXPECT_EQ(typed->Calls, 0);
}

TEST_F(KeyboardInputTest, ThePhysicalKeyboardTypesErasesAndEnds) {
    auto typed = std::make_shared<Typed>();
    host->StartCoroutine(KeyboardInput_Desktop::GetKeyboardInput(EndOf(typed), UpdatesOf(typed), 4));
    // The space counts towards the limit of four although it is trimmed from the report: " ab"
    // leaves room for one more character, so of "cdef" only the c is taken.
    Keyboard::Type(" ab");
    Step();
    EXPECT_EQ(typed->Updates.back(), "ab");
    Keyboard::Type("cdef");
    Step();
    EXPECT_EQ(typed->Updates.back(), "abc");  // " abc": four characters
    // The erase works on the raw text, turning " abc" into " ab", which is reported as "ab".
    Keyboard::Tap(KeyCode::Backspace);
    Step();
    const std::size_t updates = typed->Updates.size();
    Step();  // the frame after an erase goes straight to reading
    EXPECT_EQ(typed->Updates.size(), updates + 1);
    EXPECT_EQ(typed->Updates.back(), "ab");
    Keyboard::Press(KeyCode::Return);
    Step();
    EXPECT_EQ(typed->Calls, 0);  // ends when Return is let go
    Keyboard::Release(KeyCode::Return);
    Step();
    EXPECT_EQ(typed->Ends, std::vector<std::string>{"ab"});

    Step();  // a task started while Return is being let go would end at once
    auto escaped = std::make_shared<Typed>();
    host->StartCoroutine(KeyboardInput_Desktop::GetKeyboardInput(EndOf(escaped), UpdatesOf(escaped), 10));
    Keyboard::Type("x");
    Step();
    Keyboard::Tap(KeyCode::Escape);
    Step(2);
    EXPECT_EQ(escaped->Ends, std::vector<std::string>{"x (canceled)"});
}

TEST_F(KeyboardInputTest, CharacterCuts) {
    struct Case {
        const char* text;
        int max;
        const char* first;
        const char* withoutLast;
    };
    // Cuts fall between characters, not bytes, so "héé" loses a whole é. A limit of 0 leaves
    // nothing, while -1 leaves the text uncut.
    const Case cases[] = {
        {"hello", 3, "hel", "hell"}, {"héé", 2, "hé", "hé"}, {"", 2, "", ""}, {"abc", -1, "abc", "ab"}, {"abc", 0, "", "ab"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyboardInput::FirstCharacters(c.text, c.max), c.first) << c.text;
        EXPECT_EQ(KeyboardInput::WithoutLastCharacter(c.text), c.withoutLast) << c.text;
    }
}

}  // namespace
