// The queue, allocator and fence of the software device. A list added to the queue runs to
// completion on the calling thread under the queue's lock, so finishing and fences have
// nothing to wait for.
#pragma once

#include "Korvel.Graphics.Driver.Interface/CommandAllocator.hpp"
#include "Korvel.Graphics.Driver.Interface/CommandQueue.hpp"
#include "Korvel.Graphics.Driver.Interface/Fence.hpp"

#include "Korvel.Core/Mutex.hpp"

namespace Korvel::Graphics::Driver::SoftRenderer {

class SoftCommandQueue final : public CommandQueue {
    KORVEL_CLASS(SoftCommandQueue, CommandQueue)

public:
    // Lists of other devices are ignored.
    void addCommandList(const Core::SharedPointer<CommandList>& list) override;
    void finishExecution() override { }
    void signalFence(const Core::SharedPointer<Fence>&) override { }
    void waitFence(const Core::SharedPointer<Fence>&) override { }

private:
    Core::Mutex lock;
};

class SoftCommandAllocator final : public CommandAllocator {
    KORVEL_CLASS(SoftCommandAllocator, CommandAllocator)

public:
    explicit SoftCommandAllocator(CommandListType type = {}) : listType(type) { }

    void reset() override { }

    CommandListType listType{};
};

class SoftFence final : public Fence {
    KORVEL_CLASS(SoftFence, Fence)

public:
    void waitOnClient() override { }
};

} // namespace Korvel::Graphics::Driver::SoftRenderer
