// A recording device for engine tests: its queue and fences write what reaches them into the
// device's log (submissions, signals, waits), its buffers keep their description and bytes, its
// render passes log how they were made, and its state trackers wrap recording lists.
#pragma once
#include "Korvel.Graphics.Driver.Interface/testing/RecordingDevice.hpp"

#include "Korvel.Graphics.Driver.Common/StateTracker.hpp"

#include "Korvel.Graphics.Driver.Interface/Fence.hpp"

#include <cstring>
#include <string>
#include <vector>

namespace Brevon::Runtime::Testing {

namespace Core = Korvel::Core;
namespace Driver = Korvel::Graphics::Driver;
using Driver::Testing::CallLog;

// A fence that never blocks: waiting on it only writes its number to the log, so a test can check
// the order of waits and signals. The log is borrowed and must outlive the fence.
class NumberedFence : public Driver::Fence {
    KORVEL_CLASS(NumberedFence, Driver::Fence)

public:
    NumberedFence(int number, CallLog* log) : number(number), log(log) { }
    void waitOnClient() override { log->push_back("wait fence " + std::to_string(number)); }
    int number;
    CallLog* log;
};

// A command list that the queue names in its log.
class NamedCommandList : public Driver::Testing::RecordingCommandList {
    KORVEL_CLASS(NamedCommandList, Driver::Testing::RecordingCommandList)

public:
    explicit NamedCommandList(std::string name) : name(std::move(name)) { }
    std::string name;
};

// Executes nothing; submissions, signals and finishExecution calls become log lines in the order
// they arrive.
class LoggingQueue : public Driver::CommandQueue {
    KORVEL_CLASS(LoggingQueue, Driver::CommandQueue)

public:
    explicit LoggingQueue(CallLog* log) : log(log) { }
    void addCommandList(const Core::SharedPointer<Driver::CommandList>& list) override
    {
        // Lists of another type are accepted too and logged as "submit list".
        auto* named = dynamic_cast<NamedCommandList*>(list.get());
        log->push_back("submit " + (named ? named->name : std::string("list")));
    }
    void finishExecution() override { log->push_back("finishExecution"); }
    void signalFence(const Core::SharedPointer<Driver::Fence>& fence) override
    {
        // The cast is unchecked, so the fence must be a NumberedFence, as createFence() of the
        // test device makes them.
        log->push_back("signal fence " + std::to_string(static_cast<NumberedFence&>(*fence).number));
    }
    // Writes nothing to the log, so the "wait fence" lines come from waitOnClient() alone.
    void waitFence(const Core::SharedPointer<Driver::Fence>&) override { }
    CallLog* log;
};

// A buffer in plain memory whose bytes a test can inspect directly.
class MemoryBuffer : public Driver::Buffer {
    KORVEL_CLASS(MemoryBuffer, Driver::Buffer)

public:
    MemoryBuffer(const Driver::BufferDescription& description, const void* initialData)
        : description(description), bytes(description.size)
    {
        // Initial data must hold at least description.size bytes. Without it the contents start as
        // zeros, because the vector value-initialises them.
        if (initialData != nullptr)
            std::memcpy(bytes.data(), initialData, bytes.size());
    }
    Driver::BufferDescription getDescription() const override { return description; }
    std::uint32_t getStride() const override { return description.stride; }
    std::uint64_t getSize() const override { return description.size; }
    // Hands out the storage itself, so writes through the pointer are visible at once and unmap()
    // has nothing to copy back.
    void* map(std::uint32_t) override { return bytes.data(); }
    void unmap() override { }
    void uploadBufferData(std::uint64_t offset, std::uint64_t size, const void* data) override
    {
        // The caller keeps offset + size within getSize(); the same holds for readBufferData().
        std::memcpy(bytes.data() + offset, data, size);
    }
    void readBufferData(std::uint64_t offset, std::uint64_t size, void* destination) override
    {
        std::memcpy(destination, bytes.data() + offset, size);
    }
    void flushWholeBuffer() override { }
    void invalidateWholeBuffer() override { }
    Driver::BufferDescription description;
    std::vector<std::uint8_t> bytes;
};

class EngineTestDevice : public Driver::Testing::RecordingDevice {
    KORVEL_CLASS(EngineTestDevice, Driver::Testing::RecordingDevice)

public:
    // The queue gets the address of the device's log, as the fences do, so the device must outlive
    // them. Emptying the log through takeLog() keeps that address valid, since only the contents
    // are moved out.
    void initialize() override { queue = Core::makeSharedObject<LoggingQueue>(&log); }

    Pointer<Driver::Fence> createFence() override
    {
        // A refused fence uses up no number and leaves no log line, so numbering continues without
        // a gap once refusal is switched off.
        if (refuseFences)
            return {};
        // Counted before use, so the first fence is number 1.
        ++fencesMade;
        log.push_back("create fence " + std::to_string(fencesMade));
        return Core::makeSharedObject<NumberedFence>(fencesMade, &log);
    }
    Pointer<Driver::Buffer> createBuffer(const Driver::BufferDescription& description, const void* data) override
    {
        return Core::makeSharedObject<MemoryBuffer>(description, data);
    }
    Pointer<Driver::RenderPass> createRenderPass(std::span<const Driver::RenderPassAttachmentDescription> colors,
        const Driver::RenderPassDepthStencilDescription* depthStencil) override
    {
        std::vector<std::uint32_t> formats;
        for (const auto& color : colors)
            formats.push_back(color.format);
        // Format 0 stands for no depth attachment in the fake pass.
        const std::uint32_t depthFormat = depthStencil ? depthStencil->format : 0;
        // One colour attachment and a depth buffer give "create render pass 1 colour with depth".
        log.push_back("create render pass " + std::to_string(formats.size()) + " colour " +
                      (depthStencil ? "with depth" : "without depth"));
        return Core::makeSharedObject<Driver::Testing::FakeRenderPass>(std::move(formats), depthFormat);
    }
    Pointer<Driver::StateTracker> createStateTracker(
        Driver::CommandListType listType, const Pointer<Driver::CommandAllocator>& allocator) override
    {
        // The qualified name selects the driver's free function; unqualified, the lookup would
        // stop at this member.
        return Driver::createStateTracker(*this, listType, allocator);
    }

    // The log since the last call.
    CallLog takeLog() { return std::exchange(log, {}); }

    // Set by a test to make createFence() return null.
    bool refuseFences = false;
    int fencesMade = 0;
};

} // namespace Brevon::Runtime::Testing
