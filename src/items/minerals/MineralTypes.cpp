/*
 * Compares, hashes and prints lists of mineral types, counting entries per type so that slot order
 * does not matter to equality or hash. MineralTypes::Equals also counts runes, while
 * MineralsComparer counts just the four regular types.
 */
#include "items/minerals/MineralTypes.h"

#include "core/collections/EnumCache.h"
#include "platform/log/LogSink.h"

namespace Corvane::Minerals {

const std::string& MineralTypes::ToString() const {
    // The text is built from Types on the first call and then kept, so Types should be settled
    // before that. DPS then Tank gives "-DPS-Tank-".
    if (!_textBuilt) {
        _text = "-";
        for (MineralType type : Types) _text += Corvane::Utils::EnumCache<MineralType>::String(type) + "-";
        _textBuilt = true;
    }
    return _text;
}

int MineralTypes::Count(MineralType type) const {
    int count = 0;
    for (MineralType t : Types) count += t == type ? 1 : 0;
    return count;
}

bool MineralTypes::Equals(const MineralTypes& other) const {
    Platform::Debug::Log("Mineral Equals called");
    if (Types.size() != other.Types.size()) return false;
    for (MineralType type : {MineralType::DPS, MineralType::Tank, MineralType::Regen, MineralType::Speed, MineralType::Rune}) {
        if (Count(type) != other.Count(type)) return false;
    }
    return true;
}

bool MineralsComparer::Equals(const MineralTypes& x, const MineralTypes& y) const {
    if (x.Types.size() != y.Types.size()) {
        Platform::Debug::Log("Mineral Equality Comparer return False. Count not equal.");
        return false;
    }
    for (MineralType type : {MineralType::DPS, MineralType::Tank, MineralType::Regen, MineralType::Speed}) {
        if (x.Count(type) != y.Count(type)) {
            Platform::Debug::Log("Mineral Equality Comparer return False. Types not equal.");
            return false;
        }
    }
    return true;
}

// DPS, Tank, DPS gives 1 + 1000 + 1 = 1002 in any order, so lists that compare equal hash alike.
// Different lists may collide: ten DPS and one Regen both give 10, and Equals tells them apart by
// length.
std::size_t MineralsComparer::GetHashCode(const MineralTypes& obj) const {
    std::size_t hash = 0;
    for (MineralType type : obj.Types) {
        switch (type) {
            case MineralType::DPS: hash += 1; break;
            case MineralType::Regen: hash += 10; break;
            case MineralType::Speed: hash += 100; break;
            case MineralType::Tank: hash += 1000; break;
            // Other types add nothing because Equals does not count them either; adding to the
            // hash here could give equal keys different hashes.
            default: break;
        }
    }
    return hash;
}

}  // namespace Corvane::Minerals
