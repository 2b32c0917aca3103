/*
 * Queues stages that act in the lair by taps and drags, then hold the server's stored record
 * against what the lair shows. Each method appends its stages in playing order, and those stages
 * share a small struct in which an early one notes an id or a balance for a later one. ServerHolds
 * makes the comparisons; SelectNode and PressUnlock carry the skill tree's taps. The tree,
 * inventory and crafting methods expect their screen to be open already, while AddBossCreation and
 * AddRankUp go to the boss selection themselves.
 */
#include "LairActionsRoad.h"

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "RoadScripts.h"
#include "ServerRecordEdit.h"
#include "net/records/config/BossModel.h"
#include "net/records/player/PlayerModel.h"
#include "net/service/PlayerService.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/PlayerHandler.h"
#include "platform/engine/Object.h"
#include "platform/ui/Input.h"
#include "core/collections/EnumCache.h"
#include "net/records/config/UnitTypeText.h"
#include "screens/lair/BossInfoView.h"
#include "screens/lair/CharacterSelectionNameInputPanel.h"
#include "screens/lair/CharacterSelectionPanel.h"
#include "ui/PopupHandler.h"
#include "screens/lair/ClassSelectionPanel.h"
#include "screens/lair/ClassSkillsPanel.h"
#include "screens/lair/RaceSelectionPanel.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "screens/lair/items/CraftMaterial.h"
#include "screens/lair/items/CraftPanel.h"
#include "screens/lair/items/EquipAfterCraftPopup.h"
#include "screens/lair/items/InventoryFilter.h"
#include "screens/lair/items/InventoryPanel.h"
#include "screens/lair/items/RequestSelectedSetPopup.h"
#include "screens/lair/items/SchematicsPanel.h"
#include "ui/CVUIPanelType.h"

using Corvane::Lair::ClassSkillsPanel;
using Corvane::Lair::Items::CraftMaterial;
using Corvane::Lair::Items::CraftPanel;
using Corvane::Lair::Items::InventoryPanel;

namespace {

// Null until both the handler and its player exist. The pointer is borrowed from the handler, so
// the callbacks here ask again each time instead of keeping it.
Corvane::Players::Player* LairActionsPlayer() {
    auto* handler = Corvane::Players::PlayerHandler::Instance();
    return handler != nullptr && handler->Player ? handler->Player.get() : nullptr;
}

// Null without a player or a current boss. The checks given to ServerHolds may use the result
// without a test, because ServerHolds has already failed by then if there is no current boss.
Corvane::Units::Items::BossInformation* TheBoss() {
    auto* player = LairActionsPlayer();
    return player != nullptr ? player->CurrentBoss() : nullptr;
}

// The node of the tree at a tree position, on the open tree.
const ClassSkillsPanel::Node* NodeAt(int slotId) {
    const auto* panel = ClassSkillsPanel::Instance();
    if (panel == nullptr) return nullptr;
    for (const auto& node : panel->Nodes()) {
        // A tree position is not an index into the panel's list, hence the search by SlotId.
        if (node.SlotId == slotId) return &node;
    }
    return nullptr;
}

// SelectedNode gives an index into Nodes(), which is turned into a tree position before comparing.
// Without a panel the index is -1, so the range test also keeps a null panel from being read.
bool Selected(int slotId) {
    const auto* panel = ClassSkillsPanel::Instance();
    const int at = panel != nullptr ? panel->SelectedNode() : -1;
    return at >= 0 && panel->Nodes()[static_cast<std::size_t>(at)].SlotId == slotId;
}

// A stage that reads the player's stored record from the server and holds it against what the
// lair shows: `check` answers an empty text when both agree, else what differs.
using RecordCheck = std::function<std::string(const POCO::PlayerModel& record, const POCO::BossModel& boss)>;
RoadStage ServerHolds(Road& road, std::string name, std::string agreed, RecordCheck check) {
    RoadStage stage;
    stage.Name = std::move(name);
    stage.FrameBudget = 600;
    struct Asked {
        bool Answered = false;
        std::shared_ptr<POCO::PlayerModel> Record;
    };
    // The answer may come after Begin has returned, so it lands in a struct that the request's
    // callback and the stage hold together. Answered is kept apart from Record because an answer
    // can carry no record: not answered means wait, answered with null means failure. Begin resets
    // both, so an earlier run's answer does not count.
    auto asked = std::make_shared<Asked>();
    stage.Begin = [asked] {
        *asked = Asked{};
        auto* player = LairActionsPlayer();
        auto* service = Assets::Scripts::Service::PlayerService::Instance();
        // Begin answers a text that says why the stage cannot start, or an empty one when it is
        // under way. The same holds for every Begin in this file.
        if (player == nullptr || service == nullptr) return std::string("no player to compare");
        // The owner's own record, asked by its device: by id the server answers any asker the public view.
        const std::string& device = Corvane::Players::PlayerHandler::UniqueDeviceId();
        service->RetrieveByUniqueDeviceId(device, [asked](const std::shared_ptr<POCO::PlayerModel>& record) {
            asked->Answered = true;
            asked->Record = record;
        }, nullptr);
        return std::string();
    };
    stage.Done = [asked, check = std::move(check), agreed = std::move(agreed), logging = &road](std::string& waiting) {
        waiting = "\"retrieve_by_unique_device_id\" to be answered";
        if (!asked->Answered) return false;
        // The current boss is read when the answer is in, not when the request goes out, and its
        // id picks the stored one. The raw pointer points into the record, which the shared struct
        // keeps alive during the check.
        const auto* boss = TheBoss();
        const POCO::BossModel* stored = nullptr;
        if (asked->Record && asked->Record->Bosses && boss != nullptr) {
            for (const auto& b : *asked->Record->Bosses) {
                if (b && b->Id == boss->Id) stored = b.get();
            }
        }
        // One test covers a null record, a record without bosses, a lair without a current boss
        // and a record that lacks that boss. Past this point a check can count on both sides being
        // there.
        if (stored == nullptr) {
            logging->Fail("the server holds no player with the current boss");
            return false;
        }
        const std::string differs = check(*asked->Record, *stored);
        // A difference fails at once instead of being polled again: the record was asked for once,
        // and a later poll would look at the same answer.
        if (!differs.empty()) {
            logging->Fail(differs);
            return false;
        }
        logging->Log().Line("lair", agreed + ", as the server holds it");
        return true;
    };
    return stage;
}

// Taps a tree node's icon; done once its node is the selected one and the action button, pressed a
// moment ago, takes a press again (a button ignores a click that follows its last too closely).
RoadStage SelectNode(const std::string& what, int slotId) {
    // The icons carry the tree position in their name, so position 3 is looked up as "SkillIcon3".
    const std::string icon = "SkillIcon" + std::to_string(slotId);
    // The count goes up on every poll, before the selection is looked at. A node selected on poll
    // 5 therefore ends the stage on poll 20, and one selected on poll 30 ends it right then.
    auto frames = std::make_shared<int>(0);
    RoadStage stage = RoadScripts::Tap("select " + what, icon, 60,
                                       [slotId, frames] { return ++*frames >= 20 && Selected(slotId); },
                                       "the node to be selected");
    auto begin = stage.Begin;
    // The counter starts again with each tap; the old Begin, copied just above, then does the
    // tapping.
    stage.Begin = [begin, frames] {
        *frames = 0;
        return begin();
    };
    return stage;
}

// Taps the action button; done once the request is answered and `done` holds.
RoadStage PressUnlock(Road& road, const std::string& what, std::function<bool()> done, std::function<std::string()> shown) {
    RoadStage stage = RoadScripts::Tap(what, "SkillUnlockButton", 300,
                                       [done] {
                                           // An answered request is not yet an accepted one, so
                                           // the caller's own condition must hold as well. While
                                           // the request is in flight that condition is not even
                                           // asked.
                                           const auto* panel = ClassSkillsPanel::Instance();
                                           return panel != nullptr && !panel->RequestInFlight() && done();
                                       },
                                       "the server to accept it");
    auto finished = stage.Done;
    // The text for the log is built only after the test has held in the same call. That is why the
    // callers' text callbacks can use the skill and the boss without testing them again.
    stage.Done = [finished, shown, logging = &road](std::string& waiting) {
        if (!finished(waiting)) return false;
        logging->Log().Line("lair", shown());
        return true;
    };
    return stage;
}

// Used for log lines only, so a missing panel or player gives a text of its own rather than a
// failure. The four sprites are listed from slot 0 to slot 3.
std::string EquipBar() {
    const auto* panel = ClassSkillsPanel::Instance();
    auto* player = LairActionsPlayer();
    if (panel == nullptr || player == nullptr) return "no equip bar";
    std::string shown;
    for (int slot = 0; slot < 4; ++slot) {
        if (!shown.empty()) shown += ", ";
        shown += panel->SlotSprite(slot);
    }
    return "the equip bar shows " + shown;
}

// Answers -1 when the tree is closed or has no node there, so callers can compare the result with
// skill ids without a test first.
int SkillIdAt(int slotId) {
    const auto* node = NodeAt(slotId);
    return node != nullptr ? node->SkillId() : -1;
}

}  // namespace

