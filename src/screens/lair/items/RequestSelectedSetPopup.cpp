/*
 * Runs the popup in which the player picks a piece of an equipment set, sees it on the boss and
 * asks for it to be made. Setup keeps the opener's callback, subscribes to the slots and rune
 * filters and fills Details, which holds the choice. A pick or a filter change goes to Details
 * first, and then what depends on it is refreshed. The preview is first dressed when opening has
 * finished and is redressed only while it is shown. The result leaves through Answer, as the
 * chosen config or null.
 */
#include "screens/lair/items/RequestSelectedSetPopup.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "player/model/Player.h"
#include "screens/lair/LairPlayer.h"
#include "screens/lair/items/SchematicsPanel.h"
#include "screens/map/ingame/ButtonBinding.h"
#include "level/flow/PlaythroughIndex.h"

namespace Corvane::Lair::Items {

using Units::Items::EquipmentElement;
using Units::Items::EquipmentSource;

void RequestSelectedSetPopup::Awake() {
    GenericConfirmationPopup::Awake();
    Instance = this;
}

void RequestSelectedSetPopup::OnDestroy() {
    Unsubscribe();
    _selectedItemCallback = nullptr;
    // Another popup may have taken Instance in its own Awake; clearing it unchecked would lose
    // that one.
    if (Instance.Get() == this) Instance = nullptr;
    GenericConfirmationPopup::OnDestroy();
}

void RequestSelectedSetPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    for (auto& slot : SchematicSlots) slot = map.Map(slot);
    for (auto& filter : RuneFilters) filter = map.Map(filter);
    for (auto& entry : DroppedItems) entry = map.Map(entry);
    DroppedGrid = map.Map(DroppedGrid);
    DroppedItemTemplate = map.Map(DroppedItemTemplate);
    BossPlaceholder = map.Map(BossPlaceholder);
    ItemDescriptionLabel = map.Map(ItemDescriptionLabel);
    CreateItemButton = map.Map(CreateItemButton);
    CloseButton = map.Map(CloseButton);
    // A clone has to bind its own buttons when it first opens, and it must not answer the opener
    // of the popup it was copied from.
    _buttonsBound = false;
    _selectedItemCallback = nullptr;
}

void RequestSelectedSetPopup::Setup(const EquipmentSetAsset& set, Units::Items::EquipmentSlot slot,
                                    Units::UnitSpec unitSpec, SelectedItemCallback selectedItemCallback) {
    // Setup may run again on the same popup; handlers left from the last run are removed before
    // they are registered anew.
    Unsubscribe();
    _selectedItemCallback = std::move(selectedItemCallback);
    BlackCoverAlpha = 1.0f;
    PreviewWindowShown = false;
    const auto* schematics = SchematicsPanel::Instance();
    Details.GuildMode = schematics != nullptr && schematics->GuildMode();
    for (auto& ref : SchematicSlots) {
        if (auto* s = ref.Get()) s->OnItemClick.Register({this, &RequestSelectedSetPopup::SelectItem});
    }
    // For a skin set the rune filters get no handler, so pressing one does not reach
    // FilterRuneList.
    if (set.Source != EquipmentSource::Skin) {
        for (auto& ref : RuneFilters) {
            if (auto* filter = ref.Get()) {
                filter->OnSelect.Register({this, &RequestSelectedSetPopup::FilterRuneList});
                filter->Selected = false;
            }
        }
    }
    // Each Setup starts from the Regular filter, whatever the last use of the popup left selected.
    SelectRuneFilter(EquipmentElement::Regular);
    Details.Setup(set, slot, unitSpec, SchematicSlots);
    PopulateDroppedList();
    ShowItemDescription();
}

// Called from Setup, on closing and on destruction, so it also meets handlers that are not
// registered, such as those of the rune filters for a skin set.
void RequestSelectedSetPopup::Unsubscribe() {
    for (auto& ref : SchematicSlots) {
        if (auto* s = ref.Get()) s->OnItemClick.Unregister({this, &RequestSelectedSetPopup::SelectItem});
    }
    for (auto& ref : RuneFilters) {
        if (auto* filter = ref.Get()) filter->OnSelect.Unregister({this, &RequestSelectedSetPopup::FilterRuneList});
    }
}

void RequestSelectedSetPopup::SelectItem(SchematicSlot* slot) {
    if (!Details.SelectItem(slot)) return;
    PopulateDroppedList();
    ShowItemDescription();
    // A weapon chosen is worn by the preview at once; the other pieces are worn from the start.
    if (PreviewWindowShown && slot->Slot == Units::Items::EquipmentSlot::Weapon && Details.Chosen != nullptr) {
        DressPreview(Details.Chosen->Type.Spec);
    }
}

// Leaves the drop list as it is, unlike SelectItem, and redresses the preview for the chosen piece
// whatever its slot.
void RequestSelectedSetPopup::FilterRuneList(EquipmentElement element) {
    SelectRuneFilter(element);
    Details.FilterRuneList(element);
    ShowItemDescription();
    if (PreviewWindowShown && Details.Chosen != nullptr) DressPreview(Details.Chosen->Type.Spec);
}

