/*
 * Keeps a boss's skill tree on screen in step with the boss object, whose unlocked and equipped
 * lists are the one source for what is drawn. Build finds the boss and ties each node to a
 * catalogue skill; Refresh then derives levels, texts, node looks and the equip bar from those
 * lists. SelectSkill stores a node index and works out the action button, and UnlockSkill acts on
 * that index, either spending a skill point or handing over to the paid switch. Server success
 * callbacks change the boss's lists, end the request and call Refresh again. Nodes and their
 * layout objects are parallel vectors, so one index serves both.
 */
#include "screens/lair/ClassSkillsPanel.h"

#include <algorithm>

#include "core/registry/Alias.h"
#include "core/registry/LocalPrefsUtils.h"
#include "core/util/TextFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchArea.h"
#include "ui/GuiSoundType.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/config/UnitConfigurationAsset.h"
#include "items/formulas/ValuesUtil.h"
#include "net/service/CVAnalyticsEventType.h"
#include "player/platform/CVAnalytics.h"
#include "player/platform/IClassSkillsEvents.h"
#include "screens/lair/ClassSkillItemActive.h"
#include "screens/lair/ClassSkillRules.h"
#include "screens/lair/ClassSkillSlot.h"
#include "screens/lair/ILairPopups.h"
#include "screens/lair/ILairServer.h"
#include "screens/lair/LairPlayer.h"
#include "screens/lair/LairPrices.h"
#include "app/localization/LocalizationUtil.h"
#include "ui/IUIContent.h"
#include "ui/WarningHandler.h"
#include "units/skills/BossClass.h"