void LairActionsRoad::AddPassiveLearned(Road& road, const std::string& what, int slotId) {
    road.Add(SelectNode(what, slotId));
    using Learned = std::remove_reference_t<decltype(TheBoss()->UnlockedPassiveSkills.front())>;
    // Looks through the boss's learned passives for the skill at the tree position. The id is
    // worked out on each call, since the tree need not be open when the road is built. The result
    // points into the boss's own list, so it is fetched again for each use and not captured.
    const auto learned = [slotId]() -> const Learned* {
        const auto* boss = TheBoss();
        if (boss == nullptr) return nullptr;
        const int id = SkillIdAt(slotId);
        for (const auto& skill : boss->UnlockedPassiveSkills) {
            if (skill.SkillInfo != nullptr && skill.SkillInfo->Id == id) return &skill;
        }
        return nullptr;
    };
    // The skill's presence in the boss's list is the proof that the press was accepted; the level
    // it was learned at and the points left are only logged.
    road.Add(PressUnlock(
        road, "learn " + what, [learned] { return learned() != nullptr; },
        [learned] {
            const auto* skill = learned();
            return "passive skill " + std::to_string(skill->SkillInfo->Id) + " learned at level " + std::to_string(skill->SkillLevel) +
                   ", " + std::to_string(TheBoss()->SkillPoints()) + " skill points left";
        }));
}

void LairActionsRoad::AddPassiveUpgraded(Road& road, const std::string& what, int slotId, int level) {
    road.Add(SelectNode(what, slotId));
    // Gives 0 for a missing boss and for a skill not learned, so neither can be taken for a level
    // of 1 or more.
    const auto levelOf = [slotId] {
        const auto* boss = TheBoss();
        const int id = SkillIdAt(slotId);
        if (boss == nullptr) return 0;
        for (const auto& skill : boss->UnlockedPassiveSkills) {
            if (skill.SkillInfo != nullptr && skill.SkillInfo->Id == id) return skill.SkillLevel;
        }
        return 0;
    };
    // The level must be met exactly. Asked for level 2, the stage keeps waiting at 1 and would
    // also wait at 3, so the caller has to name the level that this one press leads to.
    road.Add(PressUnlock(
        road, "raise " + what + " to level " + std::to_string(level), [levelOf, level] { return levelOf() == level; },
        [slotId, levelOf] {
            return "passive skill " + std::to_string(SkillIdAt(slotId)) + " raised to level " + std::to_string(levelOf()) + ", " +
                   std::to_string(TheBoss()->UsedSkillPoints()) + " skill points used, " + std::to_string(TheBoss()->SkillPoints()) + " left";
        }));
}

void LairActionsRoad::AddLockedTierShown(Road& road, const std::string& what, int slotId) {
    road.Add(SelectNode(what, slotId));
    RoadStage stage;
    stage.Name = "read that " + what + " is locked";
    stage.FrameBudget = 60;
    // Nothing is pressed in this stage: it only reads what the selection before it left on the
    // panel.
    stage.Begin = [] { return std::string(); };
    stage.Done = [logging = &road, slotId](std::string& waiting) {
        waiting = "the action button to say the node is locked";
        const auto* panel = ClassSkillsPanel::Instance();
        auto* boss = TheBoss();
        Platform::GameObject* button = Platform::GameObject::Find("SkillUnlockButton");
        if (panel == nullptr || boss == nullptr || button == nullptr || !Selected(slotId)) return false;
        // The label is what the stage waits for. Before it says locked, the button may still show
        // the node selected earlier, and a touch test would tell nothing about this one.
        if (panel->Button.Key != "BossSkillsMenuLockedButton") return false;
        // Here a finger that reaches the button is the failure, the reverse of the other stages.
        // It is reported at once, since the label already shows that the panel has caught up with
        // the selection.
        if (Platform::UI::TouchDriver::Resolve(button).Reached) {
            logging->Fail("the locked node's action button takes a finger");
            return false;
        }
        logging->Log().Line("lair", "skill " + std::to_string(SkillIdAt(slotId)) + " is locked with " + std::to_string(boss->UsedSkillPoints()) +
                                        " skill points used and " + std::to_string(boss->SkillPoints()) + " left: its button takes no finger");
        return true;
    };
    road.Add(std::move(stage));
}

void LairActionsRoad::AddActiveUnlocked(Road& road, const std::string& what, int slotId, int unlocked) {
    road.Add(SelectNode(what, slotId));
    road.Add(PressUnlock(
        road, "unlock " + what,
        [unlocked] {
            const auto* boss = TheBoss();
            // The number is the boss's total after the press, not the number of skills added, so
            // the caller must know how many the boss owned before. A boss with one active skill
            // needs 2 here.
            return boss != nullptr && boss->UnlockedActiveSkills.size() == static_cast<std::size_t>(unlocked);
        },
        [slotId] { return "active skill " + std::to_string(SkillIdAt(slotId)) + " unlocked; " + EquipBar(); }));
}

void LairActionsRoad::AddActiveSwitched(Road& road, const std::string& what, int slotId) {
    road.Add(SelectNode(what, slotId));
    struct Switch {
        int Rubies = 0;
        std::vector<int> Before;
    };
    // Holds the rubies and the active skills from before the switch. Begin fills it just before
    // the tap and the log callback compares it with what the boss has afterwards.
    auto before = std::make_shared<Switch>();
    RoadStage stage = PressUnlock(
        road, "switch to " + what,
        [slotId] {
            const auto* boss = TheBoss();
            const int id = SkillIdAt(slotId);
            return boss != nullptr && std::any_of(boss->UnlockedActiveSkills.begin(), boss->UnlockedActiveSkills.end(),
                                                  [id](const auto* s) { return s != nullptr && s->Id == id; });
        },
        [slotId, before] {
            const auto* boss = TheBoss();
            std::string given;
            // The skill given up is the one in the earlier list that the boss no longer has. With
            // 11 and 12 before and 11 and 13 now, the text names 12.
            for (const int id : before->Before) {
                const bool kept = std::any_of(boss->UnlockedActiveSkills.begin(), boss->UnlockedActiveSkills.end(),
                                              [id](const auto* s) { return s != nullptr && s->Id == id; });
                if (!kept) given = std::to_string(id);
            }
            // The price is worked out from the two balances: 100 rubies before and 80 now are
            // logged as 20.
            return "active skill " + given + " switched for " + std::to_string(SkillIdAt(slotId)) + " for " +
                   std::to_string(before->Rubies - LairActionsPlayer()->HardCurrency()) + " rubies; " + EquipBar();
        });
    // The tree asks first whether the unlocked sibling of the tier is to be given up, for its price.
    stage.ExpectedPopups = {"Switch skill?"};
    auto press = stage.Begin;
    // The snapshot has to come before the old Begin, which presses the button. Taken later, it
    // could already show the new skill and the lower balance.
    stage.Begin = [press, before] {
        *before = Switch{};
        if (const auto* player = LairActionsPlayer()) before->Rubies = player->HardCurrency();
        if (const auto* boss = TheBoss()) {
            for (const auto* s : boss->UnlockedActiveSkills) {
                if (s != nullptr) before->Before.push_back(s->Id);
            }
        }
        return press();
    };
    road.Add(std::move(stage));
}

