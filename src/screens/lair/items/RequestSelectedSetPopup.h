#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/localization/LocalizeLabel.h"
#include "platform/engine/ObjectRef.h"
#include "screens/lair/items/BossPreviewModel.h"
#include "screens/lair/items/DroppedItem.h"
#include "screens/lair/items/RunePreviewFilter.h"
#include "screens/lair/items/SchematicSlot.h"
#include "screens/lair/items/SelectedSetDetails.h"
#include "ui/GenericConfirmationPopup.h"

namespace Corvane::Lair::Items {

// The set popup of the schematics screen: the whole set with the fragments held, the chosen item's
// name, comparison and the levels that drop it, the race and class warning and the rune elements of
// the preview. Create hands the chosen item to the opener, close hands it nothing; the opener closes
// the popup. It asks the server nothing.
class RequestSelectedSetPopup : public UI::GenericConfirmationPopup {
public:
    using EquipmentSetAsset = Units::Items::EquipmentSetAsset;
    using EquipmentConfig = Units::Items::EquipmentConfig;
    using SelectedItemCallback = std::function<void(const EquipmentConfig* chosen)>;

    static constexpr const char* INSPECT_BOSS_LAYER = "InspectBoss";
    static constexpr int PreviewRenderQueue = 3120;
    static inline Platform::ObjectRef<RequestSelectedSetPopup> Instance;

    std::vector<Platform::ObjectRef<SchematicSlot>> SchematicSlots;
    std::vector<Platform::ObjectRef<RunePreviewFilter>> RuneFilters;
    // Where new drop entries go; the popup's own object when none.
    Platform::ObjectRef<Platform::GameObject> DroppedGrid;
    // The drop entries are copies of it (a DroppedItem with its button, authored).
    Platform::ObjectRef<Platform::GameObject> DroppedItemTemplate;
    std::vector<Platform::ObjectRef<DroppedItem>> DroppedItems;
    SelectedSetDetails Details;
    // Where the preview of the current boss dressed in the set stands.
    Platform::ObjectRef<BossPreviewModel> BossPlaceholder;
    // The chosen piece's comparison with what the current boss wears.
    Platform::ObjectRef<Localization::LocalizeLabel> ItemDescriptionLabel;
    // The template's two buttons: create and close.
    Platform::ObjectRef<UI::UIButtonEnhanced> CreateItemButton;
    Platform::ObjectRef<UI::UIButtonEnhanced> CloseButton;
    bool PreviewWindowShown = false;
    float BlackCoverAlpha = 1.0f;

    void Setup(const EquipmentSetAsset& set, Units::Items::EquipmentSlot slot, Units::UnitSpec unitSpec,
               SelectedItemCallback selectedItemCallback);
    void SelectItem(SchematicSlot* slot);
    void FilterRuneList(Units::Items::EquipmentElement element);
    void SelectRuneFilter(Units::Items::EquipmentElement element);
    int ActiveDrops() const;
    // The piece chosen in the set, the one framed; none before the popup is set up.
    SchematicSlot* SchematicSlotSelected() const { return Details.SlotSelected.Get(); }
    // The preview model, once it has arrived.
    Platform::GameObject* BossModelInstance() const;

    // The two buttons.
    void CreateItem();
    void ClosePopup();

    void Awake() override;
    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    void StartClosingPanel() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void PopulateDroppedList();
    void ShowItemDescription();
    // A fresh preview each opening: the model of an earlier opening goes.
    void OpenBossWindow();
    // Spawns the preview, or dresses it again, in the items and elements of the details for the set's
    // race and class with that specialisation.
    void DressPreview(Units::UnitSpec unitSpec);
    void Unsubscribe();
    void Answer(const EquipmentConfig* chosen);

    SelectedItemCallback _selectedItemCallback;
    bool _buttonsBound = false;
};

}  // namespace Corvane::Lair::Items
