#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

#include "Options.h"
#include "Server.h"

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
