/*
 * Builds the board's pages and dots in steps that wait for one another: Setup starts a load,
 * LoadData fetches both lists, LoadAssets asks for the bundle, AssetBundleLoaded asks for absent
 * templates, and the last TemplateLoaded shows a tab. Each awaited answer carries the load number
 * it was asked under and is ignored once _load differs. From then on a tab press fades the pages
 * out in SwitchTo, and FillData rebuilds them and fades them in. Dot i and grid child i stand for
 * the same page, which ChildCentered and SelectItem both rely on.
 */
#include "social/news/NewsPanel.h"

#include <algorithm>

#include "core/collections/Action.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/ui/WidgetTweens.h"
#include "social/news/INewsBoard.h"
#include "ui/IUIContent.h"
#include "ui/news/INewsItem.h"

namespace Corvane::Social {

namespace {

constexpr float FadeInSeconds = 1.0f;
// Kept short because the pressed tab is built only after this fade has ended.
constexpr float FadeOutSeconds = 0.1f;

}  // namespace

void NewsPanel::StartOpeningPanel() {
    BasePanel::StartOpeningPanel();
    Setup();
}

void NewsPanel::FinishClosingPanel() {
    BasePanel::FinishClosingPanel();
    Release();
}

// Covers a panel that is destroyed without having finished closing.
void NewsPanel::OnDestroy() {
    Release();
    BasePanel::OnDestroy();
}

void NewsPanel::Setup() {
    SetButtonsHighlight(nullptr);
    // Registered before loading starts, so that the centring at the end of the first fill already
    // reaches ChildCentered and lights a dot.
    if (NewsPageCenter* center = Center.Get()) center->OnCenter.Register({this, &NewsPanel::ChildCentered});
    // _lastLoad only counts up while _load falls back to 0 on release. Open, close and reopen give
    // 1, 0 and 2, so a late answer for load 1 matches neither the closed nor the reopened panel.
    _load = ++_lastLoad;
    _ready = false;
    _pressedEarly.reset();
    _shownTab.reset();
    LoadData();
}

void NewsPanel::LoadData() {
    INewsBoard* board = INewsBoard::Current;
    if (board == nullptr) {
        Platform::Debug::LogError("NewsPanel: no INewsBoard installed; the news board shows nothing");
        // Empty lists still go on to LoadAssets, so the opening can end in the label for no
        // entries.
        eventItems.clear();
        reportItems.clear();
        LoadAssets();
        return;
    }
    Platform::ObjectRef<NewsPanel> self(this);
    const std::uint64_t load = _load;
    board->GetActiveReports([self, load](NewsList reports) {
        NewsPanel* panel = self.Get();
        if (panel == nullptr || panel->_load != load) return;
        // The board is looked up again because the one asked may have been replaced or removed
        // before the reports arrived.
        INewsBoard* source = INewsBoard::Current;
        panel->eventItems = source != nullptr ? source->GetEvents(panel->TimedEventsCount) : NewsList{};
        panel->reportItems = std::move(reports);
        panel->LoadAssets();
    });
}

// Adds a name once, in order of first appearance: items named A, B, A add A and B. Names from
// earlier openings stay in the list, so their templates are checked again as well.
void NewsPanel::FillAssetNames(const NewsList& items) {
    for (const auto& item : items) {
        if (!item) continue;
        if (std::find(assetNames.begin(), assetNames.end(), item->AssetName) == assetNames.end()) {
            assetNames.push_back(item->AssetName);
        }
    }
}

void NewsPanel::LoadAssets() {
    FillAssetNames(eventItems);
    FillAssetNames(reportItems);
    UI::IUIContent* content = UI::UIContent::Get();
    if (content == nullptr) {
        Platform::Debug::LogError("NewsPanel: no interface content to load the bundle news/items from");
        return;
    }
    Platform::ObjectRef<NewsPanel> self(this);
    const std::uint64_t load = _load;
    content->LoadBundle(std::string(ItemsBundleName), [self, load] {
        if (NewsPanel* panel = self.Get()) panel->AssetBundleLoaded(load);
    });
}

void NewsPanel::AssetBundleLoaded(std::uint64_t load) {
    if (_load != load) return;
    std::vector<std::string> missing;
    for (const std::string& name : assetNames) {
        // A template counts as known only while its object still exists; one that has gone is
        // asked for again.
        const auto known = templates.find(name);
        if (known == templates.end() || known->second.Get() == nullptr) missing.push_back(name);
    }
    UI::IUIContent* content = UI::UIContent::Get();
    if (missing.empty() || content == nullptr) {
        _templatesAwaited = 0;
        // The empty name stands for no template at all: nothing is stored or counted down, and the
        // first tab is shown at once.
        TemplateLoaded(load, {}, nullptr);
        return;
    }
    // Set to the full number before the first request, since a template may be delivered during
    // the LoadTemplate call itself. Counting up inside the loop could then fall back to zero after
    // one delivery and show a tab too early. With three missing, the count goes 3, 2, 1, 0.
    _templatesAwaited = missing.size();
    Platform::ObjectRef<NewsPanel> self(this);
    for (const std::string& name : missing) {
        content->LoadTemplate(std::string(ItemsBundleName), name, [self, load, name](Platform::GameObject* prototype) {
            if (NewsPanel* panel = self.Get()) panel->TemplateLoaded(load, name, prototype);
        });
    }
}

void NewsPanel::TemplateLoaded(std::uint64_t load, const std::string& assetName, Platform::GameObject* prototype) {
    if (_load != load) return;
    if (!assetName.empty()) {
        if (prototype != nullptr) {
            // Kept under the asset name the entries look it up by, whatever the delivered object is
            // called (the game's content hands over a copy named "...(Clone)"); a load asked for
            // because the one kept went replaces it.
            templates.insert_or_assign(assetName, Platform::ObjectRef<Platform::GameObject>(prototype));
        } else {
            Platform::Debug::LogError("NewsPanel: the bundle news/items has no template '" + assetName +
                                      "'; its entries get no page");
        }
        // A failed template counts as answered too, so one that is absent does not hold up the
        // rest.
        if (_templatesAwaited > 0) --_templatesAwaited;
    }
    if (_templatesAwaited > 0 || _ready) return;
    _ready = true;
    // An early press wins over InitialFilter, which is used up in either case.
    const NewsStartupFilter first = _pressedEarly.value_or(InitialFilter);
    InitialFilter = NewsStartupFilter::Events;
    ShowTab(first);
}

void NewsPanel::ShowTab(NewsStartupFilter tab) {
    if (tab == NewsStartupFilter::Reports) {
        EnableReports();
    } else {
        EnableEvents();
    }
}

void NewsPanel::EnableEvents() {
    _shownTab = NewsStartupFilter::Events;
    SetButtonsHighlight(EventsHighlight.Get());
    FillData(eventItems, "LairPopupNoEventsAvailable", false);
}

void NewsPanel::EnableReports() {
    _shownTab = NewsStartupFilter::Reports;
    SetButtonsHighlight(ReportsHighlight.Get());
    FillData(reportItems, "LairPopupNoReportsAvailable", true);
}

// A null argument matches neither existing sprite, so the call in Setup turns both highlights off.
void NewsPanel::SetButtonsHighlight(Platform::UI::Sprite* active) {
    for (Platform::UI::Sprite* sprite : {EventsHighlight.Get(), ReportsHighlight.Get()}) {
        if (sprite != nullptr) sprite->SetAlpha(sprite == active ? 1.0f : 0.0f);
    }
}

void NewsPanel::FillData(const NewsList& list, std::string_view key, bool sortByName) {
    ClearAll();
    if (list.empty()) {
        if (Platform::UI::Label* label = NoNewsLabel.Get()) {
            label->GetGameObject()->SetActive(true);
            label->SetText(UI::UIContent::TextOrEmpty(key));
        }
        return;
    }
    // The pages in the grid's order: the reports by template name (ties in list order), the events
    // as listed. An entry without a template is left out.
    std::vector<std::pair<std::shared_ptr<UI::News::NewsInfo>, Platform::GameObject*>> pages;
    // Entries are filtered before any page is built, which leaves no gaps in the numbering: if the
    // second of three has no template, the third becomes page 1 with dot 1.
    for (const auto& item : list) {
        if (!item) continue;
        const auto found = templates.find(item->AssetName);
        Platform::GameObject* prototype = found != templates.end() ? found->second.Get() : nullptr;
        if (prototype != nullptr) pages.emplace_back(item, prototype);
    }
    if (sortByName) {
        std::stable_sort(pages.begin(), pages.end(),
                         [](const auto& left, const auto& right) { return left.first->AssetName < right.first->AssetName; });
    }
    Platform::UI::Grid* grid = Grid.Get();
    Platform::UI::Grid* footer = FooterGrid.Get();
    UI::NewsIndicator* dotTemplate = IndicatorTemplate.Get();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        Platform::GameObject* page =
            Platform::Object::Instantiate(pages[i].second, grid != nullptr ? &grid->GetGameObject()->GetTransform() : nullptr);
        page->SetName(pages[i].first->AssetName);
        page->SetActive(true);
        if (auto* row = page->GetComponent<UI::News::INewsItem>()) row->SetData(pages[i].first);
        if (dotTemplate == nullptr) continue;
        Platform::GameObject* dotObject = Platform::Object::Instantiate(
            dotTemplate->GetGameObject(), footer != nullptr ? &footer->GetGameObject()->GetTransform() : nullptr);
        // Activated explicitly, so the copy shows even when its template is kept inactive.
        dotObject->SetActive(true);
        auto* dot = dotObject->GetComponent<UI::NewsIndicator>();
        // Has to equal the page's position in the grid, because SelectItem finds the page by child
        // index. ClearAll emptied the grid, so counting from 0 is right.
        dot->Index = static_cast<int>(i);
        dot->OnClick.Register({this, &NewsPanel::SelectItem});
        indicators.emplace_back(dot);
    }
    // OnGridReposition clears this flag, so the call below starts the fade only if the layout has
    // not already done so.
    _listeningToReposition = true;
    if (Platform::UI::ScrollView* view = GridScrollView.Get()) view->ResetPosition();
    if (grid != nullptr) grid->Reposition();
    // Laying the grid out is what the panel waits for to fade the pages in.
    if (_listeningToReposition) OnGridReposition();
    if (footer != nullptr) footer->Reposition();
    // Comes last because centring leads to ChildCentered, which needs the pages and the dots in
    // place. The page centred before has left the grid, so the first new one is chosen.
    if (NewsPageCenter* center = Center.Get()) center->Recenter();
}