namespace Corvane::Lair {

using Units::ActiveSkillInfo;
using Units::PassiveSkillInfo;
using Utils::LocalPrefsUtils;
using Network::Service::CVAnalyticsEventType;

namespace {
std::string SkillsText(std::string_view key) { return UI::UIContent::TextOrEmpty(key); }
// Closes whichever popup is on top, so it has to run before another one is opened.
void CloseSkillsPopup() {
    if (ILairPopups::Current) ILairPopups::Current->CloseTop();
}
// A null skill casts to null, so an empty node's Reference can be passed without a check; the same
// holds for AsPassive.
const ActiveSkillInfo* AsActive(const Units::ISkillInfo* skill) { return dynamic_cast<const ActiveSkillInfo*>(skill); }
const PassiveSkillInfo* AsPassive(const Units::ISkillInfo* skill) { return dynamic_cast<const PassiveSkillInfo*>(skill); }
int RequirementOf(const std::vector<ClassSkillTier>& tiers, int tierId) {
    for (const auto& tier : tiers) {
        if (tier.TierIndex == tierId) return tier.TierRequirement;
    }
    // A tier that is not listed asks for no points, so its nodes count as open from the start.
    return 0;
}
// Every class other than Archer and Mage falls through to Warrior, so a new class needs its own
// line here or it gets the Warrior tree.
Units::BossClass ClassOf(const Units::Items::BossInformation& boss) {
    if (boss.UnitType.Class == Units::UnitClassNew::Archer) return Units::BossClass::Archer;
    if (boss.UnitType.Class == Units::UnitClassNew::Mage) return Units::BossClass::Mage;
    return Units::BossClass::Warrior;
}
}  // namespace

// An empty node answers -1, which DressItems uses to blank its level text; 0 is a real id there
// and is shown differently.
int ClassSkillsPanel::Node::SkillId() const {
    if (const auto* a = AsActive(Reference)) return a->Id;
    if (const auto* p = AsPassive(Reference)) return p->Id;
    return -1;
}

// The panel that woke last is the one Instance returns, and the equip bar's slots reach the tree
// through it.
void ClassSkillsPanel::Awake() { _instance = this; }

void ClassSkillsPanel::StartOpeningPanel() {
    BasePanel::StartOpeningPanel();
    // The boss may have changed since the last opening: its tree is built again.
    std::vector<Node> placed;
    // Filled in the same loop as the nodes, so that entry i of both belongs to the same object;
    // ItemOf relies on this.
    std::vector<Platform::ObjectRef<ClassSkillItem>> items;
    for (auto* item : GetGameObject()->GetComponentsInChildren<ClassSkillItem>(true)) {
        Node node;
        node.SlotId = item->SlotId;
        node.TierId = item->TierId;
        placed.push_back(node);
        items.emplace_back(item);
    }
    // Objects found in the layout win over the authored LayoutNodes. With neither, nothing is
    // built and the former tree stays.
    if (!placed.empty()) {
        Build(placed, LayoutTiers, std::move(items));
    } else if (!LayoutNodes.empty()) {
        Build(LayoutNodes, LayoutTiers);
    }
}

void ClassSkillsPanel::OnEnable() {
    BasePanel::OnEnable();
    Localization::LocalizationUtil::OnLanguageChanged.Register(Callback<>::ActionType(this, &ClassSkillsPanel::OnLanguageChanged));
}

void ClassSkillsPanel::OnDisable() {
    Localization::LocalizationUtil::OnLanguageChanged.Unregister(Callback<>::ActionType(this, &ClassSkillsPanel::OnLanguageChanged));
    BasePanel::OnDisable();
}

// Title and description are stored as finished text, not as keys, so they have to be looked up
// again. Without a boss there is nothing to write, and DescriptionOf would read the boss's rank
// through a null pointer.
void ClassSkillsPanel::OnLanguageChanged() {
    if (_boss == nullptr) return;
    if (_selectedSkillItem < 0 || static_cast<std::size_t>(_selectedSkillItem) >= _nodes.size()) {
        // With nothing selected this writes the hint and the unavailable text again in the new
        // language.
        UnselectSkill(true);
        return;
    }
    const Node& node = _nodes[static_cast<std::size_t>(_selectedSkillItem)];
    const auto* active = AsActive(node.Reference);
    const auto* passive = AsPassive(node.Reference);
    SelectedSkillTitle = SkillsText(active != nullptr ? active->Name : passive != nullptr ? passive->Name : std::string());
    SelectedSkillDescription = DescriptionOf(node);
}

void ClassSkillsPanel::OnDestroy() {
    // Dropped here as well as in OnDisable, so that the language event keeps no callback into a
    // destroyed panel.
    Localization::LocalizationUtil::OnLanguageChanged.Unregister(Callback<>::ActionType(this, &ClassSkillsPanel::OnLanguageChanged));
    // Cleared only while it still names this panel; if a newer panel has woken in the meantime,
    // its entry must survive the old one's destruction.
    if (_instance.Get() == this) _instance = nullptr;
    BasePanel::OnDestroy();
}

// Without the configuration there are no slots: UpdateSkillSlots then draws nothing and a newly
// unlocked active skill is not equipped.
int ClassSkillsPanel::MaxSlots() const {
    const auto config = Util::Alias::Get<Configuration::UnitConfigurationAsset>();
    return config != nullptr ? config->MaximumClassSkillSlots : 0;
}

// Gives null both for an index past the end, as in a tree built without layout objects, and for an
// object that is gone, so callers check the result.
ClassSkillItem* ClassSkillsPanel::ItemOf(std::size_t node) const { return node < _items.size() ? _items[node].Get() : nullptr; }

void ClassSkillsPanel::Build(const std::vector<Node>& nodes, const std::vector<ClassSkillTier>& tiers,
                             std::vector<Platform::ObjectRef<ClassSkillItem>> items) {
    _boss = nullptr;
    if (auto* player = LairPlayer::Get()) {
        auto* current = player->CurrentBoss();
        // CurrentBoss gives a plain pointer; the matching entry of the player's list is taken
        // instead, so that the panel shares ownership of the boss while callbacks are pending.
        for (const auto& boss : player->Bosses) {
            if (boss != nullptr && boss.get() == current) _boss = boss;
        }
    }
    _tiers = ClassSkillRules::OrderTiers(tiers);
    // Baked on the ordered copy, before RequirementOf is first asked below.
    ClassSkillRules::BakeRequirements(_tiers);
    _nodes = nodes;
    _items = std::move(items);
    if (_boss == nullptr) return;
    ClassSkillRules::PadEquipped(*_boss, MaxSlots());
    const auto skills = Util::Alias::Get<Units::SkillCollectionAsset>();
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        Node& node = _nodes[i];
        // The skill comes from the boss's class and the node's tree position, so the same layout
        // serves all the classes. A missing catalogue leaves the node empty.
        node.Reference = skills != nullptr ? skills->AnySkillByPosition(ClassOf(*_boss), node.SlotId) : nullptr;
        if (auto* item = ItemOf(i)) {
            item->TierId = node.TierId;
            item->Setup(node.Reference, RequirementOf(_tiers, node.TierId), ActiveUnlocked(AsActive(node.Reference)));
        }
    }
    // The selected index may still come from the former tree, so it is dropped before Refresh,
    // which would otherwise write a description for whatever node now has that index.
    UnselectSkill(true);
    Refresh();
}

// Compares ids, not pointers, so it does not matter whether the boss's list and the catalogue hold
// the same object.
bool ClassSkillsPanel::ActiveUnlocked(const ActiveSkillInfo* skill) const {
    if (_boss == nullptr || skill == nullptr) return false;
    for (const auto* s : _boss->UnlockedActiveSkills) {
        if (s != nullptr && s->Id == skill->Id) return true;
    }
    return false;
}

