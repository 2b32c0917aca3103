/*
 * Dresses one reward icon: each Setup overload chooses a sound and plays it, sets the sprite,
 * shows one of the two frames and tints it. Minerals, their fragments and items also ask
 * Players::IRewardAtlases for an atlas, whose name arrives through a callback. Colours come from
 * the shared colour asset and are optional throughout, so a missing asset or entry leaves the
 * frame as it was. _soundName is the state the steps share and has to be set before PlaySound.
 */
#include "screens/map/chests/OpenChestIconPrefab.h"

#include "platform/engine/CloneMap.h"
#include "app/config/MiscColorsConfigurationAsset.h"
#include "core/registry/Alias.h"
#include "items/catalogues/EquipmentConfig.h"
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
    // There is no default, so a value outside the declared kinds drops out of the switch and is
    // logged as its number.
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

auto Colours() { return Util::Alias::Get<Configuration::MiscColorsConfigurationAsset>(); }

// Turns the dictionary's found flag and out parameter into an optional, so callers cannot take the
// untouched colour of a failed lookup for a real one.
template <class K>
std::optional<Platform::Color> ColourOf(const SerializableDictionary<K, Platform::Color>& map, K key) {
    Platform::Color colour;
    if (!map.TryGetValue(key, colour)) return std::nullopt;
    return colour;
}

std::optional<Platform::Color> MineralColour(Minerals::MineralType type) {
    const auto colours = Colours();
    return colours ? ColourOf(colours->MineralColorByMineralType, type) : std::nullopt;
}

std::optional<Platform::Color> RarityColour(ItemRarity rarity) {
    const auto colours = Colours();
    return colours ? ColourOf(colours->ItemColorByItemQuality, rarity) : std::nullopt;
}

}  // namespace

Platform::Renderer* OpenChestIconPrefab::RendererOf(const Platform::ObjectRef<Platform::GameObject>& frame) {
    Platform::GameObject* object = frame.Get();
    return object != nullptr ? object->GetComponent<Platform::Renderer>() : nullptr;
}

// The property is a parameter because the frames are tinted through different ones: "_GreenColor"
// for the mineral frame, "_RedColor" for the item frame. A null renderer is accepted, so callers
// pass on RendererOf's result unchecked.
void OpenChestIconPrefab::SetupFrameColor(Platform::Renderer* renderer, const Platform::Color& color, const char* property) {
    if (renderer == nullptr) return;
    if (Platform::Material* material = renderer->GetMaterial()) material->SetColor(property, color);
}

void OpenChestIconPrefab::ColourItemFrame(ItemRarity rarity) {
    if (auto colour = RarityColour(rarity)) SetupFrameColor(RendererOf(ItemFrame), *colour, "_RedColor");
}

// Writes only the atlas name, while SetSprite writes only the sprite name. The two can therefore
// arrive in either order without undoing each other.
void OpenChestIconPrefab::OnAtlasLoaded(const std::string& atlas) {
    if (Platform::UI::Sprite* icon = ItemIcon.Get()) icon->AtlasName = atlas;
}

// The callback holds an object reference instead of `this`, since the answer may come after the
// icon has been destroyed.
Players::IRewardAtlases::Loaded OpenChestIconPrefab::AtlasCallback() {
    return [self = Platform::ObjectRef<OpenChestIconPrefab>(this)](const std::string& atlas) {
        // A late atlas for an icon already gone is dropped.
        if (OpenChestIconPrefab* icon = self.Get()) icon->OnAtlasLoaded(atlas);
    };
}

// A rarity outside the listed ones has no sound of its own, and SetCorrectSoundBasedOnRarity then
// leaves _soundName as it was.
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

// Switches both frames from one flag, so whichever was active in the template, the icon ends with
// only the wanted one on. The callers tint that same frame afterwards.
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
    if (Players::IRewardAtlases* atlases = Players::IRewardAtlases::Current) atlases->GetMineralItemIconAtlas(AtlasCallback());
    SetSprite(mineral->IconSpriteName);
    ShowFrame(true);
    // The tint follows the mineral's type, while its sound above follows its rarity.
    if (auto colour = MineralColour(mineral->Type)) SetupFrameColor(RendererOf(MineralFrame), *colour, "_GreenColor");
}

// Goes the way of a whole mineral with two fixed choices: the common sound whatever the fragment
// is, and the frame colour of MineralType::Rune.
void OpenChestIconPrefab::Setup(const Minerals::MineralFragmentAsset* fragment) {
    if (fragment == nullptr) return;
    _soundName = CommonSound;
    PlaySound();
    if (Players::IRewardAtlases* atlases = Players::IRewardAtlases::Current) atlases->GetMineralItemIconAtlas(AtlasCallback());
    SetSprite(fragment->IconSpriteName);
    ShowFrame(true);
    if (auto colour = MineralColour(Minerals::MineralType::Rune)) SetupFrameColor(RendererOf(MineralFrame), *colour, "_GreenColor");
}

// Takes the base item type and finds out by cast whether it is equipment, because only equipment
// has the tier, class, source and set index that pick its atlas.
void OpenChestIconPrefab::SetupItem(const Units::Items::GenericItem* item) {
    if (item == nullptr) return;
    SetCorrectSoundBasedOnRarity(item->Rarity);
    PlaySound();
    if (Players::IRewardAtlases* atlases = Players::IRewardAtlases::Current) {
        const auto* equip = dynamic_cast<const Units::Items::EquipmentConfig*>(item);
        // Both ends belong to the range. Id 150000 uses the trinket atlas even if it is an
        // EquipmentConfig; id 200000 uses the equipment atlas if it is one and the trinket atlas
        // if not.
        const bool trinket = item->Id >= 100000 && item->Id <= 199999;
        if (trinket || equip == nullptr) {
            atlases->GetTrinketItemIconAtlas(AtlasCallback());
        } else {
            // Reached only with a non-null equip, as the test above sends every other item to the
            // trinket atlas.
            atlases->GetItemIconAtlas(AtlasCallback(), equip->Tier, equip->Type.Class, equip->Source, equip->SetIndex);
        }
    }
    SetSprite(item->IconSpriteName);
    ShowFrame(false);
    ColourItemFrame(item->Rarity);
}

void OpenChestIconPrefab::Setup(const Potions::PotionAsset* potion) {
    if (potion == nullptr) return;
    _soundName = CommonSound;
    PlaySound();
    // No atlas is requested here or for currencies, so the name is looked up in whatever atlas the
    // icon's sprite already has. A SpriteName of "Red" becomes "Transparent_Red".
    SetSprite("Transparent_" + potion->SpriteName);
    ShowFrame(false);
    ColourItemFrame(potion->Rarity);
}

void OpenChestIconPrefab::Setup(Players::CurrencyType type) {
    const char* sprite = nullptr;
    switch (type) {
    case Players::CurrencyType::Soft: sprite = "GOLD"; break;
    case Players::CurrencyType::Hard: sprite = "RUBY"; break;
    case Players::CurrencyType::Experience: sprite = "XP"; break;
    default: break;
    }
    // Returns before any change, so a currency without a sprite plays no sound and leaves the icon
    // and its frames as the template set them. A new currency kind needs a case above to be shown.
    if (sprite == nullptr) {
        Platform::Debug::LogError("The currency: '" + CurrencyName(type) + "' has no icon!");
        return;
    }
    _soundName = CommonSound;
    PlaySound();
    SetSprite(sprite);
    ShowFrame(false);
    // A currency has no rarity of its own, so its frame takes the common colour.
    ColourItemFrame(ItemRarity::Common);
}

}  // namespace Corvane::GUI::Panels
