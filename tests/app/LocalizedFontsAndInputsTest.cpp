/*
 * Checks the components that localise more than a plain label: fonts of labels and groups, name
 * inputs, world texts, an older label component and the names of the languages. Objects are built
 * switched off where their settings must be in place first, then enabled, and the language, table
 * and fonts change through static state. What a component follows differs: fonts and inputs react
 * to loads and language changes, while a world text chooses its font once. The fixture releases
 * the shared state after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "app/localization/GameLanguageItem.h"
#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeFont.h"
#include "app/localization/LocalizeInput.h"
#include "app/localization/TextMeshFontSetter.h"
#include "app/localization/UILocalizedLabel.h"
#include "core/registry/Alias.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Localization::GameLanguageItem;
using Corvane::Localization::LabelGroup;
using Corvane::Localization::LocalizationLabelType;
using Corvane::Localization::LocalizationManager;
using Corvane::Localization::LocalizationUtil;
using Corvane::Localization::LocalizeFont;
using Corvane::Localization::LocalizeInput;
using Corvane::Localization::SystemLanguage;
using Corvane::Localization::TextMeshFontSetter;
using Corvane::Localization::UILocalizedLabel;
using Platform::GameObject;

class LocalizedFontsAndInputsTest : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        // The scene goes first, so that components can still leave the shared events while they
        // are destroyed; the static state is released after that.
        EngineFixture::TearDown();
        LocalizationUtil::Release();
        Corvane::Util::Alias::Set<Corvane::Util::TextTable>(nullptr);
    }
    // A language's table as its loading makes it current: the language, then the table and its fonts.
    void Load(SystemLanguage language, std::unordered_map<std::string, std::string> data, std::unordered_map<int, std::string> fonts) {
        LocalizationUtil::CurrentLanguage = language;
        auto table = std::make_shared<LocalizationManager>();
        table->Data = std::move(data);
        LocalizationUtil::SetLoadedTable(table, std::move(fonts));
        // A font-only label stops waiting for loads after its first one, so later languages reach
        // it through this event. It is raised last, when the new table and fonts are already
        // current.
        LocalizationUtil::OnLanguageChanged.Call();
    }
    // Puts the input, its text label and the localising component on one object, and enables it
    // once role and key are set. The Alagard role takes its font from entry 1 of the font map.
    Platform::UI::Input* MakeInput(const char* key) {
        GameObject* go = GameObject::Create("NameInput");
        go->SetActive(false);
        auto* input = go->AddComponent<Platform::UI::Input>();
        input->TextLabel = go->AddComponent<Platform::UI::Label>();
        auto* localize = go->AddComponent<LocalizeInput>();
        localize->Type = LocalizationLabelType::Alagard;
        localize->DefaultValueKey = key;
        go->SetActive(true);
        return input;
    }
};

// The name inputs keep to the characters of the player's language, whichever language loads after
// the input was enabled; their placeholder and font follow the language too.
TEST_F(LocalizedFontsAndInputsTest, ANameInputTakesOnlyTheCharactersOfTheLanguage) {
    Platform::UI::Input* input = MakeInput("NameDefault");
    input->Type("Gor!");
    EXPECT_EQ(input->Value(), "Gor!") << "before any table has loaded the input is not restricted yet";
    // Emptied so that the "!" accepted without restriction does not stay in the value when the
    // language's rules come on.
    input->SetValue({});

    // Letters, digits and spaces stay while "!" and "_" are dropped: "Gor gath!_7" becomes "Gor
    // gath7". The Japanese row keeps the Latin "a" as well.
    struct Row {
        SystemLanguage language;
        const char* typed;
        const char* kept;
    } rows[] = {
            {SystemLanguage::Russian, "Гор гат!7", "Гор гат7"},
            {SystemLanguage::English, "Gor gath!_7", "Gor gath7"},
            {SystemLanguage::Japanese, "ボス!名_7 a", "ボス名7 a"},
    };
    // The same input goes through the three rows, so each load has to replace the character rules,
    // placeholder and font of the language before it.
    for (const auto& row : rows) {
        Load(row.language, {{"NameDefault", std::string("Name ") + Corvane::Localization::ToString(row.language)}}, {{1, "Font" + Corvane::Localization::ToString(row.language)}});
        // Emptied after the load, so that characters kept under the former language do not mix
        // with this row's.
        input->SetValue({});
        input->Type(row.typed);
        EXPECT_EQ(input->Value(), row.kept) << Corvane::Localization::ToString(row.language);
        EXPECT_EQ(input->DefaultText, "Name " + Corvane::Localization::ToString(row.language));
        EXPECT_EQ(input->TextLabel->Font, "Font" + Corvane::Localization::ToString(row.language));
    }
}

// Only the font follows the language: the text a script put on the label stays, for a single label
// and for every label of a group, enabled before or after the table loads.
TEST_F(LocalizedFontsAndInputsTest, AFontOnlyLabelKeepsItsTextAndTakesTheFontOfItsRole) {
    GameObject* single = GameObject::Create("Hint");
    single->SetActive(false);
    auto* label = single->AddComponent<Platform::UI::Label>();
    label->SetText("a hint");
    auto* font = single->AddComponent<LocalizeFont>();
    font->Label = label;
    font->LabelType = LocalizationLabelType::RondaSeven;
    single->SetActive(true);

    GameObject* grouped = GameObject::Create("Group");
    grouped->SetActive(false);
    for (int i = 0; i < 2; ++i) {
        GameObject* copy = GameObject::Create("Copy");
        copy->GetTransform().SetParent(&grouped->GetTransform());
        copy->AddComponent<Platform::UI::Label>()->SetText("shadow");
    }
    auto* group = grouped->AddComponent<LabelGroup>();
    auto* groupFont = grouped->AddComponent<LocalizeFont>();
    // Type decides whether the font goes to Label or to Group; the single label above works with
    // the value Type starts with.
    groupFont->Type = Corvane::Localization::LabelType::LABELGROUP;
    groupFont->Group = group;
    groupFont->LabelType = LocalizationLabelType::Alagard;
    grouped->SetActive(true);

    // Both components were enabled without a table, so this load covers the waiting case, and the
    // French one below covers components already served. Role 1 reads the Alagard entry and role 2
    // the RondaSeven one.
    Load(SystemLanguage::English, {{"Play", "Play"}}, {{1, "Alagard"}, {2, "RondaSeven"}});
    EXPECT_EQ(label->Font, "RondaSeven");
    EXPECT_EQ(label->Text(), "a hint");
    for (auto& copy : group->Labels) EXPECT_EQ(copy->Font, "Alagard");

    Load(SystemLanguage::French, {{"Play", "Jouer"}}, {{1, "AlagardFr"}, {2, "RondaSevenFr"}});
    EXPECT_EQ(label->Font, "RondaSevenFr");
    EXPECT_EQ(label->Text(), "a hint");
    for (auto& copy : group->Labels) EXPECT_EQ(copy->Font, "AlagardFr");

    // A label gone before the next table loads is not reached.
    Platform::Object::Destroy(single);
    // After this step the single label is gone, so its pointer must not be read again and the
    // check below looks at the group alone.
    Step();
    Load(SystemLanguage::English, {{"Play", "Play"}}, {{1, "Alagard"}, {2, "RondaSeven"}});
    for (auto& copy : group->Labels) EXPECT_EQ(copy->Font, "Alagard");
}

// Enabled before the main table, both wait for a table's load and refresh at it; the font-only
// label stops waiting at the first load of any kind, the input only at the main table's. A waiting
// component destroyed before the load is not reached.
TEST_F(LocalizedFontsAndInputsTest, BeforeTheMainTableTheFontWaitsForAnyLoadAndTheInputForTheMainOne) {
    using Corvane::Localization::LocalizationManagerType;
    GameObject* hint = GameObject::Create("Hint");
    hint->SetActive(false);
    auto* label = hint->AddComponent<Platform::UI::Label>();
    auto* font = hint->AddComponent<LocalizeFont>();
    font->Label = label;
    font->LabelType = LocalizationLabelType::Alagard;
    hint->SetActive(true);
    Platform::UI::Input* input = MakeInput("NameDefault");
    // Destroyed while still waiting for a table: a listener that outlived it would be called by
    // the first event below.
    GameObject* gone = GameObject::Create("Gone");
    gone->SetActive(false);
    auto* goneFont = gone->AddComponent<LocalizeFont>();
    goneFont->Label = gone->AddComponent<Platform::UI::Label>();
    gone->SetActive(true);
    Platform::Object::Destroy(gone);
    Step();

    // A shop load is imitated by setting the fonts and calling the event by hand. No main table is
    // set, which is why the input goes on waiting after it.
    LocalizationUtil::Fonts = {{1, "ShopFont"}};
    LocalizationUtil::OnManagerLoaded.Call(LocalizationManagerType::Shop);
    EXPECT_EQ(label->Font, "ShopFont");
    EXPECT_EQ(input->TextLabel->Font, "ShopFont");

    LocalizationUtil::Fonts = {{1, "SecondShopFont"}};
    LocalizationUtil::OnManagerLoaded.Call(LocalizationManagerType::Shop);
    EXPECT_EQ(label->Font, "ShopFont") << "the font-only label left at the first load";
    EXPECT_EQ(input->TextLabel->Font, "SecondShopFont") << "the input waits for the main table";

    auto table = std::make_shared<LocalizationManager>();
    table->Data = {{"NameDefault", "Name"}};
    // SetLoadedTable brings in the new fonts and announces the main table. Unlike Load, this test
    // does not raise the language event, so the font-only label, which no longer waits, keeps
    // "ShopFont".
    LocalizationUtil::SetLoadedTable(table, {{1, "MainFont"}});
    EXPECT_EQ(label->Font, "ShopFont");
    EXPECT_EQ(input->TextLabel->Font, "MainFont");
    EXPECT_EQ(input->DefaultText, "Name");

    LocalizationUtil::Fonts = {{1, "LateShopFont"}};
    LocalizationUtil::OnManagerLoaded.Call(LocalizationManagerType::Shop);
    EXPECT_EQ(input->TextLabel->Font, "MainFont") << "the input left at the main table's load";
}

TEST_F(LocalizedFontsAndInputsTest, AWorldTextTakesTheFontOfTheLanguageItWasCreatedIn) {
    struct Row {
        SystemLanguage language;
        // The place in the list matters: the default font first, then the Cyrillic one, then the
        // Kana one. A list too short for the language (Japanese with two fonts) or an empty name
        // in its place (Russian with "") falls back to the first.
        std::vector<std::string> fonts;
        std::string expected;
    } rows[] = {
            {SystemLanguage::English, {"Default", "Cyrillic", "Kana"}, "Default"},
            {SystemLanguage::Russian, {"Default", "Cyrillic", "Kana"}, "Cyrillic"},
            {SystemLanguage::Japanese, {"Default", "Cyrillic", "Kana"}, "Kana"},
            {SystemLanguage::Japanese, {"Default", "Cyrillic"}, "Default"},
            {SystemLanguage::Russian, {"Default", "", "Kana"}, "Default"},
    };
    for (const auto& row : rows) {
        // Set before the object is enabled, as that is when the font is chosen. No table is needed
        // for it.
        LocalizationUtil::CurrentLanguage = row.language;
        GameObject* go = GameObject::Create("Timer");
        go->SetActive(false);
        auto* mesh = go->AddComponent<Platform::TextMesh>();
        go->AddComponent<TextMeshFontSetter>()->FontList = row.fonts;
        go->SetActive(true);
        EXPECT_EQ(mesh->Font, row.expected) << Corvane::Localization::ToString(row.language) << " with " << row.fonts.size() << " fonts";
    }
    // It does not follow a later change.
    LocalizationUtil::CurrentLanguage = SystemLanguage::Japanese;
    GameObject* go = GameObject::Create("Timer");
    go->SetActive(false);
    auto* mesh = go->AddComponent<Platform::TextMesh>();
    go->AddComponent<TextMeshFontSetter>()->SetValues("Default", "Cyrillic", "Kana");
    go->SetActive(true);
    // Load raises both the load and the language event, so "Kana" staying on the mesh shows that
    // the setter follows neither.
    Load(SystemLanguage::English, {}, {});
    EXPECT_EQ(mesh->Font, "Kana");
}

TEST_F(LocalizedFontsAndInputsTest, TheOlderLabelSaysItShouldBeReplacedAndShowsItsKeysText) {
    Load(SystemLanguage::English, {{"Play", "Play now"}}, {});
    // Cleared after the load, so that the error looked for below must come from enabling the
    // label.
    Platform::LogSink::Clear();
    GameObject* go = GameObject::Create("OldLabel");
    go->SetActive(false);
    auto* label = go->AddComponent<Platform::UI::Label>();
    label->SetText("scene text");
    go->AddComponent<UILocalizedLabel>()->Key = "Play";
    go->SetActive(true);
    EXPECT_EQ(label->Text(), "Play now");
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "This component should be replaced with LocalizeLabel (OldLabel)"));

    GameObject* missing = GameObject::Create("OldMissing");
    missing->SetActive(false);
    auto* kept = missing->AddComponent<Platform::UI::Label>();
    kept->SetText("scene text");
    missing->AddComponent<UILocalizedLabel>()->Key = "Absent";
    missing->SetActive(true);
    EXPECT_EQ(kept->Text(), "scene text") << "a key the table lacks leaves the label as it was";
}

TEST_F(LocalizedFontsAndInputsTest, ALanguageEntryNamesItsLanguageInThatLanguage) {
    struct Row {
        SystemLanguage language;
        // Down to Spanish the expected name is written in the language itself. Korean and
        // ChineseSimplified are expected under the enumerator's name instead.
        const char* name;
    } rows[] = {
            {SystemLanguage::English, "English"},     {SystemLanguage::French, "Français"},     {SystemLanguage::German, "Deutsch"},
            {SystemLanguage::Italian, "Italiano"},    {SystemLanguage::Japanese, "日本語"},     {SystemLanguage::Polish, "Polski"},
            {SystemLanguage::Portuguese, "Português"}, {SystemLanguage::Russian, "Русский"},    {SystemLanguage::Spanish, "Español"},
            {SystemLanguage::Korean, "Korean"},       {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    };
    // One entry serves the whole loop: the name follows Language at each call, so changing the
    // field is enough and nothing has to be enabled again.
    GameLanguageItem* item = GameObject::Create("Item")->AddComponent<GameLanguageItem>();
    for (const auto& row : rows) {
        item->Language = row.language;
        EXPECT_EQ(item->GetLanguageNameValue(), row.name);
    }
}

}  // namespace
