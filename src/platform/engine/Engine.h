#pragma once

#include <cstddef>

#include "platform/engine/EngineEvent.h"
#include "platform/engine/IFrameService.h"

namespace Platform {

// The driver's entry point. Step(dt) runs one frame in this order:
//   1. advance Time by dt;  2. frame services;  3. pending Awake/OnEnable;  4. Start of components
//   queued in earlier frames;  5. Update;  6. task steps;  7. LateUpdate, then late services;  8. destruction of
//   objects destroyed during the frame;  9. a requested scene load;  10. end-of-frame waits;
//   11. destruction of what steps 9 and 10 destroyed.
class Engine {
public:
    static void Step(float dt);
    // True while Step runs.
    static bool InFrame();

    // Tears everything down: the touch driver's finger and the screen's touches (untold), every task,
    // every object of every scene (their components are told, as on quit), every tween (untold),
    // services, scene builders and subscribers, the frame clock.
    // Tests call it between cases.
    static void Reset();
    // The frame clock starts again from nothing (game, unscaled and real time, frame count) and the
    // objects stay: a driver that compares two runs in one process starts each at the same reading.
    // Refused from inside a frame.
    static void RestartClock();

    static void AddService(IFrameService* service);
    static void RemoveService(IFrameService* service);
    // Pumped after the frame's late callbacks (the tween library's late loop).
    static void AddLateService(IFrameService* service);
    static void RemoveLateService(IFrameService* service);

    // The game asks to quit through Application::Quit; the driver checks it and then calls Shutdown.
    // Sends OnApplicationQuit to every component, raises Quitting, then Reset.
    static void Shutdown();
    static inline EngineEvent<> Quitting;

    // Live objects (GameObjects and components) and GameObjects over the loaded scenes.
    static std::size_t LiveObjectCount();
    static std::size_t GameObjectCount();

private:
};

}  // namespace Platform