void NewsPanel::OnGridReposition() {
    _listeningToReposition = false;
    if (Platform::UI::Panel* fade = FadePanel.Get()) {
        // A fade still running is stopped first, or two tweens would set the same alpha.
        _fade.Kill();
        _fade = Platform::UI::WidgetTweens::Alpha(fade, 1.0f, FadeInSeconds);
    }
}

void NewsPanel::EventsClick() { SwitchTo(NewsStartupFilter::Events); }

void NewsPanel::ReportsClick() { SwitchTo(NewsStartupFilter::Reports); }

void NewsPanel::SwitchTo(NewsStartupFilter tab) {
    if (!_ready) {
        // Nothing to show yet: the tab pressed is the one the load ends on.
        if (_load != 0) _pressedEarly = tab;
        return;
    }
    // Without a fade panel there is no tween end to wait for, so the tab changes at once.
    Platform::UI::Panel* fade = FadePanel.Get();
    if (fade == nullptr) {
        ShowTab(tab);
        return;
    }
    _fade.Kill();
    Platform::ObjectRef<NewsPanel> self(this);
    const std::uint64_t load = _load;
    // The old pages stay until the alpha reaches 0, so their replacement is not seen.
    _fade = Platform::UI::WidgetTweens::Alpha(fade, 0.0f, FadeOutSeconds);
    _fade.OnComplete([self, load, tab] {
        NewsPanel* panel = self.Get();
        // A panel closed and reopened during the fade has another load number, so the old press
        // does not change the new opening's tab.
        if (panel != nullptr && panel->_load == load) panel->ShowTab(tab);
    });
}

