/*
 * Steps an opened chest through its rewards one card at a time. SetupChest or
 * SetupMultiplayerChest flattens the chest's contents into a queue, then Begin hands three
 * callbacks to the effects component on the same object and starts its state machine. From then on
 * the effects decide when the next reward is taken, and when its description is shown or hidden;
 * input is merely forwarded to them. PrepareItem pops a reward into the current-reward field,
 * which the later description step reads back. Equipment and minion models arrive through
 * asynchronous loads, so a serial number raised for each PrepareItem tells a late answer that its
 * card has gone.
 */
#include "screens/map/chests/OpenChestItem.h"

#include "platform/engine/CloneMap.h"
#include "core/collections/EnumCache.h"
#include "core/registry/Alias.h"
#include "core/util/LayerUtil.h"
#include "items/ItemCollectionAsset.h"
#include "items/catalogues/EquipmentMaskTint.h"
#include "items/ItemLookup.h"
#include "items/equipment/CraftedEquipment.h"
#include "items/equipment/EquipmentUtil.h"
#include "items/equipment/InventoryItem.h"
#include "player/helpers/RewardItemGui.h"
#include "items/equipment/IModelAssetSource.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "items/bosses/BossInformation.h"
#include "items/minerals/CraftingUtil.h"
#include "items/minerals/MineralAsset.h"
#include "items/minerals/MineralFragmentAsset.h"
#include "meta/shop/PotionAsset.h"
#include "meta/shop/ShopLookup.h"
#include "platform/audio/AudioManager.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/RewardUtil.h"
#include "app/popups/IMultiplayerChestCards.h"
#include "screens/map/chests/OpenChestFormationIconPrefab.h"
#include "screens/map/chests/OpenChestIconPrefab.h"
#include "screens/map/chests/OpenChestUpgradeIconPrefab.h"
#include "screens/map/chests/OpenChestItemAccessoryProperties.h"
#include "screens/map/chests/OpenChestItemFragmentProperties.h"
#include "screens/map/chests/OpenChestItemMineralFragmentProperties.h"
#include "screens/map/chests/OpenChestItemMineralProperties.h"
#include "screens/map/chests/OpenChestPopup.h"
#include "ui/IUIContent.h"
#include "player/helpers/ItemUtil.h"

namespace Corvane::GUI::Panels {

using Units::Items::EquipmentConfig;

namespace {

// Yields null when no item collection is registered, so callers need a single null test and no
// separate check for the catalogue.
const EquipmentConfig* EquipmentById(int id) {
    const auto catalogue = Util::Alias::Get<Units::Items::ItemCollectionAsset>();
    return catalogue ? catalogue->EquipmentById(id) : nullptr;
}

// Plain items are searched first and equipment second, so an id present in both resolves to the
// plain item. An equipment result is returned through its generic base, which is what the icon
// set-up takes.
const Units::Items::GenericItem* GenericItemById(int id) {
    const auto catalogue = Util::Alias::Get<Units::Items::ItemCollectionAsset>();
    if (!catalogue) return nullptr;
    if (const auto* item = catalogue->ItemById(id)) return item;
    return catalogue->EquipmentById(id);
}

// Falls back to a default-built unit type when the handler, the player or the current boss is
// missing. The result is a copy, so callers keep no pointer into the player's data.
Units::UnitType CurrentBossType() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    Players::Player* player = handler != nullptr ? handler->Player.get() : nullptr;
    const auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    return boss != nullptr ? boss->UnitType : Units::UnitType{};
}

// Without a player the count is 0, which the fragment description then shows as nothing owned yet.
int OwnedFragments(int id) {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    Players::Player* player = handler != nullptr ? handler->Player.get() : nullptr;
    return player != nullptr ? player->FragmentQuantityById(id) : 0;
}

// Parenting comes first because the three local values are relative to the parent: position zero,
// no rotation and scale one put the object exactly on its placeholder whatever transform its
// template carried. The parent may be null, and the object then sits at the scene root.
void ResetUnder(Platform::GameObject* object, Platform::Transform* parent) {
    Platform::Transform& t = object->GetTransform();
    t.SetParent(parent, false);
    t.SetLocalPosition(Platform::Vector3::zero);
    t.SetLocalRotation(Platform::Quaternion::identity);
    t.SetLocalScale(Platform::Vector3::one);
}

std::string Localised(const std::string& key) { return OpenChestItemProperties::Localised(key); }

}  // namespace

// Copies the template references but leaves out the reward queue, the close callback, the popup
// link and the effects link. A copy therefore starts with no chest in progress, and it looks up
// its own effects component in Awake or Begin instead of driving the one on the original.
OpenChestItem::OpenChestItem(const OpenChestItem& other)
    : Platform::Component(other),
      CameraPlaceholder(other.CameraPlaceholder),
      ItemPlaceholder(other.ItemPlaceholder),
      ItemIconPrefab(other.ItemIconPrefab),
      ItemFormationIconPrefab(other.ItemFormationIconPrefab),
      ItemUpgradeIconPrefab(other.ItemUpgradeIconPrefab),
      PotionIconPrefab(other.PotionIconPrefab),
      CurrencyIconPrefab(other.CurrencyIconPrefab),
      ItemPropertiesPrefab(other.ItemPropertiesPrefab),
      FragmentPropertiesPrefab(other.FragmentPropertiesPrefab),
      MineralPropertiesPrefab(other.MineralPropertiesPrefab),
      MineralFragmentPropertiesPrefab(other.MineralFragmentPropertiesPrefab),
      PotionPropertiesPrefab(other.PotionPropertiesPrefab),
      CurrencyPropertiesPrefab(other.CurrencyPropertiesPrefab),
      MinionPropertiesPrefab(other.MinionPropertiesPrefab),
      FormationPropertiesPrefab(other.FormationPropertiesPrefab),
      UpgradePropertiesPrefab(other.UpgradePropertiesPrefab),
      MinionDummy(other.MinionDummy) {}