// Gives a position in the boss's unlocked passives, negative when the skill is not learnt. The
// position holds only as long as that list is unchanged.
int ClassSkillsPanel::PassiveIndex(const PassiveSkillInfo* skill) const {
    if (_boss == nullptr || skill == nullptr) return -1;
    return Units::SkillCollectionAsset::GetPassiveSkillInstanceIndex(skill->Id, _boss->UnlockedPassiveSkills);
}

// Looks for another node in the same tier whose active skill is unlocked, which is what turns an
// unlock into a switch. Passive skills and an active skill with id 0 do not count. `sibling` is
// written only when one is found and may be null.
bool ClassSkillsPanel::TierHasUnlockedSibling(const Node& node, std::size_t* sibling) const {
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        const Node& other = _nodes[i];
        // The node itself is recognised by its address, so the caller must pass a reference into
        // _nodes; a copy would be taken for its own sibling.
        if (&other == &node || other.TierId != node.TierId) continue;
        const auto* a = AsActive(other.Reference);
        if (a != nullptr && a->Id != 0 && ActiveUnlocked(a)) {
            if (sibling != nullptr) *sibling = i;
            return true;
        }
    }
    return false;
}

// The tier requirement is tested first, so a node below it looks unavailable whatever else is
// true. A learnt passive under its top level stays Available even with no free point, while
// ButtonFor refuses the press. An active skill has a single level and is Maxed once unlocked.
// Needs a boss, and throws on an index out of range.
ClassSkillsPanel::Look ClassSkillsPanel::NodeLook(std::size_t index) const {
    const Node& node = _nodes.at(index);
    const int used = _boss->UsedSkillPoints();
    const int free = _boss->SkillPoints();
    if (used < RequirementOf(_tiers, node.TierId)) return Look::Unavailable;
    if (const auto* p = AsPassive(node.Reference)) {
        const int at = PassiveIndex(p);
        if (at >= 0) return _boss->UnlockedPassiveSkills[static_cast<std::size_t>(at)].SkillLevel < p->MaxLevel ? Look::Available : Look::Maxed;
    } else if (ActiveUnlocked(AsActive(node.Reference))) {
        return Look::Maxed;
    }
    return free < 1 ? Look::Unavailable : Look::Available;
}

// Runs from the strongest refusal to the permitted actions; the first match wins. With 4 points
// used in a tier that requires 5, the answer is the locked button, whatever the free points. The
// returned Key also decides what a press does, since callers compare it with the switch key to set
// _skillSwitch.
ClassSkillsPanel::ActionButton ClassSkillsPanel::ButtonFor(const Node& node) const {
    const int used = _boss->UsedSkillPoints();
    const int free = _boss->SkillPoints();
    if (used < RequirementOf(_tiers, node.TierId)) return {"BossSkillsMenuLockedButton", false, false, ClickSound::Click};
    if (const auto* p = AsPassive(node.Reference)) {
        const int at = PassiveIndex(p);
        const bool atMax = at >= 0 && _boss->UnlockedPassiveSkills[static_cast<std::size_t>(at)].SkillLevel >= p->MaxLevel;
        if (atMax) return {"BossSkillsMenuMaxedOutButton", false, false, ClickSound::Click};
        if (free < 1) {
            return {at < 0 ? "BossSkillsMenuLockedButton" : "BossSkillsMenuUnlockedButton", false, false, ClickSound::Click};
        }
        if (at < 0) return {"BossSkillsMenuUnlockButton", true, true, ClickSound::SkillUnlock};
        return {"BossSkillsMenuUpgradeButton", true, true, ClickSound::SkillUpgrade};
    }
    const auto* a = AsActive(node.Reference);
    if (ActiveUnlocked(a)) return {"BossSkillsMenuUnlockedButton", false, false, ClickSound::SkillUpgrade};
    // Tested before the free points because a switch is paid for with rubies: with 0 points left,
    // a node beside an unlocked active skill still offers the switch.
    if (TierHasUnlockedSibling(node, nullptr)) return {"BossSkillsMenuSwitchButton", true, true, ClickSound::SkillUpgrade};
    if (free >= 1) return {"BossSkillsMenuUnlockButton", true, true, ClickSound::SkillUnlock};
    // The text stays as it was.
    return {Button.Key, false, false, ClickSound::None};
}

