// The drawing and dispatching commands of a command list: state, root arguments, render targets,
// clears, draws, dispatches, resolves and bundles, checked as they are recorded.
#include "CommandList.hpp"

#include "DescriptorHeap.hpp"
#include "Device.hpp"
#include "FormatTable.hpp"
#include "PipelineState.hpp"
#include "Resource.hpp"
#include "RootSignature.hpp"
#include "Subresources.hpp"

#include <algorithm>
#include <cstring>

namespace D3D12OnVulkan {
namespace {

constexpr UINT vertexSlotCount = 32;
// Limits scissor rectangles too.
constexpr UINT viewportCount = 16;
// Bounds the size of one clear's record.
constexpr UINT maximumRects = 4096;

// The slot of a bind point in rootSignatures_: 0 for graphics, 1 for compute.
unsigned index(BindPoint bindPoint)
{
    return bindPoint == BindPoint::Graphics ? 0 : 1;
}

bool isSamplerTable(const RootSignatureLayout& layout, const RootParameter& parameter)
{
    // A table cannot mix samplers with other descriptors, so its first range decides. A table
    // without ranges counts as a resource table, and the test of rangeCount keeps its firstRange
    // from being used.
    return parameter.rangeCount > 0 && layout.ranges[parameter.firstRange].type == D3D12_DESCRIPTOR_RANGE_TYPE_SAMPLER;
}

} // namespace

// Looks first at the buffer found last and asks the address space only when the address is not
// there. Callers may use buffer and offset only after true; on false the fault has been reported,
// so they just return.
bool CommandList::resolveBuffer(
    const char* command, UINT64 address, UINT64 size, VkBuffer& buffer, VkDeviceSize& offset)
{
    if (!lastBuffer_.resource || address < lastBuffer_.address || address - lastBuffer_.address > lastBuffer_.size) {
        ResolvedAddress resolved = device().addressSpace().resolve(address);
        if (!resolved.resource) {
            fail("%s: the address 0x%llx lies in no buffer.", command, static_cast<unsigned long long>(address));
            return false;
        }
        // Steps back from the address to the start of the buffer: address 0x10040 at offset 0x40
        // gives the start 0x10000. Later addresses in the same buffer then need no look-up.
        lastBuffer_ = {resolved.resource, address - resolved.offset, resolved.resource->desc().Width};
    }
    offset = address - lastBuffer_.address;
    // The offset alone is not enough, as the view must also end inside the buffer: offset 0x40
    // with size 0x100 does not fit in a buffer of 0x100 bytes.
    if (!fitsWithin(offset, size, lastBuffer_.size)) {
        fail("%s: the view passes the end of its buffer.", command);
        return false;
    }
    buffer = lastBuffer_.resource->buffer();
    return true;
}

void CommandList::ResolveSubresource(ID3D12Resource* destination, UINT destinationSubresource, ID3D12Resource* source,
    UINT sourceSubresource, DXGI_FORMAT format)
{
    if (!canRecord("ResolveSubresource", direct))
        return;
    Resource* to = resourceOf(destination);
    Resource* from = resourceOf(source);
    if (!to || !from || to->isBuffer() || from->isBuffer())
        return fail("ResolveSubresource: source and destination must be textures.");
    if (destinationSubresource >= to->subresourceCount() || sourceSubresource >= from->subresourceCount())
        return fail("ResolveSubresource: a subresource does not exist.");
    // Resolving reduces several samples to one, so the source needs at least two and the
    // destination exactly one.
    if (from->desc().SampleDesc.Count < 2 || to->desc().SampleDesc.Count != 1)
        return fail("ResolveSubresource: the source must be multisampled and the destination not.");
    const FormatInfo* info = findFormat(format);
    // Compared as Vulkan formats, so DXGI formats that map to the same Vulkan format count as
    // equal.
    if (!info || from->vulkanFormat() != to->vulkanFormat() || info->vulkanFormat != from->vulkanFormat())
        return fail("ResolveSubresource: source, destination and format must agree.");
    // Sizes are compared at the chosen mip levels, not at the top: mip 1 of a 256x256 texture
    // matches mip 0 of a 128x128 one.
    MipExtent a = mipExtent(to->desc(), subresourceAddress(to->desc(), destinationSubresource).mipLevel);
    MipExtent b = mipExtent(from->desc(), subresourceAddress(from->desc(), sourceSubresource).mipLevel);
    if (a.width != b.width || a.height != b.height)
        return fail("ResolveSubresource: source and destination differ in size.");
    ResolveCommand& command = commands_.append<ResolveCommand>();
    command.destination = to;
    command.destinationSubresource = destinationSubresource;
    command.source = from;
    command.sourceSubresource = sourceSubresource;
    command.format = info->vulkanFormat;
}

void CommandList::SetPipelineState(ID3D12PipelineState* pipelineState)
{
    if (!canRecord("SetPipelineState", computing))
        return;
    PipelineState* state = pipelineStateOf(pipelineState);
    if (!state)
        return fail("SetPipelineState: no pipeline state given.");
    // Direct lists and bundles take both kinds of pipeline state; copy lists were already turned
    // away by canRecord.
    if (!state->isCompute() && type_ == D3D12_COMMAND_LIST_TYPE_COMPUTE)
        return fail("SetPipelineState: compute lists take compute pipeline states only.");
    commands_.append<SetPipelineStateCommand>().pipelineState = state;
}

void CommandList::SetGraphicsRootSignature(ID3D12RootSignature* rootSignature)
{
    if (!canRecord("SetGraphicsRootSignature", drawing))
        return;
    // Kept twice: here for checking later root arguments while recording, and in the record for
    // when the commands are run. Graphics and compute have separate slots, so setting one leaves
    // the other alone.
    rootSignatures_[index(BindPoint::Graphics)] = rootSignatureOf(rootSignature);
    SetRootSignatureCommand& command = commands_.append<SetRootSignatureCommand>();
    command.bindPoint = BindPoint::Graphics;
    command.rootSignature = rootSignatureOf(rootSignature);
}

void CommandList::SetComputeRootSignature(ID3D12RootSignature* rootSignature)
{
    // Wider than the graphics call, as compute lists have this bind point too.
    if (!canRecord("SetComputeRootSignature", computing))
        return;
    rootSignatures_[index(BindPoint::Compute)] = rootSignatureOf(rootSignature);
    SetRootSignatureCommand& command = commands_.append<SetRootSignatureCommand>();
    command.bindPoint = BindPoint::Compute;
    command.rootSignature = rootSignatureOf(rootSignature);
}

// Replaces both heaps at once: a type that is not given ends up with no heap, and a count of zero
// clears both.
void CommandList::SetDescriptorHeaps(UINT count, ID3D12DescriptorHeap* const* heaps)
{
    if (!canRecord("SetDescriptorHeaps", computing))
        return;
    if (count > 2 || (count && !heaps))
        return fail("SetDescriptorHeaps: at most one heap of each shader-visible type is set.");
    // Collected locally first, so a refused call leaves the heaps set earlier in place.
    DescriptorHeap* set[2] = {};
    for (UINT i = 0; i < count; ++i) {
        DescriptorHeap* heap = descriptorHeapOf(heaps[i]);
        // A null heap gets a type that is refused anyway, so that GetDesc is not called on it.
        D3D12_DESCRIPTOR_HEAP_TYPE type = heap ? heap->GetDesc().Type : D3D12_DESCRIPTOR_HEAP_TYPE_RTV;
        // The type is compared before it is used as an index: resource heaps are type 0 and
        // sampler heaps type 1, the only two slots of set. A slot already filled means two heaps
        // of one type.
        if (!heap || !heap->shaderVisible() || type > D3D12_DESCRIPTOR_HEAP_TYPE_SAMPLER || set[type])
            return fail("SetDescriptorHeaps: at most one heap of each shader-visible type is set.");
        set[type] = heap;
    }
    heaps_[0] = set[0];
    heaps_[1] = set[1];
    // Tells "heaps were set, perhaps to none" from "never set on this list". Only in the first
    // case are table starts checked.
    heapsSet_ = true;
    SetDescriptorHeapsCommand& command = commands_.append<SetDescriptorHeapsCommand>();
    command.resources = set[0];
    command.samplers = set[1];
}

// Shared by the graphics and compute calls; command is the name used in reports. How much is
// checked depends on what this list has set itself: the parameter needs a root signature, the
// table's start also needs heaps.
void CommandList::setRootTable(BindPoint bindPoint, UINT parameter, UINT64 baseDescriptor, const char* command)
{
    if (!canRecord(command, bindPoint == BindPoint::Graphics ? drawing : computing))
        return;
    RootSignature* rootSignature = rootSignatures_[index(bindPoint)];
    // Bundles inherit the root signature and heaps of the list that runs them.
    if (rootSignature) {
        const RootSignatureLayout& layout = rootSignature->layout();
        if (parameter >= layout.parameters.size() ||
            layout.parameters[parameter].type != D3D12_ROOT_PARAMETER_TYPE_DESCRIPTOR_TABLE)
            return fail("%s: root parameter %u is not a descriptor table.", command, parameter);
        if (heapsSet_) {
            // Sampler tables must start in the sampler heap and others in the resource heap. If
            // that heap is null because it was left out of SetDescriptorHeaps, the table is
            // refused.
            const DescriptorHeap* heap = heaps_[isSamplerTable(layout, layout.parameters[parameter]) ? 1 : 0];
            UINT available = 0;
            if (!heap || !heap->slotAtGpuHandle(baseDescriptor, available))
                return fail("%s: the table does not start in the descriptor heap set for it.", command);
        }
    } else if (type_ != D3D12_COMMAND_LIST_TYPE_BUNDLE) {
        return fail("%s: no root signature is set.", command);
    }
    // The only check of the index for a bundle without its own root signature. A root signature
    // costs at most 64 and each table costs 1, so indices from 64 up cannot exist.
    if (parameter >= D3D12_MAX_ROOT_COST)
        return fail("%s: root parameter %u does not exist.", command, parameter);
    SetRootTableCommand& recorded = commands_.append<SetRootTableCommand>();
    recorded.bindPoint = bindPoint;
    recorded.parameter = parameter;
    recorded.baseDescriptor = baseDescriptor;
}

// Checks constants against the root signature, then copies them into the record, so the caller may
// reuse its memory right after the call.
void CommandList::setRootConstants(
    BindPoint bindPoint, UINT parameter, UINT count, const void* values, UINT offset, const char* command)
{
    if (!canRecord(command, bindPoint == BindPoint::Graphics ? drawing : computing))
        return;
    // Nothing to set is no fault, even with null values or without a root signature.
    if (count == 0)
        return;
    if (!values)
        return fail("%s: no values given.", command);
    RootSignature* rootSignature = rootSignatures_[index(bindPoint)];
    if (rootSignature) {
        const RootSignatureLayout& layout = rootSignature->layout();
        if (parameter >= layout.parameters.size() ||
            layout.parameters[parameter].type != D3D12_ROOT_PARAMETER_TYPE_32BIT_CONSTANTS)
            return fail("%s: root parameter %u holds no constants.", command, parameter);
        // With a parameter of 4 values, offset 2 takes 2 more values but not 3.
        if (!fitsWithin(offset, count, layout.parameters[parameter].valueCount))
            return fail("%s: the values pass the end of root parameter %u.", command, parameter);
    } else if (type_ != D3D12_COMMAND_LIST_TYPE_BUNDLE) {
        // Bundles inherit the root signature of the list that runs them.
        return fail("%s: no root signature is set.", command);
    }
    // Also bounds the record's size for bundles, whose count may not have been checked against any
    // root signature.
    if (parameter >= D3D12_MAX_ROOT_COST || count > D3D12_MAX_ROOT_COST)
        return fail("%s: root parameter %u does not exist.", command, parameter);
    // append sets this to the room for count values that belong to the record.
    std::uint32_t* recorded = nullptr;
    SetRootConstantsCommand& record = commands_.append<SetRootConstantsCommand>(count, &recorded);
    record.bindPoint = bindPoint;
    record.parameter = parameter;
    record.destinationOffset = offset;
    record.count = count;
    // The values come untyped, so they are copied as bytes, four for each constant.
    std::memcpy(recorded, values, std::size_t(count) * 4);
}

void CommandList::SetGraphicsRootDescriptorTable(UINT rootParameterIndex, D3D12_GPU_DESCRIPTOR_HANDLE baseDescriptor)
{
    // The name goes along so that reports from the shared code show the call the application made.
    setRootTable(BindPoint::Graphics, rootParameterIndex, baseDescriptor.ptr, "SetGraphicsRootDescriptorTable");
}

void CommandList::SetComputeRootDescriptorTable(UINT rootParameterIndex, D3D12_GPU_DESCRIPTOR_HANDLE baseDescriptor)
{
    setRootTable(BindPoint::Compute, rootParameterIndex, baseDescriptor.ptr, "SetComputeRootDescriptorTable");
}

void CommandList::SetGraphicsRoot32BitConstants(
    UINT rootParameterIndex, UINT count, const void* values, UINT destinationOffset)
{
    // The shared method takes the offset after the values, counted in 32-bit constants and not in
    // bytes.
    setRootConstants(
        BindPoint::Graphics, rootParameterIndex, count, values, destinationOffset, "SetGraphicsRoot32BitConstants");
}

void CommandList::SetComputeRoot32BitConstants(
    UINT rootParameterIndex, UINT count, const void* values, UINT destinationOffset)
{
    setRootConstants(
        BindPoint::Compute, rootParameterIndex, count, values, destinationOffset, "SetComputeRoot32BitConstants");
}

void CommandList::IASetPrimitiveTopology(D3D_PRIMITIVE_TOPOLOGY topology)
{
    if (!canRecord("IASetPrimitiveTopology", drawing))
        return;
    // A list of what is accepted: patch lists and the undefined topology fall to the default and
    // make the list faulty.
    switch (topology) {
    case D3D_PRIMITIVE_TOPOLOGY_POINTLIST:
    case D3D_PRIMITIVE_TOPOLOGY_LINELIST:
    case D3D_PRIMITIVE_TOPOLOGY_LINESTRIP:
    case D3D_PRIMITIVE_TOPOLOGY_TRIANGLELIST:
    case D3D_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP:
    case D3D_PRIMITIVE_TOPOLOGY_LINELIST_ADJ:
    case D3D_PRIMITIVE_TOPOLOGY_LINESTRIP_ADJ:
    case D3D_PRIMITIVE_TOPOLOGY_TRIANGLELIST_ADJ:
    case D3D_PRIMITIVE_TOPOLOGY_TRIANGLESTRIP_ADJ: break;
    default: return fail("IASetPrimitiveTopology: topology %u is not offered.", static_cast<unsigned>(topology));
    }
    commands_.append<SetTopologyCommand>().topology = topology;
}

void CommandList::IASetVertexBuffers(UINT startSlot, UINT count, const D3D12_VERTEX_BUFFER_VIEW* views)
{
    if (!canRecord("IASetVertexBuffers", drawing))
        return;
    // Written as a subtraction so that a huge count cannot wrap: slot 30 takes 2 views but not 3.
    // The first test keeps the subtraction from going below zero.
    if (startSlot >= vertexSlotCount || count > vertexSlotCount - startSlot)
        return fail("IASetVertexBuffers: slots past 31.");
    if (count == 0)
        return;
    // Filled in full before anything is appended, so a bad view in the middle leaves no partial
    // record.
    VertexBufferBinding bindings[vertexSlotCount] = {};
    for (UINT i = 0; i < count; ++i) {
        VertexBufferBinding& binding = bindings[i];
        binding.size = VK_WHOLE_SIZE;
        // A null array or a zero address unbinds the slot: its binding keeps a null buffer, offset
        // 0 and stride 0.
        if (!views || views[i].BufferLocation == 0)
            continue;
        if (!resolveBuffer(
                "IASetVertexBuffers", views[i].BufferLocation, views[i].SizeInBytes, binding.buffer, binding.offset))
            return;
        binding.size = views[i].SizeInBytes;
        binding.stride = views[i].StrideInBytes;
    }
    VertexBufferBinding* recorded = nullptr;
    SetVertexBuffersCommand& command = commands_.append<SetVertexBuffersCommand>(count, &recorded);
    command.startSlot = startSlot;
    command.count = count;
    std::copy(bindings, bindings + count, recorded);
}

void CommandList::IASetIndexBuffer(const D3D12_INDEX_BUFFER_VIEW* view)
{
    if (!canRecord("IASetIndexBuffer", drawing))
        return;
    // Starts zeroed, so a null view or a zero address is recorded with a null buffer, which
    // unbinds the index buffer. The view's format is not looked at then.
    SetIndexBufferCommand command{};
    if (view && view->BufferLocation != 0) {
        switch (view->Format) {
        case DXGI_FORMAT_R16_UINT: command.indexType = VK_INDEX_TYPE_UINT16; break;
        case DXGI_FORMAT_R32_UINT: command.indexType = VK_INDEX_TYPE_UINT32; break;
        case DXGI_FORMAT_R8_UINT:
            // 8-bit indices depend on the Vulkan device. Without the capability the case falls
            // through to the refusal of unknown formats.
            if (device().vulkan().capabilities().indexTypeUint8) {
                command.indexType = VK_INDEX_TYPE_UINT8_EXT;
                break;
            }
            [[fallthrough]];
        default: return fail("IASetIndexBuffer: indices of format %u are not offered.", view->Format);
        }
        if (!resolveBuffer("IASetIndexBuffer", view->BufferLocation, view->SizeInBytes, command.buffer, command.offset))
            return;
    }
    commands_.push(command);
}

void CommandList::RSSetViewports(UINT count, const D3D12_VIEWPORT* viewports)
{
    if (!canRecord("RSSetViewports", direct))
        return;
    // Zero viewports are accepted, even with a null array, and recorded as an empty set.
    if (count > viewportCount || (count && !viewports))
        return fail("RSSetViewports: at most 16 viewports, given.");
    D3D12_VIEWPORT* recorded = nullptr;
    // The count is stored in the record and the viewports behind it, so the caller's array is not
    // needed after the call.
    commands_.append<SetViewportsCommand>(count, &recorded).count = count;
    std::copy(viewports, viewports + count, recorded);
}

void CommandList::RSSetScissorRects(UINT count, const D3D12_RECT* rects)
{
    if (!canRecord("RSSetScissorRects", direct))
        return;
    // Scissor rectangles share the limit of 16, as each belongs to a viewport.
    if (count > viewportCount || (count && !rects))
        return fail("RSSetScissorRects: at most 16 rectangles, given.");
    D3D12_RECT* recorded = nullptr;
    commands_.append<SetScissorsCommand>(count, &recorded).count = count;
    std::copy(rects, rects + count, recorded);
}

void CommandList::OMSetStencilRef(UINT stencilReference)
{
    if (!canRecord("OMSetStencilRef", drawing))
        return;
    // Stencil values have 8 bits, so higher bits are dropped: 0x180 becomes 0x80.
    commands_.append<SetStencilReferenceCommand>().reference = stencilReference & 0xFF;
}

void CommandList::OMSetRenderTargets(UINT renderTargetCount, const D3D12_CPU_DESCRIPTOR_HANDLE* renderTargets,
    BOOL singleHandleToDescriptorRange, const D3D12_CPU_DESCRIPTOR_HANDLE* depthStencil)
{
    if (!canRecord("OMSetRenderTargets", direct))
        return;
    if (renderTargetCount > D3D12_SIMULTANEOUS_RENDER_TARGET_COUNT || (renderTargetCount && !renderTargets))
        return fail("OMSetRenderTargets: at most eight render targets, given.");
    // One more than the eight render targets, for the depth-stencil view.
    DescriptorSlot slots[D3D12_SIMULTANEOUS_RENDER_TARGET_COUNT + 1];
    for (UINT i = 0; i < renderTargetCount; ++i) {
        // With a single handle only the first array element is read and the others follow it in
        // the heap: target 2 lies two descriptor slots after the first.
        std::uintptr_t handle =
            singleHandleToDescriptorRange ? renderTargets[0].ptr + i * descriptorSlotSize : renderTargets[i].ptr;
        // The descriptor itself is copied, not its handle, so the application may overwrite the
        // heap slot once the call returns.
        slots[i] = *slotAt(handle);
        if (slots[i].kind != DescriptorKind::RenderTarget)
            return fail("OMSetRenderTargets: descriptor %u is not a render-target view.", i);
    }
    UINT count = renderTargetCount;
    if (depthStencil) {
        // Goes right behind the render targets: with two targets it is slot 2, and without any it
        // is slot 0.
        slots[count] = *slotAt(depthStencil->ptr);
        if (slots[count].kind != DescriptorKind::DepthStencil)
            return fail("OMSetRenderTargets: the depth-stencil descriptor is not a depth-stencil view.");
        ++count;
    }
    DescriptorSlot* recorded = nullptr;
    SetRenderTargetsCommand& command = commands_.append<SetRenderTargetsCommand>(count, &recorded);
    // Counts the render targets only. Two targets with depth-stencil store three slots but a count
    // of 2, and hasDepthStencil tells that one more follows.
    command.count = renderTargetCount;
    command.hasDepthStencil = depthStencil != nullptr;
    std::copy(slots, slots + count, recorded);
}

void CommandList::ClearRenderTargetView(
    D3D12_CPU_DESCRIPTOR_HANDLE renderTarget, const FLOAT color[4], UINT rectCount, const D3D12_RECT* rects)
{
    if (!canRecord("ClearRenderTargetView", direct))
        return;
    // Only a reference into the heap; the record below takes its own copy, so later changes to the
    // descriptor do not reach this clear.
    const DescriptorSlot& view = *slotAt(renderTarget.ptr);
    if (view.kind != DescriptorKind::RenderTarget || !color)
        return fail("ClearRenderTargetView: the descriptor is not a render-target view, or no colour is given.");
    // Zero rectangles are valid and mean the whole view.
    if (rectCount > maximumRects || (rectCount && !rects))
        return fail("ClearRenderTargetView: at most %u rectangles, given.", maximumRects);
    D3D12_RECT* recorded = nullptr;
    ClearRenderTargetCommand& command = commands_.append<ClearRenderTargetCommand>(rectCount, &recorded);
    command.view = view;
    std::copy(color, color + 4, command.color);
    command.rectCount = rectCount;
    std::copy(rects, rects + rectCount, recorded);
}

void CommandList::ClearDepthStencilView(D3D12_CPU_DESCRIPTOR_HANDLE depthStencil, D3D12_CLEAR_FLAGS flags, FLOAT depth,
    UINT8 stencil, UINT rectCount, const D3D12_RECT* rects)
{
    if (!canRecord("ClearDepthStencilView", direct))
        return;
    const DescriptorSlot& view = *slotAt(depthStencil.ptr);
    // Flag bits other than depth and stencil are refused rather than ignored.
    if (view.kind != DescriptorKind::DepthStencil || (flags & ~(D3D12_CLEAR_FLAG_DEPTH | D3D12_CLEAR_FLAG_STENCIL)))
        return fail("ClearDepthStencilView: the descriptor is not a depth-stencil view, or the flags are unknown.");
    if (rectCount > maximumRects || (rectCount && !rects))
        return fail("ClearDepthStencilView: at most %u rectangles, given.", maximumRects);
    VkImageAspectFlags aspects = 0;
    if (flags & D3D12_CLEAR_FLAG_DEPTH)
        aspects |= VK_IMAGE_ASPECT_DEPTH_BIT;
    if (flags & D3D12_CLEAR_FLAG_STENCIL)
        aspects |= VK_IMAGE_ASPECT_STENCIL_BIT;
    // Leaves only what the view has: clearing depth and stencil on a depth-only view clears depth.
    // If nothing is left, as with stencil alone on that view or with no flags, the call is dropped
    // without a fault.
    aspects &= view.aspects;
    if (aspects == 0)
        return;
    D3D12_RECT* recorded = nullptr;
    ClearDepthStencilCommand& command = commands_.append<ClearDepthStencilCommand>(rectCount, &recorded);
    command.view = view;
    command.aspects = aspects;
    command.depth = depth;
    command.stencil = stencil;
    command.rectCount = rectCount;
    std::copy(rects, rects + rectCount, recorded);
}

void CommandList::DrawInstanced(UINT vertexCountPerInstance, UINT instanceCount, UINT startVertex, UINT startInstance)
{
    if (!canRecord("DrawInstanced", drawing))
        return;
    // The counts are recorded as given, zero included, and no check is made here that a pipeline
    // state or root signature is set.
    DrawCommand& command = commands_.append<DrawCommand>();
    command.vertexCount = vertexCountPerInstance;
    command.instanceCount = instanceCount;
    command.firstVertex = startVertex;
    command.firstInstance = startInstance;
}

void CommandList::DrawIndexedInstanced(
    UINT indexCountPerInstance, UINT instanceCount, UINT startIndex, INT baseVertex, UINT startInstance)
{
    if (!canRecord("DrawIndexedInstanced", drawing))
        return;
    DrawIndexedCommand& command = commands_.append<DrawIndexedCommand>();
    command.indexCount = indexCountPerInstance;
    command.instanceCount = instanceCount;
    command.firstIndex = startIndex;
    // The one signed value: it is added to each index and may be negative.
    command.vertexOffset = baseVertex;
    command.firstInstance = startInstance;
}

void CommandList::Dispatch(UINT groupsX, UINT groupsY, UINT groupsZ)
{
    // Compute lists, direct lists and bundles may dispatch; only copy lists may not.
    if (!canRecord("Dispatch", computing))
        return;
    DispatchCommand& command = commands_.append<DispatchCommand>();
    command.x = groupsX;
    command.y = groupsY;
    command.z = groupsZ;
}

void CommandList::ExecuteBundle(ID3D12GraphicsCommandList* bundle)
{
    // Bundles are refused too, so a bundle cannot run another bundle.
    if (!canRecord("ExecuteBundle", direct))
        return;
    CommandList* list = static_cast<CommandList*>(bundle);
    // The null test comes first, as the others read the list. An open bundle could still change,
    // and a faulty one lacks the commands that were refused.
    if (!list || list->type_ != D3D12_COMMAND_LIST_TYPE_BUNDLE || !list->closed_ || list->faulty_)
        return fail("ExecuteBundle: the list is not a closed bundle without faults.");
    // Refers to the bundle instead of copying its commands into this list.
    commands_.append<ExecuteBundleCommand>().bundle = list;
}

} // namespace D3D12OnVulkan
