#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/collections/Callback.h"
#include "items/bosses/BossInformation.h"
#include "platform/engine/ObjectRef.h"
#include "screens/lair/ClassSkillItem.h"
#include "screens/lair/ClassSkillTier.h"
#include "screens/lair/LairRequestGate.h"
#include "ui/BasePanel.h"
#include "ui/UIButtonEnhanced.h"
#include "units/skills/SkillCollectionAsset.h"

namespace Platform::UI {
class Label;
class Sprite;
class TouchArea;
}

namespace Corvane::Lair {

// The class skill tree of the current boss: nodes in tier rows, one action button that unlocks,
// upgrades or switches the selected node's skill, a reset for rubies, and the equip bar. Every
// change is sent to the server first and made only in its success callback; while one request is
// in flight the buttons send nothing and the skill in flight cannot be replaced. Equip slots are
// local (the preference store) and never sent.
class ClassSkillsPanel : public UI::BasePanel {
public:
    // A node of the tree: its tree position and its tier row, as authored.
    struct Node {
        int SlotId = 0;
        int TierId = 0;
        const Units::ISkillInfo* Reference = nullptr;
        int SkillLevel = 0;
        bool IsPassive() const { return dynamic_cast<const Units::PassiveSkillInfo*>(Reference) != nullptr; }
        int SkillId() const;
    };
    enum class Look { Unavailable, Available, Maxed };
    enum class ClickSound { None = 0, Click = 1, SkillUnlock = 20, SkillUpgrade = 21 };
    struct ActionButton {
        std::string Key;
        bool White = false;
        bool Pressable = false;
        ClickSound Sound = ClickSound::Click;
    };

    Callback<int> OnSkillSelected{1, false};
    Callback<int> OnPassiveSkillUpgrade{1, false};
    Callback<int> OnActiveSkillUnlock{1, false};
    Callback<int, int> OnSkillSwitch{1, false};
    Callback<> OnSkillResetStarted{1, false};
    Callback<> OnSkillResetConfirmed{1, false};
    Callback<> OnSkillPointSpent{1, false};

    // The tree as the screen's layout places it: built for the current boss each time the screen opens,
    // from the ClassSkillItem objects under the panel when it has any, else from these values.
    std::vector<Node> LayoutNodes;
    std::vector<ClassSkillTier> LayoutTiers;

    ActionButton Button;
    // The action button's sprite, authored; its label (the first under it) and its enhanced button
    // wear the button's rest colour and sound.
    Platform::ObjectRef<Platform::UI::Sprite> SkillUnlockButton;
    // The selected skill's name and its text for the node's level and rank (a passive lists the
    // current and the next level's values).
    std::string SelectedSkillTitle;
    std::string SelectedSkillDescription;
    std::string SkillPointsText;
    std::string LastWarning;
    int BackgroundHeight = 0;
    float TierMinHeight = 0.0f;

    static ClassSkillsPanel* Instance() { return _instance.Get(); }

    // Builds the tree of the current boss from authored nodes and tiers; `items` are the nodes' objects
    // in the screen's layout, in the nodes' order, when the tree is built from one.
    void Build(const std::vector<Node>& nodes, const std::vector<ClassSkillTier>& tiers,
               std::vector<Platform::ObjectRef<ClassSkillItem>> items = {});
    void SelectSkill(int skillId);
    void UnselectSkill(bool setDefaults);
    void UnlockSkill();
    void RespecSkills();
    bool EquipSkill(int skillId, int slotId);
    void UnequipSkill(int slotId);
    // Shows an equip slot of the bar (every ClassSkillSlot of that index) as the boss holds it.
    void UpdateSkillSlot(int slotId);
    // The sprite of an equip slot ("Locked", "None" or the skill's).
    std::string SlotSprite(int slotId) const;

    const std::vector<Node>& Nodes() const { return _nodes; }
    Look NodeLook(std::size_t node) const;
    int SelectedNode() const { return _selectedSkillItem; }
    bool RequestInFlight() const { return _requests.InFlight(); }
    const std::shared_ptr<Units::Items::BossInformation>& Boss() const { return _boss; }
    const std::vector<ClassSkillTier>& Tiers() const { return _tiers; }

    void StartOpeningPanel() override;
    void Awake() override;
    // While the tree is shown it follows the player's language: the selected skill's title,
    // and description (or the hint shown when none is selected) are written again.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnLanguageChanged();
    // The action button's widgets show `Button`: white or grey at rest, its row's click sound, and its
    // collider takes a finger only on a row that may be pressed (a locked tier's node is never learnt).
    void ShowActionButton();
    ActionButton ButtonFor(const Node& node) const;
    bool ActiveUnlocked(const Units::ActiveSkillInfo* skill) const;
    int PassiveIndex(const Units::PassiveSkillInfo* skill) const;
    bool TierHasUnlockedSibling(const Node& node, std::size_t* sibling) const;
    std::string DescriptionOf(const Node& node) const;
    void Refresh();
    // The nodes' objects show what the nodes hold.
    void DressItems();
    // The layout's object of the node at that index, when it has one.
    ClassSkillItem* ItemOf(std::size_t node) const;
    void UpdateSkillSlots();
    void Finish();
    void SwitchSkill();
    void Switched(std::size_t previousNode, const Units::ActiveSkillInfo* previous, const Units::ActiveSkillInfo* next,
                  int price, int vipPoints);
    void ResetDone(int price, int vipPoints);
    // After a price confirmation: true when confirmed and the rubies suffice; otherwise the gate
    // opens again and, when short, the rubies shop opens with its text.
    bool MayPay(bool confirmed, int price, std::string_view rubiesKey);
    int MaxSlots() const;

    std::shared_ptr<Units::Items::BossInformation> _boss;
    std::vector<Node> _nodes;
    std::vector<Platform::ObjectRef<ClassSkillItem>> _items;
    std::vector<ClassSkillTier> _tiers;
    int _selectedSkillItem = -1;
    bool _skillSwitch = false;
    Platform::ObjectRef<Platform::UI::Label> _skillUnlockButtonLabel;
    Platform::ObjectRef<UI::UIButtonEnhanced> _skillUnlockButtonFeedback;
    Platform::ObjectRef<Platform::UI::TouchArea> _skillUnlockButtonCollider;
    LairRequestGate _requests;
    static inline Platform::ObjectRef<ClassSkillsPanel> _instance;
};

}  // namespace Corvane::Lair