// Brings the widgets in line with Button, so it has to be called after each change to it. The
// widgets are looked up on first use and kept; a lookup that found nothing is tried again next
// time.
void ClassSkillsPanel::ShowActionButton() {
    Platform::UI::Sprite* sprite = SkillUnlockButton.Get();
    if (sprite == nullptr) return;
    if (_skillUnlockButtonFeedback.Get() == nullptr) {
        _skillUnlockButtonLabel = sprite->GetGameObject()->GetComponentInChildren<Platform::UI::Label>(true);
        _skillUnlockButtonFeedback = sprite->GetGameObject()->GetComponent<UI::UIButtonEnhanced>();
    }
    if (_skillUnlockButtonCollider.Get() == nullptr) {
        _skillUnlockButtonCollider = sprite->GetGameObject()->GetComponent<Platform::UI::TouchArea>();
    }
    // Set before the feedback check below, so that a button object without the enhanced component
    // still stops taking touches when it may not be pressed.
    if (Platform::UI::TouchArea* collider = _skillUnlockButtonCollider.Get()) collider->SetEnabled(Button.Pressable);
    UI::UIButtonEnhanced* feedback = _skillUnlockButtonFeedback.Get();
    if (feedback == nullptr) return;
    const Platform::Color colour = Button.White ? Platform::Color::white : Platform::Color::grey;
    if (Platform::UI::Label* label = _skillUnlockButtonLabel.Get()) feedback->UpdateDefaultColor(label, colour);
    feedback->UpdateDefaultColor(sprite, colour);
    // ClickSound's numbers are cast straight to GuiSoundType, so the two enums must keep the same
    // values.
    feedback->UpdateClickSoundGroup(std::string(Sound::GuiSoundGroupName(static_cast<Sound::GuiSoundType>(Button.Sound))));
}

void ClassSkillsPanel::SelectSkill(int skillId) {
    if (_boss == nullptr) return;
    // Listeners are told before the search, so they also hear of an id that no node carries; in
    // that case the former selection stays.
    OnSkillSelected.Call(skillId);
    if (auto* events = Analytics::IClassSkillsEvents::Current) events->SkillSelected().Call(skillId);
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        if (_nodes[i].SkillId() != skillId) continue;
        // Defaults are not restored here, since title, description and button are all written
        // again just below.
        if (_selectedSkillItem >= 0) UnselectSkill(false);
        if (auto* item = ItemOf(i)) item->SelectItem();
        _selectedSkillItem = static_cast<int>(i);
        const auto* active = AsActive(_nodes[i].Reference);
        const auto* passive = AsPassive(_nodes[i].Reference);
        SelectedSkillTitle = SkillsText(active != nullptr ? active->Name : passive != nullptr ? passive->Name : std::string());
        SelectedSkillDescription = DescriptionOf(_nodes[i]);
        Button = ButtonFor(_nodes[i]);
        // Remembered for UnlockSkill, which then opens the switch confirmation instead of spending
        // a point.
        _skillSwitch = Button.Key == "BossSkillsMenuSwitchButton";
        ShowActionButton();
        return;
    }
}

// Takes the mark off the selected node and forgets it. With `setDefaults` the texts, the button
// and the switch flag also return to the state of an empty selection; without it they stay, for a
// caller about to overwrite them.
void ClassSkillsPanel::UnselectSkill(bool setDefaults) {
    if (_selectedSkillItem >= 0 && static_cast<std::size_t>(_selectedSkillItem) < _nodes.size()) {
        if (auto* item = ItemOf(static_cast<std::size_t>(_selectedSkillItem))) item->RemoveSelection();
    }
    _selectedSkillItem = -1;
    if (!setDefaults) return;
    _skillSwitch = false;
    SelectedSkillTitle.clear();
    SelectedSkillDescription = SkillsText("BossSkillsMenuSelectSkill");
    Button = {SkillsText("GenericUnavailable"), false, false, ClickSound::Click};
    ShowActionButton();
}

std::string ClassSkillsPanel::DescriptionOf(const Node& node) const {
    // The catalogue entry writes its own text; a passive's reads the current boss, which is this boss.
    return node.Reference != nullptr ? node.Reference->GetDescription(node.SkillLevel, _boss->Rank) : std::string();
}

// Recomputes everything shown from the boss's lists, in a fixed order: node levels first, because
// DressItems and the description read them. It leaves the action button alone, so callers that
// keep the selection must work out Button again afterwards.
void ClassSkillsPanel::Refresh() {
    if (_boss == nullptr) return;
    SkillPointsText = std::to_string(_boss->SkillPoints());
    BackgroundHeight = ClassSkillRules::BackgroundHeight(_tiers, TierMinHeight, _boss->UsedSkillPoints());
    for (auto& node : _nodes) {
        if (const auto* p = AsPassive(node.Reference)) {
            const int at = PassiveIndex(p);
            node.SkillLevel = at >= 0 ? _boss->UnlockedPassiveSkills[static_cast<std::size_t>(at)].SkillLevel : 0;
        } else {
            // An active skill has no levels of its own, so it counts as 1 when unlocked and 0
            // otherwise.
            node.SkillLevel = ActiveUnlocked(AsActive(node.Reference)) ? 1 : 0;
        }
    }
    DressItems();
    UpdateSkillSlots();
    if (_selectedSkillItem >= 0 && static_cast<std::size_t>(_selectedSkillItem) < _nodes.size()) {
        SelectedSkillDescription = DescriptionOf(_nodes[static_cast<std::size_t>(_selectedSkillItem)]);
    }
}