// Runs over the same fields as the copy constructor. A reference added to one list belongs in the
// other too: left out of the constructor it is empty in the clone, left out here it keeps pointing
// at the original's object.
void OpenChestItem::RemapReferences(const Platform::CloneMap& map) {
    CameraPlaceholder = map.Map(CameraPlaceholder);
    ItemPlaceholder = map.Map(ItemPlaceholder);
    ItemIconPrefab = map.Map(ItemIconPrefab);
    ItemFormationIconPrefab = map.Map(ItemFormationIconPrefab);
    ItemUpgradeIconPrefab = map.Map(ItemUpgradeIconPrefab);
    PotionIconPrefab = map.Map(PotionIconPrefab);
    CurrencyIconPrefab = map.Map(CurrencyIconPrefab);
    ItemPropertiesPrefab = map.Map(ItemPropertiesPrefab);
    FragmentPropertiesPrefab = map.Map(FragmentPropertiesPrefab);
    MineralPropertiesPrefab = map.Map(MineralPropertiesPrefab);
    MineralFragmentPropertiesPrefab = map.Map(MineralFragmentPropertiesPrefab);
    PotionPropertiesPrefab = map.Map(PotionPropertiesPrefab);
    CurrencyPropertiesPrefab = map.Map(CurrencyPropertiesPrefab);
    MinionPropertiesPrefab = map.Map(MinionPropertiesPrefab);
    FormationPropertiesPrefab = map.Map(FormationPropertiesPrefab);
    UpgradePropertiesPrefab = map.Map(UpgradePropertiesPrefab);
    MinionDummy = map.Map(MinionDummy);
}

// Begin repeats this lookup if the link is still empty, so setting up a chest does not depend on
// Awake having run before.
void OpenChestItem::Awake() { _effects = GetGameObject()->GetComponent<OpenChestItemEffects>(); }

// Builds the template name that LoadEquipmentInstance asks the chest bundle for. A weapon's name
// holds class and spec, as in AnyPlayableRace-Warrior-Weapon-Spec1-Dummy; other slots hold race,
// class and slot. The parts are joined from enum names, so renaming an enumerator changes which
// template is requested.
std::string OpenChestItem::EquipmentDummyName(const EquipmentConfig& equip, const Units::UnitType& currentBoss) {
    using Utils::EnumCache;
    // Weapons use their own class and spec unresolved, with a fixed race part, so the current boss
    // has no influence on a weapon's name.
    if (equip.Slot == Units::Items::EquipmentSlot::Weapon) {
        return "AnyPlayableRace-" + EnumCache<Units::UnitClassNew>::String(equip.Type.Class) + "-Weapon-" +
               EnumCache<Units::UnitSpec>::String(equip.Type.Spec) + "-Dummy";
    }
    // Wildcards are filled in on a copy, since the catalogue's definition must stay generic for
    // the next boss. A chest piece for AnyPlayableRace and Warrior takes the boss's race but keeps
    // Warrior even when the boss is a Mage, because just the wildcard parts are replaced.
    Units::UnitType resolved = equip.Type.CopyObject();
    if (resolved.Race == Units::UnitRace::AnyPlayableRace) resolved.Race = currentBoss.Race;
    if (resolved.Class == Units::UnitClassNew::AnyClass) resolved.Class = currentBoss.Class;
    return EnumCache<Units::UnitRace>::String(resolved.Race) + "-" + EnumCache<Units::UnitClassNew>::String(resolved.Class) +
           "-" + EnumCache<Units::Items::EquipmentSlot>::String(equip.Slot) + "-Dummy";
}

// Builds a queue entry with its type and the one payload field chosen by the member pointer; the
// other fields keep their defaults. Type and member must belong together, because PrepareItem and
// ShowItemProperties pick the field to read from the type alone. V is deduced from both the member
// and the value, so a value of a different type does not compile.
template <class V>
OpenChestItem::ChestItemRewardConfig OpenChestItem::Reward(OpenChestItemType type, V ChestItemRewardConfig::* member, V value) {
    ChestItemRewardConfig config;
    config.Type = type;
    config.*member = std::move(value);
    return config;
}

// Shared tail of both set-ups. The queue has to be filled before this runs, because advancing the
// effects may ask for the first reward at once. Without an effects component it stops after
// storing the callback and popup, and no card is shown.
void OpenChestItem::Begin(std::function<void()> chestCloseCallback, OpenChestPopup* popup) {
    _chestCloseCallback = std::move(chestCloseCallback);
    _popupReference = popup;
    if (_effects.Get() == nullptr) _effects = GetGameObject()->GetComponent<OpenChestItemEffects>();
    OpenChestItemEffects* effects = _effects.Get();
    if (effects == nullptr) return;
    // The effects live on this card's own object, so these never outlive it.
    effects->PrepareItem = [this] { return PrepareItem(); };
    effects->ShowItemProperties = [this](bool instant) { ShowItemProperties(instant); };
    effects->HideItemProperties = [this] { HideItemProperties(); };
    // Comes after the three hooks are in place, as the state machine may call them from inside
    // this very call.
    effects->NextState();
}

// The order of the pushes is the order in which the player sees the cards: hard currency, soft
// currency, experience, mineral fragments, minerals, items, potions, equipment fragments. A chest
// with 5 hard currency, 0 soft currency and two items gives three cards: the 5, then one for each
// item. Repeated entries are not merged.
void OpenChestItem::SetupChest(const Players::RewardAggregator& reward, std::function<void()> chestCloseCallback,
                               OpenChestPopup* popup) {
    // Drops rewards left over from an earlier chest, which would otherwise be shown ahead of the
    // new ones.
    _rewardsQueue.clear();
    using T = OpenChestItemType;
    if (reward.HardCurrency > 0) _rewardsQueue.push_back(Reward(T::HardCurrency, &ChestItemRewardConfig::HardCurrency, reward.HardCurrency));
    if (reward.SoftCurrency > 0) _rewardsQueue.push_back(Reward(T::SoftCurrency, &ChestItemRewardConfig::SoftCurrency, reward.SoftCurrency));
    if (reward.Experience > 0) _rewardsQueue.push_back(Reward(T::Experience, &ChestItemRewardConfig::Experience, reward.Experience));
    // Null entries are skipped here and in the lists below because PrepareItem dereferences the
    // payload without another test.
    for (const auto& e : reward.AllMineralFragments) {
        if (e) _rewardsQueue.push_back(Reward(T::MineralFragment, &ChestItemRewardConfig::MineralFragment, e));
    }
    for (const auto& e : reward.AllMinerals) {
        if (e) _rewardsQueue.push_back(Reward(T::Mineral, &ChestItemRewardConfig::Mineral, e));
    }
    for (const auto& e : reward.AllItems) {
        if (e) _rewardsQueue.push_back(Reward(T::Item, &ChestItemRewardConfig::Item, e));
    }
    for (const auto& e : reward.AllPotions) {
        if (e) _rewardsQueue.push_back(Reward(T::Potion, &ChestItemRewardConfig::Potion, e));
    }
    for (const auto& e : reward.AllFragments) {
        if (e) _rewardsQueue.push_back(Reward(T::Fragment, &ChestItemRewardConfig::Fragment, e));
    }
    Begin(std::move(chestCloseCallback), popup);
}