void LairActionsRoad::AddSkillTree(Road& road) {
    // The tree's second node of the first row is a passive skill; learning it opens the second row.
    AddPassiveLearned(road, "the passive skill", 3);
    // Comes after the passive skill, which opens the row this node stands in. The 2 counts the
    // class's initial skill together with this one.
    AddActiveUnlocked(road, "the second active skill", 1, 2);

    RoadStage drag;
    drag.Name = "drag the second active skill into the first equip slot";
    drag.FrameBudget = 60;
    // The whole drag happens in Begin, so a missing icon or a slot it cannot reach ends the stage
    // with a reason; Done only waits for the panel to show the result.
    drag.Begin = [] {
        Platform::GameObject* icon = Platform::GameObject::Find("SkillIcon1");
        Platform::GameObject* slot = Platform::GameObject::Find("SkillSlot0");
        if (icon == nullptr || slot == nullptr) return std::string("the tree shows no icon or no equip slot");
        if (!Platform::UI::TouchDriver::Drag(icon, slot).Reached) return std::string("the drag did not reach the first slot");
        return std::string();
    };
    drag.Done = [logging = &road](std::string& waiting) {
        waiting = "the first slot to hold the second skill";
        const auto* panel = ClassSkillsPanel::Instance();
        const auto* node = NodeAt(1);
        // The cast gives null when the node's skill is not an active one, and a missing node gives
        // null too; both leave the stage waiting. The slot is then compared by sprite name,
        // because the sprite is what the panel tells about a slot.
        const auto* skill = node != nullptr ? dynamic_cast<const Corvane::Units::ActiveSkillInfo*>(node->Reference) : nullptr;
        if (panel == nullptr || skill == nullptr || panel->SlotSprite(0) != skill->SpriteName) return false;
        logging->Log().Line("lair", "dragged; " + EquipBar());
        return true;
    };
    road.Add(std::move(drag));

    road.Add(ServerHolds(road, "the server holds the learned skills", "the boss owns both active skills and the passive one",
                         [](const POCO::PlayerModel&, const POCO::BossModel& stored) {
                             const auto* boss = TheBoss();
                             std::vector<int> shown, held;
                             // A null entry becomes -1, which keeps the list's length without
                             // matching the id of a stored skill.
                             for (const auto* s : boss->UnlockedActiveSkills) shown.push_back(s != nullptr ? s->Id : -1);
                             // The record leaves out the class's initial skill, which every boss owns.
                             if (stored.UnlockedActiveSkills) held.assign(stored.UnlockedActiveSkills->begin(), stored.UnlockedActiveSkills->end());
                             // The comparison goes one way, from the server to the lair. The other
                             // way round it would fail on the initial skill, which the lair lists
                             // and the record leaves out.
                             for (int id : held) {
                                 if (std::find(shown.begin(), shown.end(), id) == shown.end()) {
                                     return "the server holds active skill " + std::to_string(id) + ", the lair does not";
                                 }
                             }
                             // The loop above also passes when the server holds no active skill at
                             // all, so the newly unlocked one is asked for by its id.
                             const int second = SkillIdAt(1);
                             if (std::find(held.begin(), held.end(), second) == held.end()) {
                                 return "the server does not hold active skill " + std::to_string(second);
                             }
                             std::string passives;
                             // A level of -1 stands for a skill not found on that side. If the
                             // lair shows level 1 and the record lacks the skill, the two values
                             // are 1 and -1 and the text reports both.
                             int storedLevel = -1;
                             const int passive = SkillIdAt(3);
                             if (stored.PassiveSkills) {
                                 for (const auto& p : *stored.PassiveSkills) {
                                     if (p && p->Id == passive) storedLevel = p->Level;
                                 }
                             }
                             int shownLevel = -1;
                             for (const auto& p : boss->UnlockedPassiveSkills) {
                                 if (p.SkillInfo != nullptr && p.SkillInfo->Id == passive) shownLevel = p.SkillLevel;
                             }
                             if (storedLevel != shownLevel) {
                                 return "passive skill " + std::to_string(passive) + ": the lair shows level " + std::to_string(shownLevel) +
                                        ", the server holds " + std::to_string(storedLevel);
                             }
                             return std::string();
                         }));
}

namespace {

// The cell of the first piece the inventory shows, and that piece's instance.
Corvane::Lair::Items::ItemSlot* FirstFilledCell(int skipInstance = 0) {
    const auto* panel = InventoryPanel::Instance();
    if (panel == nullptr) return nullptr;
    for (const auto& ref : panel->ItemSlots()) {
        auto* cell = ref.Get();
        // Cells without a piece are passed over, and so is the piece whose instance id is given to
        // be skipped. The cell returned can change as pieces come and go, so callers note the
        // instance id and not the cell.
        if (cell != nullptr && cell->Item() != nullptr && cell->Item()->InstanceId != skipInstance) return cell;
    }
    return nullptr;
}

// Looks at the equipment slots on screen and not at the boss's own data, so a stage that waits on
// it also waits for the panel to be redrawn.
bool Worn(int instance) {
    const auto* panel = InventoryPanel::Instance();
    if (panel == nullptr) return false;
    for (const auto& ref : panel->EquipmentSlotsArray) {
        const auto* slot = ref.Get();
        if (slot != nullptr && slot->Item() != nullptr && slot->Item()->InstanceId == instance) return true;
    }
    return false;
}

// A list the record leaves out holds nothing, and null entries in it are skipped. A boss stored
// without equipped items thus reads as not wearing the piece.
bool HoldsItem(const Wire::List<std::shared_ptr<POCO::Item>>& list, int instance) {
    return list && std::any_of(list->begin(), list->end(), [&](const auto& i) { return i && i->InstanceId == instance; });
}

std::string PieceName(const Corvane::Units::Items::InventoryItem& item) {
    return "piece " + std::to_string(item.Equipment != nullptr ? item.Equipment->Id : -1) + " (instance " +
           std::to_string(item.InstanceId) + ")";
}

}  // namespace

