/*
 * Types text into an input field and checks what it keeps: first by sets of included and excluded
 * characters, then by a length limit, along with how often OnChange is raised.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Input.h"
#include "support/EngineFixture.h"

namespace {

using Platform::UI::Input;
using Platform::UI::InputValidation;

class InputTest : public TestSupport::EngineFixture {
protected:
    Input* Make() { return Platform::GameObject::Create("Input")->AddComponent<Input>(); }
};

TEST_F(InputTest, CustomValidationKeepsIncludedCharactersOrDropsExcludedOnes) {
    struct Case {
        const char* name;
        const char* include;
        const char* exclude;
        const char* typed;
        const char* kept;
    };
    // A space passes even when the include set lacks it, and case matters: the capital В is
    // dropped though the small one is listed.
    const Case cases[] = {
        {"include set with space", "абвAB12", "", "аб В!A 1", "аб A 1"},
        {"exclude set only", "", "!?", "日本!語?", "日本語"},
        {"no sets accept all", "", "", "a!b", "a!b"},
    };
    for (const Case& c : cases) {
        Input* input = Make();
        input->Validation = InputValidation::Custom;
        input->IncludeCharacters = c.include;
        input->ExcludeCharacters = c.exclude;
        input->Type(c.typed);
        EXPECT_EQ(input->Value(), c.kept) << c.name;
    }
}

TEST_F(InputTest, TheCharacterLimitCountsCodePointsAndEveryChangeIsReported) {
    Input* input = Make();
    input->CharacterLimit = 3;
    int changes = 0;
    input->OnChange.Subscribe([&changes] { ++changes; });
    input->Type("äbcd");
    EXPECT_EQ(input->Value(), "äbc");
    // One report for each character taken; the fourth, beyond the limit, raises none. The limit
    // counts ä as one though it fills two bytes in UTF-8.
    EXPECT_EQ(changes, 3);
    input->Backspace();
    EXPECT_EQ(input->Value(), "äb");
    input->SetValue("xyzzy");
    EXPECT_EQ(input->Value(), "xyz");
    input->SetValue("xyz");
    // Backspace and the cut "xyzzy" add one each, 3 + 2 = 5; setting the value it already holds
    // adds nothing.
    EXPECT_EQ(changes, 5);
}

}  // namespace
