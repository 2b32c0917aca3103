#pragma once

#include "core/collections/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Sprite.h"

namespace Corvane::Lair::Items {

class ItemSlot;

// An entry of a sale list: the picked slot's frame, icon and upgrade badge, faded in as it is made.
// A click on it or on its slot takes it away (a click on it also takes its item out of the list);
// so do the inventory panel's confirm and cancel. Its fade-out runs on the job manager to its end
// even when its screen goes away, then the entry is destroyed and says so.
class EquipForSale : public Platform::Component {
public:
    static constexpr float FadeSeconds = 0.2f;

    // Raised once the entry has gone.
    Callback<> OnItemFade{1, false};
    Platform::ObjectRef<Platform::UI::Sprite> UpgradeSprite;
    Platform::ObjectRef<Platform::UI::Sprite> FrameSprite;
    Platform::ObjectRef<Platform::UI::Sprite> IconSprite;

    void Set(ItemSlot* itemSlot);
    void OnClicked(ItemSlot* itemSlot);
    // The entry's own button.
    void OnClick();
    void Remove();
    bool IsFading() const { return _isFading; }
    ItemSlot* Slot() const { return _itemSlot.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::Task FadeIn();
    // Runs on the job manager, holding the entry weakly: an entry destroyed meanwhile ends it.
    static Platform::Task FadeOut(Platform::ObjectRef<EquipForSale> entry);
    void SetAlpha(float alpha);
    float Alpha() const;
    void HearTheSlot();
    void StopHearingTheSlot();
    void StopHearingThePanel();

    Platform::ObjectRef<ItemSlot> _itemSlot;
    bool _isFading = false;
    bool _hearsTheSlot = false;
    bool _hearsThePanel = false;
};

}  // namespace Corvane::Lair::Items