void LairActionsRoad::AddInventory(Road& road) {
    struct Pieces {
        int Equipped = 0;
        int Sold = 0;
        int GoldBefore = 0;
        int RubiesBefore = 0;
        int CellsBefore = 0;
    };
    // Shared by the stages of this method: the drag fills in the worn piece, the marking the sold
    // one, the sale and the purchase their balances. The values come into being while the road
    // runs, so the checks must hold the struct by pointer; copies made here would keep the zeros.
    auto pieces = std::make_shared<Pieces>();

    // The filter of the first piece's kind, tapped as a player taps it: only that kind's cells stay,
    // then the filter of every kind brings the rest back.
    struct Filtering {
        int Index = -1;
        int Cells = 0;
    };
    auto filtering = std::make_shared<Filtering>();
    RoadStage filter;
    filter.Name = "filter the inventory by the first piece's kind";
    filter.FrameBudget = 60;
    filter.Begin = [filtering] {
        auto* panel = InventoryPanel::Instance();
        auto* cell = FirstFilledCell();
        if (panel == nullptr || cell == nullptr || cell->Item()->Equipment == nullptr) return std::string("the inventory shows no piece to filter by");
        // Counts the active cells, filled or empty, before the filter is tapped. The stage that
        // shows every kind again ends when this number is back.
        filtering->Cells = 0;
        for (const auto& ref : panel->ItemSlots()) {
            if (const auto* shown = ref.Get(); shown != nullptr && shown->GetGameObject()->ActiveSelf()) ++filtering->Cells;
        }
        for (const auto& ref : panel->Filters()) {
            auto* button = ref.Get();
            const auto* kind = button != nullptr ? button->GetGameObject()->GetComponent<Corvane::Lair::Items::InventoryFilter>() : nullptr;
            // Filter 0 is the one for every kind, which the next stage relies on, so it cannot
            // serve as the first piece's own filter. Buttons without an InventoryFilter are passed
            // over as well.
            if (kind == nullptr || kind->FilterIndex == 0 || InventoryPanel::FilterSlot(kind->FilterIndex) != cell->Item()->Equipment->Slot) continue;
            filtering->Index = kind->FilterIndex;
            if (!Platform::UI::TouchDriver::Tap(button->GetGameObject()).Reached) return std::string("the tap did not reach the filter button");
            return std::string();
        }
        return std::string("the inventory has no filter button for the first piece's kind");
    };
    filter.Done = [filtering, logging = &road](std::string& waiting) {
        waiting = "the inventory to show only the filtered kind";
        const auto* panel = InventoryPanel::Instance();
        // The cells are judged only after the panel reports the tapped filter. Looked at earlier,
        // the full inventory would count as showing other kinds and fail the stage.
        if (panel == nullptr || panel->LastFilterType() != filtering->Index) return false;
        const auto kind = InventoryPanel::FilterSlot(filtering->Index);
        int shown = 0;
        for (const auto& ref : panel->ItemSlots()) {
            const auto* cell = ref.Get();
            if (cell == nullptr || !cell->GetGameObject()->ActiveSelf()) continue;
            // A cell without a piece counts as wrong too: under a kind's filter, the empty cells
            // have to be hidden along with the other kinds.
            if (cell->Item() == nullptr || cell->Item()->Equipment == nullptr || cell->Item()->Equipment->Slot != kind) {
                logging->Fail("the filter shows a cell of another kind");
                return false;
            }
            ++shown;
        }
        // The filter index is used directly as a place in the list of buttons, so the buttons have
        // to stand in the order of their indices.
        const auto* selected = panel->Filters()[static_cast<std::size_t>(filtering->Index)].Get();
        logging->Log().Line("lair", "the inventory's filter " + std::to_string(filtering->Index) + " (" +
                                        std::string(Corvane::Utils::EnumCache<Corvane::Units::Items::EquipmentSlot>::String(kind)) + ") shows " +
                                        std::to_string(shown) + " of " + std::to_string(filtering->Cells) + " cells, its button " +
                                        (selected != nullptr && selected->IsSelected() ? "selected" : "not selected"));
        return true;
    };
    road.Add(std::move(filter));
    road.Add(RoadScripts::Tap("show every kind again", "ItemFilterAll", 60,
                              [filtering] {
                                  const auto* panel = InventoryPanel::Instance();
                                  if (panel == nullptr || panel->LastFilterType() != 0) return false;
                                  int shown = 0;
                                  for (const auto& ref : panel->ItemSlots()) {
                                      if (const auto* cell = ref.Get(); cell != nullptr && cell->GetGameObject()->ActiveSelf()) ++shown;
                                  }
                                  // The filter being 0 again is not enough, since the cells may
                                  // follow later. With 20 cells before and 4 under the filter, the
                                  // stage waits for 20.
                                  return shown == filtering->Cells;
                              },
                              "every cell to show again"));

    RoadStage equip;
    equip.Name = "drag a piece onto its equipment slot";
    equip.FrameBudget = 300;
    equip.Begin = [pieces] {
        auto* panel = InventoryPanel::Instance();
        auto* cell = FirstFilledCell();
        if (panel == nullptr || cell == nullptr || cell->Item()->Equipment == nullptr) return std::string("the inventory shows no piece");
        auto* slot = panel->WeakerSlotFor(cell->Item()->Equipment->Slot);
        if (slot == nullptr) return std::string("the inventory has no equipment slot for the piece");
        // The instance id is noted before the drag, because the cell can lose its piece as soon as
        // the drag is taken.
        pieces->Equipped = cell->Item()->InstanceId;
        if (!Platform::UI::TouchDriver::Drag(cell->GetGameObject(), slot->GetGameObject()).Reached) {
            return std::string("the drag did not reach the equipment slot");
        }
        return std::string();
    };
    equip.Done = [pieces, logging = &road](std::string& waiting) {
        waiting = "\"equip_item\" to be answered and the piece to be worn";
        const auto* panel = InventoryPanel::Instance();
        // Waits for the answer as well as for the look of the slots, since the request may still
        // be in flight when the piece already shows as worn.
        if (panel == nullptr || panel->RequestInFlight() || !Worn(pieces->Equipped)) return false;
        for (const auto& ref : panel->EquipmentSlotsArray) {
            const auto* slot = ref.Get();
            if (slot != nullptr && slot->Item() != nullptr && slot->Item()->InstanceId == pieces->Equipped) {
                logging->Log().Line("lair", "the boss wears " + PieceName(*slot->Item()));
            }
        }
        return true;
    };
    road.Add(std::move(equip));
    road.Add(ServerHolds(road, "the server holds the worn piece", "the boss wears the piece",
                         [pieces](const POCO::PlayerModel& record, const POCO::BossModel& boss) {
                             // Both sides of the move are checked: the piece must have arrived on
                             // the boss and must have left the inventory. A piece stored in both
                             // places is caught by the second line.
                             if (!HoldsItem(boss.EquippedItems, pieces->Equipped)) return std::string("the server's boss does not wear the piece");
                             if (HoldsItem(record.Inventory, pieces->Equipped)) return std::string("the server keeps the worn piece in the inventory");
                             return std::string();
                         }));

    road.Add(RoadScripts::Tap("start selling", "SellButton", 60,
                              [] {
                                  const auto* panel = InventoryPanel::Instance();
                                  return panel != nullptr && panel->SellingItem();
                              },
                              "the selling column to show"));
    RoadStage mark;
    mark.Name = "mark a piece for sale";
    mark.FrameBudget = 60;
    mark.Begin = [pieces] {
        auto* cell = FirstFilledCell();
        if (cell == nullptr) return std::string("the inventory shows no piece to sell");
        // Kept by instance id, so the later stages can ask for this very piece even when another
        // one fills its cell.
        pieces->Sold = cell->Item()->InstanceId;
        if (!Platform::UI::TouchDriver::Tap(cell->GetGameObject()).Reached) return std::string("the tap did not reach the piece");
        return std::string();
    };
    mark.Done = [](std::string& waiting) {
        waiting = "the piece to join the selling list";
        const auto* panel = InventoryPanel::Instance();
        // Exactly one piece has to be marked, since the sale that follows covers the whole list
        // while its checks look for this one alone.
        return panel != nullptr && panel->SellingListItems().size() == 1u;
    };
    road.Add(std::move(mark));
    RoadStage sell = RoadScripts::Tap("sell the marked piece", "ConfirmSellButton", 600,
                                      [pieces] {
                                          const auto* panel = InventoryPanel::Instance();
                                          const auto* player = LairActionsPlayer();
                                          // The end of the selling mode does not by itself mean a
                                          // sale, so the piece must also be gone from the player's
                                          // own inventory. The player is tested for null before
                                          // that inventory is searched.
                                          return panel != nullptr && !panel->SellingItem() && player != nullptr &&
                                                 std::none_of(player->Inventory.Items.begin(), player->Inventory.Items.end(),
                                                              [&](const auto& i) { return i.InstanceId == pieces->Sold; });
                                      },
                                      "\"sell_items_from_inventory\" to be answered");
    auto sold = sell.Begin;
    // The gold is read before the old Begin taps the button, so the log can set the balance before
    // the sale against the one after it.
    sell.Begin = [sold, pieces] {
        if (const auto* player = LairActionsPlayer()) pieces->GoldBefore = player->SoftCurrency();
        return sold();
    };
    auto soldDone = sell.Done;
    sell.Done = [soldDone, pieces, logging = &road](std::string& waiting) {
        if (!soldDone(waiting)) return false;
        logging->Log().Line("lair", "piece " + std::to_string(pieces->Sold) + " sold: gold " + std::to_string(pieces->GoldBefore) +
                                        " -> " + std::to_string(LairActionsPlayer()->SoftCurrency()));
        return true;
    };
    sell.ExpectedPopups = {"SellItemPopupTitle", "Sell items?", "Sell item?", ""};
    road.Add(std::move(sell));
    road.Add(ServerHolds(road, "the server holds the sale", "the piece is gone and the gold is paid",
                         [pieces](const POCO::PlayerModel& record, const POCO::BossModel&) {
                             if (HoldsItem(record.Inventory, pieces->Sold)) return std::string("the server keeps the sold piece");
                             const int gold = LairActionsPlayer()->SoftCurrency();
                             // The balances are compared as they stand, so the check needs no
                             // knowledge of the piece's price: both sides must simply have arrived
                             // at the same gold.
                             if (record.SoftCurrency != gold) {
                                 return "the lair shows " + std::to_string(gold) + " gold, the server holds " + std::to_string(record.SoftCurrency);
                             }
                             return std::string();
                         }));

    RoadStage buy;
    buy.Name = "buy inventory cells with rubies";
    buy.FrameBudget = 600;
    buy.ExpectedPopups = {"ConfirmBuyInventorySlotPopupTitle", "Buy inventory slots?", ""};
    buy.Begin = [pieces] {
        auto* panel = InventoryPanel::Instance();
        auto* player = LairActionsPlayer();
        if (panel == nullptr || player == nullptr) return std::string("no inventory");
        pieces->RubiesBefore = player->HardCurrency();
        pieces->CellsBefore = player->InventorySize();
        // With cells counted from 0, the size is the index of the first cell beyond the owned
        // ones: 20 owned cells make it Cell(20). The test for Locked confirms that the index
        // really leads to a cell for sale.
        auto* locked = panel->Cell(pieces->CellsBefore);
        if (locked == nullptr || !locked->Locked()) return std::string("the inventory shows no locked cell");
        if (!Platform::UI::TouchDriver::Tap(locked->GetGameObject()).Reached) return std::string("the tap did not reach the locked cell");
        return std::string();
    };
    buy.Done = [pieces, logging = &road](std::string& waiting) {
        waiting = "\"upgrade_inventory_size\" to be answered";
        const auto* player = LairActionsPlayer();
        // Any growth ends the stage, so the number of cells sold at once is not fixed here. From
        // 20 cells, both 21 and 25 would do; the log shows which it was.
        if (player == nullptr || player->InventorySize() <= pieces->CellsBefore) return false;
        logging->Log().Line("lair", "the inventory grew from " + std::to_string(pieces->CellsBefore) + " to " +
                                        std::to_string(player->InventorySize()) + " cells; rubies " +
                                        std::to_string(pieces->RubiesBefore) + " -> " + std::to_string(player->HardCurrency()));
        return true;
    };
    road.Add(std::move(buy));
    road.Add(ServerHolds(road, "the server holds the bought cells", "the cells and the rubies",
                         [pieces](const POCO::PlayerModel& record, const POCO::BossModel&) {
                             const auto* player = LairActionsPlayer();
                             // The record counts upgrades and not cells, so it is held against the
                             // upgrade counter the player carries and not against the inventory's
                             // size.
                             if (record.InventoryUpgrades != player->DatabaseInventoryUpgrades) {
                                 return "the lair counts " + std::to_string(player->DatabaseInventoryUpgrades) +
                                        " inventory upgrades, the server " + std::to_string(record.InventoryUpgrades);
                             }
                             if (record.HardCurrency != player->HardCurrency()) {
                                 return "the lair shows " + std::to_string(player->HardCurrency()) + " rubies, the server holds " +
                                        std::to_string(record.HardCurrency);
                             }
                             return std::string();
                         }));
}

