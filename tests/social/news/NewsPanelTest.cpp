// The news panel: its two tabs of pages from the row templates of "news/items", the dots, the first
// tab, and what it does with answers that come late, templates that are missing and pages it clears.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "social/news/INewsBoard.h"
#include "social/news/NewsPanel.h"
#include "support/EngineFixture.h"
#include "support/HeldTemplateContent.h"
#include "ui/news/INewsItem.h"

namespace {

using Corvane::Social::INewsBoard;
using Corvane::Social::NewsPanel;
using Corvane::Social::NewsStartupFilter;
using Corvane::UI::News::NewsInfo;
using Platform::GameObject;

// The row component of the test's templates: it keeps the entry it was given.
class RecordingRow : public Platform::Component, public Corvane::UI::News::INewsItem {
public:
    void SetData(std::shared_ptr<NewsInfo> info) override { Data = std::move(info); }
    std::shared_ptr<NewsInfo> Data;
};

// Reports answered when the test says; events at once.
class HeldNewsBoard final : public INewsBoard {
public:
    NewsList Events;
    NewsList Reports;
    std::vector<std::function<void(NewsList)>> Pending;
    void GetActiveReports(std::function<void(NewsList)> answer) override { Pending.push_back(std::move(answer)); }
    NewsList GetEvents(int) override { return Events; }
    void Answer() {
        auto pending = std::move(Pending);
        Pending.clear();
        for (auto& answer : pending) answer(Reports);
    }
};

std::shared_ptr<NewsInfo> Entry(const char* id, const char* assetName) {
    auto info = std::make_shared<NewsInfo>();
    info->Id = id;
    info->AssetName = assetName;
    return info;
}

GameObject* NewsChild(GameObject* parent, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetParent(&parent->GetTransform());
    return go;
}

class NewsPanelTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        NewsPanel::InitialFilter = NewsStartupFilter::Events;
        boardSlot.emplace(INewsBoard::Current, &board);
        content.Texts = {{"LairPopupNoEventsAvailable", "No events"}, {"LairPopupNoReportsAvailable", "No reports"}};
        Corvane::UI::UIContent::Install(&content);
        GameObject* bundle = GameObject::Create("Bundle");
        bundle->SetActive(false);
        for (const char* name : {"Fire", "Xp", "Zebra", "Apple", "Mango"}) {
            GameObject* row = NewsChild(bundle, name);
            row->AddComponent<RecordingRow>();
            content.Templates[name] = row;
        }
        GameObject* go = GameObject::Create("LairNews");
        go->SetActive(false);
        panel = go->AddComponent<NewsPanel>();
        GameObject* view = NewsChild(go, "View");
        panel->GridScrollView = view->AddComponent<Platform::UI::ScrollView>();
        GameObject* fade = NewsChild(view, "Fade");
        auto* fadePanel = fade->AddComponent<Platform::UI::Panel>();
        fadePanel->Alpha = 0.0f;
        panel->FadePanel = fadePanel;
        grid = NewsChild(fade, "Grid");
        panel->Grid = grid->AddComponent<Platform::UI::Grid>();
        auto* center = grid->AddComponent<Corvane::Social::NewsPageCenter>();
        center->ScrollView = panel->GridScrollView;
        panel->Center = center;
        GameObject* empty = NewsChild(go, "NoNews");
        panel->NoNewsLabel = empty->AddComponent<Platform::UI::Label>();
        empty->SetActive(false);
        panel->EventsHighlight = NewsChild(go, "EventsHighlight")->AddComponent<Platform::UI::Sprite>();
        panel->ReportsHighlight = NewsChild(go, "ReportsHighlight")->AddComponent<Platform::UI::Sprite>();
        GameObject* templates = NewsChild(go, "Templates");
        templates->SetActive(false);
        GameObject* dot = NewsChild(templates, "Dot");
        auto* indicator = dot->AddComponent<Corvane::UI::NewsIndicator>();
        indicator->ActiveImage = NewsChild(dot, "On");
        indicator->DisabledImage = NewsChild(dot, "Off");
        panel->IndicatorTemplate = indicator;
        footer = NewsChild(go, "Footer");
        panel->FooterGrid = footer->AddComponent<Platform::UI::Grid>();
        go->SetActive(true);
        board.Events = {Entry("week", "Fire"), Entry("xp", "Xp")};
        board.Reports = {Entry("z", "Zebra"), Entry("a", "Apple"), Entry("m", "Mango")};
    }
    void TearDown() override {
        Platform::Engine::Reset();
        Platform::Tweening::Tweens::Release();
        Corvane::UI::UIContent::Install(nullptr);
        boardSlot.reset();
        NewsPanel::InitialFilter = NewsStartupFilter::Events;
        EngineFixture::TearDown();
    }

    // Opens and lets the reports and every template arrive.
    void Open() {
        panel->StartOpeningPanel();
        board.Answer();
        content.Arrive();
    }
    std::vector<std::string> Pages() const {
        std::vector<std::string> ids;
        Platform::Transform& t = grid->GetTransform();
        for (std::size_t i = 0; i < t.ChildCount(); ++i) {
            auto* row = t.GetChild(i)->GetGameObject()->GetComponent<RecordingRow>();
            ids.push_back(row != nullptr && row->Data ? row->Data->Id : std::string("?"));
        }
        return ids;
    }
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (const auto& dot : panel->Indicators()) lit.push_back(dot->ActiveImage->ActiveSelf());
        return lit;
    }

    HeldNewsBoard board;
    std::optional<Corvane::Util::ScopedSlot<INewsBoard*>> boardSlot;
    TestSupport::HeldTemplateContent content;
    NewsPanel* panel = nullptr;
    GameObject* grid = nullptr;
    GameObject* footer = nullptr;
};