// Queues minions, then formations, then upgrade boxes; this is also the order of the cards. Any of
// the three lists may be absent, which counts as empty. With nothing queued, the first PrepareItem
// goes straight to the close callback.
void OpenChestItem::SetupMultiplayerChest(const POCO::Multiplayer::ChestContent& chestContent,
                                          std::function<void()> chestCloseCallback, OpenChestPopup* popup) {
    _rewardsQueue.clear();
    Platform::Audio::AudioManager::PlaySound("MultChestFall", 1.0f);
    using T = OpenChestItemType;
    if (chestContent.Minions) {
        for (const auto& e : *chestContent.Minions) {
            if (e) _rewardsQueue.push_back(Reward(T::Minion, &ChestItemRewardConfig::Minion, e));
        }
    }
    if (chestContent.Formations) {
        for (const auto& e : *chestContent.Formations) {
            if (e) _rewardsQueue.push_back(Reward(T::Formation, &ChestItemRewardConfig::Formation, e));
        }
    }
    if (chestContent.UpgradeBoxes) {
        for (const auto& e : *chestContent.UpgradeBoxes) {
            if (e) _rewardsQueue.push_back(Reward(T::Upgrade, &ChestItemRewardConfig::UpgradeBox, e));
        }
    }
    Begin(std::move(chestCloseCallback), popup);
}

// Input does not touch the queue itself. The effects decide what it means in their present state,
// and they call back into PrepareItem or the description hooks when needed.
void OpenChestItem::InputReceived() {
    if (OpenChestItemEffects* effects = _effects.Get()) effects->NextState();
}

// Leaves the queue and the close callback as they are; closing is entirely up to the effects.
void OpenChestItem::ForceClose() {
    if (OpenChestItemEffects* effects = _effects.Get()) effects->ForceClose();
}

// Picks the sound by the effects' state, so it relies on the state still being Idle while the
// first card is prepared. Changing the state before calling PrepareItem would give the first card
// the passing sound. A missing effects component also counts as not first.
void OpenChestItem::PlayMultiplayerChestSound() {
    const OpenChestItemEffects* effects = _effects.Get();
    const bool first = effects != nullptr && effects->State() == OpenChestState::Idle;
    Platform::Audio::AudioManager::PlaySound(first ? "MultChestOpen" : "MultChestItemPass", 1.0f);
}

// Puts an instance of the template on the stand and records it as the current object, which is how
// the next PrepareItem finds and destroys it. Returns null, leaving the stand empty, when the
// template is missing or cannot be instantiated.
Platform::GameObject* OpenChestItem::SpawnIcon(const Platform::ObjectRef<Platform::GameObject>& prefab) {
    Platform::GameObject* templateObject = prefab.Get();
    Platform::Transform* parent = ItemPlaceholder.Get();
    if (templateObject == nullptr) return nullptr;
    Platform::GameObject* icon = Platform::Object::Instantiate(templateObject, parent);
    if (icon == nullptr) return nullptr;
    ResetUnder(icon, parent);
    // Makes the icon visible even if its template is kept inactive.
    icon->SetActive(true);
    _currentObject = icon;
    return icon;
}

// Clears the previous card, then shows the next reward and returns true, or runs the close
// callback and returns false when the queue is empty. The callback is moved out of its field
// before it is called, so a nested or later call finds it empty and cannot run it twice.
bool OpenChestItem::PrepareItem() {
    HideItemProperties();
    if (Platform::GameObject* shown = _currentObject.Get()) Platform::Object::Destroy(shown);
    _currentObject.Reset();
    // Raised before the test for an empty queue, so a model still loading for the last card is
    // dropped as well. A load started under serial 3 finds 4 after the next call, and its answer
    // is ignored.
    ++_rewardSerial;
    if (_rewardsQueue.empty()) {
        // Makes ShowItemProperties do nothing from here on, although the last reward is still held
        // in the field.
        _hasCurrentReward = false;
        // Called once: the effects close the chest right after, and a closing chest prepares nothing.
        if (auto callback = std::exchange(_chestCloseCallback, nullptr)) callback();
        return false;
    }
    // Copied before the pop, which destroys the front element. The copy must outlive this call,
    // because the effects ask for the description later and it is built from the same reward.
    _currentReward = _rewardsQueue.front();
    _rewardsQueue.pop_front();
    _hasCurrentReward = true;
    // The payload pointers are dereferenced untested: both set-ups queue an entry with a pointer
    // only after checking it. A new reward type needs a case here and another in
    // ShowItemProperties.
    switch (_currentReward.Type) {
    case OpenChestItemType::Mineral: SpawnMineralItem(*_currentReward.Mineral); break;
    case OpenChestItemType::MineralFragment: SpawnMineralFragmentItem(*_currentReward.MineralFragment); break;
    case OpenChestItemType::Item: SpawnItemItem(*_currentReward.Item); break;
    case OpenChestItemType::Fragment: SpawnFragmentItem(*_currentReward.Fragment); break;
    case OpenChestItemType::Potion: SpawnPotionItem(*_currentReward.Potion); break;
    case OpenChestItemType::SoftCurrency: SpawnSoftCurrencyItem(); break;
    case OpenChestItemType::HardCurrency: SpawnHardCurrencyItem(); break;
    case OpenChestItemType::Experience: SpawnExperienceItem(); break;
    case OpenChestItemType::Minion: SpawnMinionItem(*_currentReward.Minion); break;
    case OpenChestItemType::Formation: SpawnFormationItem(*_currentReward.Formation); break;
    case OpenChestItemType::Upgrade: SpawnUpgradeBoxItem(*_currentReward.UpgradeBox); break;
    }
    return true;
}

