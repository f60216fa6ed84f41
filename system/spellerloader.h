#pragma once

// A TSpeller made on a thread of its own: loading the dictionaries takes
// tens of milliseconds each, during which the screen stays live.

#include <atomic>
#include <memory>
#include <thread>

#include "system/speller.h"

class TSpellerLoader {
public:
    // Starts loading at once. The thread takes no signals: they stay the
    // main thread's.
    explicit TSpellerLoader(TSpellerConfig config);
    // Waits for the thread when it is still loading.
    ~TSpellerLoader();
    TSpellerLoader(const TSpellerLoader&) = delete;
    TSpellerLoader& operator=(const TSpellerLoader&) = delete;

    // The speller is made; Take will not wait.
    bool Ready() const { return ready_.load(std::memory_order_acquire); }
    // The speller, waiting for it when not Ready; null once taken.
    std::unique_ptr<TSpeller> Take();

private:
    std::unique_ptr<TSpeller> speller_;
    std::atomic<bool> ready_{false};
    std::thread thread_;
};
