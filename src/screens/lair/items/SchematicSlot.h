#pragma once

#include <cstdint>
#include <string>

#include "core/collections/Callback.h"
#include "items/catalogues/EquipmentConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/ITouchReceiver.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace Corvane::Lair::Items {

// One item place of a schematic set row: which item of the set it shows (by slot kind and
// specialisation), the fragments held of it out of those needed, and a tap that reports the slot.
// Its sprites and label are optional: a slot without them keeps what it shows in its fields alone.
//
// Lifetime: the icon atlas arrives later; the answer reaches the slot through a weak handle, and
// only the latest fill's answer is taken.
class SchematicSlot : public Platform::Component, public Platform::UI::ITouchReceiver {
public:
    using EquipmentConfig = Units::Items::EquipmentConfig;
    // The completion background's sprite, whatever the look.
    static constexpr const char* CompletionBackgroundSprite = "Moldura_Rewards";
    // The atlas of an empty slot's lock.
    static constexpr const char* GeneralIconAtlas = "General";
    // An incomplete slot dims its frame, icon and rank to this share of their colours.
    static constexpr float IncompleteShade = 0.3f;
    // A slot of which nothing is held dims its completion background and label to this share of white.
    static constexpr float NothingHeldShade = 0.5f;
    static constexpr float SelectionSeconds = 0.2f;

    Units::Items::EquipmentSlot Slot = Units::Items::EquipmentSlot::None;
    Units::UnitSpec Spec = Units::UnitSpec::AnySpec;
    const EquipmentConfig* Equipment = nullptr;
    bool IsCompleted = false;
    // What the slot shows.
    std::string FrameSprite;
    std::string IconSprite;
    std::string IconAtlas;
    std::string RankSprite;  // empty: hidden
    std::string CompletionText;  // empty: the label and its background are hidden
    bool Selected = false;
    int Badge = -1;
    // The slot's completed-recipe badge (optional), pointed at `Badge`.
    Platform::ObjectRef<Platform::GameObject> Notification;

    Platform::ObjectRef<Platform::UI::Sprite> ItemIconSprite;
    Platform::ObjectRef<Platform::UI::Sprite> ItemRankSprite;
    Platform::ObjectRef<Platform::UI::Sprite> ItemFrameSprite;
    Platform::ObjectRef<Platform::UI::Sprite> ItemOutterFrameSprite;
    Platform::ObjectRef<Platform::UI::Label> ItemCompletionLabel;
    Platform::ObjectRef<Platform::UI::Sprite> ItemCompletionBackground;
    Platform::Color ItemOutterFrameSelectedColor = Platform::Color::white;

    ::Callback<SchematicSlot*> OnItemClick{1, false};

    // `fragments` is the player's count of the item, -1 when the player's fragment list does not
    // name it (which, in request mode, is what leaves the slot incomplete).
    void Setup(const EquipmentConfig* config, int fragments, bool requestMode);
    // Dims the slot; `fragments` held (0 dims the completion too).
    void SetIncomplete(int fragments);
    void SetComplete();
    void MarkAsSelectedItem();
    void UnmarkAsSelectedItem();
    void OnClick() override { OnItemClick.Call(this); }

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void SetBadge(int setId);
    void Show();
    void LoadIconAtlas(const EquipmentConfig& config);
    void TweenOutterFrame(const Platform::Color& to);

    Platform::Color _defaultOutterFrameColor = Platform::Color::white;
    Platform::Color _itemFrameSpriteColor = Platform::Color::white;
    Platform::Color _itemIconSpriteColor = Platform::Color::white;
    Platform::Color _itemRankIconSpriteColor = Platform::Color::white;
    Platform::Color _completionColor = Platform::Color::white;
    Platform::Tweening::TweenHandle _backgroundTweener;
    std::uint32_t _fill = 0;
};

}  // namespace Corvane::Lair::Items
