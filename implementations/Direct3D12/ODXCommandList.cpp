#include "Direct3D12/ODXCommandList.hpp"

#include "CInterface/MakeObject.hpp"
#include "Direct3D12/CommandListType.hpp"
#include "Direct3D12/ODXBuffer.hpp"
#include "Direct3D12/ODXCommandAllocator.hpp"
#include "Direct3D12/ODXDevice.hpp"
#include "Direct3D12/ODXTexture.hpp"
#include "Direct3D12/ResourceStates.hpp"

namespace OrixD3D12 {

orix::ref<orix::command_list> ODXCommandList::create(const orix::ref<orix::device>& device, orix_command_list_type type,
    const orix::ref<orix::command_allocator>& allocator, const orix::ref<orix::pipeline_state>& initialState)
{
    const std::optional<D3D12_COMMAND_LIST_TYPE> listType = commandListTypeOf(type);
    if (!listType || !allocator)
        return {};
    // Pipeline states come with the backend's pipeline builders.
    if (initialState)
        return {};
    ComPointer<ID3D12GraphicsCommandList> d3dList;
    if (FAILED(deviceOf(device)->d3dDevice()->CreateCommandList(
            0, *listType, allocator.as<ODXCommandAllocator>()->d3dAllocator(), nullptr, IID_PPV_ARGS(d3dList.put()))))
        return {};
    orix::ref<orix::command_list> created = orix::makeObject<ODXCommandList>();
    auto* commandList = created.as<ODXCommandList>();
    commandList->device = device;
    commandList->list = std::move(d3dList);
    commandList->type = type;
    return created;
}

orix_error ODXCommandList::setShaderSignature(const orix::ref<orix::shader_signature>& signature)
{
    return signature ? ORIX_UNIMPLEMENTED : ORIX_NULL_POINTER;
}

orix_error ODXCommandList::setViewport(int32_t, int32_t, int32_t, int32_t)
{
    return ORIX_UNIMPLEMENTED;
}

orix_error ODXCommandList::setScissor(int32_t, int32_t, int32_t, int32_t)
{
    return ORIX_UNIMPLEMENTED;
}

orix_error ODXCommandList::usePipelineState(const orix::ref<orix::pipeline_state>& pipeline)
{
    return pipeline ? ORIX_UNIMPLEMENTED : ORIX_NULL_POINTER;
}

orix_error ODXCommandList::useVertexBinding(const orix::ref<orix::vertex_binding>& binding)
{
    return binding ? ORIX_UNIMPLEMENTED : ORIX_NULL_POINTER;
}

orix_error ODXCommandList::useIndexBuffer(const orix::ref<orix::buffer>& buffer)
{
    if (!buffer)
        return ORIX_NULL_POINTER;
    return useIndexBufferAt(buffer, 0, buffer.as<ODXBuffer>()->description().stride);
}

orix_error ODXCommandList::useIndexBufferAt(const orix::ref<orix::buffer>& buffer, uint32_t, uint32_t)
{
    return buffer ? ORIX_UNIMPLEMENTED : ORIX_NULL_POINTER;
}

orix_error ODXCommandList::useDrawIndirectBuffer(const orix::ref<orix::buffer>&)
{
    return ORIX_UNIMPLEMENTED;
}

orix_error ODXCommandList::useComputeDispatchIndirectBuffer(const orix::ref<orix::buffer>&)
{
    return ORIX_UNIMPLEMENTED;
}

orix_error ODXCommandList::useShaderResources(const orix::ref<orix::shader_resource_binding>& binding)
{
    return binding ? ORIX_UNIMPLEMENTED : ORIX_NULL_POINTER;
}

orix_error ODXCommandList::useComputeShaderResources(const orix::ref<orix::shader_resource_binding>& binding)
{
    return binding ? ORIX_UNIMPLEMENTED : ORIX_NULL_POINTER;
}

orix_error ODXCommandList::drawArrays(uint32_t, uint32_t, uint32_t, uint32_t)
{
    return ORIX_UNIMPLEMENTED;
}

orix_error ODXCommandList::drawArraysIndirect(uint32_t, uint32_t)
{
    // Indirect drawing is not offered: say so rather than record nothing.
    return ORIX_UNIMPLEMENTED;
}

orix_error ODXCommandList::drawElements(uint32_t, uint32_t, uint32_t, int32_t, uint32_t)
{
    return ORIX_UNIMPLEMENTED;
}

orix_error ODXCommandList::drawElementsIndirect(uint32_t, uint32_t)
{
    return ORIX_UNIMPLEMENTED;
}

orix_error ODXCommandList::dispatchCompute(uint32_t, uint32_t, uint32_t)
{
    return ORIX_UNIMPLEMENTED;
}

orix_error ODXCommandList::dispatchComputeIndirect(uint32_t)
{
    return ORIX_UNIMPLEMENTED;
}

orix_error ODXCommandList::setStencilReference(uint32_t)
{
    return ORIX_UNIMPLEMENTED;
}

orix_error ODXCommandList::executeBundle(const orix::ref<orix::command_list>& bundle)
{
    if (!bundle)
        return ORIX_NULL_POINTER;
    if (bundle.as<ODXCommandList>()->type != ORIX_COMMAND_LIST_TYPE_BUNDLE)
        return ORIX_INVALID_PARAMETER;
    return ORIX_UNIMPLEMENTED;
}

orix_error ODXCommandList::close()
{
    while (!transitionStack.empty())
        popBufferTransitionBarrier();
    closed = SUCCEEDED(list->Close());
    return closed ? ORIX_OK : ORIX_ERROR;
}

orix_error ODXCommandList::reset(
    const orix::ref<orix::command_allocator>& allocator, const orix::ref<orix::pipeline_state>& initialState)
{
    if (!allocator)
        return ORIX_NULL_POINTER;
    if (initialState)
        return ORIX_UNIMPLEMENTED;
    if (FAILED(list->Reset(allocator.as<ODXCommandAllocator>()->d3dAllocator(), nullptr)))
        return ORIX_ERROR;
    closed = false;
    transitionStack.clear();
    return ORIX_OK;
}

orix_error ODXCommandList::resetBundle(
    const orix::ref<orix::command_allocator>&, const orix::ref<orix::pipeline_state>&, const orix_inheritance_info*)
{
    return ORIX_UNIMPLEMENTED;
}

orix_error ODXCommandList::beginRenderPass(
    const orix::ref<orix::renderpass>& renderpass, const orix::ref<orix::framebuffer>& framebuffer, orix_bool)
{
    return renderpass && framebuffer ? ORIX_UNIMPLEMENTED : ORIX_NULL_POINTER;
}

orix_error ODXCommandList::endRenderPass()
{
    return ORIX_OK;
}

orix_error ODXCommandList::resolveFramebuffer(
    const orix::ref<orix::framebuffer>& destination, const orix::ref<orix::framebuffer>& source)
{
    return destination && source ? ORIX_UNIMPLEMENTED : ORIX_NULL_POINTER;
}

orix_error ODXCommandList::resolveTexture(const orix::ref<orix::texture>& source, uint32_t, uint32_t,
    const orix::ref<orix::texture>& destination, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t)
{
    return source && destination ? ORIX_UNIMPLEMENTED : ORIX_NULL_POINTER;
}

orix_error ODXCommandList::pushConstants(uint32_t, uint32_t, const void*)
{
    return ORIX_INVALID_OPERATION;
}

orix_error ODXCommandList::memoryBarrier(uint32_t, uint32_t, uint32_t, uint32_t)
{
    D3D12_RESOURCE_BARRIER barrier{};
    barrier.Type = D3D12_RESOURCE_BARRIER_TYPE_UAV;
    barrier.UAV.pResource = nullptr;
    list->ResourceBarrier(1, &barrier);
    return ORIX_OK;
}

orix_error ODXCommandList::bufferMemoryBarrier(
    const orix::ref<orix::buffer>& buffer, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t)
{
    if (!buffer)
        return ORIX_NULL_POINTER;
    auto* odxBuffer = buffer.as<ODXBuffer>();
    if (odxBuffer->description().usage & (ORIX_BUFFER_USAGE_STORAGE_BUFFER | ORIX_BUFFER_USAGE_STORAGE_TEXEL_BUFFER)) {
        D3D12_RESOURCE_BARRIER barrier{};
        barrier.Type = D3D12_RESOURCE_BARRIER_TYPE_UAV;
        barrier.UAV.pResource = odxBuffer->resource();
        list->ResourceBarrier(1, &barrier);
    }
    return ORIX_OK;
}

orix_error ODXCommandList::textureMemoryBarrier(
    const orix::ref<orix::texture>& texture, uint32_t, uint32_t, uint32_t, uint32_t, const orix_subresource_range*)
{
    if (!texture)
        return ORIX_NULL_POINTER;
    auto* odxTexture = texture.as<ODXTexture>();
    if (odxTexture->description().usage & ORIX_TEXTURE_USAGE_STORAGE) {
        D3D12_RESOURCE_BARRIER barrier{};
        barrier.Type = D3D12_RESOURCE_BARRIER_TYPE_UAV;
        barrier.UAV.pResource = odxTexture->resource();
        list->ResourceBarrier(1, &barrier);
    }
    return ORIX_OK;
}

orix_buffer_usage_mask ODXCommandList::currentUsage(const orix::ref<orix::buffer>& buffer) const
{
    for (auto entry = transitionStack.rbegin(); entry != transitionStack.rend(); ++entry)
        if (entry->buffer == buffer)
            return entry->usage;
    return buffer.as<ODXBuffer>()->description().main_usage;
}

orix_error ODXCommandList::pushBufferTransitionBarrier(
    const orix::ref<orix::buffer>& buffer, orix_buffer_usage_mask usage)
{
    if (!buffer)
        return ORIX_NULL_POINTER;
    auto* odxBuffer = buffer.as<ODXBuffer>();
    transitionBuffer(
        list.get(), odxBuffer->resource(), odxBuffer->description().heap_type, currentUsage(buffer), usage);
    transitionStack.push_back({buffer, usage});
    return ORIX_OK;
}

orix_error ODXCommandList::pushTextureTransitionBarrier(
    const orix::ref<orix::texture>& texture, orix_texture_usage_mask, const orix_subresource_range*)
{
    return texture ? ORIX_UNIMPLEMENTED : ORIX_NULL_POINTER;
}

orix_error ODXCommandList::popBufferTransitionBarrier()
{
    if (transitionStack.empty())
        return ORIX_OUT_OF_BOUNDS;
    PushedTransition top = std::move(transitionStack.back());
    transitionStack.pop_back();
    auto* odxBuffer = top.buffer.as<ODXBuffer>();
    transitionBuffer(
        list.get(), odxBuffer->resource(), odxBuffer->description().heap_type, top.usage, currentUsage(top.buffer));
    return ORIX_OK;
}

orix_error ODXCommandList::popTextureTransitionBarrier()
{
    return ORIX_UNIMPLEMENTED;
}

orix_error ODXCommandList::copyBuffer(const orix::ref<orix::buffer>& source, uint32_t sourceOffset,
    const orix::ref<orix::buffer>& destination, uint32_t destinationOffset, uint32_t size)
{
    if (!source || !destination)
        return ORIX_NULL_POINTER;
    auto* from = source.as<ODXBuffer>();
    auto* to = destination.as<ODXBuffer>();
    // Ranges past either end are refused here instead of faulting the whole list.
    if (uint64_t{sourceOffset} + size > from->description().size ||
        uint64_t{destinationOffset} + size > to->description().size)
        return ORIX_OUT_OF_BOUNDS;
    list->CopyBufferRegion(to->resource(), destinationOffset, from->resource(), sourceOffset, size);
    return ORIX_OK;
}

orix_error ODXCommandList::copyBufferToTexture(
    const orix::ref<orix::buffer>&, const orix::ref<orix::texture>&, const orix_buffer_texture_copy_region*)
{
    return ORIX_UNIMPLEMENTED;
}

orix_error ODXCommandList::copyTextureToBuffer(
    const orix::ref<orix::texture>&, const orix::ref<orix::buffer>&, const orix_buffer_texture_copy_region*)
{
    return ORIX_UNIMPLEMENTED;
}

} // namespace OrixD3D12
