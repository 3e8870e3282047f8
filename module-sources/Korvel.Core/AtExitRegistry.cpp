/*
 * Exit routines are kept in a chain of blocks, filled at the newest block and drained from there
 * back to the first. registerAtExit hooks runAtExit into the C runtime before it files a routine,
 * and both work on the one process-wide registry.
 */
#include "Korvel.Core/AtExitRegistry.hpp"

#include "Korvel.Core/Allocation.hpp"
#include "Korvel.Core/OnceFlag.hpp"
#include "Korvel.Core/Raise.hpp"

#include <cstdlib>

namespace Korvel::Core {
namespace {

// Constant initialisation makes both usable from other files' static initialisers, whatever order
// those run in.
constinit AtExitRegistry processRegistry;
constinit OnceFlag runnerRegistered;

// Spins on one byte: registrations are short and rare.
class SpinLock {
public:
    explicit SpinLock(std::atomic<std::uint8_t>& word) : word_(word)
    {
        while (word_.exchange(1) != 0) { }
    }
    ~SpinLock() { word_.exchange(0); }

private:
    std::atomic<std::uint8_t>& word_;
};

} // namespace

void AtExitRegistry::add(AtExitRoutine routine)
{
    SpinLock lock(lock_);
    std::uint16_t index = currentBlock_->count;
    if (index >= entriesPerBlock)
        raiseIndexOutOfBounds();
    currentBlock_->entries[index] = routine;
    currentBlock_->count = index + 1;
    // The 510th routine goes to index 509 and brings in the next block, so the current block has a
    // free entry whenever add begins. The new block is zeroed, so its count starts at 0.
    if (index + 1 == entriesPerBlock) {
        auto* block = static_cast<Block*>(allocateZeroedOrAbort(sizeof(Block)));
        block->previousBlock = currentBlock_;
        currentBlock_ = block;
    }
}

void AtExitRegistry::runAll()
{
    for (Block* block = currentBlock_; block != nullptr;) {
        while (block->count > 0) {
            --block->count;
            block->entries[block->count]();
        }
        Block* previous = block->previousBlock;
        // The first block is part of the registry, not of the heap.
        if (block != &firstBlock_)
            freeAllocation(block);
        block = previous;
    }
    currentBlock_ = &firstBlock_;
}

std::uint64_t AtExitRegistry::blockCount() const
{
    std::uint64_t count = 0;
    for (const Block* block = currentBlock_; block != nullptr; block = block->previousBlock)
        ++count;
    return count;
}

void registerAtExit(AtExitRoutine routine)
{
    if (runnerRegistered.tryBegin()) {
        std::atexit(runAtExit);
        runnerRegistered.markDone();
    }
    if (routine != nullptr)
        processRegistry.add(routine);
}

void runAtExit()
{
    processRegistry.runAll();
}

} // namespace Korvel::Core
