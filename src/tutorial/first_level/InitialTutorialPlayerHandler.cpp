#include "tutorial/first_level/InitialTutorialPlayerHandler.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/assets/AssetLoader.h"
#include "platform/log/LogSink.h"
#include "items/bosses/BossInformation.h"

namespace Corvane::Tutorials {

InitialTutorialPlayerHandler* InitialTutorialPlayerHandler::StandIn() {
    if (_active) return _standIn.Get();
    auto* object = Platform::GameObject::Create("InitialTutorialPlayerHandler");
    Platform::Object::DontDestroyOnLoad(object);
    return object->AddComponent<InitialTutorialPlayerHandler>();
}

void InitialTutorialPlayerHandler::Awake() {
    InitialTutorialPlayerHandler* earlier = _active ? _standIn.Get() : nullptr;
    if (!_active) _original = Players::PlayerHandler::Instance();
    // Its creation makes it the current handler.
    PlayerHandler::Awake();
    // The tutorial speaks for the real player to the server.
    Players::PlayerHandler* real = _original.Get();
    if (real != nullptr && real->Player && Player) Player->Id = real->Player->Id;
    auto mockup = Platform::AssetLoader::Load<InitialTutorialMockupPlayer>(InitialTutorialMockupPlayer::Folder,
                                                                          InitialTutorialMockupPlayer::Name);
    if (!mockup) {
        Platform::Debug::LogError("the first level's player has no boss: " + mockup.Error);
    } else {
        TakeMockup(std::move(mockup.Asset));
    }
    _standIn = this;
    _active = true;
    // Destroyed last, once _standIn already names the new handler.
    if (earlier != nullptr && earlier != this) Platform::Object::Destroy(earlier->GetGameObject());
}

bool InitialTutorialPlayerHandler::TakeMockup(std::shared_ptr<const InitialTutorialMockupPlayer> mockup) {
    if (!mockup || !Player) return false;
    auto boss = std::make_shared<Units::Items::BossInformation>();
    boss->Name = mockup->BossName;
    boss->UnitType = Units::UnitType{Units::UnitController::Player, mockup->Race, Units::UnitClassNew::Warrior,
                                     Units::UnitSpec::None, Units::UnitSpecial::None};
    boss->InitializeBoss();
    boss->SetExperienceLevel(mockup->ExperienceLevel);
    // The catalogue's warrior skills a new boss starts with give way to the level's own.
    boss->EquippedActiveSkills.clear();
    boss->UnlockedActiveSkills.clear();
    for (const Units::ActiveSkillInfo& skill : mockup->Skills) {
        // These pointers reach into the mock-up's own vector, so they hold only while the mock-up
        // lives; _mockup below keeps it.
        boss->EquippedActiveSkills.push_back(&skill);
        boss->UnlockedActiveSkills.push_back(&skill);
    }
    _mockup = std::move(mockup);
    Player->Bosses = {boss};
    return true;
}

void InitialTutorialPlayerHandler::Restore() {
    if (!_active) return;
    _active = false;
    if (InitialTutorialPlayerHandler* standIn = _standIn.Get()) Platform::Object::Destroy(standIn->GetGameObject());
    _standIn.Reset();
    Players::PlayerHandler::SetInstance(_original.Get());
    _original.Reset();
}

}  // namespace Corvane::Tutorials
