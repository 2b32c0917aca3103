/*
 * Turns a formation buff's DV into a whole amount by linear interpolation within the range set for
 * its stat.
 */
#include "net/records/pvp/FormationBuffUtil.h"

#include "platform/math/Mathf.h"

namespace POCO::Multiplayer {

std::int32_t FormationBuffUtil::ExtraAmount(const FormationBuff& buff, const MultiplayerConfig& config) {
    const AttributeDVRange* range = nullptr;
    if (buff.AttributeId == MinionStat::ATTACK) {
        range = &config.FormationAttackDVRange;
    } else if (buff.AttributeId == MinionStat::HEALTH) {
        range = &config.FormationHealthDVRange;
    } else {
        return 0;
    }
    // With Min 10, Max 30 and DV 25 this is 10 + 25 x 20 / 100 = 15. The DV is not clamped, so one
    // outside 0 to 100 lands outside the range.
    const float amount = range->Min + static_cast<float>(buff.AttributeDV) * (range->Max - range->Min) / 100.0f;
    return Platform::Mathf::RoundToInt(amount);
}

}  // namespace POCO::Multiplayer