Platform::GameObject* RequestSelectedSetPopup::BossModelInstance() const {
    auto* preview = BossPlaceholder.Get();
    return preview != nullptr ? preview->Model() : nullptr;
}

void RequestSelectedSetPopup::OpenBossWindow() {
    PreviewWindowShown = true;
    if (auto* preview = BossPlaceholder.Get()) preview->Clear();
    DressPreview(Details.BossTypePreviewModel.Spec);
}

void RequestSelectedSetPopup::DressPreview(Units::UnitSpec unitSpec) {
    auto* preview = BossPlaceholder.Get();
    auto* player = LairPlayer::Get();
    auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    // PreviewWindowShown stays set when there is no boss or placeholder, so a later choice tries
    // to dress the preview again.
    if (preview == nullptr || boss == nullptr) return;
    preview->LayerName = INSPECT_BOSS_LAYER;
    preview->RenderQueue = PreviewRenderQueue;
    preview->Dress(*boss, Details.EquipmentConfigs, Details.EquipmentElements, Details.OverrideUnitType(unitSpec));
}

void RequestSelectedSetPopup::SelectRuneFilter(EquipmentElement element) {
    Details.SelectRuneFilter(element);
    for (auto& ref : RuneFilters) {
        // Each filter is written, not just the new one, so the earlier selection goes out:
        // choosing Regular leaves selected only filters whose FilterIndex is Regular.
        if (auto* filter = ref.Get()) filter->Selected = filter->FilterIndex == element;
    }
}

void RequestSelectedSetPopup::PopulateDroppedList() {
    std::size_t used = 0;
    Platform::ObjectRef<RequestSelectedSetPopup> self(this);
    for (const auto& drop : Details.LevelDrops()) {
        // Skipped before `used` grows, so a closed drop leaves no gap: of four drops with the
        // second closed, the others take entries 0, 1 and 2.
        if (drop.PlaythroughClosed) continue;
        // Without a grid the entries go under the popup's own object.
        auto* entry = SelectedSetDetails::Entry(DroppedItems, used,
                                                DroppedGrid.Get() != nullptr ? DroppedGrid.Get() : GetGameObject(),
                                                DroppedItemTemplate.Get());
        if (entry == nullptr) break;
        ++used;
        const auto& level = *drop.DroppingLevel;
        entry->Setup(drop.Location->Name, drop.Location->MapNameLine, level.Name,
                     [self] {
                         // Closes the popup with a null answer, so nothing is crafted; the weak
                         // handle makes it do nothing once the popup is gone.
                         if (auto* popup = self.Get()) popup->ClosePopup();
                     },
                     level.LootRank, level.PlayThroughIndex == Corvane::Level::PlaythroughIndex::Berserk, level.Id);
        entry->ButtonActive = SelectedSetDetails::CheckLevelRequirements(level, false);
    }
    // Entries left over from a longer list are hidden: after five drops, a list of three hides
    // entries 3 and 4.
    SelectedSetDetails::HideFrom(DroppedItems, used);
}

void RequestSelectedSetPopup::ShowItemDescription() {
    if (auto* label = ItemDescriptionLabel.Get()) label->SetLabelValue(Details.ItemDescription);
}

int RequestSelectedSetPopup::ActiveDrops() const { return SelectedSetDetails::ActiveCount(DroppedItems); }

void RequestSelectedSetPopup::StartOpeningPanel() {
    GenericConfirmationPopup::StartOpeningPanel();
    // The popup can open more than once, but its buttons are bound only the first time. Their
    // handlers read the current callback at the press, so a new Setup needs no new binding.
    if (_buttonsBound) return;
    _buttonsBound = true;
    GUI::ButtonBinding::Bind(CreateItemButton, this, [](RequestSelectedSetPopup& p) { p.CreateItem(); });
    GUI::ButtonBinding::Bind(CloseButton, this, [](RequestSelectedSetPopup& p) { p.ClosePopup(); });
}

void RequestSelectedSetPopup::FinishOpeningPanel() {
    GenericConfirmationPopup::FinishOpeningPanel();
    BlackCoverAlpha = 0.0f;
    OpenBossWindow();
}

void RequestSelectedSetPopup::StartClosingPanel() {
    GenericConfirmationPopup::StartClosingPanel();
    Unsubscribe();
    // Presses while the popup fades out answer nothing.
    _selectedItemCallback = nullptr;
    BlackCoverAlpha = 1.0f;
    PreviewWindowShown = false;
}

void RequestSelectedSetPopup::CreateItem() {
    // A press while creation is disabled gives no answer, and the popup stays open.
    if (!Details.CreateEnabled) return;
    Answer(Details.Chosen);
}

void RequestSelectedSetPopup::ClosePopup() { Answer(nullptr); }

// Null tells the opener that nothing was chosen. Closing clears _selectedItemCallback, so calling
// the member directly would destroy the function while it still runs.
void RequestSelectedSetPopup::Answer(const EquipmentConfig* chosen) {
    // A copy: the opener closes the popup in its answer.
    auto callback = _selectedItemCallback;
    if (callback) callback(chosen);
}

}  // namespace Corvane::Lair::Items