// Null means either that nothing was spawned or that the template carries no icon component. In
// the second case the bare object is still on the stand and is removed with the next card.
OpenChestIconPrefab* OpenChestItem::SpawnChestIcon(const Platform::ObjectRef<Platform::GameObject>& prefab) {
    Platform::GameObject* object = SpawnIcon(prefab);
    return object != nullptr ? object->GetComponent<OpenChestIconPrefab>() : nullptr;
}

void OpenChestItem::SpawnMineralItem(const POCO::Mineral& mineral) {
    if (auto* icon = SpawnChestIcon(ItemIconPrefab)) icon->Setup(Units::Items::CraftingUtil::GetMineralById(mineral.Id));
}

void OpenChestItem::SpawnMineralFragmentItem(const POCO::MineralFragment& fragment) {
    if (auto* icon = SpawnChestIcon(ItemIconPrefab)) icon->Setup(Units::Items::CraftingUtil::GetMineralFragmentById(fragment.Id));
}

// The id may name a plain item or a piece of equipment; GenericItemById covers both.
void OpenChestItem::SpawnItemItem(const POCO::Item& item) {
    if (auto* icon = SpawnChestIcon(ItemIconPrefab)) icon->SetupItem(GenericItemById(item.Id));
}

// A fragment shows the equipment it builds, not an icon of its own. An id without equipment leaves
// the stand empty, while ShowFragmentProperties still presents the quantity.
void OpenChestItem::SpawnFragmentItem(const POCO::Fragment& fragment) {
    if (const EquipmentConfig* equip = EquipmentById(fragment.Id)) LoadEquipmentInstance(*equip);
}

// Potion lookup needs the global config holder; without it the icon is set up with null, the same
// as for a potion that is not found.
void OpenChestItem::SpawnPotionItem(const POCO::Potion& potion) {
    if (auto* icon = SpawnChestIcon(PotionIconPrefab)) {
        const Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get();
        icon->Setup(holder != nullptr ? Shop::ShopLookup::GetPotionById(*holder, potion.Id) : nullptr);
    }
}

void OpenChestItem::SpawnSoftCurrencyItem() {
    if (auto* icon = SpawnChestIcon(CurrencyIconPrefab)) icon->Setup(Players::CurrencyType::Soft);
}

void OpenChestItem::SpawnHardCurrencyItem() {
    if (auto* icon = SpawnChestIcon(CurrencyIconPrefab)) icon->Setup(Players::CurrencyType::Hard);
}

void OpenChestItem::SpawnExperienceItem() {
    if (auto* icon = SpawnChestIcon(CurrencyIconPrefab)) icon->Setup(Players::CurrencyType::Experience);
}

// The sound comes before the spawn, so the card is heard even if its template is missing.
void OpenChestItem::SpawnFormationItem(const POCO::Multiplayer::Formation& formation) {
    PlayMultiplayerChestSound();
    if (Platform::GameObject* object = SpawnIcon(ItemFormationIconPrefab)) {
        if (auto* icon = object->GetComponent<OpenChestFormationIconPrefab>()) icon->Setup(formation);
    }
}

void OpenChestItem::SpawnUpgradeBoxItem(const POCO::Multiplayer::UpgradeBox& upgradeBox) {
    PlayMultiplayerChestSound();
    if (Platform::GameObject* object = SpawnIcon(ItemUpgradeIconPrefab)) {
        if (auto* icon = object->GetComponent<OpenChestUpgradeIconPrefab>()) icon->Setup(upgradeBox);
    }
}

// Plays the rarity's sound at once, then requests the dummy that matches the equipment and the
// current boss. The stand stays empty until the template arrives, and the rest of the work is done
// in OnEquipmentInstanceLoaded.
void OpenChestItem::LoadEquipmentInstance(const EquipmentConfig& equip) {
    if (auto sound = OpenChestIconPrefab::SoundForRarity(equip.Rarity)) _soundName = *sound;
    if (!_soundName.empty()) Platform::Audio::AudioManager::PlaySound(_soundName, 1.0f);
    UI::IUIContent* content = UI::UIContent::Get();
    if (content == nullptr) return;
    // The load can finish after this card is destroyed, so the callback holds an object reference
    // it can test instead of the raw this pointer. The serial covers the other case, where the
    // card lives on but shows a different reward.
    const Platform::ObjectRef<OpenChestItem> self(this);
    const int serial = _rewardSerial;
    content->LoadTemplate(ChestBundle, EquipmentDummyName(equip, CurrentBossType()),
                          [self, serial, equip = equip.Clone()](Platform::GameObject* model) {
        OpenChestItem* card = self.Get();
        // The card moved on or closed before the model came: nothing is shown for it.
        if (card == nullptr || card->IsDestroyPending() || card->_rewardSerial != serial || model == nullptr) return;
        card->StartCoroutine(card->OnEquipmentInstanceLoaded(equip, model));
    });
}

// Works like the equipment load, but the model path comes from the multiplayer cards service.
// Without that service the path is empty and no load is started.
void OpenChestItem::SpawnMinionItem(const POCO::Multiplayer::Minion& minion) {
    PlayMultiplayerChestSound();
    const App::IMultiplayerChestCards* cards = App::IMultiplayerChestCards::Current;
    const std::string path = cards != nullptr ? cards->MinionModelPath(minion) : std::string();
    UI::IUIContent* content = UI::UIContent::Get();
    // A minion the catalogues do not know has no model to ask for: its stand stays empty.
    if (path.empty() || content == nullptr) return;
    const Platform::ObjectRef<OpenChestItem> self(this);
    const int serial = _rewardSerial;
    content->LoadTemplate(MinionBundle, path, [self, serial](Platform::GameObject* model) {
        OpenChestItem* card = self.Get();
        // The card moved on or closed before the model came: nothing is shown for it.
        if (card == nullptr || card->IsDestroyPending() || card->_rewardSerial != serial || model == nullptr) return;
        card->StartCoroutine(card->OnMinionInstanceLoaded(model));
    });
}

