// A fence that queues signal and wait on, and that the CPU can wait for.
#pragma once

#include "CInterface/Ref.hpp"
#include "Direct3D12/FenceEvent.hpp"

#include <mutex>

namespace OrixD3D12 {

class ODXFence final : public orix::fence {
public:
    static orix::ref<orix::fence> create(const orix::ref<orix::device>& device);

    orix_error waitOnClient() override;

    // Signals the next value on the queue; the value is used only when the signal is issued.
    HRESULT signalOn(ID3D12CommandQueue* queue);
    // Makes the queue wait for the last value signalled.
    HRESULT waitOn(ID3D12CommandQueue* queue);

private:
    std::mutex mutex;
    orix::ref<orix::device> device;
    FenceEvent event;
    ComPointer<ID3D12Fence> d3dFence;
    UINT64 nextFenceValue = 1;
};

} // namespace OrixD3D12
