/*
 * Holds a tree of races, each with its own class entries, filled from JSON and searched by race.
 * The three from_json functions mirror that nesting: the collection reads its races, and each race
 * reads its classes. They sit in the namespace of their types so that argument-dependent lookup
 * finds them.
 */
#pragma once

#include <string>
#include <vector>

#include "items/UnitClassNew.h"
#include "items/UnitRace.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Units {

struct ClassInfos {
    std::string ClassName;
    UnitClassNew Class = UnitClassNew::None;
    std::string ClassDescription;
};

struct RaceInfos {
    std::string Name;
    std::string Description;
    UnitRace Race = UnitRace::None;
    // Classes are stored inside their race, so one class can appear under several races with a
    // different name and description.
    std::vector<ClassInfos> RaceClasses;
};

// The playable races with their classes, for the creation screens.
class RaceCollectionAsset {
public:
    std::vector<RaceInfos> Races;

    // The first race entry of that race; none when absent.
    const RaceInfos* RaceByType(UnitRace race) const {
        for (const auto& entry : Races) {
            // The result points into Races and stays valid only while that vector is neither
            // changed nor destroyed.
            if (entry.Race == race) return &entry;
        }
        return nullptr;
    }
};

inline void from_json(const nlohmann::json& j, ClassInfos& a) {
    Platform::Json::RequireObject(j, "ClassInfos");
    Platform::Json::Read(j, "ClassName", a.ClassName);
    Platform::Json::Read(j, "Class", a.Class);
    Platform::Json::Read(j, "ClassDescription", a.ClassDescription);
}
inline void from_json(const nlohmann::json& j, RaceInfos& a) {
    Platform::Json::RequireObject(j, "RaceInfos");
    Platform::Json::Read(j, "Name", a.Name);
    Platform::Json::Read(j, "Description", a.Description);
    Platform::Json::Read(j, "Race", a.Race);
    Platform::Json::Read(j, "RaceClasses", a.RaceClasses);
}
inline void from_json(const nlohmann::json& j, RaceCollectionAsset& a) {
    Platform::Json::RequireObject(j, "RaceCollectionAsset");
    Platform::Json::Read(j, "Races", a.Races);
}

}  // namespace Corvane::Units