// Builds two levels: the stand goes on the placeholder and the minion model goes on the stand.
// There is no yield in the body, so once started it runs to its end without the card changing in
// between.
Platform::Task OpenChestItem::OnMinionInstanceLoaded(Platform::GameObject* model) {
    Platform::GameObject* standTemplate = MinionDummy.Get();
    Platform::Transform* parent = ItemPlaceholder.Get();
    if (standTemplate == nullptr) co_return;
    Platform::GameObject* stand = Platform::Object::Instantiate(standTemplate, parent);
    if (stand == nullptr) co_return;
    ResetUnder(stand, parent);
    stand->SetActive(true);
    // Recorded before the minion is created, so the stand is still cleaned up if that fails. The
    // minion needs no record of its own, being destroyed along with its parent.
    _currentObject = stand;
    Platform::Transform& standTransform = stand->GetTransform();
    // The stand's first child is the mounting point; a stand without children carries the model
    // directly.
    Platform::Transform* holder = standTransform.ChildCount() > 0 ? standTransform.GetChild(0) : &standTransform;
    Platform::GameObject* minion = Platform::Object::Instantiate(model, holder);
    if (minion == nullptr) co_return;
    ResetUnder(minion, holder);
    minion->SetActive(true);
    const int layer = Platform::LayerMask::NameToLayer("Chest");
    // Applied to the minion's whole hierarchy, since its template may sit on other layers. A
    // negative index is treated as no such layer, and the model then keeps its own.
    if (layer >= 0) Util::Layers::LayerUtil::SetLayerRecursively(minion, layer);
}

// Gives the concrete type used as the key into an equipment's prefab table. Unlike the dummy's
// name, it fills in the spec too: AnyPlayableRace, Warrior and AnySpec for a Mage boss of Spec2
// become the boss's race, Warrior and Spec2.
Units::UnitType OpenChestItem::ResolvedUnitType(const Units::UnitType& type, const Units::UnitType& currentBoss) {
    Units::UnitType resolved = type.CopyObject();
    if (resolved.Race == Units::UnitRace::AnyPlayableRace) resolved.Race = currentBoss.Race;
    if (resolved.Class == Units::UnitClassNew::AnyClass) resolved.Class = currentBoss.Class;
    if (resolved.Spec == Units::UnitSpec::AnySpec) resolved.Spec = currentBoss.Spec;
    return resolved;
}

// Lists which model parts to load and where each hangs on the dummy, as part, child index and
// grandchild index. A Warrior weapon of Spec2 gives the main part at child 0, grandchild 1 and the
// left part at child 0, grandchild 0. An empty list means that the dummy is shown without pieces.
// The indices must match the hierarchy of the dummy templates.
std::vector<OpenChestItem::DummyPiece> OpenChestItem::PiecesOf(Units::Items::EquipmentSlot slot, Units::UnitClassNew resolvedClass,
                                                               Units::UnitSpec ownSpec) {
    using Units::Items::EquipmentSlot;
    using Units::UnitClassNew;
    using Units::UnitSpec;
    const DummyPiece mainFirst{EquipmentPart::Main, 0, 0};
    const DummyPiece mainSecond{EquipmentPart::Main, 0, 1};
    const DummyPiece leftFirst{EquipmentPart::Left, 0, 0};
    switch (slot) {
    case EquipmentSlot::Head: return {mainFirst, {EquipmentPart::Right, 0, 1}};
    case EquipmentSlot::Chest: return {mainFirst};
    // For these slots just the left part is loaded and placed at the first position.
    case EquipmentSlot::Hands:
    case EquipmentSlot::Legs:
    case EquipmentSlot::Shoulders: return {leftFirst};
    case EquipmentSlot::Weapon:
        // The class has had its wildcard resolved but the spec is the weapon's own, so a weapon
        // for AnySpec matches no branch and gets no pieces, whatever the boss's spec is.
        switch (resolvedClass) {
        case UnitClassNew::Warrior:
            if (ownSpec == UnitSpec::Spec1) return {mainFirst};
            if (ownSpec == UnitSpec::Spec2 || ownSpec == UnitSpec::Spec3) return {mainSecond, leftFirst};
            return {};
        case UnitClassNew::Mage:
            if (ownSpec == UnitSpec::Spec1 || ownSpec == UnitSpec::Spec3) return {mainFirst};
            if (ownSpec == UnitSpec::Spec2) return {mainSecond, leftFirst};
            return {};
        case UnitClassNew::Archer:
            if (ownSpec == UnitSpec::Spec1 || ownSpec == UnitSpec::Spec2 || ownSpec == UnitSpec::Spec3) return {mainFirst};
            return {};
        default: return {};
        }
    default: return {};
    }
}