namespace {

// The first shown schematic whose recipe the player holds every fragment of.
Corvane::Lair::Items::SchematicSlot* CraftableSlot() {
    const auto* recipes = Corvane::Lair::Items::SchematicsPanel::Instance();
    const auto* player = LairActionsPlayer();
    if (recipes == nullptr || player == nullptr) return nullptr;
    for (const auto& row : recipes->AllSchematicSets()) {
        // The slot found here is going to be tapped, so rows that are not on screen are left out.
        if (row.Get() == nullptr || !row->GetGameObject()->ActiveInHierarchy()) continue;
        for (const auto& slot : row->Slots) {
            const auto* recipe = slot.Get() != nullptr ? slot->Equipment : nullptr;
            // A recipe that needs no fragments is passed over, and the amount held must reach the
            // need: for 10 fragments, 9 are too few and 10 are enough.
            if (recipe != nullptr && recipe->FragmendsNeeded > 0 && player->FragmentQuantityById(recipe->Id) >= recipe->FragmendsNeeded) {
                return slot.Get();
            }
        }
    }
    return nullptr;
}

// Finds an open popup of one given type. A popup still animating is left out, so a stage that
// waits on the result goes on only once the popup has come to rest.
template <class Popup>
Popup* LairOpenPopup() {
    const auto popups = Platform::Object::FindObjectsOfType<Popup>();
    for (auto* popup : popups) {
        if (popup->GetGameObject()->ActiveInHierarchy() && !popup->IsAnimating()) return popup;
    }
    return nullptr;
}

// The first list entry a tap can place: shown, with a copy left.
CraftMaterial* LairPlaceableMineral() {
    const auto* panel = CraftPanel::Instance();
    if (panel == nullptr) return nullptr;
    for (const auto& ref : panel->CraftMaterials()) {
        auto* entry = ref.Get();
        if (entry != nullptr && entry->Shown && entry->Mineral != nullptr && entry->Count > 0) return entry;
    }
    return nullptr;
}

// Called only after the panel has been found, so it does not test for one. Slots without a mineral
// are left out of the text.
std::string AlloyShown() {
    const auto* panel = CraftPanel::Instance();
    std::string shown;
    for (const auto& slot : panel->Slots()) {
        if (slot.Mineral == nullptr) continue;
        if (!shown.empty()) shown += ", ";
        shown += slot.Mineral->Name;
    }
    return shown;
}

}  // namespace

