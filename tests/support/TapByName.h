#pragma once

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/TouchDriver.h"

namespace TestSupport {

// A finger on the object of that name, as a player taps it: the test fails where nothing of that name
// stands or the touch does not reach it.
inline void Tap(const char* name) {
    Platform::GameObject* go = Platform::GameObject::Find(name);
    ASSERT_NE(go, nullptr) << name;
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(go).Reached) << name;
}

}  // namespace TestSupport