void ClassSkillsPanel::DressItems() {
    const int used = _boss->UsedSkillPoints();
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        Node& node = _nodes[i];
        auto* item = ItemOf(i);
        if (item == nullptr) continue;
        const auto look = NodeLook(i);
        item->ShowLook(static_cast<int>(look));
        // Stands before the requirement check, so an unlocked active skill's object is marked as
        // such even when its tier is below its requirement.
        if (auto* active = dynamic_cast<ClassSkillItemActive*>(item); active != nullptr && ActiveUnlocked(AsActive(node.Reference))) {
            active->UnlockSkill();
        }
        // Below its tier's requirement the node keeps the text it had.
        if (used < RequirementOf(_tiers, node.TierId)) continue;
        item->SkillLevel = node.SkillLevel;
        item->SkillRank = _boss->Rank;
        const int id = node.SkillId();
        if (id < 0) {
            item->Shows.LevelText.clear();
        } else if (id == 0) {
            item->Shows.LevelText = "0/0";
            item->SkillLevel = 0;
        } else {
            // A skill at level 2 of 5 reads "2/5".
            item->Shows.LevelText = std::to_string(node.SkillLevel) + "/" + std::to_string(item->MaxLevel());
        }
    }
}

// A locked place takes no touches and gives no feedback; an empty one ("None") takes touches, so
// that a skill can be dropped on it, but gives no feedback; a filled one does both.
void ClassSkillsPanel::UpdateSkillSlot(int slotId) {
    const std::string sprite = SlotSprite(slotId);
    for (auto* slot : Platform::Object::FindObjectsOfType<ClassSkillSlot>()) {
        if (slot->SlotIndex != slotId) continue;
        slot->Show(sprite, sprite != "Locked", sprite != "Locked" && sprite != "None");
    }
}

void ClassSkillsPanel::UpdateSkillSlots() {
    for (int slot = 0; slot < MaxSlots(); ++slot) UpdateSkillSlot(slot);
}

// Shared end of the unlock and upgrade callbacks, called once the boss's lists hold the change.
// The request is ended first, so a listener that starts another action is not turned away. The
// selection stays, so its button is worked out again: a passive just raised to its top level
// changes from upgrade to maxed out.
void ClassSkillsPanel::Finish() {
    _requests.Close();
    OnSkillPointSpent.Call();
    if (auto* events = Analytics::IClassSkillsEvents::Current) events->SkillPointSpent().Call();
    Refresh();
    if (_selectedSkillItem >= 0) {
        Button = ButtonFor(_nodes[static_cast<std::size_t>(_selectedSkillItem)]);
        _skillSwitch = Button.Key == "BossSkillsMenuSwitchButton";
        ShowActionButton();
    }
}

