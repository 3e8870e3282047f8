// Watches a FIFO for an open that waits for a writer, as opening a FIFO for reading does, and
// lets it through by opening the other end: a test of code that must never wait on a FIFO then
// ends (and can tell that it waited) instead of hanging.
#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace KorvelTest {

class FifoOpenWatch {
public:
    explicit FifoOpenWatch(std::string path) : path_(std::move(path)), thread_([this] { watch(); }) { }
    ~FifoOpenWatch() { stop(); }
    FifoOpenWatch(const FifoOpenWatch&) = delete;
    FifoOpenWatch& operator=(const FifoOpenWatch&) = delete;

    // Ends the watch; true when some open of the FIFO waited for a writer meanwhile.
    bool sawWaitingOpen()
    {
        stop();
        return sawWaitingOpen_;
    }

private:
    void watch()
    {
        // An open that does not wait is over long before this; only one that waits is seen.
        for (int i = 0; i < 20 && !done_; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        while (!done_) {
            // A non-blocking open for writing succeeds only while a reader is there.
            const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                ::close(writer);
                sawWaitingOpen_ = true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    void stop()
    {
        done_ = true;
        if (thread_.joinable())
            thread_.join();
    }

    std::string path_;
    std::atomic<bool> done_{false};
    std::atomic<bool> sawWaitingOpen_{false};
    std::thread thread_;
};

} // namespace KorvelTest
