/*
 * Keeps the mode's bundles, parsed templates and floating damage numbers in static state that
 * outlives a scene. Setup opens the bundles over several frames and then fills the stock of
 * inactive numbers; it ends early while that stock's parent still lives. A number moves from the
 * free list to the lent list in TakeNumber and back through ReturnNumber or ReturnLentNumbers.
 * Release destroys the numbers but keeps bundles and templates, so a later Setup opens the bundles
 * again yet reuses the parsed number template.
 */
#include "pvp/match/MultiplayerPool.h"

#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetResult.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "core/registry/Alias.h"
#include "pvp/config/MultiplayerConfiguration.h"
#include "pvp/match/BattleContext.h"
#include "pvp/match/DamageNumber.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerGameplayManager.h"
#include "units/core/skills/IUnitSkillComponent.h"

namespace Corvane::Multiplayer {

namespace {
// A running battle's services decide alone: when its Minions is null the answer is null, with no
// fallback to the game's services.
IMinionAssets* MinionAssets() {
    if (BattleContext* battle = BattleContext::Current()) return battle->GetServices().Minions;
    return BattleContext::GameServicesOrNone().Minions;
}
}  // namespace

const Platform::SceneTemplate* MultiplayerPool::GetModel(int modelId) {
    IMinionAssets* assets = MinionAssets();
    return assets != nullptr ? assets->GetModel(modelId) : nullptr;
}

std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> MultiplayerPool::GetSkill(std::string_view assetName) {
    IMinionAssets* assets = MinionAssets();
    return assets != nullptr ? assets->GetSkill(assetName) : nullptr;
}

Platform::Task MultiplayerPool::Setup() {
    // A pool whose numbers went with everything else (the engine reset under it) is set up again.
    if (_initialized && _damagePoolParent.Get() != nullptr) co_return;
    // The game ships both bundles in its content: each is opened in a frame of its own, the skills
    // first; one that is missing is said in the log, and the battles then make no units.
    std::string error;
    _skillsAssetBundle = Platform::AssetBundle::Open(SkillsBundle, &error);
    if (_skillsAssetBundle == nullptr) Platform::Debug::LogError("MultiplayerPool: " + error);
    co_yield nullptr;
    _modelsAssetBundle = Platform::AssetBundle::Open(ModelsBundle, &error);
    if (_modelsAssetBundle == nullptr) {
        Platform::Debug::LogError("MultiplayerPool: " + error);
    } else {
        // A failed read is turned into a failed parse result, so the single check below reports
        // either error with its own text.
        auto json = _modelsAssetBundle->ReadJson(UnitAssetName);
        auto parsed = json ? Platform::SceneTemplate::Parse(*json.Asset, UnitAssetName) : Platform::AssetResult<Platform::SceneTemplate>::Fail(json.Error);
        _unitTemplate = std::move(parsed.Asset);
        if (_unitTemplate == nullptr) Platform::Debug::LogError("MultiplayerPool: no battle unit template: " + parsed.Error);
    }
    co_yield nullptr;
    SetupDamageNumbers(NumberTemplate());
    // Set even when a bundle or template failed to load: the flag says that Setup has run, not
    // that every asset was found.
    _initialized = true;
    // A caller that yields on Setup waits this much longer, although IsInitialized is already
    // true.
    co_yield Platform::WaitForSeconds{0.25f};
}

// The returned prototype belongs to the cached template, so callers must not destroy it. Only a
// successful parse is cached; after a failure the next call reads the bundle again.
const Platform::GameObject* MultiplayerPool::NumberTemplate() {
    if (_numberTemplate != nullptr) return _numberTemplate->Prototype();
    const auto config = Util::Alias::Get<MultiplayerConfiguration>();
    if (config == nullptr || config->DamageNumberTemplate.empty()) {
        Platform::Debug::LogError("MultiplayerPool: the mode's configuration names no damage number template");
        return nullptr;
    }
    std::string error;
    const auto bundle = Platform::AssetBundle::Open(InterfaceBundle, &error);
    auto json = bundle != nullptr ? bundle->ReadJson(config->DamageNumberTemplate) : Platform::AssetResult<nlohmann::json>::Fail(error);
    auto parsed = json ? Platform::SceneTemplate::Parse(*json.Asset, config->DamageNumberTemplate) : Platform::AssetResult<Platform::SceneTemplate>::Fail(json.Error);
    if (parsed.Asset == nullptr) {
        Platform::Debug::LogError("MultiplayerPool: no damage number template \"" + config->DamageNumberTemplate + "\": " + parsed.Error);
        return nullptr;
    }
    _numberTemplate = std::move(parsed.Asset);
    return _numberTemplate->Prototype();
}

void MultiplayerPool::SetupDamageNumbers(const Platform::GameObject* numberTemplate) {
    if (_damagePoolParent.Get() != nullptr) return;
    _damageNumbers.clear();
    _damageNumbers.reserve(DAMAGE_POOL_CAPACITY);
    // When the old parent is gone, both lists may still hold references to numbers that went with
    // it, so they start empty.
    _lent.clear();
    _lent.reserve(DAMAGE_POOL_CAPACITY);
    Platform::GameObject* parent = Platform::GameObject::Create("DamagePool");
    Platform::Object::DontDestroyOnLoad(parent);
    // Stored before the template is checked, so a pool without numbers still counts as made: a
    // second call returns at the top until Release drops the parent.
    _damagePoolParent = parent;
    if (numberTemplate == nullptr || numberTemplate->GetComponent<DamageNumber>() == nullptr) {
        Platform::Debug::LogError("MultiplayerPool: the damage number template carries no DamageNumber; the battle shows no numbers");
        return;
    }
    for (int i = 0; i < DAMAGE_POOL_CAPACITY; ++i) {
        Platform::GameObject* object = Platform::Object::Instantiate(numberTemplate, &parent->GetTransform());
        object->SetName("DamageNumber");
        object->SetActive(false);
        _damageNumbers.emplace_back(object->GetComponent<DamageNumber>());
    }
}

DamageNumber* MultiplayerPool::TakeNumber() {
    // Entries whose number has been destroyed are dropped on the way. With a dead reference on top
    // of a living one, the first pass discards the dead one and the second lends the living one.
    while (!_damageNumbers.empty()) {
        DamageNumber* number = _damageNumbers.back().Get();
        _damageNumbers.pop_back();
        if (number != nullptr) {
            _lent.emplace_back(number);
            return number;
        }
    }
    return nullptr;
}

void MultiplayerPool::ReturnNumber(DamageNumber& number) {
    if (Platform::GameObject* parent = _damagePoolParent.Get()) number.GetTransform()->SetParent(&parent->GetTransform(), false);
    number.GetGameObject()->SetActive(false);
    // The order of the lent list carries no meaning, so the last entry fills the gap instead of
    // shifting the rest. The free list is not searched, so a number is to be given back once per
    // loan.
    for (std::size_t i = 0; i < _lent.size(); ++i) {
        if (_lent[i].Get() != &number) continue;
        _lent[i] = _lent.back();
        _lent.pop_back();
        break;
    }
    _damageNumbers.emplace_back(&number);
}

void MultiplayerPool::ReturnLentNumbers() {
    while (!_lent.empty()) {
        DamageNumber* number = _lent.back().Get();
        if (number == nullptr) {
            _lent.pop_back();
            continue;
        }
        // The size tells whether Unregister already gave the number back. With three lent, two
        // left means it did; three left means ReturnNumber must do it, so the list shrinks on
        // every pass and the loop ends.
        const std::size_t before = _lent.size();
        number->Unregister();
        // A number already inactive is not given back by its own stop: it is taken back here.
        if (_lent.size() == before) ReturnNumber(*number);
    }
}

// Counts living numbers only, so the result can be lower than the length of the free list.
int MultiplayerPool::FreeNumbers() {
    int free = 0;
    for (const auto& held : _damageNumbers) free += held.Get() != nullptr ? 1 : 0;
    return free;
}

void MultiplayerPool::Release() {
    // Either sign is enough: SetupDamageNumbers can make the parent without Setup having run, and
    // the parent can be destroyed while the flag still stands.
    if (_initialized || _damagePoolParent.Get() != nullptr) {
        for (const auto& held : _damageNumbers) {
            if (DamageNumber* number = held.Get()) Platform::Object::Destroy(number->GetGameObject());
        }
        // Lent numbers may hang under another parent than the pool's, so destroying the pool's
        // parent alone would not reach them.
        for (const auto& held : _lent) {
            if (DamageNumber* number = held.Get()) Platform::Object::Destroy(number->GetGameObject());
        }
        _damageNumbers.clear();
        _lent.clear();
        _initialized = false;
        if (Platform::GameObject* parent = _damagePoolParent.Get()) Platform::Object::Destroy(parent);
        _damagePoolParent.Reset();
    }
    // From here on the work is done even if the pool was never set up: the last match results and
    // the tooltip templates do not depend on it.
    MultiplayerGameplayManager::LastQuickplayResult.reset();
    MultiplayerGameplayManager::LastChampionshipResult.reset();
    if (auto* tooltips = Followers::Tooltip::TooltipHandler::Instance()) tooltips->ReleaseMultiplayer();
}

}  // namespace Corvane::Multiplayer