TEST_F(NewsPanelTest, TheTabsTable) {
    // Events first: the list's order, one page and one dot each, the events highlight lit.
    Open();
    EXPECT_EQ(panel->ShownTab(), NewsStartupFilter::Events);
    EXPECT_EQ(Pages(), (std::vector<std::string>{"week", "xp"}));
    EXPECT_EQ(panel->Indicators().size(), 2u);
    EXPECT_EQ(footer->GetTransform().ChildCount(), 2u);
    EXPECT_FLOAT_EQ(panel->EventsHighlight->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(panel->ReportsHighlight->Alpha(), 0.0f);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false})) << "the first page is centred";
    Step(70);
    EXPECT_FLOAT_EQ(panel->FadePanel->Alpha, 1.0f) << "faded in over a second";

    // Reports: the pages follow their templates' names, whatever the list's order.
    panel->ReportsClick();
    Step(10);
    EXPECT_EQ(panel->ShownTab(), NewsStartupFilter::Reports);
    EXPECT_EQ(Pages(), (std::vector<std::string>{"a", "m", "z"}));
    EXPECT_FLOAT_EQ(panel->ReportsHighlight->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(panel->EventsHighlight->Alpha(), 0.0f);

    // A dot centres its page and lights alone.
    panel->Indicators()[2]->IndicatorClick();
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(panel->Center->Centered(), grid->GetTransform().GetChild(2)->GetGameObject());

    // An empty tab: no page, no dot, its text, and no fade-in.
    board.Events.clear();
    panel->FinishClosingPanel();
    Open();
    EXPECT_TRUE(Pages().empty());
    EXPECT_TRUE(panel->Indicators().empty());
    EXPECT_TRUE(panel->NoNewsLabel->GetGameObject()->ActiveSelf());
    EXPECT_EQ(panel->NoNewsLabel->Text(), "No events");
    panel->ReportsClick();
    Step(10);
    EXPECT_FALSE(panel->NoNewsLabel->GetGameObject()->ActiveSelf());
    panel->EventsClick();
    Step(70);
    EXPECT_FLOAT_EQ(panel->FadePanel->Alpha, 0.0f) << "stays transparent";
    panel->FinishClosingPanel();
}

TEST_F(NewsPanelTest, TheReportsTabFirstOnceWhenAskedAndTemplatesLoadedOncePerName) {
    board.Events = {Entry("week", "Fire"), Entry("again", "Fire")};
    NewsPanel::InitialFilter = NewsStartupFilter::Reports;
    Open();
    EXPECT_EQ(panel->ShownTab(), NewsStartupFilter::Reports);
    EXPECT_FLOAT_EQ(panel->ReportsHighlight->Alpha(), 1.0f);
    EXPECT_EQ(NewsPanel::InitialFilter, NewsStartupFilter::Events);
    EXPECT_EQ(panel->AssetNames(), (std::vector<std::string>{"Fire", "Zebra", "Apple", "Mango"}));
    EXPECT_EQ(std::count(content.Asked.begin(), content.Asked.end(), "news/items/Fire"), 1);
    panel->EventsClick();
    Step(10);
    EXPECT_EQ(Pages(), (std::vector<std::string>{"week", "again"})) << "two pages of one template";
    panel->FinishClosingPanel();
    EXPECT_TRUE(Pages().empty()) << "closing clears the pages";

    // The next opening starts on the events tab and loads no template again.
    const std::size_t asked = content.Asked.size();
    panel->StartOpeningPanel();
    board.Answer();
    EXPECT_EQ(content.Asked.size(), asked);
    EXPECT_EQ(panel->ShownTab(), NewsStartupFilter::Events);
    panel->FinishClosingPanel();
}

// A template that went between two openings (its bundle unloaded with a scene) is loaded again, and
// the one that arrives is the one its pages are made from.
TEST_F(NewsPanelTest, ATemplateGoneSinceTheLastOpeningIsLoadedAgainAndUsed) {
    board.Events = {Entry("week", "Fire")};
    Open();
    ASSERT_EQ(Pages(), (std::vector<std::string>{"week"}));
    panel->FinishClosingPanel();
    Platform::Object::Destroy(content.Templates["Fire"]);
    Step();
    GameObject* bundle = GameObject::Create("BundleAgain");
    bundle->SetActive(false);
    GameObject* again = NewsChild(bundle, "Fire");
    again->AddComponent<RecordingRow>();
    content.Templates["Fire"] = again;

    const std::size_t asked = content.Asked.size();
    Open();
    EXPECT_EQ(content.Asked.size(), asked + 1) << "the gone template is asked for again";
    EXPECT_EQ(Pages(), (std::vector<std::string>{"week"})) << "its page made from the template that arrived";
    panel->FinishClosingPanel();
}

