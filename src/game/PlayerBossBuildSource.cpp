#include "game/PlayerBossBuildSource.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/collections/EnumCache.h"
#include "game/BossDressCompletion.h"
#include "game/BossTemplateTypes.h"
#include "units/core/combat/AttributeUtil.h"
#include "items/bosses/BossInformation.h"
#include "items/bosses/BossTypeConversion.h"
#include "items/bosses/HiredBossInformation.h"
#include "player/helpers/RankedUtil.h"
#include "items/equipment/ModelEquipmentSwitcher.h"
#include "items/equipment/EquipmentUtil.h"
#include "player/helpers/BossUtil.h"
#include "platform/animation/Animator.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/physics/LayerMask.h"
#include "net/records/social/BossForHire.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/BossForHireExtensionMethods.h"
#include "player/model/Player.h"
#include "units/boss/controllers/Boss.h"

namespace Corvane::Game {

namespace {
using Gameplay::Level::BossBuildRecord;
using Gameplay::Level::BossModelParts;
using Units::Items::BossDummyType;
using Units::Items::BossInformation;
using Units::Items::HiredBossInformation;
using Units::Items::InventoryItem;
using Units::Items::ModelEquipmentSwitcher;

template <class B>
void FillCommon(BossBuildRecord& record, const B& boss, const std::vector<InventoryItem>& displayed) {
    using Corvane::Utils::EnumCache;
    record.UnitTypeName = boss.UnitType.ToString();
    record.MinionBasic = boss.UnitType.Special == Units::UnitSpecial::MinionBasic;
    record.Type = Units::BossTypeConversion::BossTypeFromUnitType(boss.UnitType);
    record.RaceName = EnumCache<Units::UnitRace>::String(boss.UnitType.Race);
    record.ClassName = EnumCache<Units::UnitClassNew>::String(boss.UnitType.Class);
    record.Name = boss.Name;
    record.ExperienceLevel = boss.ExperienceLevel();
    record.TotalItemLevel = boss.TotalItemLevel();
    record.Scale = boss.Scale();
    record.BaseSpeed = boss.GetBaseSpeed();
    record.BasicAttacks = boss.BasicAttacks;
    record.UnlockedPassiveSkills = boss.UnlockedPassiveSkills;
    for (const InventoryItem& item : displayed) {
        if (item.Equipment != nullptr) record.DisplayedTrinketIds.push_back(item.Equipment->Id);
    }
    record.Attributes = boss.Attributes;
}

void SetLayerRecursively(Platform::GameObject& object, int layer) {
    object.SetLayer(layer);
    Platform::Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) SetLayerRecursively(*transform.GetChild(i)->GetGameObject(), layer);
}

// Layer and local placement; the parts the boss takes from the model.
BossModelParts Place(Platform::GameObject& model, const std::string& layer) {
    const int layerIndex = Platform::LayerMask::NameToLayer(layer);
    if (layerIndex >= 0) {
        SetLayerRecursively(model, layerIndex);
    } else {
        Platform::Debug::LogWarning("PlayerBossBuildSource: no render layer \"" + layer + "\"; the model keeps its layers");
    }
    Platform::Transform& transform = model.GetTransform();
    transform.SetLocalPosition(Platform::Vector3::zero);
    transform.SetLocalRotation(Platform::Quaternion::identity);
    transform.SetLocalScale(Platform::Vector3::one);
    BossModelParts parts;
    parts.DialoguePoint = transform.Find("DummyDialogue");
    if (auto* switcher = model.GetComponentInChildren<ModelEquipmentSwitcher>(true)) {
        // The boss animates through the animator its model's switcher links.
        parts.Animator = switcher->BossAnimator.Get();
        parts.ProjectileDummySpec1Override = switcher->GetDummyReferenceByType(BossDummyType::ProjectileDummySpec1);
        parts.ProjectileDummySpec2Override = switcher->GetDummyReferenceByType(BossDummyType::ProjectileDummySpec2);
        parts.ProjectileDummySpec3Override = switcher->GetDummyReferenceByType(BossDummyType::ProjectileDummySpec3);
        if (Platform::GameObject* carry = switcher->CarryDummy.Get()) parts.CarryDummy = &carry->GetTransform();
    }
    return parts;
}

void Split(const std::vector<InventoryItem>& items, std::vector<const Units::Items::EquipmentConfig*>& equips,
           std::vector<Units::Items::EquipmentElement>& elements) {
    equips = Players::BossUtil::GetBossEquipments(items);
    elements = Players::BossUtil::GetBossEquipmentElements(items);
}

// The unit type a record stands for: its boss type, with the race the record names (a minion that
// plays the boss takes the player's race).
Units::UnitType UnitTypeOf(const BossBuildRecord& record) {
    Units::UnitType type = Units::BossTypeConversion::UnitTypeFromBossType(record.Type);
    for (const auto& member : EnumMembers(Units::UnitRace{})) {
        if (member.Name == record.RaceName) type.Race = member.Value;
    }
    if (record.MinionBasic) type.Special = Units::UnitSpecial::MinionBasic;
    return type;
}

// A copy of the shipped boss template (its flags, its walk's turning and reach, its carrier's carry
// and throw skills), made in the scene that asks for it (the level's) and gone with it, so that nothing
// of a level outlives its release; the next level makes its own. A template that cannot be read builds
// no boss, and the level fails on its own path.
Platform::ObjectRef<Gameplay::Unit::Bosses::Boss> MakeTemplate(const char* name) {
    auto loaded = Platform::SceneTemplate::Load(BossTemplateTypes::Folder, BossTemplateTypes::Name);
    if (!loaded) {
        Platform::Debug::LogError("PlayerBossBuildSource: no boss template: " + loaded.Error);
        return {};
    }
    Platform::GameObject* object = loaded.Asset->Instantiate();
    auto* boss = object != nullptr ? object->GetComponent<Gameplay::Unit::Bosses::Boss>() : nullptr;
    if (boss == nullptr) {
        Platform::Debug::LogError("PlayerBossBuildSource: the boss template " + loaded.Asset->Name() + " holds no Boss at its root");
        if (object != nullptr) Platform::Object::Destroy(object);
        return {};
    }
    object->SetName(name);
    return boss;
}
}  // namespace

