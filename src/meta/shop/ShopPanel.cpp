/*
 * Runs the shop screen's tabs, with one tab open at a time. Buttons, tabs and tab types share an
 * index, so index 2 means the same tab in the three lists. A switch closes the old tab first and
 * opens the next from its closing event, with the target waiting in _nextPanelToOpen. Each opening
 * or closing tab holds a task on the screen, and OpenSubPanel turns requests away while the screen
 * is animating.
 */
#include "meta/shop/ShopPanel.h"

#include "platform/engine/CloneMap.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/CVUIStateHolder.h"
#include "ui/ITutorialProgress.h"
#include "ui/UIPassiveButtonEnhanced.h"

namespace Corvane::Shop {

ShopPanel* ShopPanel::Instance() {
    if (ShopPanel* live = _instance.Get()) {
        // A panel about to be destroyed can still be reached through the reference, so it is
        // passed over and a new search is made.
        if (!live->IsDestroyPending()) return live;
    }
    ShopPanel* found = Platform::Object::FindObjectOfType<ShopPanel>();
    _instance = Platform::ObjectRef<ShopPanel>(found);
    return found;
}

// Falls back to the objects under the state holder, where the shop may sit inactive before it has
// been opened. Such a panel is returned without being stored as the instance.
ShopPanel* ShopPanel::Placed() {
    if (ShopPanel* open = Instance()) return open;
    const UI::CVUIStateHolder* holder = UI::CVUIStateHolder::Instance();
    if (holder == nullptr) return nullptr;
    for (const auto& ref : holder->States) {
        const Platform::Transform* state = ref.Get();
        if (state == nullptr) continue;
        if (ShopPanel* hidden = state->GetGameObject()->GetComponentInChildren<ShopPanel>(true)) return hidden;
    }
    return nullptr;
}

void ShopPanel::Awake() {
    _instance = Platform::ObjectRef<ShopPanel>(this);
    UI::ITutorialProgress* tutorials = UI::ITutorialProgress::Current;
    const bool shopTutorialPlayed = tutorials != nullptr && tutorials->HasBeenPlayed(ShopTutorialType);
    for (int i = 0; i < static_cast<int>(NavButtons.size()); ++i) {
        UI::UIPassiveButtonEnhanced* button = Button(i);
        if (button == nullptr) continue;
        // Button 3 is disabled in either case; 2 and 4 wait for the shop tutorial. Before it has
        // been played 2, 3 and 4 are disabled, afterwards just 3. With no progress service the
        // tutorial counts as not played.
        const bool gated = i == 2 || i == 4;
        if (i == 3 || (gated && !shopTutorialPlayed)) {
            button->SetDisabled();
            button->DisableBehaviour({});
        } else {
            button->SetUnselected();
        }
    }
}

void ShopPanel::RemapReferences(const Platform::CloneMap& map) {
    UI::BasePanel::RemapReferences(map);
    for (auto& button : NavButtons) button = map.Map(button);
    for (auto& tab : SubPanels) tab = map.Map(tab);
}

void ShopPanel::OnDestroy() {
    StopListening();
    UI::BasePanel::OnDestroy();
}

// A type whose tab reference is empty gives -1 like an unknown type, so callers get an index with
// a real tab behind it.
int ShopPanel::IndexOf(UI::CVUIPanelType panel) const {
    for (int i = 0; i < static_cast<int>(SubPanelTypes.size()); ++i) {
        if (SubPanelTypes[static_cast<std::size_t>(i)] == panel && Tab(i) != nullptr) return i;
    }
    return -1;
}

UI::BasePanel* ShopPanel::Tab(int index) const {
    if (index < 0 || index >= static_cast<int>(SubPanels.size())) return nullptr;
    return SubPanels[static_cast<std::size_t>(index)].Get();
}

UI::UIPassiveButtonEnhanced* ShopPanel::Button(int index) const {
    if (index < 0 || index >= static_cast<int>(NavButtons.size())) return nullptr;
    return NavButtons[static_cast<std::size_t>(index)].Get();
}

void ShopPanel::StartOpeningPanel() {
    UI::BasePanel::StartOpeningPanel();
    // Closing stores the active tab's type here, so the screen reopens on the tab it was left on
    // unless another type is set in between.
    int index = IndexOf(InitialWindowType);
    // A type no tab has (a screen asked for a tab this scene lacks) opens the rubies tab.
    if (index < 0) index = IndexOf(UI::CVUIPanelType::ShopRubies);
    if (index < 0) return;
    _currentActiveSubPanel = index;
    OpenTab(index);
}

void ShopPanel::StartClosingPanel() {
    UI::BasePanel::StartClosingPanel();
    // A switch in flight is cancelled: the pending tab must not open on a closing screen.
    _nextPanelToOpen = -1;
    if (_openingTab) {
        // With the handler removed, OnTabOpened will not run for this tab, so the task begun in
        // OpenTab is completed here instead.
        _openingTab->OnOpenPanelFinish.Unregister({this, &ShopPanel::OnTabOpened});
        _openingTab = {};
        CompleteTask();
    }
    UI::BasePanel* tab = Tab(_currentActiveSubPanel);
    InitialWindowType = tab != nullptr ? SubPanelTypes[static_cast<std::size_t>(_currentActiveSubPanel)]
                                       : UI::CVUIPanelType::ShopRubies;
    // A tab already closing finishes through OnTabClosed, which finds no next tab and completes
    // its task. Closing it again would register the handler and start a task twice.
    if (tab == nullptr || _closingTab) return;
    CloseTab(_currentActiveSubPanel);
}

// Going from tab 0 to tab 2 sets the pending index to 2 and closes tab 0; OnTabClosed then makes 2
// current and opens it. Asking for the current tab or one that is not there changes nothing.
void ShopPanel::OpenSubPanel(UI::CVUIPanelType panel) {
    if (IsAnimating() || LockTransitions) return;
    const int index = IndexOf(panel);
    if (index < 0 || index == _currentActiveSubPanel) return;
    _nextPanelToOpen = index;
    // Raised first, so that even a tab that closes within its own call is followed by the event.
    OnOpenPanel.Call(panel);
    // A listener may have closed the screen, which resets the pending index to -1, or asked for
    // another tab. This request is then out of date.
    if (_nextPanelToOpen != index) return;
    if (Tab(_currentActiveSubPanel) != nullptr) {
        CloseTab(_currentActiveSubPanel);
        return;
    }
    // No tab is there to close, so no closing event would follow and the new one opens directly.
    _currentActiveSubPanel = index;
    _nextPanelToOpen = -1;
    OpenTab(index);
}

void ShopPanel::OpenTab(int index) {
    UI::BasePanel* tab = Tab(index);
    if (tab == nullptr) return;
    tab->GetGameObject()->SetActive(true);
    // The task, the reference and the handler are in place before OpenPanel, because a tab may
    // finish opening within that call.
    StartTask();
    _openingTab = Platform::ObjectRef<UI::BasePanel>(tab);
    tab->OnOpenPanelFinish.Register({this, &ShopPanel::OnTabOpened});
    if (UI::UIPassiveButtonEnhanced* button = Button(index)) button->SetSelected();
    tab->OpenPanel();
}

void ShopPanel::CloseTab(int index) {
    UI::BasePanel* tab = Tab(index);
    if (tab == nullptr) return;
    StartTask();
    // Also tells StartClosingPanel that a close is already under way.
    _closingTab = Platform::ObjectRef<UI::BasePanel>(tab);
    tab->OnClosePanelFinish.Register({this, &ShopPanel::OnTabClosed});
    if (UI::UIPassiveButtonEnhanced* button = Button(index)) button->SetUnselected();
    tab->ClosePanel();
}

void ShopPanel::OnTabOpened() {
    if (UI::BasePanel* tab = _openingTab.Get()) tab->OnOpenPanelFinish.Unregister({this, &ShopPanel::OnTabOpened});
    _openingTab = {};
    CompleteTask();
}

void ShopPanel::OnTabClosed(UI::BasePanel* tab) {
    if (tab != nullptr) {
        tab->OnClosePanelFinish.Unregister({this, &ShopPanel::OnTabClosed});
        tab->GetGameObject()->SetActive(false);
    }
    _closingTab = {};
    // Taken and cleared before OpenTab, so the finished request cannot be picked up by a later
    // close. A value of -1 means the screen itself is closing and no tab follows.
    const int next = _nextPanelToOpen;
    _nextPanelToOpen = -1;
    if (next >= 0) {
        _currentActiveSubPanel = next;
        // Opened before the old tab's task completes, so the screen never reads as idle between them.
        OpenTab(next);
    }
    CompleteTask();
}

// The handlers point at this panel, so they are removed from tabs still in transition before it is
// destroyed.
void ShopPanel::StopListening() {
    if (UI::BasePanel* tab = _openingTab.Get()) tab->OnOpenPanelFinish.Unregister({this, &ShopPanel::OnTabOpened});
    if (UI::BasePanel* tab = _closingTab.Get()) tab->OnClosePanelFinish.Unregister({this, &ShopPanel::OnTabClosed});
    _openingTab = {};
    _closingTab = {};
}

}  // namespace Corvane::Shop
