#include "screens/lair/items/SchematicSlot.h"

#include "core/collections/EnumCache.h"
#include "platform/engine/GameObject.h"
#include "player/model/IItemBadges.h"
#include "screens/lair/items/SchematicRules.h"

namespace Corvane::Lair::Items {

void SchematicSlot::Setup(const EquipmentConfig* config, int fragments, bool requestMode) {
    Equipment = config;
    Selected = false;
    if (config == nullptr) {
        FrameSprite = "Fragment-Item-Quality-Common";
        IconSprite = "Locked-Icon";
        RankSprite.clear();
        CompletionText.clear();
        IsCompleted = false;
        SetBadge(-1);
        return;
    }
    FrameSprite = "Fragment-Item-Quality-" + Utils::EnumCache<Units::Items::ItemRarity>::String(config->Rarity);
    IconSprite = config->IconSpriteName;
    RankSprite = config->Rank != 0 && config->Rank != -1 ? "Rank-" + std::to_string(config->Rank) + "-Icon" : "";
    const auto look = SchematicRules::Look(*config, fragments < 0 ? std::nullopt : std::optional<int>(fragments),
                                           requestMode);
    CompletionText = look.CompletionText;
    IsCompleted = look.Complete;
    SetBadge(config->Id);
}

void SchematicSlot::SetBadge(int setId) {
    Badge = setId;
    if (auto* badges = Players::IItemBadges::Current; badges != nullptr && Notification) {
        badges->ShowFragmentBadge(Notification.Get(), setId);
    }
}

}  // namespace Corvane::Lair::Items
