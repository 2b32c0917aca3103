/*
 * Draws one item slot: icon, rarity frame, rank, fragment text, badge and selection frame. Setup
 * works out the sprite names and text, Show puts them on the widgets, and SetComplete or
 * SetIncomplete then colours them. The icon's atlas comes through a callback that may belong to an
 * earlier fill, so fills are numbered. The colours read in Awake are the base for later shading,
 * which is why Awake has to run before Setup.
 */
#include "screens/lair/items/SchematicSlot.h"

#include "app/config/MiscColorsConfigurationAsset.h"
#include "core/collections/EnumCache.h"
#include "core/registry/Alias.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "player/helpers/RewardItemGui.h"
#include "player/model/IItemBadges.h"
#include "screens/lair/items/SchematicRules.h"

namespace Corvane::Lair::Items {

namespace {
using Platform::Color;

// A colour dimmed to a share of itself, kept opaque.
Color Shaded(const Color& color, float share) {
    // The product can lower alpha too, so it is set back to 1. A share of 0.5 turns 0.8, 0.6, 0.4
    // into 0.4, 0.3, 0.2, still opaque.
    Color shaded = color * share;
    shaded.a = 1.0f;
    return shaded;
}

// Switches the widget's whole object; a slot that leaves the widget unset is skipped.
template <class W>
void SetShown(const Platform::ObjectRef<W>& widget, bool shown) {
    if (W* w = widget.Get()) w->GetGameObject()->SetActive(shown);
}

template <class W>
void SetColor(const Platform::ObjectRef<W>& widget, const Color& color) {
    if (W* w = widget.Get()) w->SetColor(color);
}

// Without a registered colours asset, the default of a freshly built one is used.
Color QuestSuccessColor() {
    const auto colours = Util::Alias::Get<Configuration::MiscColorsConfigurationAsset>();
    return colours ? colours->QuestSuccessColor : Configuration::MiscColorsConfigurationAsset{}.QuestSuccessColor;
}
}  // namespace

void SchematicSlot::Awake() {
    // Read once, before any dimming or tween. Reading them on each fill would take an already
    // dimmed colour as the base and darken the slot further every time.
    if (auto* frame = ItemOutterFrameSprite.Get()) _defaultOutterFrameColor = frame->GetColor();
    if (auto* frame = ItemFrameSprite.Get()) _itemFrameSpriteColor = frame->GetColor();
    if (auto* icon = ItemIconSprite.Get()) _itemIconSpriteColor = icon->GetColor();
    if (auto* rank = ItemRankSprite.Get()) _itemRankIconSpriteColor = rank->GetColor();
}

// Stops a running frame tween together with the slot.
void SchematicSlot::OnDestroy() { _backgroundTweener.Kill(); }

void SchematicSlot::Setup(const EquipmentConfig* config, int fragments, bool requestMode) {
    Equipment = config;
    Selected = false;
    // Counted before the empty case returns, so that a late atlas answer for the previous item
    // cannot replace the sheet of the locked icon.
    ++_fill;
    if (config == nullptr) {
        FrameSprite = "Fragment-Item-Quality-Common";
        IconAtlas = GeneralIconAtlas;
        IconSprite = "Locked-Icon";
        RankSprite.clear();
        CompletionText.clear();
        Show();
        SetIncomplete(0);
        SetBadge(-1);
        return;
    }
    FrameSprite = "Fragment-Item-Quality-" + Utils::EnumCache<Units::Items::ItemRarity>::String(config->Rarity);
    IconSprite = config->IconSpriteName;
    // Ranks 0 and -1 give an empty name, which makes Show hide the rank; rank 3 gives
    // "Rank-3-Icon".
    RankSprite = config->Rank != 0 && config->Rank != -1 ? "Rank-" + std::to_string(config->Rank) + "-Icon" : "";
    LoadIconAtlas(*config);
    const int held = fragments < 0 ? 0 : fragments;
    // A negative count becomes "no entry" for the rules. In request mode that leaves the slot
    // incomplete, while a count of 0 makes it complete.
    const auto look = SchematicRules::Look(*config, fragments < 0 ? std::nullopt : std::optional<int>(fragments),
                                           requestMode);
    CompletionText = look.CompletionText;
    // Lasts only when SetComplete follows, since SetIncomplete colours the label again. In request
    // mode with 10 needed, "12/10" shows the success colour and "4/10" white.
    _completionColor = held < config->FragmendsNeeded ? Color::white : QuestSuccessColor();
    // Must come before the two calls below, because it sets the label's colour and SetIncomplete
    // has to override it.
    Show();
    if (look.Complete) {
        SetComplete();
    } else {
        SetIncomplete(held);
    }
    SetBadge(config->Id);
}

void SchematicSlot::Show() {
    if (auto* frame = ItemFrameSprite.Get()) frame->SpriteName = FrameSprite;
    if (auto* icon = ItemIconSprite.Get()) {
        icon->SpriteName = IconSprite;
        // Only an empty slot takes its sheet here; a filled one gets it from the answer to
        // LoadIconAtlas.
        if (Equipment == nullptr) icon->AtlasName = IconAtlas;
    }
    if (auto* rank = ItemRankSprite.Get()) rank->SpriteName = RankSprite;
    SetShown(ItemRankSprite, !RankSprite.empty());
    const bool completion = !CompletionText.empty();
    if (auto* label = ItemCompletionLabel.Get()) {
        label->SetText(CompletionText);
        label->SetColor(_completionColor);
    }
    SetShown(ItemCompletionLabel, completion);
    SetShown(ItemCompletionBackground, completion);
}

void SchematicSlot::LoadIconAtlas(const EquipmentConfig& config) {
    Players::IRewardAtlases* atlases = Players::IRewardAtlases::Current;
    if (atlases == nullptr) return;
    const Platform::ObjectRef<SchematicSlot> self(this);
    // The number of this fill travels with the request. If the slot is filled again, from 3 to 4,
    // the answer for 3 no longer matches.
    const std::uint32_t fill = _fill;
    atlases->GetItemIconAtlas(
        [self, fill](const std::string& atlas) {
            SchematicSlot* slot = self.Get();
            // An answer for an earlier fill, or no atlas configured, keeps the sheet shown.
            if (slot == nullptr || slot->_fill != fill || atlas.empty()) return;
            slot->IconAtlas = atlas;
            if (auto* icon = slot->ItemIconSprite.Get()) icon->AtlasName = atlas;
        },
        config.Tier, config.Type.Class, config.Source, config.SetIndex);
}

void SchematicSlot::SetIncomplete(int fragments) {
    if (auto* background = ItemCompletionBackground.Get()) background->SpriteName = CompletionBackgroundSprite;
    // Shading starts from the authored colours, so repeated calls give the same result.
    SetColor(ItemFrameSprite, Shaded(_itemFrameSpriteColor, IncompleteShade));
    SetColor(ItemIconSprite, Shaded(_itemIconSpriteColor, IncompleteShade));
    SetColor(ItemRankSprite, Shaded(_itemRankIconSpriteColor, IncompleteShade));
    // Text and background are white from one fragment up and dimmed at none, while the icon, frame
    // and rank are dimmed either way.
    const Color completion = fragments > 0 ? Color::white : Shaded(Color::white, NothingHeldShade);
    SetColor(ItemCompletionBackground, completion);
    SetColor(ItemCompletionLabel, completion);
    // A slot filled again after showing a complete item is no longer complete.
    IsCompleted = false;
}

void SchematicSlot::SetComplete() {
    SetColor(ItemFrameSprite, _itemFrameSpriteColor);
    SetColor(ItemIconSprite, _itemIconSpriteColor);
    SetColor(ItemRankSprite, _itemRankIconSpriteColor);
    IsCompleted = true;
}

void SchematicSlot::MarkAsSelectedItem() {
    Selected = true;
    TweenOutterFrame(ItemOutterFrameSelectedColor);
}

void SchematicSlot::UnmarkAsSelectedItem() {
    Selected = false;
    TweenOutterFrame(_defaultOutterFrameColor);
}

void SchematicSlot::TweenOutterFrame(const Color& to) {
    // The old tween is stopped first, or two of them would write the frame's colour at once. The
    // new one starts from the colour the frame has now, so a quick select and unselect does not
    // jump.
    _backgroundTweener.Kill();
    Platform::UI::Sprite* frame = ItemOutterFrameSprite.Get();
    if (frame == nullptr) return;
    const Platform::ObjectRef<Platform::UI::Sprite> ref = ItemOutterFrameSprite;
    _backgroundTweener = Platform::Tweening::Tweens::ToColor(
                             [ref] { return ref.Get() != nullptr ? ref.Get()->GetColor() : Color::white; },
                             [ref](const Color& color) {
                                 if (auto* sprite = ref.Get()) sprite->SetColor(color);
                             },
                             to, SelectionSeconds)
                             .SetEase(Platform::Tweening::Ease::InOutSine)
                             .SetLink(frame->GetGameObject());
}

// Setup passes the item's own id, or -1 for an empty slot. The value is kept in Badge even when
// there is no badge service or notification widget to show it.
void SchematicSlot::SetBadge(int setId) {
    Badge = setId;
    if (auto* badges = Players::IItemBadges::Current; badges != nullptr && Notification) {
        badges->ShowFragmentBadge(Notification.Get(), setId);
    }
}

void SchematicSlot::RemapReferences(const Platform::CloneMap& map) {
    Notification = map.Map(Notification);
    ItemIconSprite = map.Map(ItemIconSprite);
    ItemRankSprite = map.Map(ItemRankSprite);
    ItemFrameSprite = map.Map(ItemFrameSprite);
    ItemOutterFrameSprite = map.Map(ItemOutterFrameSprite);
    ItemCompletionLabel = map.Map(ItemCompletionLabel);
    ItemCompletionBackground = map.Map(ItemCompletionBackground);
    // Atlas answers still pending refer to the slot this was copied from, so the copy can count
    // its fills from 0.
    _fill = 0;
}

}  // namespace Corvane::Lair::Items
