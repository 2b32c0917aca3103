#include "screens/map/chests/OpenChestIconPrefab.h"

#include "platform/engine/CloneMap.h"
#include "items/minerals/MineralAsset.h"
#include "items/minerals/MineralFragmentAsset.h"
#include "meta/shop/PotionAsset.h"
#include "platform/audio/AudioManager.h"
#include "platform/log/LogSink.h"

namespace Corvane::GUI::Panels {

using Units::Items::ItemRarity;

namespace {

// The currency kinds by their declared names, for the log.
std::string CurrencyName(Players::CurrencyType type) {
    using Players::CurrencyType;
    switch (type) {
    case CurrencyType::None: return "None";
    case CurrencyType::Soft: return "Soft";
    case CurrencyType::Hard: return "Hard";
    case CurrencyType::Evilness: return "Evilness";
    case CurrencyType::Money: return "Money";
    case CurrencyType::Both: return "Both";
    case CurrencyType::DonationTicket: return "DonationTicket";
    case CurrencyType::Energy: return "Energy";
    case CurrencyType::Experience: return "Experience";
    case CurrencyType::VipPoints: return "VipPoints";
    case CurrencyType::Ticket: return "Ticket";
    case CurrencyType::SoulStone: return "SoulStone";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace

std::optional<std::string> OpenChestIconPrefab::SoundForRarity(ItemRarity rarity) {
    switch (rarity) {
    case ItemRarity::Common:
    case ItemRarity::Uncommon: return std::string(CommonSound);
    case ItemRarity::Rare:
    case ItemRarity::Epic: return std::string("Item2-rareEpic");
    case ItemRarity::Legendary: return std::string("Item3-legendary");
    case ItemRarity::Mythical: return std::string("Item4-mythical");
    case ItemRarity::Heirloom: return std::string("Item5-heirloom");
    default: return std::nullopt;
    }
}

void OpenChestIconPrefab::RemapReferences(const Platform::CloneMap& map) {
    ItemIcon = map.Map(ItemIcon);
    MineralFrame = map.Map(MineralFrame);
    ItemFrame = map.Map(ItemFrame);
}

void OpenChestIconPrefab::SetCorrectSoundBasedOnRarity(ItemRarity rarity) {
    if (auto sound = SoundForRarity(rarity)) _soundName = *sound;
}

void OpenChestIconPrefab::PlaySound() const {
    if (!_soundName.empty()) Platform::Audio::AudioManager::PlaySound(_soundName, 1.0f);
}

void OpenChestIconPrefab::ShowFrame(bool mineral) {
    if (Platform::GameObject* frame = MineralFrame.Get()) frame->SetActive(mineral);
    if (Platform::GameObject* frame = ItemFrame.Get()) frame->SetActive(!mineral);
}

void OpenChestIconPrefab::SetSprite(const std::string& name) {
    if (Platform::UI::Sprite* icon = ItemIcon.Get()) icon->SpriteName = name;
}

void OpenChestIconPrefab::Setup(const Minerals::MineralAsset* mineral) {
    if (mineral == nullptr) return;
    SetCorrectSoundBasedOnRarity(mineral->Rarity);
    PlaySound();
    SetSprite(mineral->IconSpriteName);
    ShowFrame(true);
}

void OpenChestIconPrefab::Setup(const Minerals::MineralFragmentAsset* fragment) {
    if (fragment == nullptr) return;
    _soundName = CommonSound;
    PlaySound();
    SetSprite(fragment->IconSpriteName);
    ShowFrame(true);
}

void OpenChestIconPrefab::SetupItem(std::optional<ItemRarity> rarity, const std::string& iconSpriteName) {
    if (!rarity) return;
    SetCorrectSoundBasedOnRarity(*rarity);
    PlaySound();
    SetSprite(iconSpriteName);
    ShowFrame(false);
}

void OpenChestIconPrefab::Setup(const Potions::PotionAsset* potion) {
    if (potion == nullptr) return;
    _soundName = CommonSound;
    PlaySound();
    SetSprite("Transparent_" + potion->SpriteName);
    ShowFrame(false);
}

void OpenChestIconPrefab::Setup(Players::CurrencyType type) {
    const char* sprite = nullptr;
    switch (type) {
    case Players::CurrencyType::Soft: sprite = "GOLD"; break;
    case Players::CurrencyType::Hard: sprite = "RUBY"; break;
    case Players::CurrencyType::Experience: sprite = "XP"; break;
    default: break;
    }
    if (sprite == nullptr) {
        Platform::Debug::LogError("The currency: '" + CurrencyName(type) + "' has no icon!");
        return;
    }
    _soundName = CommonSound;
    PlaySound();
    SetSprite(sprite);
    ShowFrame(false);
}

}  // namespace Corvane::GUI::Panels