void ClassSkillsPanel::UnlockSkill() {
    auto* server = ILairServer::Current;
    // One request at a time: a second press before the server has answered does nothing.
    if (_boss == nullptr || server == nullptr || _selectedSkillItem < 0 || _requests.InFlight()) return;
    // Must come before the check for free points, since a switch spends none.
    if (_skillSwitch) {
        SwitchSkill();
        return;
    }
    if (_boss->SkillPoints() <= 0) return;
    const Node& node = _nodes[static_cast<std::size_t>(_selectedSkillItem)];
    const int bossId = _boss->Id;
    if (const auto* passive = AsPassive(node.Reference)) {
        const int at = PassiveIndex(passive);
        if (at < 0) {
            _requests.TryOpen();
            // The callback keeps the catalogue entry, not the node: a Build while the request is
            // out replaces _nodes, and a reference into it would dangle.
            server->UnlockPassiveSkill(bossId, passive->Id, ILairServer::Done(this, [this, passive] {
                                           // A passive starts at level 1 with the boss's present
                                           // rank. It joins the list before the attributes are
                                           // recomputed, so that they take it into account.
                                           _boss->UnlockedPassiveSkills.push_back({passive, 1, _boss->Rank});
                                           _boss->SetAllPassiveSkillAttributes();
                                           _boss->SetAllTotalAttributes();
                                           OnPassiveSkillUpgrade.Call(passive->Id);
                                           Finish();
                                       }));
        } else if (_boss->UnlockedPassiveSkills[static_cast<std::size_t>(at)].SkillLevel < passive->MaxLevel) {
            _requests.TryOpen();
            server->UpgradePassiveSkill(bossId, passive->Id, ILairServer::Done(this, [this, passive] {
                                            // Looked up again instead of reusing `at`, because the
                                            // list may have changed while the request was out.
                                            const int i = PassiveIndex(passive);
                                            if (i >= 0) ++_boss->UnlockedPassiveSkills[static_cast<std::size_t>(i)].SkillLevel;
                                            _boss->SetAllPassiveSkillAttributes();
                                            _boss->SetAllTotalAttributes();
                                            OnPassiveSkillUpgrade.Call(passive->Id);
                                            Finish();
                                        }));
        }
        return;
    }
    const auto* active = AsActive(node.Reference);
    if (active == nullptr || ActiveUnlocked(active)) return;
    _requests.TryOpen();
    server->UnlockActiveSkill(bossId, active->Id, ILairServer::Done(this, [this, active] {
                                  _boss->UnlockedActiveSkills.push_back(active);
                                  auto& equipped = _boss->EquippedActiveSkills;
                                  // The bar grows by one place per unlocked skill up to the
                                  // maximum. With 1 entry and a maximum of 3, an empty entry is
                                  // added and the skill goes to slot 1. Once the list has its full
                                  // length, the skill is unlocked but has to be dragged onto the
                                  // bar by the player.
                                  if (static_cast<int>(equipped.size()) < MaxSlots()) {
                                      equipped.push_back(nullptr);
                                      ClassSkillRules::EquipSkill(*_boss, active, static_cast<int>(equipped.size()) - 1);
                                  } else {
                                      Analytics::CVAnalytics::CustomEvent("Skills - General", "ActiveUnlocked",
                                                                          SkillsText(active->Name), CVAnalyticsEventType::Design, true);
                                  }
                                  OnActiveSkillUnlock.Call(active->Id);
                                  Finish();
                              }));
}

// Replaces the tier's unlocked active skill with the selected one for rubies. The request is
// opened before the confirmation appears, so no other purchase can start while the popup waits;
// MayPay ends it again when the player declines or cannot pay.
void ClassSkillsPanel::SwitchSkill() {
    auto* popups = ILairPopups::Current;
    const auto config = Util::Alias::Get<Configuration::PlayerAndBossConfigurationAsset>();
    if (popups == nullptr || config == nullptr) return;
    const Node& node = _nodes[static_cast<std::size_t>(_selectedSkillItem)];
    const auto* next = AsActive(node.Reference);
    std::size_t previousNode = 0;
    if (next == nullptr || !TierHasUnlockedSibling(node, &previousNode)) return;
    const auto* previousRef = AsActive(_nodes[previousNode].Reference);
    const ActiveSkillInfo* previous = nullptr;
    // Takes the boss's own pointer for the skill, found by id, because Switched searches the
    // equipped and unlocked lists by pointer.
    for (const auto* s : _boss->UnlockedActiveSkills) {
        if (s != nullptr && s->Id == previousRef->Id) previous = s;
    }
    if (previous == nullptr || !_requests.TryOpen()) return;
    const int base = ClassSkillRules::SwitchBasePrice(config->SwitchSkillBasePrice, config->SwitchSkillPriceIncrementPerTier,
                                                      next->Position);
    // The points are reckoned from the base price, not from the VIP price the player pays.
    const int vipPoints = LairPrices::VipPoints(base);
    const int price = Units::Items::ValuesUtil::GetSwitchSkillPriceWithVipBonus(base);
    const std::string text = Util::TextFormat::Format(SkillsText("SkillSwitchPopupDescription"),
                                                      {SkillsText(previous->Name), SkillsText(next->Name)});
    // The popup may outlive the panel, so its callback holds a checked reference instead of
    // `this`.
    Platform::ObjectRef<ClassSkillsPanel> self(this);
    popups->OpenConfirmPrice(SkillsText("SkillSwitchPopupTitle"), text, "GenericConfirm", "GenericCancel", price,
                             vipPoints, [self, previousNode, previous, next, price, vipPoints](bool confirmed) {
                                 // The confirmation closes first, so that a rubies popup opened below
                                 // is not the one closed.
                                 CloseSkillsPopup();
                                 auto* panel = self.Get();
                                 if (panel == nullptr || !panel->MayPay(confirmed, price, "SkillSwitchPopupWarningRuby")) return;
                                 ILairServer::Current->SwitchUnlockedActiveSkill(
                                     panel->_boss->Id, next->Id, previous->Id,
                                     ILairServer::Done(panel, [panel, previousNode, previous, next, price, vipPoints] {
                                         panel->Switched(previousNode, previous, next, price, vipPoints);
                                     }));
                             });
}

