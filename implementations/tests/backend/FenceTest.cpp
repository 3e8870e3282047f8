// Fences seen from inside the backend: a signal the queue refuses is reported, and the value it
// would have set never becomes the one that waits look for.
#include "BackendDevice.hpp"
#include "Direct3D12/ODXFence.hpp"

#include "CInterface/Handles.hpp"

#include <gtest/gtest.h>

namespace {

using namespace OrixD3D12;

// A queue that refuses every signal and records the value of the last wait.
class RefusingQueue final : public ID3D12CommandQueue {
public:
    HRESULT QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    void ExecuteCommandLists(UINT, ID3D12CommandList* const*) override { }
    HRESULT Signal(ID3D12Fence*, UINT64) override { return E_FAIL; }
    HRESULT Wait(ID3D12Fence*, UINT64 value) override
    {
        waitedFor = value;
        return S_OK;
    }
    D3D12_COMMAND_QUEUE_DESC GetDesc() override { return {}; }

    UINT64 waitedFor = ~UINT64{0};
};

TEST(Fences, ARefusedSignalFailsAndLeavesTheWaitedValue)
{
    orix::ref<orix::device> device = openBackendDevice();
    ASSERT_TRUE(device);
    orix::ref<orix::fence> fence = orix::adoptHandle(device->createFence());
    ASSERT_TRUE(fence);
    auto* odxFence = fence.as<ODXFence>();
    RefusingQueue refusing;
    EXPECT_TRUE(FAILED(odxFence->signalOn(&refusing)));
    EXPECT_EQ(odxFence->waitOn(&refusing), S_OK);
    // Waiting for the refused value 1 would never end.
    ASSERT_EQ(refusing.waitedFor, 0u) << "the refused value became the one waited for";
    EXPECT_EQ(fence->waitOnClient(), ORIX_OK);

    // A real signal takes the value the refused one did not use.
    orix::ref<orix::command_queue> queue = orix::adoptHandle(device->getDefaultCommandQueue());
    ASSERT_TRUE(queue);
    EXPECT_EQ(queue->signalFence(fence), ORIX_OK);
    EXPECT_EQ(fence->waitOnClient(), ORIX_OK);
    EXPECT_EQ(odxFence->waitOn(&refusing), S_OK);
    EXPECT_EQ(refusing.waitedFor, 1u);
}

} // namespace
