/*
 * Fills buff and formation records from JSON objects. The small records are read field by field,
 * while the two rarity rows share one template that also builds their list of attributes through
 * the BuffAttribute reader. A document of the wrong shape ends in an exception, not in a partly
 * checked record handed back as complete.
 */
#pragma once

#include <memory>

#include "net/records/pvp/AttributeDVRange.h"
#include "net/records/pvp/Buff.h"
#include "net/records/pvp/BuffAttribute.h"
#include "net/records/pvp/FormationBuff.h"
#include "net/records/pvp/FormationBuffConfig.h"
#include "net/records/pvp/FormationCell.h"
#include "net/records/pvp/MinionBuffConfig.h"
#include "platform/assets/AssetJson.h"

// The configuration records the mode's assets share with the wire, read from their JSON form (beside
// the records, so that nlohmann finds them by the records' namespace).
namespace POCO::Multiplayer {

inline void from_json(const nlohmann::json& j, BuffAttribute& a) {
    Platform::Json::RequireObject(j, "BuffAttribute");
    Platform::Json::Read(j, "AttributeId", a.AttributeId);
    Platform::Json::Read(j, "Value", a.Value);
}

inline void from_json(const nlohmann::json& j, Buff& a) {
    Platform::Json::RequireObject(j, "Buff");
    Platform::Json::Read(j, "AttributeId", a.AttributeId);
    Platform::Json::Read(j, "MinionArchetype", a.MinionArchetype);
}

inline void from_json(const nlohmann::json& j, FormationBuff& a) {
    Platform::Json::RequireObject(j, "FormationBuff");
    Platform::Json::Read(j, "AttributeId", a.AttributeId);
    Platform::Json::Read(j, "AttributeDV", a.AttributeDV);
}

inline void from_json(const nlohmann::json& j, FormationCell& a) {
    Platform::Json::RequireObject(j, "FormationCell");
    Platform::Json::Read(j, "Cell", a.Cell);
    Platform::Json::Read(j, "Archetype", a.Archetype);
}

inline void from_json(const nlohmann::json& j, AttributeDVRange& a) {
    Platform::Json::RequireObject(j, "AttributeDVRange");
    Platform::Json::Read(j, "Min", a.Min);
    Platform::Json::Read(j, "Max", a.Max);
}

namespace Detail {
// Serves both row types because each has a Rarity and an optional list named Values; what is the
// record name used in error messages.
template <class Row>
void ReadBuffRow(const nlohmann::json& j, Row& row, const char* what) {
    Platform::Json::RequireObject(j, what);
    Platform::Json::Read(j, "Rarity", row.Rarity);
    auto values = j.find("Values");
    // A missing key and an explicit null are treated alike: Values is left as it was, and that is
    // not an error.
    if (values == j.end() || values->is_null()) return;
    if (!values->is_array()) throw nlohmann::json::type_error::create(302, std::string(what) + ".Values must be a list", &j);
    // Creates the list before filling it, so an empty JSON list gives a present list with no
    // entries, distinct from an absent one. It also discards entries from an earlier read.
    row.Values.emplace();
    // Each entry gets its own shared record, in the order of the JSON list.
    for (const nlohmann::json& value : *values) row.Values->push_back(std::make_shared<BuffAttribute>(value.get<BuffAttribute>()));
}
}  // namespace Detail

inline void from_json(const nlohmann::json& j, MinionBuffConfig& a) { Detail::ReadBuffRow(j, a, "MinionBuffConfig"); }
inline void from_json(const nlohmann::json& j, FormationBuffConfig& a) { Detail::ReadBuffRow(j, a, "FormationBuffConfig"); }

}  // namespace POCO::Multiplayer