// Compares by position: with child 2 of four selected, dot 2 is turned on and dots 0, 1 and 3 off.
void NewsPanel::ChildCentered(Platform::GameObject* selected) {
    if (indicators.empty()) return;
    Platform::UI::Grid* grid = Grid.Get();
    if (grid == nullptr) return;
    Platform::Transform& pages = grid->GetGameObject()->GetTransform();
    for (std::size_t i = 0; i < indicators.size(); ++i) {
        UI::NewsIndicator* dot = indicators[i].Get();
        if (dot == nullptr) continue;
        Platform::Transform* child = pages.GetChild(i);
        dot->SetIndicator(child != nullptr && child->GetGameObject() == selected);
    }
}

// Only moves the view. The dots follow through OnCenter and ChildCentered.
void NewsPanel::SelectItem(int index) {
    Platform::UI::Grid* grid = Grid.Get();
    NewsPageCenter* center = Center.Get();
    // A negative index is refused before the cast below, which would turn -1 into a huge position.
    if (grid == nullptr || center == nullptr || index < 0) return;
    Platform::Transform* child = grid->GetGameObject()->GetTransform().GetChild(static_cast<std::size_t>(index));
    if (child != nullptr) center->CenterOn(child->GetGameObject());
}

void NewsPanel::ClearAll() {
    for (const auto& ref : indicators) {
        // The dot's object lives until the end of the frame, so its handlers are dropped now to
        // keep a late click from reaching the panel.
        if (UI::NewsIndicator* dot = ref.Get()) dot->OnClick.Clear();
    }
    indicators.clear();
    if (Platform::UI::Label* label = NoNewsLabel.Get()) label->GetGameObject()->SetActive(false);
    ClearGrid(Grid.Get());
    ClearGrid(FooterGrid.Get());
}