BossBuildRecord PlayerBossBuildSource::RecordOf(const std::shared_ptr<BossInformation>& boss) {
    BossBuildRecord record;
    // A boss read from the server's record carries no basic attacks yet, and the skill catalogue may
    // have been replaced since the player loaded: they are read from the current catalogue here.
    boss->SetBasicAttacks();
    boss->SetAllAttributeValues();
    FillCommon(record, *boss, boss->GetModelEquipsToDisplay(true));
    record.ActiveSkills = boss->EquippedActiveSkills;
    record.EquippedTrinketSkills = boss->EquippedTrinketSkills;
    record.Origin = boss;
    return record;
}

BossBuildRecord PlayerBossBuildSource::RecordOf(const std::shared_ptr<HiredBossInformation>& boss) {
    BossBuildRecord record;
    boss->SetAllAttributeValues();
    FillCommon(record, *boss, boss->GetEquipmentsToDisplay());
    record.ActiveSkills = boss->UnlockedActiveSkills;
    record.EquippedTrinketSkills = boss->EquippedTrinketSkills;
    record.Origin = boss;
    return record;
}

namespace {
std::shared_ptr<BossInformation> CurrentBossOfPlayer() {
    auto* handler = Players::PlayerHandler::Instance();
    if (handler == nullptr || handler->Player == nullptr) return nullptr;
    BossInformation* current = handler->Player->CurrentBoss();
    for (const auto& boss : handler->Player->Bosses) {
        if (boss.get() == current) return boss;
    }
    return nullptr;
}
}  // namespace

bool PlayerBossBuildSource::CurrentBoss(BossBuildRecord& record) {
    std::shared_ptr<BossInformation> boss = CurrentBossOfPlayer();
    if (boss == nullptr) return false;
    record = RecordOf(boss);
    return true;
}

bool PlayerBossBuildSource::HiredBoss(BossBuildRecord& record) {
    std::shared_ptr<BossInformation> boss = CurrentBossOfPlayer();
    if (boss == nullptr || boss->HiredBoss == nullptr) return false;
    record = RecordOf(boss->HiredBoss);
    return true;
}