// The game's content hands over a copy of each template under another object name ("...(Clone)"):
// the entries still find their templates by the asset name, and the pages, sorted and named by it.
TEST_F(NewsPanelTest, TemplatesDeliveredUnderAnotherNameStillMakeTheirPagesNamedByTheAsset) {
    for (const char* name : {"Fire", "Zebra", "Apple", "Mango"}) content.Templates[name]->SetName(std::string(name) + "(Clone)");
    board.Events = {Entry("week", "Fire")};
    Open();
    ASSERT_EQ(Pages(), (std::vector<std::string>{"week"}));
    EXPECT_EQ(grid->GetTransform().GetChild(0)->GetGameObject()->Name(), "Fire");
    panel->ReportsClick();
    Step(10);
    EXPECT_EQ(Pages(), (std::vector<std::string>{"a", "m", "z"})) << "sorted by the asset names";
    panel->FinishClosingPanel();
}

// An entry whose template the bundle lacks gets neither page nor dot, and the dots stay one per page.
TEST_F(NewsPanelTest, AnEntryWithoutItsTemplateGetsNoPageAndNoDot) {
    board.Events = {Entry("week", "Fire"), Entry("lost", "Missing"), Entry("xp", "Xp")};
    Open();
    EXPECT_EQ(Pages(), (std::vector<std::string>{"week", "xp"}));
    ASSERT_EQ(panel->Indicators().size(), 2u);
    panel->Indicators()[1]->IndicatorClick();
    EXPECT_EQ(Lit(), (std::vector<bool>{false, true}));
    panel->FinishClosingPanel();
}

// A tab pressed before the reports and the templates came is the one shown once they have.
TEST_F(NewsPanelTest, ATabPressedBeforeTheDataCameIsShownOnceItHas) {
    panel->StartOpeningPanel();
    panel->ReportsClick();
    EXPECT_FALSE(panel->ShownTab().has_value());
    board.Answer();
    panel->ReportsClick();
    content.Arrive();
    EXPECT_EQ(panel->ShownTab(), NewsStartupFilter::Reports);
    EXPECT_EQ(Pages(), (std::vector<std::string>{"a", "m", "z"}));
    panel->FinishClosingPanel();
}

// Answers after the panel closed are dropped: no page is made for a closed board.
TEST_F(NewsPanelTest, AnswersAfterCloseAreDropped) {
    panel->StartOpeningPanel();
    panel->FinishClosingPanel();
    board.Answer();
    content.Arrive();
    EXPECT_TRUE(Pages().empty());
    EXPECT_FALSE(panel->ShownTab().has_value());

    panel->StartOpeningPanel();
    board.Answer();
    panel->FinishClosingPanel();
    content.Arrive();
    EXPECT_TRUE(Pages().empty()) << "templates arriving after close build nothing";

    // A panel gone with its reports and templates in flight is not reached.
    panel->StartOpeningPanel();
    Platform::Object::Destroy(panel->GetGameObject());
    Step(2);
    board.Answer();
    content.Arrive();
    Step(2);
    EXPECT_TRUE(board.Pending.empty());
}

// A panel gone while a tab switch fades out is not reached when the fade ends.
TEST_F(NewsPanelTest, APanelGoneDuringATabSwitchIsNotReached) {
    Open();
    panel->ReportsClick();
    Step(2);
    Platform::Object::Destroy(panel->GetGameObject());
    Step(30);
    EXPECT_EQ(GameObject::Find("LairNews"), nullptr);
}

// Cleared pages leave the grid at once: a fill in the same frame as the clear counts only its own
// pages, and the dots light the page at their own position.
TEST_F(NewsPanelTest, ClearedPagesNoLongerCountInTheGrid) {
    Open();
    ASSERT_EQ(grid->GetTransform().ChildCount(), 2u);
    panel->FinishClosingPanel();
    EXPECT_EQ(grid->GetTransform().ChildCount(), 0u);
    EXPECT_EQ(footer->GetTransform().ChildCount(), 0u);
    NewsPanel::InitialFilter = NewsStartupFilter::Reports;
    Open();
    EXPECT_EQ(grid->GetTransform().ChildCount(), 3u);
    EXPECT_EQ(footer->GetTransform().ChildCount(), 3u);
    EXPECT_EQ(Pages(), (std::vector<std::string>{"a", "m", "z"}));
    panel->Indicators()[1]->IndicatorClick();
    EXPECT_EQ(Lit(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(panel->Center->Centered(), grid->GetTransform().GetChild(1)->GetGameObject());
    panel->FinishClosingPanel();
}

}  // namespace
