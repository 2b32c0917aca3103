#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

#include "Options.h"
#include "Server.h"

#ifdef __SANITIZE_ADDRESS__
// A sanitized server would read every global's check record and mark its guard bytes as it starts,
// which left it some 400 MB resident before its first answer, with dozens started beside the test
// programs and roads. Its overflows past a global are the one check it goes without: the heap and
// the stack stay checked, and the same code's globals stay checked in the test programs. An
// ASAN_OPTIONS of the caller's still overrides this.
extern "C" const char* __asan_default_options() { return "report_globals=0"; }
#endif

int main(int argc, char** argv) {
    DevServer::Options options;
    std::string problem;
    bool help = false;
    if (!DevServer::Options::Parse(argc, argv, options, problem, help)) {
        std::fprintf(stderr, "tyrantfall-devserver: %s\n%s", problem.c_str(), DevServer::Options::Usage());
        return 2;
    }
    if (help) {
        std::fputs(DevServer::Options::Usage(), stdout);
        return 0;
    }

    // Termination requests are taken by one thread, before any other exists, so that every
    // thread inherits the mask and the server shuts down cleanly.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    DevServer::Server server(std::move(options));
    if (!server.Start(problem)) {
        std::fprintf(stderr, "tyrantfall-devserver: %s\n", problem.c_str());
        return 1;
    }

    std::atomic<bool> exiting = false;
    std::thread signalWaiter([&] {
        int signal = 0;
        if (sigwait(&stopSignals, &signal) == 0 && !exiting) {
            server.RequestStop();
        }
    });

    std::printf("listening on 127.0.0.1:%d\n", server.Port());
    std::fflush(stdout);
    server.Run();

    exiting = true;
    pthread_kill(signalWaiter.native_handle(), SIGTERM);
    signalWaiter.join();
    return 0;
}
