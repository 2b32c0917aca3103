/*
 * Checks how localised labels and label groups turn table entries into text, font, depth and size.
 * The tests load a table into the static localisation state, enable an object and read what its
 * labels show; some enable the label first, because a label without a table has to wait for the
 * load event. The tables, the fonts, the key view flag and the events are shared between tests, so
 * the fixture releases them after each one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "core/registry/Alias.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Localization::LabelGroup;
using Corvane::Localization::LocalizationManager;
using Corvane::Localization::LocalizationManagerType;
using Corvane::Localization::LocalizationUtil;
using Corvane::Localization::LocalizeLabel;
using Platform::GameObject;

class LocalizeLabelTest : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        // The engine goes down first, so that labels which stop listening as they are destroyed
        // still find the events in place; the static tables are given up after that.
        EngineFixture::TearDown();
        LocalizationUtil::Release();
        // The text table is registered here apart from LocalizationUtil, so it is cleared on its
        // own and cannot answer a key in the next test.
        Corvane::Util::Alias::Set<Corvane::Util::TextTable>(nullptr);
    }
    // Loads a table as the text loading does: replaces it, then tells the labels.
    void Load(std::unordered_map<std::string, std::string> data, std::unordered_map<int, std::string> fonts = {}) {
        auto table = std::make_shared<LocalizationManager>();
        table->Data = std::move(data);
        LocalizationUtil::SetLoadedTable(table, std::move(fonts));
    }
    // Builds the label switched off, so that its text and key are in place when SetActive(true)
    // enables it. On an active object the component could be enabled before it had its key.
    LocalizeLabel* Make(const char* key) {
        GameObject* go = GameObject::Create("Label");
        go->SetActive(false);
        go->AddComponent<Platform::UI::Label>()->SetText("scene text");
        auto* l = go->AddComponent<LocalizeLabel>();
        l->DesiredKey = key;
        go->SetActive(true);
        return l;
    }
};

TEST_F(LocalizeLabelTest, ALabelEnabledBeforeTheTableShowsItsTextOnceTheTableLoads) {
    LocalizeLabel* label = Make("Play");
    EXPECT_EQ(label->GetLabelValue(), "scene text");
    // The font map is keyed by role. The label's role was left as it starts, and the font it takes
    // is the entry for role 0.
    Load({{"Play", "Play now"}}, {{0, "Romulus"}});
    EXPECT_EQ(label->GetLabelValue(), "Play now");
    EXPECT_EQ(label->Label->Font, "Romulus");
}

TEST_F(LocalizeLabelTest, KeysValuesParametersAndTheEmptyValue) {
    Load({{"Play", "Play"}, {"Of", "{0} of {1}"}});
    LocalizeLabel* label = Make("Play");
    label->SetLabelKey("Missing");
    EXPECT_EQ(label->GetLabelValue(), "Play") << "a key the table lacks leaves the previous text";
    // The second argument is a format for the value: "12" in "x{0}" gives "x12". The text no
    // longer comes from a key.
    label->SetLabelValue("12", "x{0}");
    EXPECT_EQ(label->GetLabelValue(), "x12");
    // This table replaces the former one whole, so "Of" is gone until the next load brings it
    // back. A label still following its key would now show "Jouer".
    Load({{"Play", "Jouer"}});
    EXPECT_EQ(label->GetLabelValue(), "x12") << "a value survives a new table";
    Load({{"Play", "Play"}, {"Of", "{0} of {1}"}});
    label->SetLabelKey("Of");
    // The empty list must not spoil the one after it: "{0} of {1}" with "3" and "5" still becomes
    // "3 of 5".
    label->AddParams({});
    label->AddParams({"3", "5"});
    EXPECT_EQ(label->GetLabelValue(), "3 of 5");
    label->SetNUllLabelValue();
    EXPECT_EQ(label->GetLabelValue(), "");
    label->SetLabelKey("Play");
    EXPECT_EQ(label->GetLabelValue(), "Play");
}

TEST_F(LocalizeLabelTest, APlayerNameCannotRestyleTheLabel) {
    Load({{"Play", "Play"}});
    LocalizeLabel* label = Make("Play");
    // The name has to come back with its bracket codes intact, which tells that they were kept as
    // characters and not taken as styling.
    label->SetPlayerLabelValue("[ff0000]Gorgath[-]");
    EXPECT_EQ(label->Label->PlainText(), "[ff0000]Gorgath[-]");
}

TEST_F(LocalizeLabelTest, AGroupDrawsItsLabelsAtConsecutiveDepthsWithOneText) {
    GameObject* go = GameObject::Create("Group");
    // Kept off until the children and the depth are set, so that enabling the group finds three
    // labels and the starting depth of 10.
    go->SetActive(false);
    for (int i = 0; i < 3; ++i) {
        GameObject* child = GameObject::Create("Copy");
        child->GetTransform().SetParent(&go->GetTransform());
        child->AddComponent<Platform::UI::Label>();
    }
    auto* group = go->AddComponent<LabelGroup>();
    group->Depth = 10;
    go->SetActive(true);
    group->SetText("Boss");
    // A fatal check, because the loop below would otherwise ask for labels that are not there.
    ASSERT_EQ(group->Labels.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(group->GetLabel(static_cast<std::size_t>(i))->Depth, 10 + i);
        EXPECT_EQ(group->GetLabel(static_cast<std::size_t>(i))->Text(), "Boss");
    }
}

// With auto-resize on, each label takes the area's pivot; a clamping label then takes the area's size,
// a freely resizing one gives the area its own, and the other modes change no size. Without auto-resize
// (or without an area) neither pivot nor size moves.
TEST_F(LocalizeLabelTest, AnAutoResizingGroupPutsItsLabelsOnTheAreasPivotAndSizesByOverflow) {
    using Platform::UI::LabelOverflow;
    using Platform::UI::WidgetPivot;
    struct Case {
        const char* name;
        bool autoResize;
        LabelOverflow overflow;
        WidgetPivot expectedPivot;
        // The sizes expected once the group is enabled, not the starting ones. In the clamp case
        // the label grows from 120 by 24 to 300 by 40; in the free case the area shrinks from 300
        // by 40 to 120 by 24.
        int labelWidth, labelHeight, areaWidth, areaHeight;
    };
    // The area is 300 by 40 on the left pivot; the label 120 by 24 on the centre.
    const Case cases[] = {
        {"clamp content", true, LabelOverflow::ClampContent, WidgetPivot::Left, 300, 40, 300, 40},
        {"resize freely", true, LabelOverflow::ResizeFreely, WidgetPivot::Left, 120, 24, 120, 24},
        {"shrink content", true, LabelOverflow::ShrinkContent, WidgetPivot::Left, 120, 24, 300, 40},
        {"resize height", true, LabelOverflow::ResizeHeight, WidgetPivot::Left, 120, 24, 300, 40},
        {"auto-resize off", false, LabelOverflow::ClampContent, WidgetPivot::Center, 120, 24, 300, 40},
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("Group");
        go->SetActive(false);
        auto* area = go->AddComponent<Platform::UI::Widget>();
        // The label's own pivot is never set here. The case without auto-resize expects the centre
        // it starts with, so a left pivot on the area makes a move visible.
        area->Pivot = WidgetPivot::Left;
        area->SetWidth(300);
        area->SetHeight(40);
        GameObject* child = GameObject::Create("Copy");
        child->GetTransform().SetParent(&go->GetTransform());
        auto* label = child->AddComponent<Platform::UI::Label>();
        label->Overflow = c.overflow;
        label->SetWidth(120);
        label->SetHeight(24);
        auto* group = go->AddComponent<LabelGroup>();
        // Set before the object is switched on, since the sizes are read right after that with no
        // further call.
        group->EnableWidgetAutoResize = c.autoResize;
        go->SetActive(true);
        ASSERT_EQ(group->Widget.Get(), area) << c.name;
        EXPECT_EQ(label->Pivot, c.expectedPivot) << c.name;
        EXPECT_EQ(label->Width(), c.labelWidth) << c.name;
        EXPECT_EQ(label->Height(), c.labelHeight) << c.name;
        EXPECT_EQ(area->Width(), c.areaWidth) << c.name;
        EXPECT_EQ(area->Height(), c.areaHeight) << c.name;
    }
}

// A group takes its font role from the localised label on its own object, else from the one on its
// first label's object, and keeps its own role when neither has one.
TEST_F(LocalizeLabelTest, AGroupTakesItsFontRoleFromItsOwnLocalisedLabelElseFromItsFirstLabels) {
    struct Case {
        const char* name;
        int onGroup;       // the role of a localised label on the group's object; -1 none
        int onFirstLabel;  // the same on the first label's object
        int expectedRole;
        bool found;
    };
    // The roles 3, 5 and 7 differ, so the number that comes out tells its source: the group's
    // object, the first label's object, or the group itself.
    const Case cases[] = {
        {"on the group's object", 3, 5, 3, true},
        {"on the first label's object", -1, 5, 5, true},
        {"on neither", -1, -1, 7, false},
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("Group");
        go->SetActive(false);
        LocalizeLabel* own = nullptr;
        if (c.onGroup >= 0) {
            own = go->AddComponent<LocalizeLabel>();
            own->FontRole = c.onGroup;
        }
        LocalizeLabel* first = nullptr;
        for (int i = 0; i < 2; ++i) {
            GameObject* child = GameObject::Create("Copy");
            child->GetTransform().SetParent(&go->GetTransform());
            child->AddComponent<Platform::UI::Label>();
            if (i == 0 && c.onFirstLabel >= 0) {
                first = child->AddComponent<LocalizeLabel>();
                first->FontRole = c.onFirstLabel;
            }
        }
        auto* group = go->AddComponent<LabelGroup>();
        group->LabelType = 7;
        go->SetActive(true);
        EXPECT_EQ(group->LabelType, c.expectedRole) << c.name;
        EXPECT_EQ(group->LabelToGetFont(), c.found ? (own != nullptr ? own : first) : nullptr) << c.name;
        // Found once, the source is kept: a later check does not look again.
        if (first != nullptr) first->FontRole = 9;
        // The first label's role may now be 9. In the second case a fresh read would turn the
        // group's 5 into 9; in the first its 3 must not move either.
        group->CheckForFontType();
        EXPECT_EQ(group->LabelType, c.expectedRole) << c.name;
    }
}

// A developer's key view: a single label shows its key in place of its text, a key the table lacks
// still leaves the label as it was, and a group and a label with parameters keep their texts.
TEST_F(LocalizeLabelTest, WithTheKeysShownASingleLabelShowsItsKeyAndAGroupItsText) {
    Load({{"Play", "Play now"}, {"Of", "{0} of {1}"}});
    LocalizeLabel* label = Make("Play");
    LocalizeLabel* counted = Make("Of");
    counted->AddParams({"3", "5"});
    GameObject* go = GameObject::Create("Group");
    go->SetActive(false);
    GameObject* child = GameObject::Create("Copy");
    child->GetTransform().SetParent(&go->GetTransform());
    child->AddComponent<Platform::UI::Label>();
    // The group shares an object with the localised label, which is what makes that label a
    // grouped one; there is no single label on this object.
    go->AddComponent<LabelGroup>();
    auto* grouped = go->AddComponent<LocalizeLabel>();
    grouped->DesiredKey = "Play";
    go->SetActive(true);

    LocalizationUtil::ShowLocalizationKey = true;
    // The flag is set first and the event raised after it, because the event makes the enabled
    // labels fetch their text again.
    LocalizationUtil::OnLanguageChanged.Call();
    EXPECT_EQ(label->GetLabelValue(), "Play");
    EXPECT_EQ(grouped->GetLabelValue(), "Play now");
    EXPECT_EQ(counted->GetLabelValue(), "3 of 5");
    // The text left in place is the key "Play" from the key view, not the table's "Play now".
    label->SetLabelKey("Missing");
    EXPECT_EQ(label->GetLabelValue(), "Play") << "a key the table lacks leaves the previous text";
    label->SetLabelKey("Of");
    EXPECT_EQ(label->GetLabelValue(), "Of");

    LocalizationUtil::ShowLocalizationKey = false;
    // The same event brings the table's text back. This label was given no parameters, so its
    // placeholders stay as written.
    LocalizationUtil::OnLanguageChanged.Call();
    EXPECT_EQ(label->GetLabelValue(), "{0} of {1}");
}

// The table's label writers: a text, a format of it, or parameters into it, each in the role's font;
// a missing key or a kind without a table leaves the label's text and font as they were.
TEST_F(LocalizeLabelTest, TheLabelWritersSetTextAndFontAndLeaveALabelAloneForAMissingKeyOrKind) {
    using Corvane::Localization::LocalizationLabelType;
    Load({{"Play", "Play now"}, {"Of", "{0} of {1}"}}, {{0, "Romulus"}, {1, "Alagard"}});
    auto shop = std::make_shared<LocalizationManager>();
    shop->Data = {{"Play", "Event play"}};
    // The event's table is put in place directly, with no load announced. It has its own text for
    // "Play", so "Event play" can come only from here and not from the main table.
    LocalizationUtil::Shop = shop;
    const auto unknownKind = static_cast<LocalizationManagerType>(7);
    struct Row {
        const char* Name;
        // A plain function pointer, to which a lambda converts only without captures, so each row
        // spells out its own arguments.
        void (*Write)(Platform::UI::Label*);
        const char* Text;
        const char* Font;
    };
    const Row rows[] = {
        {"a format of the text",
         [](Platform::UI::Label* l) { LocalizationUtil::SetLabelText(l, "Play", LocalizationLabelType::Alagard, LocalizationManagerType::Main, "<{0}>"); },
         "<Play now>", "Alagard"},
        {"the shop kind reads the event's table first",
         [](Platform::UI::Label* l) { LocalizationUtil::SetLabelText(l, "Play", LocalizationLabelType::Romulus, LocalizationManagerType::Shop, "{0}"); },
         "Event play", "Romulus"},
        {"parameters into the text",
         [](Platform::UI::Label* l) {
             LocalizationUtil::SetLabelTextWithParams(l, "Of", LocalizationLabelType::Alagard, LocalizationManagerType::Main, {"3", "5"});
         },
         "3 of 5", "Alagard"},
        {"a missing key",
         [](Platform::UI::Label* l) { LocalizationUtil::SetLabelText(l, "Missing", LocalizationLabelType::Alagard, LocalizationManagerType::Main, "{0}"); },
         "scene text", "Scene"},
        {"a missing key with parameters",
         [](Platform::UI::Label* l) {
             LocalizationUtil::SetLabelTextWithParams(l, "Missing", LocalizationLabelType::Alagard, LocalizationManagerType::Main, {"1"});
         },
         "scene text", "Scene"},
        {"a kind without a table",
         [](Platform::UI::Label* l) {
             LocalizationUtil::SetLabelText(l, "Play", LocalizationLabelType::Alagard, static_cast<LocalizationManagerType>(7), "{0}");
         },
         "scene text", "Scene"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // Each row gets a new label with a text and a font that no table holds, so a writer that
        // did nothing can be told from one that wrote.
        auto* label = GameObject::Create("Row")->AddComponent<Platform::UI::Label>();
        label->SetText("scene text");
        label->Font = "Scene";
        // In the first row "Play" is looked up as "Play now" and put into "<{0}>", which gives
        // "<Play now>".
        row.Write(label);
        EXPECT_EQ(label->Text(), row.Text);
        EXPECT_EQ(label->Font, row.Font);
    }

    GameObject* go = GameObject::Create("Group");
    GameObject* child = GameObject::Create("Copy");
    child->GetTransform().SetParent(&go->GetTransform());
    child->AddComponent<Platform::UI::Label>()->Font = "Scene";
    auto* group = go->AddComponent<LabelGroup>();
    // One call fails on the key, the other on the kind. A single check covers both, as either of
    // them writing would leave Alagard on the child.
    LocalizationUtil::SetLabelText(group, "Missing", LocalizationLabelType::Alagard, LocalizationManagerType::Main);
    LocalizationUtil::SetLabelText(group, "Play", LocalizationLabelType::Alagard, unknownKind);
    EXPECT_EQ(child->GetComponent<Platform::UI::Label>()->Font, "Scene");
    LocalizationUtil::SetLabelText(group, "Play", LocalizationLabelType::Alagard, LocalizationManagerType::Main);
    EXPECT_EQ(group->Text, "Play now");
    EXPECT_EQ(child->GetComponent<Platform::UI::Label>()->Text(), "Play now");
    EXPECT_EQ(child->GetComponent<Platform::UI::Label>()->Font, "Alagard");
}

TEST_F(LocalizeLabelTest, ADestroyedLabelWaitingForATableIsNotCalled) {
    LocalizeLabel* label = Make("Play");
    LocalizeLabel* kept = Make("Play");
    // Counted relative to this number, so other listeners do not matter. Both labels are waiting,
    // as no table is loaded yet.
    const int waiting = LocalizationUtil::OnManagerLoaded.Count();
    Platform::Object::Destroy(label->GetGameObject());
    // The count is read after a step, which lets the destruction take effect; the pointer to that
    // label must not be used from here on.
    Step();
    EXPECT_EQ(LocalizationUtil::OnManagerLoaded.Count(), waiting - 1) << "the destroyed label stopped waiting";
    Load({{"Play", "Play now"}});
    // The table was announced: the label still there shows its text.
    EXPECT_EQ(kept->GetLabelValue(), "Play now");
}

}  // namespace