void LairActionsRoad::AddCrafting(Road& road) {
    struct Craft {
        int RecipeId = 0;
        int MineralId = 0;
        int MineralsBefore = 0;
        int Instance = 0;
        std::vector<int> Alloy;
        int Taps = 0;
        int FramesSinceTap = 0;
    };
    // Filled in as the stages run: the recipe at the first tap, the mineral and its count when the
    // crafting screen opens, the instance and the alloy when the crafted piece is known. The check
    // against the server at the end reads them, so the stages cannot be reordered.
    auto craft = std::make_shared<Craft>();

    road.Add(RoadScripts::TapFound(
        "tap the schematic whose fragments are all held", "Schematic-Slot",
        [craft] {
            auto* slot = CraftableSlot();
            // The null carries its type because the lambda's return type is deduced, and both
            // returns have to agree on a pointer to a GameObject.
            if (slot == nullptr) return static_cast<Platform::GameObject*>(nullptr);
            // The recipe is noted each time a slot is found, so it belongs to the slot last handed
            // out for the tap.
            craft->RecipeId = slot->Equipment->Id;
            return slot->GetGameObject();
        },
        300,
        [] {
            const auto* popup = LairOpenPopup<Corvane::Lair::Items::RequestSelectedSetPopup>();
            return popup != nullptr && popup->Details.CreateEnabled && popup->Details.Chosen != nullptr;
        },
        "the schematic's popup to offer the piece's creation"));
    RoadStage create = RoadScripts::Tap("create the piece", "CreateButton", 300,
                                        [] {
                                            const auto* panel = CraftPanel::Instance();
                                            // The settled screen alone is not enough: the next
                                            // stage needs an open slot and a mineral to put into
                                            // it, so both are waited for here.
                                            return RoadScripts::LairStateSettled(Corvane::UI::CVUIPanelType::LairCraftItemCraft) &&
                                                   panel != nullptr && panel->FreeSlots() > 0 && LairPlaceableMineral() != nullptr;
                                        },
                                        "the crafting screen to open on the recipe with its minerals listed");
    auto created = create.Done;
    create.Done = [created, craft, logging = &road](std::string& waiting) {
        if (!created(waiting)) return false;
        const auto* panel = CraftPanel::Instance();
        // Not null at this point, since the test that has just held asked for a placeable mineral
        // in the same call.
        const auto* entry = LairPlaceableMineral();
        craft->MineralId = entry->Mineral->Id;
        craft->MineralsBefore = LairActionsPlayer()->MineralQuantity(craft->MineralId);
        logging->Log().Line("lair", "the crafting screen shows recipe " + std::to_string(craft->RecipeId) + " with " +
                                        std::to_string(panel->FreeSlots()) + " open slots; " + entry->Mineral->Name + " x" +
                                        std::to_string(entry->Count) + " listed");
        return true;
    };
    road.Add(std::move(create));

    // One tap a mineral, each once the last copy has landed, until every open slot is filled.
    RoadStage fill;
    fill.Name = "tap minerals into the open slots";
    fill.FrameBudget = 300;
    fill.Begin = [craft] {
        craft->Taps = 0;
        craft->FramesSinceTap = 0;
        return std::string();
    };
    fill.Done = [craft, logging = &road](std::string& waiting) {
        waiting = "every open slot to hold a mineral";
        const auto* panel = CraftPanel::Instance();
        if (panel == nullptr) return false;
        // Finished means that no slot is open and no copy is still on its way. The log then lists
        // an alloy that no longer changes.
        if (panel->FreeSlots() == 0 && panel->FlightsInAir() == 0) {
            logging->Log().Line("lair", std::to_string(craft->Taps) + " taps filled the alloy: " + AlloyShown());
            return true;
        }
        // The counter stands first in the condition, so it goes up on each poll that gets here.
        // Polls 1 to 4 after a tap return at once; from the fifth on, a tap is made as soon as
        // nothing is moving.
        if (++craft->FramesSinceTap < 5 || CraftMaterial::IsTweening || panel->FlightsInAir() > 0) return false;
        // Looked up again for each tap, because the copies of the last mineral may be used up; the
        // search then moves on to the next one that has some left.
        auto* entry = LairPlaceableMineral();
        if (entry == nullptr) {
            logging->Fail("no mineral is left to tap with " + std::to_string(panel->FreeSlots()) + " slots open");
            return false;
        }
        // A tap that does not arrive leaves the counter at 5 or more, so the next poll can try
        // again without another pause.
        if (Platform::UI::TouchDriver::Tap(entry->GetGameObject()).Reached) {
            ++craft->Taps;
            craft->FramesSinceTap = 0;
        }
        return false;
    };
    road.Add(std::move(fill));

    // The answer starts the crafting sequence; at its end the game asks whether to wear the piece,
    // and the player says yes.
    RoadStage press = RoadScripts::Tap("press the craft button and wear the piece", "CraftItemButton", 600,
                                       [craft] {
                                           const auto* panel = CraftPanel::Instance();
                                           const auto* boss = TheBoss();
                                           if (panel == nullptr || boss == nullptr) return false;
                                           // The result is copied the first time it is seen,
                                           // because the stage goes on through the sequence, the
                                           // popup and the change of screen, and the panel need
                                           // not hold it by then. An instance of 0 means that
                                           // nothing has been noted yet, which also keeps later
                                           // polls from writing over the copy.
                                           if (panel->Crafted().has_value() && craft->Instance == 0) {
                                               craft->Instance = panel->Crafted()->InstanceId;
                                               craft->Alloy = panel->Crafted()->UsedMinerals;
                                           }
                                           if (craft->Instance == 0 || panel->IsCrafting() || panel->EquipRequestInFlight()) return false;
                                           // The boss's own equipment is asked, not an equipment
                                           // slot on screen, since this part of the lair shows the
                                           // recipes at the end and not the inventory.
                                           const bool worn = std::any_of(boss->Equipments.Equips.begin(), boss->Equipments.Equips.end(),
                                                                         [&](const auto& i) { return i.InstanceId == craft->Instance; });
                                           // Being worn is not the end: the recipes must have
                                           // settled as the current screen, so that what follows
                                           // does not tap into a screen still changing.
                                           return worn && RoadScripts::LairStateSettled(Corvane::UI::CVUIPanelType::LairCraftRecipes);
                                       },
                                       "\"craft_item\" to be answered, the crafting sequence to end, the piece to be worn and the recipes to show again");
    press.ExpectedPopups = {"Equip the new item?"};
    auto pressed = press.Done;
    press.Done = [pressed, craft, logging = &road](std::string& waiting) {
        if (!pressed(waiting)) return false;
        std::string alloy;
        // The separator is added only once the text holds something, so minerals 3, 5 and 5 read
        // "3, 5, 5" with no comma in front.
        for (int id : craft->Alloy) alloy += (alloy.empty() ? "" : ", ") + std::to_string(id);
        logging->Log().Line("lair", "crafted and worn: piece " + std::to_string(craft->RecipeId) + " (instance " + std::to_string(craft->Instance) +
                                        ") of minerals " + alloy +
                                        "; mineral " + std::to_string(craft->MineralId) + " " + std::to_string(craft->MineralsBefore) +
                                        " -> " + std::to_string(LairActionsPlayer()->MineralQuantity(craft->MineralId)));
        return true;
    };
    road.Add(std::move(press));
    road.Add(ServerHolds(road, "the server holds the crafted piece", "the boss wears the crafted piece and the minerals are spent",
                         [craft](const POCO::PlayerModel& record, const POCO::BossModel& boss) {
                             std::shared_ptr<POCO::Item> stored;
                             if (boss.EquippedItems) {
                                 for (const auto& i : *boss.EquippedItems) {
                                     if (i && i->InstanceId == craft->Instance) stored = i;
                                 }
                             }
                             if (!stored) return std::string("the server's boss does not wear the crafted piece");
                             if (stored->Id != craft->RecipeId) {
                                 return "the server holds piece " + std::to_string(stored->Id) + ", not " + std::to_string(craft->RecipeId);
                             }
                             const std::vector<int> minerals = stored->Minerals ? std::vector<int>(stored->Minerals->begin(), stored->Minerals->end())
                                                                                : std::vector<int>{};
                             // The lists are compared in order as well as in content, so 3, 5, 5
                             // does not match 5, 3, 5. A record without a mineral list counts as
                             // an empty alloy.
                             if (minerals != craft->Alloy) return std::string("the server's piece carries another alloy");
                             // Starts at 0, so a mineral that the record does not list agrees with
                             // a lair that has none of it left.
                             int held = 0;
                             if (record.Minerals) {
                                 for (const auto& m : *record.Minerals) {
                                     if (m && m->Id == craft->MineralId) held = m->Quantity;
                                 }
                             }
                             const int shown = LairActionsPlayer()->MineralQuantity(craft->MineralId);
                             if (held != shown) {
                                 return "the lair counts " + std::to_string(shown) + " of mineral " + std::to_string(craft->MineralId) +
                                        ", the server " + std::to_string(held);
                             }
                             return std::string();
                         }));
}

namespace {

std::string KindOf(const Corvane::Units::UnitType& type) {
    using Corvane::Utils::EnumCache;
    return EnumCache<Corvane::Units::UnitRace>::String(type.Race) + " " + EnumCache<Corvane::Units::UnitClassNew>::String(type.Class) +
           " of " + EnumCache<Corvane::Units::UnitSpec>::String(type.Spec);
}

// The boss-selection scene's interface has entered the state and finished entering it.
// "the second slot", "the third slot": how the stage's text names a boss slot.
std::string SlotName(int slot) {
    static const char* const names[] = {"the first slot", "the second slot", "the third slot", "the fourth slot"};
    // Slots count from 0: slot 0 is "the first slot", and slot 4, past the names, reads "slot 5".
    // The range is tested before the array is read.
    return slot >= 0 && slot < 4 ? names[slot] : "slot " + std::to_string(slot + 1);
}

// Two layers have to agree. The state machine must stand in the boss-selection scene without
// animating, and the panel state inside it must be the asked one with no task running. During a
// change of screen, one of them can already hold while the other does not.
bool SelectionSettled(Corvane::UI::CVUIPanelType type) {
    const auto* machine = Corvane::UI::CVUIStateMachine::Instance();
    const auto* state = Corvane::UI::CVUIState::CurrentState();
    return machine != nullptr && machine->CurrentState && machine->CurrentState->State == Corvane::UI::CVUIPanelType::CharSceneState &&
           !machine->IsAnimating() && state != nullptr && state->Type == type && !state->HasRunningTasks();
}

}  // namespace

// The short form makes a mage in slot 1, which is the second slot.
void LairActionsRoad::AddBossCreation(Road& road, const std::string& name) { AddBossCreation(road, name, 1, BossClass::Mage); }

