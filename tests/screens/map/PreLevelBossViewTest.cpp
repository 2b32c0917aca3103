// The boss view of the pre-level popups: the power-up popup shows the current boss, the
// boss-for-hire popup the selected boss; both show stats, equipment, skills and a model that
// arrives later, with the equipment/skin toggle.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/ScopedSlot.h"
#include "items/FakeModelSource.h"
#include "items/catalogues/EquipmentConfig.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/HolderAssetRows.h"
#include "net/records/config/UnitTypeText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Sprite.h"
#include "screens/lair/BossStatsHandler.h"
#include "screens/lair/items/EquipSlot.h"
#include "screens/map/entry/BossForHirePopup.h"
#include "screens/map/entry/PowerUpItem.h"
#include "screens/map/entry/PowerUpPopup.h"
#include "screens/map/entry/PreLevelBossView.h"
#include "screens/map/entry/SkillItem.h"
#include "support/MapScreenFixture.h"
#include "units/skills/SkillCollectionAsset.h"

namespace {

using Corvane::GUI::Entry::PreLevelBossView;
using Corvane::GUI::Panels::BossForHirePopup;
using Corvane::GUI::Panels::PowerUpItem;
using Corvane::GUI::Panels::PowerUpPopup;
using Corvane::GUI::Panels::SkillItem;
using Corvane::Lair::Items::EquipSlot;
using Corvane::Units::Items::EquipmentConfig;
using Corvane::Units::Items::EquipmentSlot;
using Corvane::Units::Items::InventoryItem;
using Platform::GameObject;

// A view's parts held loose, for the operations that need no popup.
struct LooseParts {
    std::array<Platform::ObjectRef<GameObject>, 2> SkinButtons;
    std::array<float, 2> SkinIconRotations{0.0f, 180.0f};
    Platform::ObjectRef<GameObject> SkinButtonContainer;
    Platform::ObjectRef<GameObject> SkinButton;
    Platform::ObjectRef<Corvane::Lair::BossStatsHandler> BossStatsHandler;
    Platform::ObjectRef<GameObject> BossCenter;
    Platform::ObjectRef<GameObject> BossPlaceholder;
    std::vector<Platform::ObjectRef<EquipSlot>> EquipmentSlots;
    std::vector<Platform::ObjectRef<SkillItem>> SkillsSlots;
    Platform::ObjectRef<GameObject> BossInstance;
    bool IsSkin = true;