bool PlayerBossBuildSource::AuthoredBoss(const Gameplay::Level::AuthoredBossRecord& authored, BossBuildRecord& record) {
    POCO::BossForHire model;
    model.BossId = authored.BossId;
    model.BossName = authored.BossName;
    model.UnitType = authored.UnitType;
    model.Experience = authored.Experience;
    model.UnlockedActiveSkills = authored.UnlockedActiveSkills;
    std::shared_ptr<HiredBossInformation> boss = Players::BossForHireExtensionMethods::GetHiredBossInformation(model);
    if (boss == nullptr) return false;
    record = RecordOf(boss);
    return true;
}

const Gameplay::Unit::Bosses::Boss* PlayerBossBuildSource::BossTemplate(bool minion) {
    Platform::ObjectRef<Gameplay::Unit::Bosses::Boss>& slot = minion ? _minionTemplate : _bossTemplate;
    if (slot.Get() == nullptr) slot = MakeTemplate(minion ? "MinionTemplate" : "BossTemplate");
    return slot.Get();
}

void PlayerBossBuildSource::LoadModelTemplate(const BossBuildRecord& record, std::function<void(const Platform::GameObject*)> arrived) {
    // The loaded asset serves as the template: the builder copies it at once, within the callback. The
    // spawn point guards its own answer, so the task may outlive it on the persistent host.
    Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost,
                                   Players::BossUtil::GetBossModelAsset(UnitTypeOf(record), std::move(arrived)));
}

BossModelParts PlayerBossBuildSource::Dress(Platform::GameObject& model, const BossBuildRecord& record, const std::string& layer,
                                            Gameplay::Level::BossDressKind kind, std::function<void()> complete) {
    auto* switcher = model.GetComponentInChildren<ModelEquipmentSwitcher>(true);
    if (switcher == nullptr) {
        Platform::Debug::LogWarning("PlayerBossBuildSource: the model of " + record.UnitTypeName + " has no equipment switcher; shown undressed");
        BossModelParts parts = Place(model, layer);
        complete();
        return parts;
    }
    auto* completion = model.GetComponent<BossDressCompletion>();
    if (completion == nullptr) completion = model.AddComponent<BossDressCompletion>();
    completion->Watch(*switcher, std::move(complete));
    std::vector<const Units::Items::EquipmentConfig*> equips;
    std::vector<Units::Items::EquipmentElement> elements;
    if (kind == Gameplay::Level::BossDressKind::OtherBoss && record.Origin != nullptr) {
        auto hired = std::static_pointer_cast<const HiredBossInformation>(record.Origin);
        auto& boss = const_cast<HiredBossInformation&>(*hired);
        Split(boss.GetEquipmentsToDisplay(), equips, elements);
        switcher->ApplyEquipmentVisuals(boss, equips, elements, layer, boss.UnitType, false);
    } else {
        // A record without its boss (an authored mock) is shown in its own type without equipment.
        std::shared_ptr<const BossInformation> origin =
            kind == Gameplay::Level::BossDressKind::PlayerBoss ? std::static_pointer_cast<const BossInformation>(record.Origin) : nullptr;
        BossInformation bare;
        const BossInformation* boss = origin.get();
        if (boss == nullptr) {
            bare.UnitType = UnitTypeOf(record);
            boss = &bare;
        } else {
            Split(const_cast<BossInformation&>(*boss).GetModelEquipsToDisplay(true), equips, elements);
        }
        // A type without its specialisation names no piece's models: the boss is then dressed as its
        // own type, which takes the race's default specialisation and then its weapon's.
        std::optional<Units::UnitType> shown;
        if (boss->UnitType.Spec != Units::UnitSpec::None) shown = boss->UnitType;
        switcher->ApplyEquipmentVisuals(*boss, equips, elements, layer, shown, -1, false);
        // The player's own boss wears the flags and auras of its ranked positions.
        if (origin != nullptr) Players::RankedUtil::ApplyRankedRewardsVisual(*origin, switcher, origin->UnitType, false);
    }
    return Place(model, layer);
}

BossModelParts PlayerBossBuildSource::PlaceUndressed(Platform::GameObject& model, const std::string& layer) { return Place(model, layer); }

}  // namespace Corvane::Game
