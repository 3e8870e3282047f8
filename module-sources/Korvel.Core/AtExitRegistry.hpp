// Clean-ups that run at process exit, newest first: module initialisers register the
// finalisers of their module-level objects here. The registry is hooked into the C runtime's
// exit once, on first use.
#pragma once

#include <atomic>
#include <cstdint>

namespace Korvel::Core {

using AtExitRoutine = void (*)();

class AtExitRegistry {
public:
    static constexpr std::uint16_t entriesPerBlock = 510;

    struct Block {
        Block* previousBlock;
        std::uint16_t count;
        AtExitRoutine entries[entriesPerBlock];
    };

    // Constant-initialised: the first block lives in the registry itself.
    constexpr AtExitRegistry() noexcept : currentBlock_(&firstBlock_), firstBlock_{} { }
    AtExitRegistry(const AtExitRegistry&) = delete;
    AtExitRegistry& operator=(const AtExitRegistry&) = delete;

    // Thread-safe. A full block is followed by a new heap block at once.
    void add(AtExitRoutine routine);
    // Runs the routines newest first, across blocks, and frees the heap blocks.
    void runAll();

    std::uint64_t blockCount() const;

private:
    Block* currentBlock_;
    std::atomic<std::uint8_t> lock_{0};
    Block firstBlock_;
};

// Adds a routine to the process's registry; null only makes sure that the runner is hooked.
void registerAtExit(AtExitRoutine routine);

// The runner that the C runtime calls at exit.
void runAtExit();

} // namespace Korvel::Core