    PreLevelBossView::Parts Parts() {
        return {SkinButtons, SkinIconRotations, SkinButtonContainer, SkinButton, BossStatsHandler, BossCenter,
                BossPlaceholder, EquipmentSlots, SkillsSlots, BossInstance, IsSkin};
    }
};

const Platform::Color Active{0.0f, 1.0f, 0.0f, 1.0f};
const Platform::Color Inactive{0.5f, 0.5f, 0.5f, 1.0f};

class PreLevelBossViewTest : public TestSupport::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        modelsSlot.emplace(Corvane::Units::Items::IModelAssetSource::Current, &models);
        head.Id = 11;
        head.Slot = EquipmentSlot::Head;
        headSkin.Id = 12;
        headSkin.Slot = EquipmentSlot::Head;
        chest.Id = 13;
        chest.Slot = EquipmentSlot::Chest;
        for (int i = 0; i < 8; ++i) {
            Corvane::Units::ActiveSkillInfo skill;
            skill.Id = 500 + i;
            skill.SpriteName = "Skill" + std::to_string(i);
            skill.Name = "SkillName" + std::to_string(i);
            skill.Description = "SkillDescription" + std::to_string(i);
            skills->ActiveSkillInfos.push_back(skill);
        }
        Corvane::Util::Alias::Set<Corvane::Units::SkillCollectionAsset>(skills);
        handler->Player->SetCurrentBoss(boss);
        level.Id = 12;
        Corvane::Level::LevelManager::CurrentLevel = &level;
    }
    void TearDown() override {
        modelsSlot.reset();
        Corvane::Level::LevelManager::CurrentLevel = nullptr;
        Corvane::Util::Alias::Set<Corvane::Units::SkillCollectionAsset>(nullptr);
        MapScreenFixture::TearDown();
    }

    static InventoryItem Worn(const EquipmentConfig& config, int instance) {
        InventoryItem item;
        item.Equipment = &config;
        item.InstanceId = instance;
        item.Name = "Item" + std::to_string(config.Id);
        return item;
    }

    // The view's objects under `root`: the stand, two equipment slots (head, chest), three skill
    // slots, the toggle with its two faces and icon, and the stats box.
    static GameObject* Child(GameObject* parent, const char* name) {
        GameObject* made = GameObject::Create(name);
        made->GetTransform().SetParent(&parent->GetTransform());
        return made;
    }
    template <class View>
    static void BuildView(GameObject* root, View& view) {
        view.BossCenter = Child(root, "BossCenter");
        view.BossPlaceholder = Child(view.BossCenter.Get(), "BossPlaceholder");
        for (EquipmentSlot kind : {EquipmentSlot::Head, EquipmentSlot::Chest}) {
            auto* slot = Child(root, "EquipSlot")->AddComponent<EquipSlot>();
            slot->Kind = kind;
            view.EquipmentSlots.emplace_back(slot);
        }
        for (int i = 0; i < 3; ++i) {
            GameObject* object = Child(root, "SkillSlot");
            auto* slot = object->AddComponent<SkillItem>();
            slot->SkillSprite = object->AddComponent<Platform::UI::Sprite>();
            slot->ActiveColorTint = Active;
            slot->InactiveColorTint = Inactive;
            slot->InactiveSpriteName = "EmptySkill";
            view.SkillsSlots.emplace_back(slot);
        }
        view.SkinButtonContainer = Child(root, "SkinToggle");
        view.SkinButtons[0] = Child(view.SkinButtonContainer.Get(), "EquipmentFace");
        view.SkinButtons[1] = Child(view.SkinButtonContainer.Get(), "SkinFace");
        view.SkinButton = Child(view.SkinButtonContainer.Get(), "Icon");
        view.BossStatsHandler = Child(root, "Stats")->AddComponent<Corvane::Lair::BossStatsHandler>();
    }

    PowerUpPopup* MakePowerUpPopup() {
        GameObject* root = GameObject::Create("PowerUpPopup");
        auto* popup = root->AddComponent<PowerUpPopup>();
        BuildView(root, *popup);
        popup->Setup(&level);
        return popup;
    }
    BossForHirePopup* MakeHirePopup() {
        GameObject* root = GameObject::Create("BossForHirePopup");
        auto* popup = root->AddComponent<BossForHirePopup>();
        GameObject* row = GameObject::Create("Row");
        row->SetActive(false);
        popup->BossItemPrefab = row;
        GameObject* grid = GameObject::Create("Grid");
        grid->GetTransform().SetParent(&root->GetTransform());
        popup->BossListGrid = grid->AddComponent<Platform::UI::Grid>();
        BuildView(root, *popup);
        return popup;
    }
    // A boss for hire: a Dragon Warrior with the first `unlocked` skills of the catalogue.
    static std::shared_ptr<POCO::BossForHire> Hired(int id, int unlocked) {
        auto hired = std::make_shared<POCO::BossForHire>();
        hired->BossId = id;
        hired->BossName = std::string("Hired") + std::to_string(id);
        POCO::UnitType type;
        type.Controller = POCO::UnitController::Player;
        type.Race = POCO::UnitRace::Dragon;
        type.Class = POCO::UnitClassNew::Warrior;
        hired->UnitType = POCO::UnitTypeText::Format(type);
        std::vector<std::int32_t> ids;
        for (int i = 0; i < unlocked; ++i) ids.push_back(500 + i);
        hired->UnlockedActiveSkills = ids;
        return hired;
    }
    template <class View>
    static std::vector<std::string> SkillSprites(const View& view) {
        std::vector<std::string> sprites;
        for (const auto& slot : view.SkillsSlots) sprites.push_back(slot->SkillSprite->SpriteName);
        return sprites;
    }
    template <class View>
    static std::size_t Models(const View& view) {
        return view.BossPlaceholder->GetTransform().ChildCount();
    }

    // The asset of the model still on its way (the last one asked for).
    std::string PendingModelAsset() const {
        std::string asset;
        for (const auto& [handle, request] : models.Open) {
            if (std::holds_alternative<std::function<void(GameObject*)>>(request.Done)) asset = request.Asset;
        }
        return asset;
    }

    ItemsTests::FakeModelSource models;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Units::Items::IModelAssetSource*>> modelsSlot;
    std::shared_ptr<Corvane::Units::SkillCollectionAsset> skills = std::make_shared<Corvane::Units::SkillCollectionAsset>();
    EquipmentConfig head, headSkin, chest;
    Corvane::Level::Level level;
};

