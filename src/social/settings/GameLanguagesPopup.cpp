/*
 * Shows the available languages as a scrolling list whose middle entry is the selection, and
 * switches the game to it after a confirmation. Setup builds the entries while the list is
 * invisible; FinishOpeningPanel subscribes to the centring, moves to the current language and
 * reveals the list. Dragging and centring then both go through SelectionPass, which updates the
 * selected language, its index and the look of the entries, while a click merely starts a
 * centring. Release removes the registrations when the popup closes or is destroyed.
 */
#include "social/settings/GameLanguagesPopup.h"

#include "app/config/LocalizationConfigurationAsset.h"
#include "app/localization/LabelGroup.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/util/TextFormat.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "ui/PopupHandler.h"

namespace Corvane::Social::Settings {

namespace {

using Localization::GameLanguageItem;
using Localization::LocalizationUtil;
using Localization::SystemLanguage;
using UI::GenericConfirmationPopup;

// Register and Unregister both take their argument from here, so they name the same object and
// method; otherwise Release could not remove what Setup added.
Callback<GameLanguageItem*>::ActionType ClickAction(GameLanguagesPopup* popup) {
    return Callback<GameLanguageItem*>::ActionType(popup, &GameLanguagesPopup::OnItemClickCallback);
}

void Style(Platform::UI::Label* label, int fontSize, float alpha) {
    if (label == nullptr) return;
    label->FontSize = fontSize;
    label->SetAlpha(alpha);
}

}  // namespace

void GameLanguagesPopup::StartOpeningPanel() {
    BasePanel::StartOpeningPanel();
    Setup(LocalizationUtil::CurrentLanguage);
}

// This transform moves as the list scrolls. An entry's local y plus this one's y tells where the
// entry stands relative to the middle.
Platform::Transform* GameLanguagesPopup::PanelTransform() const {
    Platform::UI::ScrollView* view = ScrollViewFlagLanguage.Get();
    return view != nullptr ? &view->GetGameObject()->GetTransform() : nullptr;
}

void GameLanguagesPopup::Setup(SystemLanguage language) {
    LanguageSelected = language;
    std::vector<int> languages;
    if (const auto config = Util::Alias::Get<Configuration::LocalizationConfigurationAsset>()) {
        languages = config->AvailableLanguages;
    } else {
        Platform::Debug::LogError("GameLanguagesPopup: no localisation configuration, so no language to list");
    }
    // Sized in one go, so that position i means the same in languages, in this list and in an
    // entry's UniqueID.
    _gameLanguagesItems.assign(languages.size(), {});
    Platform::UI::Grid* grid = GridFlagLanguage.Get();
    Platform::GameObject* prefab = GameLanguageItemPrefab.Get();
    // A missing grid or prefab matters only if there is something to list. Clearing the list makes
    // the loop below run zero times, so neither null pointer is used.
    if (!languages.empty() && (grid == nullptr || prefab == nullptr)) {
        Platform::Debug::LogError("GameLanguagesPopup: the template lacks its grid or its language item");
        _gameLanguagesItems.clear();
    }
    for (std::size_t i = 0; i < _gameLanguagesItems.size(); ++i) {
        Platform::GameObject* copy = Platform::Object::Instantiate(prefab, grid->GetTransform());
        copy->GetTransform().SetLocalPosition(Platform::Vector3(0.0f, 0.0f, 0.0f));
        copy->SetActive(true);
        GameLanguageItem* item = copy->GetComponent<GameLanguageItem>();
        // Every copy comes from the same prefab, so this shows at the first entry and going on
        // would fail the same way. The copy is destroyed so that no dead entry stays in the grid.
        if (item == nullptr) {
            Platform::Debug::LogError("GameLanguagesPopup: the language item template has no GameLanguageItem");
            Platform::Object::Destroy(copy);
            _gameLanguagesItems.clear();
            break;
        }
        const auto itemLanguage = static_cast<SystemLanguage>(languages[i]);
        const std::string name = Localization::ToString(itemLanguage);
        item->UniqueID = static_cast<int>(i);
        item->Language = itemLanguage;
        copy->SetName(name);
        if (Localization::LocalizeLabel* label = item->NameLocalizeLabel.Get()) {
            label->SetLabelKey(Util::TextFormat::Format(LOCALIZED_LANGUAGE_KEY_FORMAT, {name}), "{0}");
        }
        // If the current language is not offered, the index keeps its former value, while
        // LanguageSelected still holds the current language.
        if (itemLanguage == LanguageSelected) _gameLanguageSelectedIndex = static_cast<int>(i);
        item->OnClickCallback.Register(ClickAction(this));
        _gameLanguagesItems[i] = Platform::ObjectRef<GameLanguageItem>(item);
    }
    if (grid != nullptr) grid->Reposition();

    // The range is one cell high around the panel's position at this moment. With y = 20 and a
    // cell height of 100 it runs from -30 to 70: an entry at local y 0 stands at 20 and is inside,
    // the next at -100 stands at -80 and is outside. Dragging the panel to 120 brings that second
    // entry to 20.
    const float y = PanelTransform() != nullptr ? PanelTransform()->LocalPosition().y : 0.0f;
    const float h = grid != nullptr ? grid->CellHeight * 0.5f : 0.0f;
    SelectItemLimit = RangeFloat{y - h, y + h};
    if (Platform::UI::ScrollView* view = ScrollViewFlagLanguage.Get()) {
        // Hidden until FinishOpeningPanel has asked for the centring, so the list is not seen at
        // its unscrolled position.
        if (auto* panel = view->GetGameObject()->GetComponent<Platform::UI::Panel>()) panel->Alpha = 0.0f;
    }
}

void GameLanguagesPopup::FinishOpeningPanel() {
    // A subscription of 0 means not listening, so a repeated call neither subscribes twice nor
    // centres again.
    if (Platform::UI::CenterOnChild* centring = CenterOnChildFlagLanguage.Get(); centring != nullptr && _centringSubscription == 0) {
        // Kept apart from the public reference, so that unsubscribing reaches the object
        // subscribed to even if that reference changes.
        _listenedCentring = Platform::ObjectRef<Platform::UI::CenterOnChild>(centring);
        Platform::ObjectRef<GameLanguagesPopup> self(this);
        // Subscribed before the first CenterOn, so that its report also reaches ChildCentered,
        // which gives the entries their first styling.
        _centringSubscription = centring->OnCenter.Subscribe([self](Platform::GameObject* centered) {
            if (GameLanguagesPopup* popup = self.Get()) popup->ChildCentered(centered);
        });
        // With no language offered there is no list to centre.
        const auto index = static_cast<std::size_t>(_gameLanguageSelectedIndex);
        if (index < _gameLanguagesItems.size()) {
            if (GameLanguageItem* item = _gameLanguagesItems[index].Get()) centring->CenterOn(&item->GetGameObject()->GetTransform());
        }
    }
    BasePanel::FinishOpeningPanel();
    if (Platform::UI::ScrollView* view = ScrollViewFlagLanguage.Get()) {
        if (auto* panel = view->GetGameObject()->GetComponent<Platform::UI::Panel>()) panel->Alpha = 1.0f;
    }
}

// Only a selected entry changes the selection; the others are just restyled. The selection is
// recorded before the label is looked up, so an entry without a label can still be chosen.
void GameLanguagesPopup::UpdateItem(GameLanguageItem& item, bool isSelected) {
    if (isSelected) {
        LanguageSelected = item.Language;
        _gameLanguageSelectedIndex = item.UniqueID;
    }
    const int size = isSelected ? SelectedFontSize : UnselectedFontSize;
    const float alpha = isSelected ? 1.0f : UnselectedAlpha;
    Localization::LocalizeLabel* name = item.NameLocalizeLabel.Get();
    if (name == nullptr) return;
    if (Localization::LabelGroup* group = name->Group.Get()) {
        for (const auto& label : group->Labels) Style(label.Get(), size, alpha);
    } else {
        Style(name->Label.Get(), size, alpha);
    }
}

// The caller supplies the test for being in the middle. The end rule reads the index as it stands
// during the pass: with five entries and index 4, entry 4 stays selected while pulled out of the
// middle, but once entry 3 passes the test it is visited first, sets the index to 3, and entry 4
// loses the selection.
template <class InMiddle>
void GameLanguagesPopup::SelectionPass(InMiddle inMiddle) {
    const int n = static_cast<int>(_gameLanguagesItems.size());
    for (int i = 0; i < n; ++i) {
        GameLanguageItem* item = _gameLanguagesItems[static_cast<std::size_t>(i)].Get();
        if (item == nullptr) continue;
        // An end entry that is the selection stays it while the list is pulled beyond that end.
        const bool selected = inMiddle(*item) || (i == 0 && _gameLanguageSelectedIndex == 0) ||
                              (i == n - 1 && _gameLanguageSelectedIndex == n - 1);
        UpdateItem(*item, selected);
    }
}

// Follows the finger only during a drag; at other times the selection changes through
// ChildCentered. PanelTransform needs no null check here, because it comes from the view just
// tested.
void GameLanguagesPopup::LateUpdate() {
    const Platform::UI::ScrollView* view = ScrollViewFlagLanguage.Get();
    if (view == nullptr || !view->IsDragging()) return;
    const float panelY = PanelTransform()->LocalPosition().y;
    SelectionPass([this, panelY](const GameLanguageItem& item) {
        return SelectItemLimit.Contains(item.GetGameObject()->GetTransform().LocalPosition().y + panelY);
    });
}

// Compares object identity instead of position, so it does not depend on SelectItemLimit.
void GameLanguagesPopup::ChildCentered(Platform::GameObject* centered) {
    SelectionPass([centered](const GameLanguageItem& item) { return item.GetGameObject() == centered; });
}

// The click does not select by itself: the entry becomes the selection when the centring reports
// it. A click on the selected entry has nothing to scroll to.
void GameLanguagesPopup::OnItemClickCallback(GameLanguageItem* item) {
    if (item == nullptr || item->UniqueID == _gameLanguageSelectedIndex) return;
    if (Platform::UI::CenterOnChild* centring = CenterOnChildFlagLanguage.Get()) centring->CenterOn(&item->GetGameObject()->GetTransform());
}

void GameLanguagesPopup::ChangeLanguage() {
    UI::PopupHandler* handler = UI::PopupHandler::Instance();
    if (handler == nullptr) return;
    Platform::ObjectRef<GameLanguagesPopup> self(this);
    // The answer comes later, so the callback fetches the handler again and reaches this popup
    // through a reference. The question is closed for either answer. The language is read at that
    // point, and if this popup is gone nothing is changed.
    handler->OpenConfirmPopup(
        [self](bool confirmed, GenericConfirmationPopup* popup) {
            if (UI::PopupHandler* h = UI::PopupHandler::Instance()) h->ClosePopup(popup);
            GameLanguagesPopup* languages = self.Get();
            if (!confirmed || languages == nullptr) return;
            LocalizationUtil::ChangeLanguage(languages->LanguageSelected);
            languages->Cancel();
        },
        LocalizationUtil::GetLocalizedText("GenericConfirmation"), LocalizationUtil::GetLocalizedText("PopupMessageAreYouSure"),
        "GenericYes", "GenericNo");
}

void GameLanguagesPopup::FinishClosingPanel() {
    GenericConfirmationPopup::FinishClosingPanel();
    Release();
}

// May run twice, on closing and again on destruction: the second time the list is empty and the
// subscription is 0, so nothing happens. Clearing the list drops references and does not destroy
// the entries.
void GameLanguagesPopup::Release() {
    for (const auto& ref : _gameLanguagesItems) {
        if (GameLanguageItem* item = ref.Get()) item->OnClickCallback.Unregister(ClickAction(this));
    }
    _gameLanguagesItems.clear();
    StopListeningToCentring();
}

void GameLanguagesPopup::StopListeningToCentring() {
    // If the centring object is already gone there is nothing to unsubscribe from, and only the
    // fields are reset.
    if (Platform::UI::CenterOnChild* centring = _listenedCentring.Get(); centring != nullptr && _centringSubscription != 0) {
        centring->OnCenter.Unsubscribe(_centringSubscription);
    }
    _listenedCentring = {};
    _centringSubscription = 0;
}

void GameLanguagesPopup::OnDestroy() {
    // Covers a popup destroyed without finishing its closing, whose callbacks would otherwise
    // still be registered.
    Release();
    GenericConfirmationPopup::OnDestroy();
}

void GameLanguagesPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    GameLanguageItemPrefab = map.Map(GameLanguageItemPrefab);
    GridFlagLanguage = map.Map(GridFlagLanguage);
    ScrollViewFlagLanguage = map.Map(ScrollViewFlagLanguage);
    CenterOnChildFlagLanguage = map.Map(CenterOnChildFlagLanguage);
    // The copied entries and subscription id belong to the original. They are dropped without
    // unsubscribing, since calling StopListeningToCentring here could end the original's
    // subscription; the clone makes its own when it opens.
    _gameLanguagesItems.clear();
    _gameLanguageSelectedIndex = 0;
    _listenedCentring = {};
    _centringSubscription = 0;
}

}  // namespace Corvane::Social::Settings