// Ends the open request on each path that returns false; on true it stays open, for the server's
// success callback to end. A balance equal to the price is enough: 50 rubies pay a price of 50,
// while 49 open the rubies popup.
bool ClassSkillsPanel::MayPay(bool confirmed, int price, std::string_view rubiesKey) {
    auto* player = LairPlayer::Get();
    if (!confirmed || player == nullptr || ILairServer::Current == nullptr) {
        _requests.Close();
        return false;
    }
    if (player->HardCurrency() >= price) return true;
    _requests.Close();
    if (ILairPopups::Current) ILairPopups::Current->OpenRubies(SkillsText(rubiesKey), [](bool) { CloseSkillsPopup(); });
    return false;
}

// Applies a switch the server has accepted. With B replaced by C, a bar of {A, B, empty} becomes
// {A, empty, empty}, is refreshed, and ends as {A, C, empty} with slot 1 saved for C.
void ClassSkillsPanel::Switched(std::size_t previousNode, const ActiveSkillInfo* previous, const ActiveSkillInfo* next,
                                int price, int vipPoints) {
    _requests.Close();
    if (auto* player = LairPlayer::Get()) player->GiveCurrencies(0, -price, 0, 0, 0, "Skill - Switch", true, false, vipPoints);
    const int tier = _selectedSkillItem >= 0 ? _nodes[static_cast<std::size_t>(_selectedSkillItem)].TierId : 0;
    Analytics::CVAnalytics::CustomEvent("Skills - General", "Switch", "Tier#" + std::to_string(tier),
                                        CVAnalyticsEventType::Design, true);
    _nodes[previousNode].SkillLevel = 0;
    if (auto* item = ItemOf(previousNode)) item->ResetSkill(_boss->Rank);
    LocalPrefsUtils::RemoveSkill(previous->Id, _boss->Id);
    auto& equipped = _boss->EquippedActiveSkills;
    // The old place has to be found before it is emptied below, as the new skill inherits it.
    const auto wasEquipped = std::find(equipped.begin(), equipped.end(), previous);
    const int previousSlot = wasEquipped != equipped.end() ? static_cast<int>(wasEquipped - equipped.begin()) : -1;
    auto& unlocked = _boss->UnlockedActiveSkills;
    unlocked.erase(std::remove(unlocked.begin(), unlocked.end(), previous), unlocked.end());
    // One skill leaves and one enters, so the number of unlocked skills, and with it the number of
    // open slots, stays the same.
    unlocked.push_back(next);
    if (previousSlot >= 0) equipped[static_cast<std::size_t>(previousSlot)] = nullptr;
    Refresh();
    if (_selectedSkillItem >= 0) {
        Button = ButtonFor(_nodes[static_cast<std::size_t>(_selectedSkillItem)]);
        _skillSwitch = Button.Key == "BossSkillsMenuSwitchButton";
        ShowActionButton();
    }
    int target = previousSlot;
    // The old skill was not on the bar, so the new one takes the first empty place. With no empty
    // place it stays unlocked but unequipped.
    if (target < 0) {
        const auto empty = std::find(equipped.begin(), equipped.end(), nullptr);
        if (empty == equipped.end()) return;
        target = static_cast<int>(empty - equipped.begin());
    }
    equipped[static_cast<std::size_t>(target)] = next;
    LocalPrefsUtils::SetSkill(next->Id, _boss->Id, target);
    UpdateSkillSlot(target);
    OnSkillSwitch.Call(previous->Id, next->Id);
}

void ClassSkillsPanel::RespecSkills() {
    auto* popups = ILairPopups::Current;
    const auto config = Util::Alias::Get<Configuration::PlayerAndBossConfigurationAsset>();
    if (_boss == nullptr || popups == nullptr || config == nullptr || _requests.InFlight()) return;
    const int used = _boss->UsedSkillPoints();
    // A boss with exactly one point used gets a warning instead of a price, and no request is
    // opened.
    if (used == 1) {
        LastWarning = SkillsText("WarningSkillHaventLearned");
        if (auto* warning = UI::WarningHandler::Instance()) warning->Warning(LastWarning, 3.0f);
        return;
    }
    _requests.TryOpen();
    // The price depends on the points used, so it is worked out anew for each reset.
    const int base = ClassSkillRules::ResetBasePrice(config->ResetSkillsBasePrice, used);
    const int vipPoints = LairPrices::VipPoints(base);
    const int price = Units::Items::ValuesUtil::GetResetSkillPriceWithVipBonus(base);
    Platform::ObjectRef<ClassSkillsPanel> self(this);
    popups->OpenConfirmPrice(SkillsText("SkillResetPopupTitle"), SkillsText("SkillResetPopupDescription"),
                             "GenericConfirm", "GenericCancel", price, vipPoints,
                             [self, price, vipPoints](bool confirmed) {
                                 CloseSkillsPopup();
                                 auto* panel = self.Get();
                                 if (panel == nullptr || !panel->MayPay(confirmed, price, "SkillResetPopupWarningRuby")) return;
                                 ILairServer::Current->ResetSkills(panel->_boss->Id, ILairServer::Done(panel, [panel, price, vipPoints] {
                                                                       panel->ResetDone(price, vipPoints);
                                                                   }));
                             });
    // Raised as soon as the confirmation is opened; OnSkillResetConfirmed follows only after the
    // server has accepted the reset.
    OnSkillResetStarted.Call();
}

