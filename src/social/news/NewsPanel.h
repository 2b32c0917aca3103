#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "social/news/NewsPageCenter.h"
#include "social/news/NewsStartupFilter.h"
#include "ui/BasePanel.h"
#include "ui/news/NewsInfo.h"
#include "ui/widgets/NewsIndicator.h"

namespace Corvane::Social {

// The lair's news board (state LairNews): an events tab and a reports tab of pages, one page per
// entry built from the entry's row template of the bundle "news/items", with a dot per page that
// shows the centred page and centres its own.
//
// Every opening loads anew: the reports (INewsBoard), the events, the bundle and the templates it
// lacks, then the first tab. An answer that arrives after the panel closed (or went) is dropped; a
// tab pressed before everything arrived is the one shown once it has; an entry whose template the
// bundle lacks gets neither page nor dot. Cleared pages leave the grid at once, so a fill in the
// same frame counts only its own.
class NewsPanel : public UI::BasePanel {
public:
    using NewsList = std::vector<std::shared_ptr<UI::News::NewsInfo>>;
    static constexpr std::string_view ItemsBundleName = "news/items";
    // The tab of the next opening; Events again once it has been used.
    static inline NewsStartupFilter InitialFilter = NewsStartupFilter::Events;

    Platform::ObjectRef<Platform::UI::Grid> Grid;
    Platform::ObjectRef<NewsPageCenter> Center;
    Platform::ObjectRef<Platform::UI::Panel> FadePanel;
    Platform::ObjectRef<Platform::UI::ScrollView> GridScrollView;
    int TimedEventsCount = 3;
    Platform::ObjectRef<Platform::UI::Label> NoNewsLabel;
    Platform::ObjectRef<Platform::UI::Sprite> EventsHighlight;
    Platform::ObjectRef<Platform::UI::Sprite> ReportsHighlight;
    Platform::ObjectRef<UI::NewsIndicator> IndicatorTemplate;
    Platform::ObjectRef<Platform::UI::Grid> FooterGrid;

    void StartOpeningPanel() override;
    void FinishClosingPanel() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    // The tab buttons.
    void EventsClick();
    void ReportsClick();
    void ChildCentered(Platform::GameObject* selected);
    void SelectItem(int index);
    void OnGridReposition();

    // What the panel holds, for a reader of the screen.
    const std::vector<std::string>& AssetNames() const { return assetNames; }
    std::size_t TemplateCount() const { return templates.size(); }
    const NewsList& EventItems() const { return eventItems; }
    const NewsList& ReportItems() const { return reportItems; }
    const std::vector<Platform::ObjectRef<UI::NewsIndicator>>& Indicators() const { return indicators; }
    // The tab shown; none before the first fill of an opening.
    std::optional<NewsStartupFilter> ShownTab() const { return _shownTab; }

private:
    void Setup();
    void LoadData();
    void LoadAssets();
    void FillAssetNames(const NewsList& items);
    void AssetBundleLoaded(std::uint64_t load);
    void TemplateLoaded(std::uint64_t load, const std::string& assetName, Platform::GameObject* prototype);
    void ShowTab(NewsStartupFilter tab);
    void EnableEvents();
    void EnableReports();
    void FillData(const NewsList& list, std::string_view key, bool sortByName);
    void SetButtonsHighlight(Platform::UI::Sprite* active);
    void SwitchTo(NewsStartupFilter tab);
    void ClearAll();
    static void ClearGrid(Platform::UI::Grid* grid);
    void Release();

    std::vector<std::string> assetNames;
    std::unordered_map<std::string, Platform::ObjectRef<Platform::GameObject>> templates;
    NewsList eventItems;
    NewsList reportItems;
    std::vector<Platform::ObjectRef<UI::NewsIndicator>> indicators;

    // The opening whose answers are awaited; 0 while closed. A later opening or a close makes every
    // earlier answer stale.
    std::uint64_t _load = 0;
    std::uint64_t _lastLoad = 0;
    std::size_t _templatesAwaited = 0;
    bool _ready = false;
    std::optional<NewsStartupFilter> _pressedEarly;
    std::optional<NewsStartupFilter> _shownTab;
    bool _listeningToReposition = false;
    Platform::Tweening::TweenHandle _fade;
};

}  // namespace Corvane::Social
