#pragma once

#include <vector>

#include "core/collections/Callback.h"
#include "platform/engine/ObjectRef.h"
#include "ui/BasePanel.h"
#include "ui/CVUIPanelType.h"

namespace Corvane::UI {
class UIPassiveButtonEnhanced;
}

namespace Corvane::Shop {

// The lair's shop screen: one tab shown at a time, a switch closing the old tab before the new one
// opens, and the tab it was closed on remembered for the next opening. The screen finishes opening
// or closing only once its tab has, and refuses a switch while it animates or LockTransitions is
// set. It listens to its tabs' finish events only while it waits on them, and stops listening when
// it goes, so a tab that outlives the screen never calls into it.
class ShopPanel : public UI::BasePanel {
public:
    static constexpr int ShopTutorialType = 4;

    // Raised with the requested tab when an accepted switch starts, before the new tab opens.
    Callback<UI::CVUIPanelType> OnOpenPanel{1, true};
    // The tab shown at the next opening; the tab shown when the screen last closed.
    static inline UI::CVUIPanelType InitialWindowType = UI::CVUIPanelType::ShopRubies;

    // Parallel arrays, set in the scene.
    std::vector<Platform::ObjectRef<UI::UIPassiveButtonEnhanced>> NavButtons;
    std::vector<Platform::ObjectRef<UI::BasePanel>> SubPanels;
    std::vector<UI::CVUIPanelType> SubPanelTypes;
    bool LockTransitions = false;

    static ShopPanel* Instance();
    // The scene's shop, open or hidden: the one Instance finds, else the first under the scene's UI
    // states, which a lair that never opened its shop keeps inactive.
    static ShopPanel* Placed();

    void OpenSubPanel(UI::CVUIPanelType panel);
    // The shown tab's index; -1 before the first opening.
    int CurrentSubPanel() const { return _currentActiveSubPanel; }

    void Awake() override;
    void OnDestroy() override;
    // A copy (a dynamic shop event's panel) drives its own buttons and tabs, not its template's.
    void RemapReferences(const Platform::CloneMap& map) override;
    void StartOpeningPanel() override;
    void StartClosingPanel() override;

private:
    int IndexOf(UI::CVUIPanelType panel) const;
    UI::BasePanel* Tab(int index) const;
    UI::UIPassiveButtonEnhanced* Button(int index) const;
    // Listens before opening: a tab may finish within its own opening call.
    void OpenTab(int index);
    void CloseTab(int index);
    void OnTabOpened();
    void OnTabClosed(UI::BasePanel* tab);
    void StopListening();

    int _currentActiveSubPanel = -1;
    int _nextPanelToOpen = -1;
    Platform::ObjectRef<UI::BasePanel> _openingTab;
    Platform::ObjectRef<UI::BasePanel> _closingTab;

    static inline Platform::ObjectRef<ShopPanel> _instance;
};

}  // namespace Corvane::Shop