// Applies an accepted reset: charges the price, empties the boss's lists, gives back the class's
// initial skill and redraws the tree.
void ClassSkillsPanel::ResetDone(int price, int vipPoints) {
    _requests.Close();
    OnSkillResetConfirmed.Call();
    if (auto* events = Analytics::IClassSkillsEvents::Current) events->SkillResetConfirmed().Call();
    if (auto* player = LairPlayer::Get()) player->GiveCurrencies(0, -price, 0, 0, 0, "Skill - Reset", true, false, vipPoints);
    Analytics::CVAnalytics::CustomEvent("Skills - General", "Reset", 1.0f, CVAnalyticsEventType::Design, true);
    // The saved places are removed while the equipped list still exists, since their ids are read
    // from it.
    for (const auto* skill : _boss->EquippedActiveSkills) {
        if (skill != nullptr) LocalPrefsUtils::RemoveSkill(skill->Id, _boss->Id);
    }
    _boss->EquippedActiveSkills.clear();
    _boss->UnlockedActiveSkills.clear();
    _boss->UnlockedPassiveSkills.clear();
    if (const auto skills = Util::Alias::Get<Units::SkillCollectionAsset>()) {
        if (const auto* initial = skills->GetInitialSkill(ClassOf(*_boss))) {
            // The bar is left with this single entry, so the next active skill unlocked goes to
            // slot 1. The initial skill is saved at slot 0 to match.
            _boss->EquippedActiveSkills.push_back(initial);
            _boss->UnlockedActiveSkills.push_back(initial);
            LocalPrefsUtils::SetSkill(initial->Id, _boss->Id, 0);
        }
    }
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        // The object at tree position 0 is not reset.
        if (auto* item = ItemOf(i); item != nullptr && _nodes[i].SlotId != 0) item->ResetSkill(_boss->Rank);
    }
    Refresh();
    _boss->SetAllPassiveSkillAttributes();
    _boss->SetAllTotalAttributes();
    // Comes after Refresh, which may have written a description for the old selection; this
    // replaces it with the hint and turns the button off.
    UnselectSkill(true);
}

// Equips by id, and only from the boss's unlocked skills, so a drop of a locked skill is answered
// with false and the bar stays as it was. ClassSkillSlot passes this answer back to the drag.
bool ClassSkillsPanel::EquipSkill(int skillId, int slotId) {
    if (_boss == nullptr) return false;
    for (const auto* s : _boss->UnlockedActiveSkills) {
        if (s == nullptr || s->Id != skillId) continue;
        if (!ClassSkillRules::EquipSkill(*_boss, s, slotId)) return false;
        // A swap moves the other skill too.
        UpdateSkillSlots();
        return true;
    }
    return false;
}

// Empties a single place, so only that slot is redrawn; the skill itself stays unlocked.
void ClassSkillsPanel::UnequipSkill(int slotId) {
    if (_boss == nullptr) return;
    ClassSkillRules::UnequipSkill(*_boss, slotId);
    UpdateSkillSlot(slotId);
}

// Open places are counted by unlocked active skills: with 2 unlocked, slots 0 and 1 are open and
// slot 2 is "Locked". The equipped list may be shorter than that, so an open slot past its end
// reads "None", as does an empty entry.
std::string ClassSkillsPanel::SlotSprite(int slotId) const {
    if (_boss == nullptr || slotId >= static_cast<int>(_boss->UnlockedActiveSkills.size())) return "Locked";
    const auto& equipped = _boss->EquippedActiveSkills;
    if (slotId < 0 || slotId >= static_cast<int>(equipped.size()) || equipped[static_cast<std::size_t>(slotId)] == nullptr) {
        return "None";
    }
    return equipped[static_cast<std::size_t>(slotId)]->SpriteName;
}

}  // namespace Corvane::Lair
