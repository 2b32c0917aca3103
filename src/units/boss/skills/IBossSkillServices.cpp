#include "units/boss/skills/IBossSkillServices.h"

namespace Corvane::Gameplay::Unit::BossSkills {

std::unique_ptr<IBossSkillPreCaster> IBossSkillServices::CreateFindAndFollowPreCaster(Skills::IBossSkillComponent&, std::function<void()>,
                                                                                      std::function<void()>, Bosses::Boss&, float,
                                                                                      Skills::SkillCastPositionChooserType) {
    return nullptr;
}
std::unique_ptr<IBossSkillPreCaster> IBossSkillServices::CreateGizmoPreCaster(Bosses::Boss&, std::function<void()>, GizmoType, float, float,
                                                                              bool) {
    return nullptr;
}
bool IBossSkillServices::BakeSkillSettings(BasicBossSkillSettings&, Bosses::Boss&) { return true; }
void IBossSkillServices::AddGfxToBeBaked(int, int) {}
GfxUse IBossSkillServices::PlayPooledGfxAt(int, const Platform::Transform&, Platform::Vector3, float) { return {}; }
GfxUse IBossSkillServices::PlayPooledGfxAtPosition(int, Platform::Vector3, Platform::Vector3, float) { return {}; }
GfxUse IBossSkillServices::PlayPooledGfxAndReparent(int, Platform::Transform&, float) { return {}; }
void IBossSkillServices::StopGfx(const GfxUse&, bool) {}
int IBossSkillServices::CreateFillingGaugeGizmo(Teams, Platform::Vector3, float, float) { return 0; }
void IBossSkillServices::CancelGizmo(int) {}
Platform::Vector3 IBossSkillServices::GetNearestWalkablePosition(Platform::Vector3 position) { return position; }
Platform::Vector3 IBossSkillServices::GetMaxPointAtStraightLine(Platform::Vector3 from, Platform::Vector3 direction, float distance) {
    return from + direction * distance;
}
bool IBossSkillServices::IsRankedLevel() { return false; }
bool IBossSkillServices::IsCarrying(Bosses::Boss&) { return false; }
bool IBossSkillServices::CanCarryEntity(Bosses::Boss&, IEntity&) { return false; }
void IBossSkillServices::CarryUnit(Bosses::Boss&, IEntity&) {}
void IBossSkillServices::StartCarryingEntity(Bosses::Boss&, IEntity&) {}
void IBossSkillServices::StopCarryingEntity(Bosses::Boss&, Platform::Vector3) {}
int IBossSkillServices::ThrowSkillId(Bosses::Boss&) { return 0; }
void IBossSkillServices::HideWeaponsInstant(Bosses::Boss&) {}
void IBossSkillServices::ShowWeaponsInstant(Bosses::Boss&) {}

IBossSkillServices& IBossSkillServices::Current() {
    static IBossSkillServices none;
    return _installed != nullptr ? *_installed : none;
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