TEST_F(PreLevelBossViewTest, ThePowerUpPopupShowsTheCurrentBossWithAModelThatArrivesLater) {
    boss->Equipments.Equips = {Worn(head, 1)};
    boss->EquippedActiveSkills = {&skills->ActiveSkillInfos[2], nullptr, &skills->ActiveSkillInfos[4]};
    PowerUpPopup* popup = MakePowerUpPopup();
    PowerUpPopup& view = *popup;

    // The stand faces the viewer.
    EXPECT_NEAR(view.BossCenter->GetTransform().LocalEulerAngles().y, 180.0f, 0.01f);
    // The worn piece in the slot of its kind, at its worn place; the other slot empty.
    ASSERT_NE(view.EquipmentSlots[0]->Item(), nullptr);
    EXPECT_EQ(view.EquipmentSlots[0]->Item()->Equipment, &head);
    EXPECT_EQ(view.EquipmentSlots[0]->SlotPosition(), 1000);
    EXPECT_EQ(view.EquipmentSlots[1]->Item(), nullptr);
    EXPECT_EQ(view.EquipmentSlots[1]->SlotPosition(), 1001);
    // The equipped skills in order, the empty entry skipped, the slot left over empty.
    EXPECT_EQ(SkillSprites(view), (std::vector<std::string>{"Skill2", "Skill4", "EmptySkill"}));
    EXPECT_EQ(view.SkillsSlots[0]->SkillSprite->GetColor(), Active);
    EXPECT_EQ(view.SkillsSlots[2]->SkillSprite->GetColor(), Inactive);

    // The model is asked for and arrives in a later answer, under the stand's placeholder.
    EXPECT_EQ(view.BossInstance(), nullptr);
    EXPECT_TRUE(view.BossModelPending());
    models.DeliverUntilQuiet();
    ASSERT_NE(view.BossInstance(), nullptr);
    EXPECT_EQ(view.BossInstance()->GetTransform().Parent(), &view.BossPlaceholder->GetTransform());
    EXPECT_FALSE(view.BossModelPending());
}

// A ring is shown on the finger its worn place names (1006 the first to 1009 the fourth), not packed
// into the first ring slots.
TEST_F(PreLevelBossViewTest, ARingShowsOnTheFingerItsWornPlaceNames) {
    GameObject* root = GameObject::Create("View");
    LooseParts view;
    for (EquipmentSlot kind : {EquipmentSlot::Head, EquipmentSlot::Chest, EquipmentSlot::Weapon, EquipmentSlot::Shoulders,
                               EquipmentSlot::Hands, EquipmentSlot::Legs, EquipmentSlot::Ring01, EquipmentSlot::Ring02,
                               EquipmentSlot::Ring03, EquipmentSlot::Ring04}) {
        GameObject* object = GameObject::Create("EquipSlot");
        object->GetTransform().SetParent(&root->GetTransform());
        auto* slot = object->AddComponent<EquipSlot>();
        slot->Kind = kind;
        view.EquipmentSlots.emplace_back(slot);
    }
    EquipmentConfig ring;
    ring.Id = 14;
    ring.Slot = EquipmentSlot::AnyFinger;
    std::vector<InventoryItem> items{Worn(ring, 1), Worn(ring, 2)};
    items[0].Position = 1009;
    items[1].Position = 1007;
    PreLevelBossView::ShowEquipment(view.Parts(), items, 12);
    const struct {
        std::size_t slot;
        int instance;  // 0: empty
    } rows[] = {{6, 0}, {7, 2}, {8, 0}, {9, 1}};
    for (const auto& row : rows) {
        const InventoryItem* shown = view.EquipmentSlots[row.slot]->Item();
        EXPECT_EQ(shown != nullptr ? shown->InstanceId : 0, row.instance) << "slot " << row.slot;
        EXPECT_EQ(view.EquipmentSlots[row.slot]->SlotPosition(), 1000 + static_cast<int>(row.slot)) << "slot " << row.slot;
    }
    Platform::Object::DestroyImmediate(root);
}

