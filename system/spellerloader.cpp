#include "system/spellerloader.h"

#include <signal.h>

#include <utility>

TSpellerLoader::TSpellerLoader(TSpellerConfig config) {
    // The thread is born with every signal blocked, so none is ever
    // handled on it.
    sigset_t all, saved;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &saved);
    thread_ = std::thread([this, config = std::move(config)] {
        speller_ = std::make_unique<TSpeller>(config);
        ready_.store(true, std::memory_order_release);
    });
    pthread_sigmask(SIG_SETMASK, &saved, nullptr);
}

TSpellerLoader::~TSpellerLoader() {
    if (thread_.joinable()) thread_.join();
}

std::unique_ptr<TSpeller> TSpellerLoader::Take() {
    if (thread_.joinable()) thread_.join();
    return std::move(speller_);
}