namespace {

// Null for an index outside the hierarchy, so a template with fewer places than PiecesOf expects
// loses that piece and nothing is read out of range. With a single grandchild under child 0, the
// request for 0 and 1 gives null.
Platform::Transform* Grandchild(Platform::GameObject& root, int child, int grandchild) {
    Platform::Transform& t = root.GetTransform();
    if (child < 0 || static_cast<std::size_t>(child) >= t.ChildCount()) return nullptr;
    Platform::Transform* c = t.GetChild(static_cast<std::size_t>(child));
    if (c == nullptr || grandchild < 0 || static_cast<std::size_t>(grandchild) >= c->ChildCount()) return nullptr;
    return c->GetChild(static_cast<std::size_t>(grandchild));
}

// Handles layer, vertex colours and tint for the dummy together with the pieces hung under it, so
// it has to run after they are attached. A piece added later would keep its own layer and colours.
void ColourDummy(Platform::GameObject& dummy, const Units::Items::EquipmentColorMask* mask) {
    const int layer = Platform::LayerMask::NameToLayer("Chest");
    if (layer >= 0) Util::Layers::LayerUtil::SetLayerRecursively(&dummy, layer);
    for (Platform::MeshFilter* filter : dummy.GetComponentsInChildren<Platform::MeshFilter>(true)) {
        Platform::Mesh* mesh = filter->GetMesh();
        if (mesh == nullptr) continue;
        // The colour array is sized to the mesh's vertex count, giving one identical entry per
        // vertex.
        mesh->SetColors32(std::vector<Platform::Color32>(static_cast<std::size_t>(mesh->VertexCount()),
                                                         Platform::Color32(OpenChestItem::DummyVertexColor)));
    }
    // Without a mask the materials are left untouched, but layer and vertex colours have already
    // been set.
    if (mask == nullptr) return;
    for (Platform::Renderer* renderer : dummy.GetComponentsInChildren<Platform::Renderer>(true)) {
        for (const auto& material : renderer->Materials()) {
            if (!material) continue;
            Units::Items::EquipmentMaskTint::Apply(*mask, *material);
        }
    }
}

}  // namespace

// The equipment is taken by value because the coroutine suspends while pieces load, and a
// reference to the load callback's copy could be gone by the time it resumes. The model is needed
// only before the first yield.
Platform::Task OpenChestItem::OnEquipmentInstanceLoaded(EquipmentConfig equip, Platform::GameObject* model) {
    Platform::Transform* parent = ItemPlaceholder.Get();
    Platform::GameObject* instance = Platform::Object::Instantiate(model, parent);
    if (instance == nullptr) co_return;
    ResetUnder(instance, parent);
    instance->SetActive(true);
    _currentObject = instance;
    // Both the piece callbacks and the code after the wait go through this reference, since the
    // next PrepareItem may destroy the dummy while loads are still open.
    const Platform::ObjectRef<Platform::GameObject> dummy(instance);
    const Units::UnitType resolved = ResolvedUnitType(equip.Type, CurrentBossType());
    // Counts the pieces still loading. It is shared with the callbacks because they may answer
    // after the coroutine, and its local variables with it, has ended.
    auto outstanding = std::make_shared<int>(0);
    Units::Items::EquipmentPrefabHolder holder;
    Units::Items::IModelAssetSource* source = Units::Items::IModelAssetSource::Current;
    // No model source or no models for the resolved unit type: the dummy is shown undressed.
    if (source != nullptr && equip.Prefabs.TryGetValue(resolved, holder)) {
        // Combines the resolved class with the equipment's own spec, as PiecesOf expects.
        for (const DummyPiece& piece : PiecesOf(equip.Slot, resolved.Class, equip.Type.Spec)) {
            const std::string& path = piece.Part == EquipmentPart::Main   ? holder.PathMain
                                      : piece.Part == EquipmentPart::Left ? holder.PathLeft
                                                                          : holder.PathRight;
            // Counted before the request, so a source that answers immediately brings the count
            // straight back to zero. Two pieces raise it to 2, and the wait below ends once both
            // have answered.
            ++*outstanding;
            source->LoadModel(holder.PartBundle(), path, [dummy, outstanding, piece](Platform::GameObject* loaded) {
                // Lowered before any early return: a failed load counts as answered too, otherwise
                // the coroutine would wait for it forever.
                --*outstanding;
                if (loaded == nullptr) return;
                Platform::GameObject* shown = dummy.Get();
                Platform::Transform* at = shown != nullptr && !shown->IsDestroyPending()
                                              ? Grandchild(*shown, piece.Child, piece.Grandchild)
                                              : nullptr;
                // Its dummy went meanwhile, or has no place for it: the piece is not kept.
                if (at == nullptr) {
                    // The loaded object is this callback's to dispose of. If it is not attached to
                    // the dummy, nothing else would remove it from the scene.
                    Platform::Object::Destroy(loaded);
                    return;
                }
                ResetUnder(loaded, at);
            });
        }
    }
    while (*outstanding > 0) co_yield nullptr;
    // Looked up again after the wait, as the card may have moved on during any of the yielded
    // frames.
    Platform::GameObject* shown = dummy.Get();
    if (shown == nullptr || shown->IsDestroyPending()) co_return;
    // Colouring waits for the last piece so that dummy and pieces get the same layer, vertex
    // colour and tint in one pass.
    ColourDummy(*shown, equip.Colors.GetColorMask(Units::Items::EquipmentElement::Regular));
}

// Creates a description view under the popup's placeholder and returns it as the requested kind.
// Null means there is nothing for the caller to fill: popup or template is missing, or the
// template holds another kind of view. Callers pass the reward's data on only when they get a
// view.
template <class V>
V* OpenChestItem::NewView(const Platform::ObjectRef<Platform::GameObject>& prefab) {
    OpenChestPopup* popup = _popupReference.Get();
    Platform::GameObject* templateObject = prefab.Get();
    if (popup == nullptr || templateObject == nullptr) return nullptr;
    Platform::GameObject* placeholder = popup->ChestItemPropertiesPlaceholder.Get();
    // Without a placeholder the view is created with no parent and keeps its template's layer.
    Platform::Transform* parent = placeholder != nullptr ? &placeholder->GetTransform() : nullptr;
    Platform::GameObject* view = Platform::Object::Instantiate(templateObject, parent);
    if (view == nullptr) return nullptr;
    ResetUnder(view, parent);
    if (placeholder != nullptr) view->SetLayer(placeholder->Layer());
    view->SetActive(true);
    OpenChestItemProperties* properties = view->GetComponent<OpenChestItemProperties>();
    // Stored before the cast to the requested kind, so HideItemProperties can also remove a view
    // of the wrong kind.
    _currentProperties = properties;
    V* kind = dynamic_cast<V*>(properties);
    // A template of another view kind still opens and closes, showing nothing of the reward.
    if (kind == nullptr && properties != nullptr) {
        Platform::Debug::LogError("OpenChestItem: the properties template '" + templateObject->Name() + "' holds another kind of view");
        properties->Setup();
    }
    return kind;
}