// Holding an equipment slot shows the piece's tooltip for the boss shown, in the popup's view; once
// the popup closes the slot no longer reaches it and falls back to its own gear tooltip.
TEST_F(PreLevelBossViewTest, AnEquipmentSlotShowsTheBossPiecesTooltipWhileThePopupIsOpen) {
    boss->Equipments.Equips = {Worn(head, 1)};
    PowerUpPopup* popup = MakePowerUpPopup();
    EquipSlot* slot = popup->EquipmentSlots[0].Get();
    slot->ShowTooltip();
    EXPECT_TRUE(slot->TooltipShown());
    EXPECT_NE(slot->TooltipTitle(), "Item11") << "the boss's tooltip, not the item's bare name";
    const std::string gear = slot->TooltipDescription();
    slot->HideTooltip();
    // In the skin view the popup describes the skin place instead of the piece's numbers.
    popup->ToggleSkins();
    slot->ShowTooltip();
    const std::string skinView = slot->TooltipDescription();
    EXPECT_NE(skinView, gear);
    slot->HideTooltip();
    popup->StartClosingPanel();
    slot->ShowTooltip();
    EXPECT_TRUE(slot->TooltipShown());
    EXPECT_EQ(slot->TooltipDescription(), gear) << "the slot's own tooltip, not the popup's skin view";
}

// Toggling before the models have arrived asks for one model per toggle; only the last one is kept,
// the others are destroyed as they arrive instead of standing beside it.
TEST_F(PreLevelBossViewTest, ALateOrRepeatedModelIsDestroyedOnArrival) {
    PowerUpPopup* popup = MakePowerUpPopup();
    popup->ToggleSkins();
    popup->ToggleSkins();
    models.DeliverUntilQuiet();
    Step();
    EXPECT_EQ(Models(*popup), 1u);
    ASSERT_NE(popup->BossInstance(), nullptr);
    EXPECT_EQ(popup->BossPlaceholder->GetTransform().GetChild(0)->GetGameObject(), popup->BossInstance());

    // A model that was there goes when the next is asked for.
    popup->ToggleSkins();
    Step();
    EXPECT_EQ(Models(*popup), 0u);
    models.DeliverUntilQuiet();
    Step();
    EXPECT_EQ(Models(*popup), 1u);

}

// The hire popup: a boss row asked for a model, then the row for none was chosen; and a popup
// destroyed while its model is on its way.
TEST_F(PreLevelBossViewTest, AHireModelArrivingAfterTheBossWasLeftIsDestroyed) {
    BossForHirePopup* hire = MakeHirePopup();
    hire->Setup({Hired(70, 1)});
    EXPECT_TRUE(hire->BossModelPending());
    hire->SelectBoss(1, false);
    models.DeliverUntilQuiet();
    Step();
    EXPECT_EQ(Models(*hire), 0u);
    EXPECT_EQ(hire->BossInstance(), nullptr);

    hire->SelectBoss(0, false);
    const std::string asset = PendingModelAsset();
    ASSERT_FALSE(asset.empty());
    Platform::Object::Destroy(hire->GetGameObject());
    Step();
    models.DeliverUntilQuiet();
    Step();
    EXPECT_EQ(GameObject::Find(asset), nullptr);
}

// A power-up popup destroyed while its boss's model is on its way: the model arriving later is not
// kept by the popup that is gone, nor left in the scene.
TEST_F(PreLevelBossViewTest, APowerUpPopupGoneBeforeItsModelArrivesLeavesNoModel) {
    PowerUpPopup* popup = MakePowerUpPopup();
    ASSERT_TRUE(popup->BossModelPending());
    const std::string asset = PendingModelAsset();
    ASSERT_FALSE(asset.empty());
    Platform::Object::Destroy(popup->GetGameObject());
    Step();
    models.DeliverUntilQuiet();
    Step();
    EXPECT_EQ(GameObject::Find(asset), nullptr);
}

