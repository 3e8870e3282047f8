// A Direct3D 12 direct queue: submits closed command lists, signals and waits on fences, and lets
// the CPU wait until everything submitted has run.
#pragma once

#include "CInterface/Ref.hpp"
#include "Direct3D12/FenceEvent.hpp"

#include <mutex>

namespace OrixD3D12 {

class ODXCommandQueue final : public orix::command_queue {
public:
    // The queue keeps no reference to its device: the device owns its default queue, and a queue
    // handed out keeps working through its own D3D12 objects.
    static orix::ref<orix::command_queue> create(ID3D12Device* device);

    orix_error addCommandList(const orix::ref<orix::command_list>& commandList) override;
    orix_error finishExecution() override;
    orix_error signalFence(const orix::ref<orix::fence>& fence) override;
    orix_error waitFence(const orix::ref<orix::fence>& fence) override;

    ID3D12CommandQueue* d3dQueue() const { return queue.get(); }

private:
    ComPointer<ID3D12CommandQueue> queue;
    // Guards the signal and the wait of finishExecution.
    std::mutex mutex;
    FenceEvent event;
    ComPointer<ID3D12Fence> fence;
    UINT64 nextFenceValue = 1;
};

} // namespace OrixD3D12