// Called through the effects' hook, and builds the description from the reward that PrepareItem
// stored. Before the first card and after the last it does nothing.
void OpenChestItem::ShowItemProperties(bool instant) {
    if (!_hasCurrentReward) return;
    const ChestItemRewardConfig& r = _currentReward;
    switch (r.Type) {
    case OpenChestItemType::Mineral: ShowMineralProperties(*r.Mineral); break;
    case OpenChestItemType::MineralFragment: ShowMineralFragmentProperties(*r.MineralFragment); break;
    case OpenChestItemType::Item: ShowItemProperties(*r.Item); break;
    case OpenChestItemType::Fragment: ShowFragmentProperties(*r.Fragment); break;
    case OpenChestItemType::Potion: ShowPotionProperties(*r.Potion); break;
    case OpenChestItemType::SoftCurrency: ShowSoftCurrencyProperties(r.SoftCurrency); break;
    case OpenChestItemType::HardCurrency: ShowHardCurrencyProperties(r.HardCurrency); break;
    case OpenChestItemType::Experience: ShowExperienceProperties(r.Experience); break;
    case OpenChestItemType::Minion: ShowMinionProperties(*r.Minion); break;
    case OpenChestItemType::Formation: ShowFormationProperties(*r.Formation); break;
    case OpenChestItemType::Upgrade: ShowUpgradeBoxProprieties(*r.UpgradeBox); break;
    }
    // Affects the views made by NewView. The minion, formation and upgrade panels are not recorded
    // in this field, so the instant flag changes nothing for them.
    if (instant) {
        if (OpenChestItemProperties* view = _currentProperties.Get()) view->SkipAnimations();
    }
}

void OpenChestItem::ShowMineralProperties(const POCO::Mineral& mineral) {
    if (auto* view = NewView<OpenChestItemMineralProperties>(MineralPropertiesPrefab)) {
        view->SetupMinerals(Units::Items::CraftingUtil::GetMineralById(mineral.Id), mineral.Quantity);
    }
}

void OpenChestItem::ShowMineralFragmentProperties(const POCO::MineralFragment& fragment) {
    if (auto* view = NewView<OpenChestItemMineralFragmentProperties>(MineralFragmentPropertiesPrefab)) {
        view->SetupMineralFragments(Units::Items::CraftingUtil::GetMineralFragmentById(fragment.Id), fragment.Quantity);
    }
}

// Without a catalogue the view is set up with an empty inventory item.
void OpenChestItem::ShowItemProperties(const POCO::Item& item) {
    if (auto* view = NewView<OpenChestItemAccessoryProperties>(ItemPropertiesPrefab)) {
        const auto catalogue = Util::Alias::Get<Units::Items::ItemCollectionAsset>();
        view->SetupAccessory(catalogue ? catalogue->GetInventoryItemFromItem(item) : Units::Items::InventoryItem{});
    }
}

// Fills the view in stages: icon and rank, quantity, progress, then the texts. An id without
// equipment skips the icon and rank, and ends with an empty title and stats under the equipment
// type, while the awarded quantity is still shown.
void OpenChestItem::ShowFragmentProperties(const POCO::Fragment& fragment) {
    OpenChestItemProperties* view = NewView(FragmentPropertiesPrefab);
    if (view == nullptr) return;
    const EquipmentConfig* equip = EquipmentById(fragment.Id);
    if (equip != nullptr) {
        view->ShowIcon(OpenChestItemProperties::FrameSprite(true, equip->Rarity), equip->IconSpriteName);
        // The frame and sprite name are set at once, while the atlas is delivered through the
        // view's callback. Without an atlas service the view simply gets no atlas from here.
        if (auto* atlases = Players::IRewardAtlases::Current) {
            atlases->GetItemIconAtlas(view->AtlasCallback(), equip->Tier, equip->Type.Class, equip->Source, equip->SetIndex);
        }
        view->ShowRank(equip->Rank == 1);
    }
    view->ShowQuantity(fragment.Quantity);
    // The progress part is optional: a template with a plain view still shows quantity and texts.
    // The fragment view receives the owned, awarded and needed counts, plus two per-id tables that
    // belong to the popup and not to this card.
    if (auto* fragmentView = dynamic_cast<OpenChestItemFragmentProperties*>(view);
        fragmentView != nullptr && _popupReference.Get() != nullptr) {
        OpenChestPopup* popup = _popupReference.Get();
        fragmentView->SetupFragment(fragment.Id, OwnedFragments(fragment.Id), fragment.Quantity,
                                    equip != nullptr ? equip->FragmendsNeeded : 0, popup->TotalFragmentsInRewardInfoById,
                                    popup->FragmentsAwardedById);
    }
    std::string stats;
    if (equip != nullptr) {
        // A skin gets its own tooltip; other equipment is described by a comparison with what is
        // equipped.
        const bool skin = Players::ItemUtil::IsItemSkin(equip->Id);
        stats = skin ? Units::Items::EquipmentUtil::GetEquipmentSkinTooltip(*equip, Units::Items::TooltipError::NONE)
                     : Units::Items::EquipmentUtil::GetRecipeEquipmentSideComparisonWithEquippedTooltip(*equip);
    }
    view->Setup(equip != nullptr ? Units::Items::EquipmentUtil::GetBaseEquipmentName(*equip) : std::string(), stats,
                Localised("ItemTypeEquipment"));
}

// Uses the same template and the same three texts as the currency cards, so a change to that
// template affects potions as well.
void OpenChestItem::ShowPotionProperties(const POCO::Potion& potion) {
    OpenChestItemProperties* view = NewView(CurrencyPropertiesPrefab);
    if (view == nullptr) return;
    const Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get();
    const auto* asset = holder != nullptr ? Shop::ShopLookup::GetPotionById(*holder, potion.Id) : nullptr;
    // The same texts as the potion's tooltip elsewhere; a kind the catalogue lacks keeps only its type.
    auto texts = Players::RewardUtil::FillPotionProperties(asset != nullptr ? asset->Infos.GetName() : std::string(),
                                                           asset != nullptr ? asset->Infos.GetDescription() : std::string());
    if (asset == nullptr) texts.stats.clear();
    view->Setup(texts.title, texts.stats, texts.type);
}