TEST_F(PreLevelBossViewTest, TheSkinToggleShowsOnlyForABossWearingSkinsAndSwitchesTheView) {
    boss->Equipments.Equips = {Worn(head, 1), Worn(chest, 2)};
    {
        PowerUpPopup* popup = MakePowerUpPopup();
        EXPECT_FALSE(popup->SkinButtonContainer->ActiveSelf());
        EXPECT_FALSE(popup->IsSkin());
        Platform::Object::Destroy(popup->GetGameObject());
        Step();
    }
    boss->SkinEquipments.Equips = {Worn(headSkin, 3)};
    PowerUpPopup* popup = MakePowerUpPopup();
    PowerUpPopup& view = *popup;
    EXPECT_TRUE(view.SkinButtonContainer->ActiveSelf());
    EXPECT_TRUE(view.IsSkin());
    EXPECT_TRUE(view.SkinButtons[1]->ActiveSelf());
    EXPECT_FALSE(view.SkinButtons[0]->ActiveSelf());
    EXPECT_NEAR(view.SkinButton->GetTransform().LocalEulerAngles().z, 180.0f, 0.01f);
    // Skin mode: the skin where one is worn, the piece elsewhere.
    EXPECT_EQ(view.EquipmentSlots[0]->Item()->Equipment, &headSkin);
    EXPECT_EQ(view.EquipmentSlots[1]->Item()->Equipment, &chest);

    const float rest = view.SkinButtons[0]->GetTransform().LocalPosition().y;
    popup->ToggleSkins();
    EXPECT_FALSE(view.IsSkin());
    EXPECT_TRUE(view.SkinButtons[0]->ActiveSelf());
    EXPECT_FALSE(view.SkinButtons[1]->ActiveSelf());
    EXPECT_FLOAT_EQ(view.SkinButtons[0]->GetTransform().LocalPosition().y, rest - 10.0f);
    EXPECT_EQ(view.EquipmentSlots[0]->Item()->Equipment, &head);
    Step(30);
    EXPECT_FLOAT_EQ(view.SkinButtons[0]->GetTransform().LocalPosition().y, rest);
    EXPECT_NEAR(view.SkinButton->GetTransform().LocalEulerAngles().z, 0.0f, 0.01f);

    // Toggling back while the face still moves lands the first move before the next starts.
    popup->ToggleSkins();
    Step(3);
    popup->ToggleSkins();
    EXPECT_FLOAT_EQ(view.SkinButtons[0]->GetTransform().LocalPosition().y, rest - 10.0f);
    Step(30);
    EXPECT_FLOAT_EQ(view.SkinButtons[0]->GetTransform().LocalPosition().y, rest);
}

TEST_F(PreLevelBossViewTest, BoughtPowerUpsRaiseTheStatsTheyPreview) {
    boss->Attributes = {{Corvane::Units::Attributes::AttributeIndex::Health, 200.0f, 200.0f},
                        {Corvane::Units::Attributes::AttributeIndex::AttackPower, 40.0f, 40.0f}};
    auto health = std::make_shared<Corvane::PowerUps::PowerUpAsset>();
    health->Id = 1;
    health->Type = Corvane::PowerUps::PowerUpType::Health;
    health->CurrencyType = 1;
    health->Multiplier = 0.25f;
    Corvane::Utils::ConfigAssetHolder::Instance()->Edit<Corvane::PowerUps::Slots::PowerUps>() = {health};
    PowerUpPopup* popup = MakePowerUpPopup();
    const auto& pairs = popup->BossStatsHandler->Pairs;
    using Index = Corvane::Units::Attributes::AttributeIndex;
    EXPECT_FALSE(pairs.at(Index::Health).Boosted);
    popup->OnPowerUpBought(health.get());
    EXPECT_TRUE(pairs.at(Index::Health).Boosted);
    EXPECT_FALSE(pairs.at(Index::AttackPower).Boosted);
    popup->OnPowerUpCancel(health.get());
    EXPECT_FALSE(pairs.at(Index::Health).Boosted);
}

