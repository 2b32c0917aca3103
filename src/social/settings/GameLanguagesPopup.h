#pragma once

#include <string_view>
#include <vector>

#include "app/localization/GameLanguageItem.h"
#include "app/localization/SystemLanguage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"
#include "social/settings/RangeFloat.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::Social::Settings {

// The language choice: a vertical list of the offered languages that snaps to the entry in its
// middle. The middle entry is the selection, drawn large and opaque, the others small and faint;
// while the list is dragged, the entry within half a cell of the middle is the selection. A
// confirmed change switches the language and reports the popup cancelled, so the opener closes it.
//
// Lifetime contract: it listens to its entries' clicks and the centring's reports from its opening
// until its closing has finished; the entries are its own (made under the grid at each opening).
class GameLanguagesPopup : public UI::GenericConfirmationPopup {
public:
    static constexpr std::string_view LOCALIZED_LANGUAGE_KEY_FORMAT = "Generic{0}Key";
    static constexpr int SelectedFontSize = 120;
    static constexpr int UnselectedFontSize = 90;
    static constexpr float UnselectedAlpha = 0.2f;

    Localization::SystemLanguage LanguageSelected = Localization::SystemLanguage::English;
    Platform::ObjectRef<Platform::GameObject> GameLanguageItemPrefab;
    Platform::ObjectRef<Platform::UI::Grid> GridFlagLanguage;
    Platform::ObjectRef<Platform::UI::ScrollView> ScrollViewFlagLanguage;
    Platform::ObjectRef<Platform::UI::CenterOnChild> CenterOnChildFlagLanguage;
    RangeFloat SelectItemLimit;

    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    void FinishClosingPanel() override;

    // Asks whether to switch to the selected language, and switches on yes.
    void ChangeLanguage();
    void OnItemClickCallback(Localization::GameLanguageItem* item);

    const std::vector<Platform::ObjectRef<Localization::GameLanguageItem>>& Items() const { return _gameLanguagesItems; }
    int SelectedIndex() const { return _gameLanguageSelectedIndex; }

    void LateUpdate() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void Setup(Localization::SystemLanguage language);
    void Release();
    void UpdateItem(Localization::GameLanguageItem& item, bool isSelected);
    void ChildCentered(Platform::GameObject* centered);
    // One selection pass over the entries, in list order; `inMiddle` says whether entry i counts.
    template <class InMiddle>
    void SelectionPass(InMiddle inMiddle);
    Platform::Transform* PanelTransform() const;
    void StopListeningToCentring();

    std::vector<Platform::ObjectRef<Localization::GameLanguageItem>> _gameLanguagesItems;
    int _gameLanguageSelectedIndex = 0;
    Platform::ObjectRef<Platform::UI::CenterOnChild> _listenedCentring;
    int _centringSubscription = 0;
};

}  // namespace Corvane::Social::Settings