// The slot must be the first empty one and at least 1. The loop turns past slots 1 to slot - 1,
// which must hold bosses, and the tap after it turns to the empty slot itself. For slot 3 the loop
// adds two stages, for slot 1 none.
void LairActionsRoad::AddBossCreation(Road& road, const std::string& name, int slot, BossClass bossClass) {
    using Corvane::Lair::CharacterSelectionPanel;
    using Corvane::UI::CVUIPanelType;
    road.Add(RoadScripts::Tap("go back to the boss selection", "BossSelectionButton", 600,
                              [] {
                                  const auto* panel = CharacterSelectionPanel::Instance();
                                  return SelectionSettled(CVUIPanelType::CharSelection) && panel != nullptr && panel->SelectedBoss != nullptr;
                              },
                              "the boss selection to show the current boss"));
    // The selection opens on the first slot; the finger turns right slot by slot, pausing on each
    // boss passed (a button ignores a press that follows its last too closely).
    for (int passed = 1; passed < slot; ++passed) {
        // Each turn gets its own counter, made anew in every round of the loop; one counter shared
        // by all the turns would tie their pauses together.
        auto frames = std::make_shared<int>(0);
        RoadStage turn = RoadScripts::Tap("turn to the next slot", "NavRightButton", 120,
                                          [passed, frames] {
                                              const auto* panel = CharacterSelectionPanel::Instance();
                                              // The counter goes up first, so the pause runs from
                                              // the tap and not from the moment the boss shows: at
                                              // least 30 polls pass before the next turn is
                                              // pressed.
                                              return ++*frames >= 30 && panel != nullptr && panel->SelectedBossSlot == passed &&
                                                     panel->SelectedBoss != nullptr;
                                          },
                                          SlotName(passed) + " to show its boss");
        auto tap = turn.Begin;
        turn.Begin = [tap, frames] {
            *frames = 0;
            return tap();
        };
        road.Add(std::move(turn));
    }
    road.Add(RoadScripts::Tap("turn to the next slot", "NavRightButton", 120,
                              [slot] {
                                  const auto* panel = CharacterSelectionPanel::Instance();
                                  // The slot's number alone would also fit a slot that holds a
                                  // boss. No selected boss and the name text of an empty slot
                                  // together show that there is room for a new one.
                                  return panel != nullptr && panel->SelectedBossSlot == slot && panel->SelectedBoss == nullptr &&
                                         panel->Infos.NameKey == "CharacterSelectionBaseEmptySlotBoss";
                              },
                              SlotName(slot) + " to show as empty"));
    AddBossCreationInEmptySlot(road, name, slot, bossClass);
}

// The new boss must be the current one by now, because ServerHolds picks the stored boss by the
// current boss's id.
void LairActionsRoad::AddNewBossHeld(Road& road, const std::string& name, int slot) {
    road.Add(ServerHolds(road, "the server holds the new boss", "the new boss with its name and kind",
                         [name, slot](const POCO::PlayerModel& record, const POCO::BossModel& stored) {
                             const auto* boss = TheBoss();
                             if (stored.Name != name) return "the server's boss is named " + stored.Name.value_or("") + ", not " + name;
                             // The record keeps the kind as text, so it is parsed first. The
                             // record and the lair have their own enums for race, class and spec;
                             // they are compared as numbers, which needs both to be numbered
                             // alike.
                             const POCO::UnitType held = POCO::UnitTypeText::Parse(stored.UnitType);
                             if (static_cast<int>(held.Race) != static_cast<int>(boss->UnitType.Race) ||
                                 static_cast<int>(held.Class) != static_cast<int>(boss->UnitType.Class) ||
                                 static_cast<int>(held.Spec) != static_cast<int>(boss->UnitType.Spec)) {
                                 return "the lair shows a " + KindOf(boss->UnitType) + ", the server holds the kind " + stored.UnitType.value_or("");
                             }
                             // Slots count from 0 and are filled in order, so a boss in slot 1
                             // makes two bosses and one in slot 2 makes three.
                             const auto bosses = static_cast<std::size_t>(slot) + 1;
                             if (!record.Bosses || record.Bosses->size() != bosses) {
                                 return bosses == 2u ? std::string("the server does not hold two bosses")
                                                     : "the server does not hold " + std::to_string(bosses) + " bosses";
                             }
                             return std::string();
                         }));
}

// Starts from the boss selection with the empty slot already on show, and ends in the lair with
// the new boss. AddBossCreation turns to that slot first and then hands over to this method.
void LairActionsRoad::AddBossCreationInEmptySlot(Road& road, const std::string& name, int slot, BossClass bossClass) {
    using Corvane::Lair::CharacterSelectionPanel;
    using Corvane::UI::CVUIPanelType;
    road.Add(RoadScripts::Tap("create a boss in the empty slot", "SelectButton", 120,
                              [] {
                                  const auto* races = Corvane::Lair::RaceSelectionPanel::Instance();
                                  // The race screen must have settled on the race with index 0,
                                  // because the next stage presses the choose button without
                                  // turning to a race first.
                                  return SelectionSettled(CVUIPanelType::CharCreationRaceSelection) && races != nullptr && races->Shown() == 0;
                              },
                              "the race screen to show the first race"));
    RoadStage race = RoadScripts::Tap("choose the first race", "RaceSelectButton", 120,
                                      [] { return SelectionSettled(CVUIPanelType::CharCreationClassSelection); },
                                      "the class screen");
    auto raced = race.Done;
    race.Done = [raced, logging = &road](std::string& waiting) {
        if (!raced(waiting)) return false;
        logging->Log().Line("lair", "race " + Corvane::Lair::RaceSelectionPanel::Instance()->RaceNameKey + " chosen");
        return true;
    };
    road.Add(std::move(race));
    // Two classes can be chosen here; whatever is not the mage takes the archer's button.
    const bool mage = bossClass == BossClass::Mage;
    road.Add(RoadScripts::Tap(mage ? "choose the mage" : "choose the archer", mage ? "ClassMageButton" : "ClassArcherButton", 120,
                              [] {
                                  const auto* names = Corvane::Lair::CharacterSelectionNameInputPanel::Instance();
                                  return names != nullptr && names->IsOpen && !names->IsAnimating();
                              },
                              "the name popup to open"));
    struct Created {
        std::size_t BossesBefore = 0;
    };
    auto created = std::make_shared<Created>();
    // The confirmed name is what tells the new boss from the one that was current before, so the
    // end waits for the current boss to carry it, with the request answered and the selection
    // settled again.
    RoadStage naming = RoadScripts::Tap("name the boss and confirm", "BossNameConfirmButton", 600,
                                        [name] {
                                            const auto* classes = Corvane::Lair::ClassSelectionPanel::Instance();
                                            const auto* boss = TheBoss();
                                            return SelectionSettled(CVUIPanelType::CharSelection) && classes != nullptr &&
                                                   !classes->RequestInFlight() && boss != nullptr && boss->Name == name;
                                        },
                                        "\"add_boss\" to be answered and the boss selection to show again");
    auto tap = naming.Begin;
    naming.Begin = [tap, name, created] {
        auto* names = Corvane::Lair::CharacterSelectionNameInputPanel::Instance();
        if (names == nullptr) return std::string("no name popup");
        if (const auto* player = LairActionsPlayer()) created->BossesBefore = player->Bosses.size();
        // Typed into the popup's field, character by character, as a player types it.
        if (Platform::UI::Input* field = names->Input.Get()) {
            // The field is emptied first, so that the typed characters make up the whole name and
            // do not follow a text that was already there.
            field->SetValue({});
            field->Type(name);
        } else {
            // Without an input field the name goes straight to the panel, so the stage does not
            // depend on the field being there.
            names->OnChange(name);
        }
        // The tap comes last because it confirms the name, which has to be complete by then.
        return tap();
    };
    auto named = naming.Done;
    naming.Done = [named, logging = &road](std::string& waiting) {
        if (!named(waiting)) return false;
        const auto* boss = TheBoss();
        int created = 0;
        for (const auto& b : LairActionsPlayer()->Bosses) {
            // The created bosses are counted one by one instead of taking the list's size, so an
            // entry that is not a created boss does not add to the number in the log.
            if (Corvane::Lair::BossInfoView::IsCreated(b.get())) ++created;
        }
        logging->Log().Line("lair", "boss " + std::to_string(boss->Id) + " \"" + boss->Name + "\" created, a " + KindOf(boss->UnitType) +
                                        "; the player has " +
                                        std::to_string(created) + " bosses");
        return true;
    };
    road.Add(std::move(naming));
    // The server is asked here, while the selection still shows and before the new boss is taken
    // into the lair.
    AddNewBossHeld(road, name, slot);
    // The select button was pressed a moment ago, and a button ignores a press that follows its
    // last too closely: the player looks at the new boss for half a second first.
    RoadStage play;
    play.Name = "play the new boss";
    play.FrameBudget = 600;
    struct Press {
        int Frames = 0;
        bool Tapped = false;
    };
    // Two phases share this struct: first the polls are counted until the tap, then Tapped turns
    // the same Done callback over to waiting for the lair.
    auto press = std::make_shared<Press>();
    play.Begin = [press] {
        *press = Press{};
        return std::string();
    };
    play.Done = [press, name, logging = &road](std::string& waiting) {
        waiting = "the lair to open with the new boss";
        if (!press->Tapped) {
            // The first 29 polls only count and the thirtieth taps. A tap that misses is a failure
            // and is not tried again.
            if (++press->Frames < 30) return false;
            if (!Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("SelectButton")).Reached) {
                logging->Fail("the tap on 'SelectButton' did not reach it");
                return false;
            }
            press->Tapped = true;
            // The lair is not looked for in the poll that taps, only from the next one on.
            return false;
        }
        const auto* boss = TheBoss();
        // A player who has not seen the running offers finds the lair opened on the news board.
        const bool news = RoadScripts::LairStateSettled(CVUIPanelType::LairNews);
        // The hub and the news board both count as the opened lair. The boss's name is asked as
        // well, so a lair that still shows an earlier boss does not end the stage.
        if ((!RoadScripts::LairStateSettled(CVUIPanelType::LairHub) && !news) || boss == nullptr || boss->Name != name) return false;
        logging->Log().Line("lair", "the lair opened with boss " + std::to_string(boss->Id) + " \"" + boss->Name + "\"" + (news ? " on the news board" : ""));
        return true;
    };
    road.Add(std::move(play));
}