TEST_F(PreLevelBossViewTest, TheHirePopupShowsTheSelectedBossAndEmptiesTheViewForNone) {
    BossForHirePopup* popup = MakeHirePopup();
    BossForHirePopup& view = *popup;
    popup->Setup({Hired(70, 8), Hired(71, 2)});
    ASSERT_NE(popup->SelectedBoss(), nullptr);
    EXPECT_EQ(popup->SelectedBoss()->Id, 70);
    // Of eight unlocked skills the last five (3 to 7) are offered to the three slots in order.
    EXPECT_EQ(SkillSprites(view), (std::vector<std::string>{"Skill3", "Skill4", "Skill5"}));
    // No skins: the toggle stays hidden and the view leaves skin mode.
    EXPECT_FALSE(view.SkinButtonContainer->ActiveSelf());
    EXPECT_FALSE(view.IsSkin());

    popup->SelectBoss(1, false);
    EXPECT_EQ(SkillSprites(view), (std::vector<std::string>{"Skill0", "Skill1", "EmptySkill"}));

    // The row for none: no hired boss, empty slots, no model.
    models.DeliverUntilQuiet();
    Step();
    ASSERT_EQ(Models(view), 1u);
    popup->SelectBoss(2, false);
    Step();
    EXPECT_EQ(handler->HiredBoss, nullptr);
    EXPECT_EQ(popup->SelectedBoss(), nullptr);
    EXPECT_EQ(SkillSprites(view), (std::vector<std::string>{"EmptySkill", "EmptySkill", "EmptySkill"}));
    EXPECT_EQ(view.EquipmentSlots[0]->Item(), nullptr);
    EXPECT_EQ(Models(view), 0u);
    // The toggle and the equipment tooltip act only on a boss row.
    const bool mode = view.IsSkin();
    popup->ToggleSkins();
    EXPECT_EQ(view.IsSkin(), mode);
}


// A held slot of the hire popup shows the selected hired boss's tooltip: in the skin view the popup
// describes the skin place, where the slot alone would give the piece's numbers. The preparation is
// done on its first step, and letting go leaves none running; with the row for none selected the
// popup shows no tooltip at all.
TEST_F(PreLevelBossViewTest, AHeldHireSlotShowsTheSelectedHiredBossesTooltipAtOnce) {
    BossForHirePopup* popup = MakeHirePopup();
    popup->StartOpeningPanel();
    popup->Setup({Hired(70, 2)});
    ASSERT_NE(popup->SelectedBoss(), nullptr);
    EquipSlot* slot = popup->EquipmentSlots[0].Get();
    const InventoryItem piece = Worn(head, 1);
    slot->Set(1000, &piece, false, 1);

    slot->ShowTooltip();
    ASSERT_TRUE(slot->TooltipShown());
    const std::string gear = slot->TooltipDescription();
    EXPECT_FALSE(popup->TooltipRoutineRunning()) << "the boss is built and the tooltip shown on the first step";
    slot->HideTooltip();
    EXPECT_FALSE(slot->TooltipShown());

    // To the skin view by the toggle, which draws the boss's own (empty) slots again.
    popup->ToggleSkins();
    ASSERT_TRUE(popup->IsSkin());
    slot->Set(1000, &piece, false, 1);
    slot->ShowTooltip();
    ASSERT_TRUE(slot->TooltipShown());
    EXPECT_NE(slot->TooltipDescription(), gear) << "the popup's skin view of the hired boss";
    slot->HideTooltip();
    EXPECT_FALSE(popup->TooltipRoutineRunning());

    popup->SelectBoss(1, false);
    slot->Set(1000, &piece, false, 1);
    slot->ShowTooltip();
    EXPECT_FALSE(slot->TooltipShown()) << "no tooltip without a boss row selected";
    EXPECT_FALSE(popup->TooltipRoutineRunning());
}

// A popup gone while one of its slots shows a tooltip is reached neither by the slot's letting go
// nor by a later hold: the slot falls back to its own tooltip.
TEST_F(PreLevelBossViewTest, AHirePopupGoneWhileItsSlotShowsATooltipIsNotReachedByTheSlot) {
    BossForHirePopup* popup = MakeHirePopup();
    popup->StartOpeningPanel();
    popup->Setup({Hired(70, 2)});
    EquipSlot* slot = popup->EquipmentSlots[0].Get();
    // The slot outlives the popup.
    slot->GetTransform()->SetParent(nullptr);
    popup->ToggleSkins();
    ASSERT_TRUE(popup->IsSkin());
    const InventoryItem piece = Worn(head, 1);
    slot->Set(1000, &piece, false, 1);
    slot->ShowTooltip();
    ASSERT_TRUE(slot->TooltipShown());
    const std::string hired = slot->TooltipDescription();

    Platform::Object::DestroyImmediate(popup->GetGameObject());
    Step(3);
    slot->HideTooltip();
    EXPECT_FALSE(slot->TooltipShown());
    slot->ShowTooltip();
    ASSERT_TRUE(slot->TooltipShown());
    EXPECT_NE(slot->TooltipDescription(), hired) << "the slot's own gear tooltip";
    slot->HideTooltip();
    Step(3);
}

}  // namespace
