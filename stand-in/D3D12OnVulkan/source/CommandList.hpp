// A graphics command list: checks each command as it is recorded and keeps it in a stream.
#pragma once

#include "ComObject.hpp"
#include "CommandAllocator.hpp"
#include "CommandStream.hpp"
#include "D3D12OnVulkan/Direct3D12.hpp"

namespace D3D12OnVulkan {

class Device;

class CommandList final : public ComObject<ID3D12GraphicsCommandList> {
public:
    static ComPointer<CommandList> create(Device& device, D3D12_COMMAND_LIST_TYPE type, CommandAllocator& allocator);

    D3D12_COMMAND_LIST_TYPE GetType() override { return type_; }
    HRESULT Close() override;
    HRESULT Reset(ID3D12CommandAllocator* allocator, ID3D12PipelineState* initialState) override;
    void CopyBufferRegion(ID3D12Resource* destination, UINT64 destinationOffset, ID3D12Resource* source,
        UINT64 sourceOffset, UINT64 byteCount) override;
    void CopyTextureRegion(const D3D12_TEXTURE_COPY_LOCATION* destination, UINT x, UINT y, UINT z,
        const D3D12_TEXTURE_COPY_LOCATION* source, const D3D12_BOX* sourceBox) override;
    void ResourceBarrier(UINT count, const D3D12_RESOURCE_BARRIER* barriers) override;

    bool isClosed() const { return closed_; }
    const CommandStream& commands() const { return commands_; }

private:
    CommandList(Device& device, D3D12_COMMAND_LIST_TYPE type, CommandAllocator& allocator);
    ~CommandList() override;

    // False (with a report) when the list cannot take commands now.
    bool canRecord(const char* command);
    // Marks the list as faulty: Close fails, as the list cannot be executed.
    [[gnu::format(printf, 2, 3)]] void fail(const char* format, ...);
    bool checkCopyPlace(const D3D12_TEXTURE_COPY_LOCATION* location, const char* role, TextureCopyPlace& place);

    Device& device();

    ComPointer<ID3D12Device> device_;
    D3D12_COMMAND_LIST_TYPE type_;
    ComPointer<CommandAllocator> allocator_;
    bool closed_ = false;
    bool faulty_ = false;
    CommandStream commands_;
};

inline CommandList* commandListOf(ID3D12CommandList* list)
{
    return static_cast<CommandList*>(list);
}

} // namespace D3D12OnVulkan