namespace {

// The first slot's boss, as the client's player holds it.
Corvane::Units::Items::BossInformation* FirstBoss() {
    // This is the boss in slot 0, which need not be the current boss that TheBoss gives. The list
    // is tested for being empty before its front is read.
    auto* player = LairActionsPlayer();
    return player != nullptr && !player->Bosses.empty() ? player->Bosses.front().get() : nullptr;
}

// Takes a null boss, because the waiting text further down is built on every poll, before anything
// has shown that a boss is there.
std::string RankAndLevel(const Corvane::Units::Items::BossInformation* boss) {
    if (boss == nullptr) return "no boss";
    return "rank " + std::to_string(boss->Rank) + ", level " + std::to_string(boss->ExperienceLevel()) + ", lucky charms " +
           std::to_string(boss->LuckyCharm());
}

}  // namespace

void LairActionsRoad::AddRankUp(Road& road) {
    using Corvane::Lair::CharacterSelectionPanel;
    using Corvane::UI::CVUIPanelType;
    struct Ranking {
        int Id = 0;
        int Rank = 0;
        int Cap = 0;
    };
    // Written when the record is changed and read by the rank-up stages after it, so it holds the
    // rank from before the rank-up. That old rank is what the new one is measured against.
    auto ranking = std::make_shared<Ranking>();
    ServerRecordEdit::Edit edit;
    edit.Name = "the first boss reaches its rank's cap elsewhere";
    edit.Stored = "at its rank's cap";
    edit.Why = "winning levels elsewhere";
    edit.Quantity = "the first boss's";
    edit.Kind = "rank";
    // The id, the rank and the cap come from the boss the lair holds; the change goes to the
    // stored boss with the same id. The experience is only ever raised: with a cap of 800, a
    // stored 500 becomes 800 and 900 stays 900.
    edit.Change = [ranking](POCO::PlayerModel& record) {
        const auto* boss = FirstBoss();
        if (boss == nullptr) return;
        *ranking = Ranking{boss->Id, boss->Rank, boss->LevelCapOfRank()};
        if (!record.Bosses) return;
        for (const auto& stored : *record.Bosses) {
            if (stored && stored->Id == ranking->Id) stored->Experience = std::max(stored->Experience, ranking->Cap);
        }
    };
    edit.Shown = [] { return RankAndLevel(FirstBoss()); };
    // Only a boss has to be there. Whether the raised experience has arrived shows later, when the
    // selection is waited on to enable its rank-up button.
    edit.Settled = [](Road&) { return FirstBoss() != nullptr; };
    // Has to come before the walk to the selection, as the stages after it wait for a rank-up
    // button that goes with a boss at its cap.
    ServerRecordEdit::Add(road, std::move(edit));
    road.Add(RoadScripts::Tap("go to the boss selection for the rank-up", "BossSelectionButton", 600,
                              [] {
                                  const auto* panel = CharacterSelectionPanel::Instance();
                                  return SelectionSettled(CVUIPanelType::CharSelection) && panel != nullptr && panel->SelectedBoss != nullptr;
                              },
                              "the boss selection to show the current boss"));
    // The finger turns left to the first slot, pausing on each boss passed; there the rank-up button
    // opens.
    RoadStage first;
    first.Name = "turn to the first boss, which the selection offers the rank-up";
    first.FrameBudget = 600;
    auto frames = std::make_shared<int>(0);
    first.Begin = [frames] {
        *frames = 0;
        return std::string();
    };
    first.Done = [frames](std::string& waiting) {
        const auto* panel = CharacterSelectionPanel::Instance();
        waiting = "the first slot's boss to be shown with the rank-up button (" + RankAndLevel(FirstBoss()) + ")";
        if (panel == nullptr) return false;
        // Once slot 0 is on show no further turn is made, and the stage waits for the button to be
        // enabled.
        if (panel->SelectedBossSlot == 0) return panel->RankUpButtonEnabled;
        // One turn is made every 30 polls. Starting from slot 2, the first tap comes on poll 30
        // and the second on poll 60, which leads to slot 0.
        if (++*frames < 30) return false;
        *frames = 0;
        // The result of the tap needs no test: if it did not land, the slot stays the same and
        // another tap follows after 30 more polls.
        Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("NavLeftButton"));
        return false;
    };
    road.Add(std::move(first));
    // The rank-up popup and the question whether the player is sure are answered yes, as a player
    // answers them; the boss ranks up, its show plays, and the selection comes back.
    RoadStage rank = RoadScripts::Tap(
            "rank the first boss up", "RankUpButton", 3000,
            [ranking] {
                const auto* boss = FirstBoss();
                const auto* handler = Corvane::UI::PopupHandler::Instance();
                // The higher rank can be there while the show still plays, so the stage also waits
                // until no popup is up and the selection has settled again.
                return boss != nullptr && boss->Rank > ranking->Rank && handler != nullptr && handler->CurrentPopup() == nullptr &&
                       SelectionSettled(CVUIPanelType::CharSelection);
            },
            "the boss to rank up, its show to end and the selection to come back");
    // Both popups belong to this one stage: the rank-up popup first, then the question that asks
    // for confirmation.
    rank.ExpectedPopups = {"Rank up", "Confirmation"};
    road.Add(std::move(rank));
    road.Add(ServerHolds(road, "the server holds the rank-up", "the boss's new rank, its level's start and its full lucky charms",
                         [ranking, logging = &road](const POCO::PlayerModel&, const POCO::BossModel& stored) {
                             const auto* boss = FirstBoss();
                             // ServerHolds hands over the stored record of the current boss, while
                             // the rank-up went to the first slot's. The ids are compared so that
                             // the checks below are not made on another boss.
                             if (boss == nullptr || boss->Id != stored.Id) return std::string("the current boss is not the ranked one");
                             // The rank must have gone up by exactly one from the value noted
                             // before: rank 2 has to be stored as 3, and a 4 is reported as a
                             // difference.
                             if (stored.Rank != ranking->Rank + 1) {
                                 return "the server holds rank " + std::to_string(stored.Rank) + ", not " + std::to_string(ranking->Rank + 1);
                             }
                             if (stored.Rank != boss->Rank) return "the lair shows rank " + std::to_string(boss->Rank);
                             if (stored.LuckyCharm != boss->LuckyCharm()) {
                                 return "the server holds " + std::to_string(stored.LuckyCharm) + " lucky charms, the lair " +
                                        std::to_string(boss->LuckyCharm());
                             }
                             // Reached only when the ids, the ranks and the lucky charms all
                             // agree, so the log line stands for a rank-up that the server has
                             // confirmed.
                             logging->Log().Line("rank", "the boss ranked up: " + RankAndLevel(boss));
                             return std::string();
                         }));
}