void NewsPanel::ClearGrid(Platform::UI::Grid* grid) {
    if (grid == nullptr) return;
    Platform::Transform& parent = grid->GetGameObject()->GetTransform();
    // Ends because unparenting lowers ChildCount in each pass; Destroy alone would leave the count
    // as it is and the loop would not finish.
    while (parent.ChildCount() > 0) {
        Platform::GameObject* child = parent.GetChild(parent.ChildCount() - 1)->GetGameObject();
        // Out of the grid now: the object goes at the end of the frame, its place at once.
        child->GetTransform().SetParent(nullptr, false);
        Platform::Object::Destroy(child);
    }
}

// Lists and templates are kept, so the next opening asks only for templates that are absent. _load
// becomes 0 first, which no opening uses as its number.
void NewsPanel::Release() {
    _load = 0;
    _ready = false;
    _pressedEarly.reset();
    _fade.Kill();
    // Pairs with the registration in Setup; left in place, it would let the centre call a closed
    // or destroyed panel.
    if (NewsPageCenter* center = Center.Get()) center->OnCenter.Unregister({this, &NewsPanel::ChildCentered});
    ClearAll();
}

// Points a cloned panel at the clone's own widgets. A new reference field needs a line here too,
// or the clone may go on using the original's widget.
void NewsPanel::RemapReferences(const Platform::CloneMap& map) {
    BasePanel::RemapReferences(map);
    Grid = map.Map(Grid);
    Center = map.Map(Center);
    FadePanel = map.Map(FadePanel);
    GridScrollView = map.Map(GridScrollView);
    NoNewsLabel = map.Map(NoNewsLabel);
    EventsHighlight = map.Map(EventsHighlight);
    ReportsHighlight = map.Map(ReportsHighlight);
    IndicatorTemplate = map.Map(IndicatorTemplate);
    FooterGrid = map.Map(FooterGrid);
}

}  // namespace Corvane::Social