// Common path for soft currency, hard currency and experience, which differ just in the type that
// selects their texts.
void OpenChestItem::ShowCurrencyProperties(Players::CurrencyType type, int quantity) {
    if (OpenChestItemProperties* view = NewView(CurrencyPropertiesPrefab)) {
        const auto texts = Players::RewardUtil::FillCurrencyProperties(type, quantity);
        view->Setup(texts.title, texts.stats, texts.type);
    }
}

void OpenChestItem::ShowSoftCurrencyProperties(int quantity) { ShowCurrencyProperties(Players::CurrencyType::Soft, quantity); }

void OpenChestItem::ShowHardCurrencyProperties(int quantity) { ShowCurrencyProperties(Players::CurrencyType::Hard, quantity); }

void OpenChestItem::ShowExperienceProperties(int quantity) { ShowCurrencyProperties(Players::CurrencyType::Experience, quantity); }

// Returns the panel for a multiplayer reward, creating it on first use and keeping it in the
// matching slot. A second minion in the same chest reuses the first one's panel as long as that
// object exists. Any kind other than minion or formation selects the upgrade panel. Null means
// that the holder or the template is missing.
Platform::GameObject* OpenChestItem::MultiplayerDescription(OpenChestItemType kind) {
    OpenChestItemMultiplayerProperties* dummy = MinionFormationDummy.Get();
    if (dummy == nullptr) return nullptr;
    using Kind = App::IMultiplayerChestCards::Description;
    const bool minion = kind == OpenChestItemType::Minion;
    const bool formation = kind == OpenChestItemType::Formation;
    // A reference to the holder's own field, so assigning to it below stores the new panel for the
    // next call.
    Platform::ObjectRef<Platform::GameObject>& slot = minion ? dummy->MinionDescription
                                                      : formation ? dummy->FormationDescription
                                                                  : dummy->UpgradeDescription;
    const Platform::ObjectRef<Platform::GameObject>& prefab = minion ? MinionPropertiesPrefab
                                                             : formation ? FormationPropertiesPrefab
                                                                         : UpgradePropertiesPrefab;
    Platform::GameObject* panel = slot.Get();
    if (panel == nullptr) {
        Platform::GameObject* templateObject = prefab.Get();
        panel = templateObject != nullptr ? Platform::Object::Instantiate(templateObject, &dummy->GetGameObject()->GetTransform())
                                          : nullptr;
        if (panel == nullptr) return nullptr;
        ResetUnder(panel, &dummy->GetGameObject()->GetTransform());
        panel->SetActive(true);
        slot = panel;
        if (App::IMultiplayerChestCards* cards = App::IMultiplayerChestCards::Current) {
            // Done once, when the panel is created; the reward's own data is filled in afterwards
            // on each show by the caller.
            cards->SetupDescription(*panel, minion ? Kind::Minion : formation ? Kind::Formation : Kind::Upgrade);
        }
    } else {
        // Brings back a panel that may have been hidden since an earlier card.
        panel->SetActive(true);
    }
    dummy->Setup();
    return panel;
}

// The panel is prepared first and filled afterwards, so the service can rely on it being set up
// and active. The formation and upgrade variants follow the same two steps.
void OpenChestItem::ShowMinionProperties(const POCO::Multiplayer::Minion& minion) {
    Platform::GameObject* panel = MultiplayerDescription(OpenChestItemType::Minion);
    if (App::IMultiplayerChestCards* cards = App::IMultiplayerChestCards::Current; panel != nullptr && cards != nullptr) {
        cards->ShowMinion(*panel, minion);
    }
}

void OpenChestItem::ShowFormationProperties(const POCO::Multiplayer::Formation& formation) {
    Platform::GameObject* panel = MultiplayerDescription(OpenChestItemType::Formation);
    if (App::IMultiplayerChestCards* cards = App::IMultiplayerChestCards::Current; panel != nullptr && cards != nullptr) {
        cards->ShowFormation(*panel, formation);
    }
}

void OpenChestItem::ShowUpgradeBoxProprieties(const POCO::Multiplayer::UpgradeBox& upgradeBox) {
    Platform::GameObject* panel = MultiplayerDescription(OpenChestItemType::Upgrade);
    if (App::IMultiplayerChestCards* cards = App::IMultiplayerChestCards::Current; panel != nullptr && cards != nullptr) {
        cards->ShowUpgradeBox(*panel, upgradeBox);
    }
}

// Runs both from the effects' hook and at the start of PrepareItem, so it has to cope with nothing
// being shown. Clearing the view reference keeps a second call from removing the same view again.
// The panel slots are not cleared, which lets MultiplayerDescription reuse a panel that still
// exists.
void OpenChestItem::HideItemProperties() {
    if (OpenChestItemProperties* view = _currentProperties.Get()) view->RemoveItem();
    _currentProperties.Reset();
    if (OpenChestItemMultiplayerProperties* dummy = MinionFormationDummy.Get()) {
        for (Platform::ObjectRef<Platform::GameObject>* panel :
             {&dummy->FormationDescription, &dummy->MinionDescription, &dummy->UpgradeDescription}) {
            if (Platform::GameObject* object = panel->Get()) dummy->RemoveItem(object);
        }
    }
}

// The hooks capture this card, so they are cleared while the effects component can still be
// reached; a call after this point would run on a destroyed card. The close callback is not
// invoked here.
void OpenChestItem::OnDestroy() {
    if (OpenChestItemEffects* effects = _effects.Get()) {
        effects->PrepareItem = nullptr;
        effects->ShowItemProperties = nullptr;
        effects->HideItemProperties = nullptr;
    }
    // A view still under the popup's placeholder is not this chest's child: it closes on its own.
    if (OpenChestItemProperties* view = _currentProperties.Get()) view->RemoveItem();
}

}  // namespace Corvane::GUI::Panels
