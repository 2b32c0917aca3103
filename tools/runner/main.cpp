#include "platform/log/LogSink.h"

#include <cstdio>

int main() {
    Platform::LogSink::SetEcho(true);
    Platform::Debug::Log("tyrantfall: engine layer not yet built");
    std::printf("frames run: 0\n");
    return 0;
}
