/*
 * Holds one equipment set as read from JSON and offers its unit-type key part by part to code that
 * knows only ITypable. ItemCollectionAsset::IsOfSet compares a piece with the rank, tier, set
 * index, source and unit type kept here, so a change to one of these, through a setter or
 * directly, changes which pieces belong to the set.
 */
#pragma once

#include <string>
#include <vector>

#include "items/EquipmentSetBonus.h"
#include "items/EquipmentSource.h"
#include "items/ITypable.h"
#include "items/EquipmentTier.h"
#include "items/UnitType.h"
#include "items/catalogues/EquipmentColors.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Units::Items {

// An equipment set of the catalogue: the pieces sharing its rank, tier, set index and unit types.
// Its key's parts read and write UnitType.
class EquipmentSetAsset : public ITypable {
public:
    int Id{};
    std::string NameKey;
    // A piece belongs when its own rank equals this one or is -1. The -1 wildcard counts on the
    // piece's side: a set with rank 3 takes pieces of rank 3 and -1.
    int Rank{};
    int SetIndex{};
    EquipmentTier Tier = EquipmentTier::None;
    // The default None has the value 1 and acts as "no filter" when pieces are matched, so a set
    // without a source takes pieces from any source.
    EquipmentSource Source = EquipmentSource::None;
    std::vector<EquipmentSetBonus> SetBonuses;
    EquipmentColors Colors;
    int SetLevelRequirement{};
    Units::UnitType UnitType;

    UnitController Controller() const override { return UnitType.Controller; }
    void SetController(UnitController value) override { UnitType.Controller = value; }
    UnitRace Race() const override { return UnitType.Race; }
    void SetRace(UnitRace value) override { UnitType.Race = value; }
    UnitClassNew Class() const override { return UnitType.Class; }
    void SetClass(UnitClassNew value) override { UnitType.Class = value; }
    UnitSpec Spec() const override { return UnitType.Spec; }
    void SetSpec(UnitSpec value) override { UnitType.Spec = value; }
    UnitSpecial Special() const override { return UnitType.Special; }
    void SetSpecial(UnitSpecial value) override { UnitType.Special = value; }
};

// The quoted keys are the data format: renaming a member must leave its string as it is, or
// existing data no longer fills the field.
inline void from_json(const nlohmann::json& j, EquipmentSetAsset& a) {
    Platform::Json::RequireObject(j, "EquipmentSetAsset");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "NameKey", a.NameKey);
    Platform::Json::Read(j, "Rank", a.Rank);
    Platform::Json::Read(j, "SetIndex", a.SetIndex);
    Platform::Json::Read(j, "Tier", a.Tier);
    Platform::Json::Read(j, "Source", a.Source);
    Platform::Json::Read(j, "SetBonuses", a.SetBonuses);
    Platform::Json::Read(j, "Colors", a.Colors);
    Platform::Json::Read(j, "SetLevelRequirement", a.SetLevelRequirement);
    Platform::Json::Read(j, "UnitType", a.UnitType);
}

}  // namespace Corvane::Units::Items
