/*
 * Records orix commands into one D3D12 graphics command list, which is open from create or reset
 * until close. Some state is kept beside it and must match what was recorded: the signature with
 * the tables set for each bank, the framebuffer of the open render pass, and a stack of buffer
 * transitions. Resources are taken to rest in the state of their main usage; passes, resolves and
 * pushed transitions leave it and come back to it. Most D3D12 recording calls return nothing, so
 * ORIX_OK often means only that the call was made, and a recording error surfaces in close.
 */
#include "Direct3D12/ODXCommandList.hpp"

#include "CInterface/MakeObject.hpp"
#include "Direct3D12/CommandListType.hpp"
#include "Direct3D12/ODXBuffer.hpp"
#include "Direct3D12/ODXCommandAllocator.hpp"
#include "Direct3D12/ODXDevice.hpp"
#include "Direct3D12/ODXFramebuffer.hpp"
#include "Direct3D12/ODXPipelineState.hpp"
#include "Direct3D12/ODXRenderPass.hpp"
#include "Direct3D12/ODXShaderResourceBinding.hpp"
#include "Direct3D12/ODXShaderSignature.hpp"
#include "Direct3D12/ODXTexture.hpp"
#include "Direct3D12/ODXVertexLayout.hpp"
#include "Direct3D12/ResourceStates.hpp"

#include <algorithm>

namespace OrixD3D12 {
namespace {

// Picks the attachment bits out of a texture's usage. A depth texture that is also sampled is thus
// moved to its attachment state alone, without the sampling bit.
constexpr orix_texture_usage_mask depthStencilUsage =
    ORIX_TEXTURE_USAGE_DEPTH_ATTACHMENT | ORIX_TEXTURE_USAGE_STENCIL_ATTACHMENT;

void transitionWhole(ID3D12GraphicsCommandList* list, const orix::ref<orix::texture>& texture,
    orix_texture_usage_mask from, orix_texture_usage_mask to)
{
    // The D3D12 state depends on the heap type as well as the usage, so both are handed on.
    auto* odxTexture = texture.as<ODXTexture>();
    transitionTexture(list, odxTexture->resource(), odxTexture->description().heap_type, from, to);
}

// Takes D3D12 states directly, because resolveTexture needs the resolve states and names them
// itself instead of going through a usage.
D3D12_RESOURCE_BARRIER transitionBarrier(
    ID3D12Resource* resource, UINT subresource, D3D12_RESOURCE_STATES before, D3D12_RESOURCE_STATES after)
{
    D3D12_RESOURCE_BARRIER barrier{};
    barrier.Type = D3D12_RESOURCE_BARRIER_TYPE_TRANSITION;
    barrier.Transition = {resource, subresource, before, after};
    return barrier;
}

// Makes unordered accesses recorded earlier finish before later ones start. A null resource covers
// the accesses to every resource.
void uavBarrier(ID3D12GraphicsCommandList* list, ID3D12Resource* resource)
{
    D3D12_RESOURCE_BARRIER barrier{};
    barrier.Type = D3D12_RESOURCE_BARRIER_TYPE_UAV;
    barrier.UAV.pResource = resource;
    list->ResourceBarrier(1, &barrier);
}

} // namespace

// Gives an empty reference for a type without a D3D12 counterpart, a missing allocator or a D3D12
// failure. The initial pipeline is optional.
orix::ref<orix::command_list> ODXCommandList::create(const orix::ref<orix::device>& device, orix_command_list_type type,
    const orix::ref<orix::command_allocator>& allocator, const orix::ref<orix::pipeline_state>& initialState)
{
    const std::optional<D3D12_COMMAND_LIST_TYPE> listType = commandListTypeOf(type);
    if (!listType || !allocator)
        return {};
    auto* pipeline = initialState ? initialState.as<ODXPipelineState>() : nullptr;
    ComPointer<ID3D12GraphicsCommandList> d3dList;
    // CreateCommandList returns a list that is already recording, so the pipeline can be activated
    // on it at once and no reset is needed before the first command.
    if (FAILED(deviceOf(device)->d3dDevice()->CreateCommandList(0, *listType,
            allocator.as<ODXCommandAllocator>()->d3dAllocator(), pipeline ? pipeline->d3dPipelineState() : nullptr,
            IID_PPV_ARGS(d3dList.put()))))
        return {};
    if (pipeline)
        pipeline->activate(d3dList.get());
    orix::ref<orix::command_list> created = orix::makeObject<ODXCommandList>();
    auto* commandList = created.as<ODXCommandList>();
    commandList->device = device;
    commandList->list = std::move(d3dList);
    commandList->type = type;
    return created;
}

// The root signature goes first, because changing it drops the tables and constants bound under
// the former one. Banks with elements then get a spare table, so that they point at something
// until useShaderResources or useComputeShaderResources replaces it.
orix_error ODXCommandList::setShaderSignature(const orix::ref<orix::shader_signature>& signature)
{
    if (!signature)
        return ORIX_NULL_POINTER;
    auto* odxSignature = signature.as<ODXShaderSignature>();
    if (graphicsCapable())
        list->SetGraphicsRootSignature(odxSignature->rootSignature());
    if (computeCapable())
        list->SetComputeRootSignature(odxSignature->rootSignature());
    // Held to the end of the method, so that the heaps, their generation and the table handles are
    // all read from the same state.
    const auto lock = odxSignature->lockHeaps();
    // A bank without elements has no table to bind.
    const std::vector<ShaderSignatureBindingBank>& banks = odxSignature->banks();
    const size_t bankCount = banks.size();
    // Both vectors get an entry for each bank, even if the list supports only one of the two
    // kinds: setHeapsAndTables walks them with one index, and setTable checks its bank against the
    // graphics size alone.
    setTables.graphics.assign(bankCount, noTable);
    setTables.compute.assign(bankCount, noTable);
    for (size_t bank = 0; bank < bankCount; ++bank) {
        if (banks[bank].elements.empty())
            continue;
        if (graphicsCapable())
            setTables.graphics[bank] = spareTable;
        if (computeCapable())
            setTables.compute[bank] = spareTable;
    }
    setHeapsAndTables(*odxSignature);
    currentSignature = signature;
    return ORIX_OK;
}

// Sets the heaps and then every table noted in setTables, which serves a new signature as well as
// heaps that have been replaced. The heaps come first because the table handles point into them.
// The caller must hold the lock from lockHeaps.
void ODXCommandList::setHeapsAndTables(const ODXShaderSignature& signature)
{
    const std::vector<ID3D12DescriptorHeap*>& heaps = signature.descriptorHeaps();
    if (!heaps.empty() && computeCapable()) {
        list->SetDescriptorHeaps(static_cast<UINT>(heaps.size()), heaps.data());
        // The GPU reads the heaps until the list has run; the signature may let them go before.
        for (ID3D12DescriptorHeap* heap : heaps)
            if (std::find_if(heldHeaps.begin(), heldHeaps.end(),
                    [&](const auto& held) { return held.get() == heap; }) == heldHeaps.end())
                heldHeaps.emplace_back(heap);
    }
    // Kept so that setTable can tell whether the heaps have changed since they were set here.
    setTables.heapGeneration = signature.heapGeneration();
    // A bank still marked spareTable gets the signature's spare table; the other marks that reach
    // this point are table numbers taken from bindings.
    const auto handle = [&](size_t bank, int32_t table) {
        return table == spareTable ? signature.spareTable(bank)
                                   : signature.tableGpu(static_cast<uint32_t>(bank), table);
    };
    for (size_t bank = 0; bank < setTables.graphics.size(); ++bank) {
        // The bank number is also the index of its root parameter.
        const auto index = static_cast<UINT>(bank);
        if (setTables.graphics[bank] != noTable)
            list->SetGraphicsRootDescriptorTable(index, handle(bank, setTables.graphics[bank]));
        if (setTables.compute[bank] != noTable)
            list->SetComputeRootDescriptorTable(index, handle(bank, setTables.compute[bank]));
    }
}

orix_error ODXCommandList::setViewport(int32_t x, int32_t y, int32_t width, int32_t height)
{
    const D3D12_VIEWPORT viewport{static_cast<FLOAT>(x), static_cast<FLOAT>(y), static_cast<FLOAT>(width),
        static_cast<FLOAT>(height), 0.0f, 1.0f};
    list->RSSetViewports(1, &viewport);
    return ORIX_OK;
}

orix_error ODXCommandList::setScissor(int32_t x, int32_t y, int32_t width, int32_t height)
{
    // D3D12 takes edges instead of a size: x 10 and width 100 give left 10 and right 110, with the
    // right edge itself outside.
    const D3D12_RECT rectangle{x, y, x + width, y + height};
    list->RSSetScissorRects(1, &rectangle);
    return ORIX_OK;
}

orix_error ODXCommandList::usePipelineState(const orix::ref<orix::pipeline_state>& pipeline)
{
    if (!pipeline)
        return ORIX_NULL_POINTER;
    auto* state = pipeline.as<ODXPipelineState>();
    list->SetPipelineState(state->d3dPipelineState());
    // create and reset call activate too, so a pipeline gets the same treatment whichever way it
    // reaches the list.
    state->activate(list.get());
    return ORIX_OK;
}

orix_error ODXCommandList::useVertexBinding(const orix::ref<orix::vertex_binding>& binding)
{
    if (!binding)
        return ORIX_NULL_POINTER;
    const std::vector<D3D12_VERTEX_BUFFER_VIEW>& views = binding.as<ODXVertexBinding>()->views();
    // The views fill the slots from 0 upwards. Slots past the last view keep what an earlier
    // binding put there.
    list->IASetVertexBuffers(0, static_cast<UINT>(views.size()), views.data());
    return ORIX_OK;
}

orix_error ODXCommandList::useIndexBuffer(const orix::ref<orix::buffer>& buffer)
{
    if (!buffer)
        return ORIX_NULL_POINTER;
    // The description's stride serves as the index size: 2 selects 16-bit indices, while 0 or 12
    // is turned down with ORIX_INVALID_PARAMETER.
    return useIndexBufferAt(buffer, 0, buffer.as<ODXBuffer>()->description().stride);
}

orix_error ODXCommandList::useIndexBufferAt(const orix::ref<orix::buffer>& buffer, uint32_t offset, uint32_t indexSize)
{
    if (!buffer)
        return ORIX_NULL_POINTER;
    auto* odxBuffer = buffer.as<ODXBuffer>();
    if (!(odxBuffer->description().usage & ORIX_BUFFER_USAGE_INDEX_BUFFER))
        return ORIX_INVALID_PARAMETER;
    D3D12_INDEX_BUFFER_VIEW view{};
    // A bad index size or offset ends the call before anything is recorded, so the former index
    // buffer stays set.
    if (const orix_error result = odxBuffer->indexBufferView(offset, indexSize, view); result != ORIX_OK)
        return result;
    list->IASetIndexBuffer(&view);
    return ORIX_OK;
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
    if (!binding)
        return ORIX_NULL_POINTER;
    setTable(*binding.as<ODXShaderResourceBinding>(), false);
    return ORIX_OK;
}

orix_error ODXCommandList::useComputeShaderResources(const orix::ref<orix::shader_resource_binding>& binding)
{
    if (!binding)
        return ORIX_NULL_POINTER;
    setTable(*binding.as<ODXShaderResourceBinding>(), true);
    return ORIX_OK;
}

// Points one bank at the binding's table. If the binding belongs to another signature than the
// list's current one, the table is still set, but the heaps stay as they are and setTables takes
// no note of it.
void ODXCommandList::setTable(const ODXShaderResourceBinding& binding, bool compute)
{
    ODXShaderSignature& signature = binding.shaderSignature();
    const auto lock = signature.lockHeaps();
    const uint32_t bank = binding.bank();
    // The bank test also guards the indexing of setTables at the end of this method.
    const bool ofCurrentSignature =
        currentSignature && currentSignature.as<ODXShaderSignature>() == &signature && bank < setTables.graphics.size();
    // Tables of the list's signature moved since its heaps were set: the new heaps, and every
    // table set so far again in them.
    if (ofCurrentSignature && setTables.heapGeneration != signature.heapGeneration())
        setHeapsAndTables(signature);
    // Looked up after the check above and under the same lock, so the handle belongs to the heaps
    // now set. If the list was at generation 4 and the signature is at 5, the noted tables are
    // first set again from generation 5, then this one.
    const D3D12_GPU_DESCRIPTOR_HANDLE handle = signature.tableGpu(bank, binding.table());
    if (compute)
        list->SetComputeRootDescriptorTable(bank, handle);
    else
        list->SetGraphicsRootDescriptorTable(bank, handle);
    // Noted only for a kind that the list supports. Otherwise a later setHeapsAndTables would set,
    // say, a compute table on a list without compute.
    if (ofCurrentSignature && (compute ? computeCapable() : graphicsCapable()))
        (compute ? setTables.compute : setTables.graphics)[bank] = binding.table();
}

orix_error ODXCommandList::drawArrays(
    uint32_t vertexCount, uint32_t instanceCount, uint32_t firstVertex, uint32_t baseInstance)
{
    list->DrawInstanced(vertexCount, instanceCount, firstVertex, baseInstance);
    return ORIX_OK;
}

orix_error ODXCommandList::drawArraysIndirect(uint32_t, uint32_t)
{
    // Indirect drawing is not offered: say so rather than record nothing.
    return ORIX_UNIMPLEMENTED;
}

orix_error ODXCommandList::drawElements(
    uint32_t indexCount, uint32_t instanceCount, uint32_t firstIndex, int32_t baseVertex, uint32_t baseInstance)
{
    list->DrawIndexedInstanced(indexCount, instanceCount, firstIndex, baseVertex, baseInstance);
    return ORIX_OK;
}

orix_error ODXCommandList::drawElementsIndirect(uint32_t, uint32_t)
{
    return ORIX_UNIMPLEMENTED;
}

orix_error ODXCommandList::dispatchCompute(uint32_t x, uint32_t y, uint32_t z)
{
    list->Dispatch(x, y, z);
    return ORIX_OK;
}

orix_error ODXCommandList::dispatchComputeIndirect(uint32_t)
{
    return ORIX_UNIMPLEMENTED;
}

orix_error ODXCommandList::setStencilReference(uint32_t reference)
{
    list->OMSetStencilRef(reference);
    return ORIX_OK;
}

orix_error ODXCommandList::executeBundle(const orix::ref<orix::command_list>& bundle)
{
    if (!bundle)
        return ORIX_NULL_POINTER;
    auto* recorded = bundle.as<ODXCommandList>();
    if (recorded->type != ORIX_COMMAND_LIST_TYPE_BUNDLE)
        return ORIX_INVALID_PARAMETER;
    // close sets this flag and reset clears it, so a bundle that is being recorded again, or whose
    // Close failed, is refused.
    if (!recorded->closed)
        return ORIX_INVALID_OPERATION;
    list->ExecuteBundle(recorded->list.get());
    return ORIX_OK;
}

// Pushed transitions are undone first, as their barriers can be recorded only while the list is
// open. The signature is forgotten too, so after a reset setShaderSignature has to come before
// pushConstants. The held heaps stay, because the GPU has yet to run the list.
orix_error ODXCommandList::close()
{
    while (!transitionStack.empty())
        popBufferTransitionBarrier();
    currentSignature.reset();
    setTables = {};
    closed = SUCCEEDED(list->Close());
    return closed ? ORIX_OK : ORIX_ERROR;
}

// A failed Reset returns before any of the state kept beside the list is touched. Clearing
// heldHeaps lets go of the heaps of the previous recording, so the GPU must be done with that
// recording by the time of this call.
orix_error ODXCommandList::reset(
    const orix::ref<orix::command_allocator>& allocator, const orix::ref<orix::pipeline_state>& initialState)
{
    if (!allocator)
        return ORIX_NULL_POINTER;
    auto* pipeline = initialState ? initialState.as<ODXPipelineState>() : nullptr;
    if (FAILED(list->Reset(
            allocator.as<ODXCommandAllocator>()->d3dAllocator(), pipeline ? pipeline->d3dPipelineState() : nullptr)))
        return ORIX_ERROR;
    if (pipeline)
        pipeline->activate(list.get());
    closed = false;
    currentFramebuffer.reset();
    // Forgets the entries without recording barriers; after a close the stack is already empty.
    transitionStack.clear();
    heldHeaps.clear();
    return ORIX_OK;
}

orix_error ODXCommandList::resetBundle(
    const orix::ref<orix::command_allocator>&, const orix::ref<orix::pipeline_state>&, const orix_inheritance_info*)
{
    return ORIX_UNIMPLEMENTED;
}

// Moves the textures from their main usage to attachment use, binds them, then clears. The order
// matters, since a target can be cleared only in its attachment state. The framebuffer is kept so
// that endRenderPass can reverse the transitions. The last parameter has no effect.
orix_error ODXCommandList::beginRenderPass(
    const orix::ref<orix::renderpass>& renderpass, const orix::ref<orix::framebuffer>& framebuffer, orix_bool)
{
    if (!renderpass || !framebuffer)
        return ORIX_NULL_POINTER;
    auto* pass = renderpass.as<ODXRenderPass>();
    auto* target = framebuffer.as<ODXFramebuffer>();
    currentFramebuffer = framebuffer;

    for (uint32_t i = 0; i < target->colorCount(); ++i) {
        const orix::ref<orix::texture>& texture = target->colorTexture(i);
        if (!texture)
            return ORIX_ERROR;
        transitionWhole(list.get(), texture, texture.as<ODXTexture>()->description().main_usage,
            ORIX_TEXTURE_USAGE_COLOR_ATTACHMENT);
    }
    const orix::ref<orix::texture>& depthTexture = target->depthStencilTexture();
    const std::vector<D3D12_CPU_DESCRIPTOR_HANDLE>& colors = target->colorHandles();
    if (depthTexture) {
        const orix_texture_description& depth = depthTexture.as<ODXTexture>()->description();
        transitionWhole(list.get(), depthTexture, depth.main_usage, depth.usage & depthStencilUsage);
        const D3D12_CPU_DESCRIPTOR_HANDLE depthHandle = target->depthStencilHandle();
        // FALSE says that the color handles form an array of separate handles, not the start of
        // one contiguous descriptor range.
        list->OMSetRenderTargets(
            static_cast<UINT>(colors.size()), colors.empty() ? nullptr : colors.data(), FALSE, &depthHandle);
    } else {
        list->OMSetRenderTargets(
            static_cast<UINT>(colors.size()), colors.empty() ? nullptr : colors.data(), FALSE, nullptr);
    }

    // Only attachments that both the pass and the framebuffer have are cleared.
    const auto& attachments = pass->colorAttachments();
    // A pass with three color attachments on a framebuffer with two gives 2, so indices 0 and 1
    // are looked at.
    const size_t clearedColors = std::min<size_t>(attachments.size(), target->colorCount());
    for (size_t i = 0; i < clearedColors; ++i) {
        // With a load_action other than 1, no clear is recorded for the attachment.
        if (attachments[i].load_action != 1)
            continue;
        const orix_color4f& color = attachments[i].clear_value;
        const FLOAT clearColor[4] = {color.red, color.green, color.blue, color.alpha};
        list->ClearRenderTargetView(target->colorHandle(i), clearColor, 0, nullptr);
    }
    const orix_renderpass_depth_stencil_description& depthStencil = pass->depthStencilAttachment();
    // An aspect counts only if the pass and the framebuffer both have it: a pass with depth and
    // stencil on a framebuffer with depth alone clears just the depth. A single load_action
    // decides for both aspects.
    D3D12_CLEAR_FLAGS flags{};
    if (pass->hasDepth() && target->hasDepth())
        flags |= D3D12_CLEAR_FLAG_DEPTH;
    if (pass->hasStencil() && target->hasStencil())
        flags |= D3D12_CLEAR_FLAG_STENCIL;
    // A clear without any flag would have nothing to act on, hence the test. The stencil value is
    // cut to its low 8 bits.
    if (depthTexture && flags != D3D12_CLEAR_FLAGS{} && depthStencil.load_action == 1)
        list->ClearDepthStencilView(target->depthStencilHandle(), flags, depthStencil.clear_depth,
            static_cast<UINT8>(depthStencil.clear_stencil), 0, nullptr);
    return ORIX_OK;
}

// Reverses beginRenderPass: the targets are unbound, then depth and colors go back to their main
// usage. Without an open pass it records nothing and still succeeds, so a second call does no
// harm.
orix_error ODXCommandList::endRenderPass()
{
    if (!currentFramebuffer)
        return ORIX_OK;
    auto* target = currentFramebuffer.as<ODXFramebuffer>();
    list->OMSetRenderTargets(0, nullptr, FALSE, nullptr);
    if (const orix::ref<orix::texture>& depthTexture = target->depthStencilTexture()) {
        const orix_texture_description& depth = depthTexture.as<ODXTexture>()->description();
        // The same two usages as in beginRenderPass, swapped. They must be changed together,
        // because a barrier has to name the state that the texture is really in.
        transitionWhole(list.get(), depthTexture, depth.usage & depthStencilUsage, depth.main_usage);
    }
    for (uint32_t i = 0; i < target->colorCount(); ++i) {
        const orix::ref<orix::texture>& texture = target->colorTexture(i);
        if (!texture)
            return ORIX_ERROR;
        transitionWhole(list.get(), texture, ORIX_TEXTURE_USAGE_COLOR_ATTACHMENT,
            texture.as<ODXTexture>()->description().main_usage);
    }
    // Comes last, as the target pointer used above refers to the framebuffer that this reference
    // holds.
    currentFramebuffer.reset();
    return ORIX_OK;
}

// Resolves each color texture of the source into the one with the same index in the destination,
// level 0 and layer 0 only. Depth and stencil are left out. Equal counts are required so that each
// texture has a partner.
orix_error ODXCommandList::resolveFramebuffer(
    const orix::ref<orix::framebuffer>& destination, const orix::ref<orix::framebuffer>& source)
{
    if (!destination || !source)
        return ORIX_NULL_POINTER;
    if (destination == source)
        return ORIX_INVALID_PARAMETER;
    auto* to = destination.as<ODXFramebuffer>();
    auto* from = source.as<ODXFramebuffer>();
    if (to->colorCount() != from->colorCount())
        return ORIX_INVALID_PARAMETER;
    for (uint32_t i = 0; i < from->colorCount(); ++i) {
        if (!from->colorTexture(i) || !to->colorTexture(i))
            return ORIX_ERROR;
        resolveTexture(from->colorTexture(i), 0, 0, to->colorTexture(i), 0, 0, 1, 1, 1);
    }
    return ORIX_OK;
}

// Copies or resolves one subresource into another, moving both out of their main usage and back
// again. The last three parameters are unused: the work covers the entire subresource.
orix_error ODXCommandList::resolveTexture(const orix::ref<orix::texture>& source, uint32_t sourceLevel,
    uint32_t sourceLayer, const orix::ref<orix::texture>& destination, uint32_t destinationLevel,
    uint32_t destinationLayer, uint32_t, uint32_t, uint32_t)
{
    if (!source || !destination)
        return ORIX_NULL_POINTER;
    auto* from = source.as<ODXTexture>();
    auto* to = destination.as<ODXTexture>();
    const UINT fromSubresource = from->subresourceIndex(sourceLevel, sourceLayer);
    const UINT toSubresource = to->subresourceIndex(destinationLevel, destinationLayer);
    const orix_texture_description& fromDescription = from->description();
    const orix_texture_description& toDescription = to->description();
    // ResolveSubresource needs a multisampled source, so two textures with one sample each are
    // copied instead. With 4 samples in the source and 1 in the destination, the resolve further
    // down is taken.
    if (fromDescription.sample_count <= 1 && toDescription.sample_count <= 1) {
        // Only the chosen subresource changes state; the other levels and layers stay in their
        // main usage.
        transitionTexture(list.get(), from->resource(), fromDescription.heap_type, fromDescription.main_usage,
            ORIX_TEXTURE_USAGE_COPY_SOURCE, fromSubresource);
        transitionTexture(list.get(), to->resource(), toDescription.heap_type, toDescription.main_usage,
            ORIX_TEXTURE_USAGE_COPY_DESTINATION, toSubresource);
        D3D12_TEXTURE_COPY_LOCATION target{to->resource(), D3D12_TEXTURE_COPY_TYPE_SUBRESOURCE_INDEX, {}};
        target.SubresourceIndex = toSubresource;
        D3D12_TEXTURE_COPY_LOCATION origin{from->resource(), D3D12_TEXTURE_COPY_TYPE_SUBRESOURCE_INDEX, {}};
        origin.SubresourceIndex = fromSubresource;
        // The null box stands for the entire source subresource.
        list->CopyTextureRegion(&target, 0, 0, 0, &origin, nullptr);
        transitionTexture(list.get(), from->resource(), fromDescription.heap_type, ORIX_TEXTURE_USAGE_COPY_SOURCE,
            fromDescription.main_usage, fromSubresource);
        transitionTexture(list.get(), to->resource(), toDescription.heap_type, ORIX_TEXTURE_USAGE_COPY_DESTINATION,
            toDescription.main_usage, toSubresource);
        return ORIX_OK;
    }
    // Worked out once for both barrier arrays, so each subresource returns to exactly the state it
    // left.
    const D3D12_RESOURCE_STATES toState = textureState(toDescription.heap_type, toDescription.main_usage);
    const D3D12_RESOURCE_STATES fromState = textureState(fromDescription.heap_type, fromDescription.main_usage);
    const D3D12_RESOURCE_BARRIER before[] = {
        transitionBarrier(to->resource(), toSubresource, toState, D3D12_RESOURCE_STATE_RESOLVE_DEST),
        transitionBarrier(from->resource(), fromSubresource, fromState, D3D12_RESOURCE_STATE_RESOLVE_SOURCE)};
    list->ResourceBarrier(2, before);
    // The source's format goes over by a plain cast, so its number has to be that of the DXGI
    // format.
    list->ResolveSubresource(to->resource(), toSubresource, from->resource(), fromSubresource,
        static_cast<DXGI_FORMAT>(fromDescription.format));
    const D3D12_RESOURCE_BARRIER after[] = {
        transitionBarrier(to->resource(), toSubresource, D3D12_RESOURCE_STATE_RESOLVE_DEST, toState),
        transitionBarrier(from->resource(), fromSubresource, D3D12_RESOURCE_STATE_RESOLVE_SOURCE, fromState)};
    list->ResourceBarrier(2, after);
    return ORIX_OK;
}

orix_error ODXCommandList::pushConstants(uint32_t offset, uint32_t size, const void* values)
{
    if (values == nullptr)
        return ORIX_NULL_POINTER;
    // The signature tells where the constants go and how many there are, so it has to be set
    // first, again after each close.
    if (!currentSignature)
        return ORIX_INVALID_OPERATION;
    auto* signature = currentSignature.as<ODXShaderSignature>();
    // Offset and size are in bytes, pushConstantCount in 32-bit values. A count of 8 gives 32
    // bytes: offset 16 with size 16 fits and sets 4 values starting at value 4, while offset 20
    // with size 16 would reach 36 and is refused.
    if (uint64_t{offset} + size > uint64_t{signature->pushConstantCount()} * 4)
        return ORIX_OUT_OF_BOUNDS;
    // The constants' root parameter follows the banks' tables.
    const auto parameter = static_cast<UINT>(signature->banks().size());
    // Graphics and compute have separate root arguments, so a list that supports both gets the
    // constants twice. With three banks the tables take parameters 0 to 2 and the constants
    // parameter 3.
    if (graphicsCapable())
        list->SetGraphicsRoot32BitConstants(parameter, size / 4, values, offset / 4);
    if (computeCapable())
        list->SetComputeRoot32BitConstants(parameter, size / 4, values, offset / 4);
    return ORIX_OK;
}

orix_error ODXCommandList::memoryBarrier(uint32_t, uint32_t, uint32_t, uint32_t)
{
    // The null resource makes this a barrier for all unordered access; the parameters do not
    // narrow it.
    uavBarrier(list.get(), nullptr);
    return ORIX_OK;
}

orix_error ODXCommandList::bufferMemoryBarrier(
    const orix::ref<orix::buffer>& buffer, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t)
{
    if (!buffer)
        return ORIX_NULL_POINTER;
    auto* odxBuffer = buffer.as<ODXBuffer>();
    // Without storage usage there are no unordered writes to wait for, so nothing is recorded and
    // the call still succeeds.
    if (odxBuffer->description().usage & (ORIX_BUFFER_USAGE_STORAGE_BUFFER | ORIX_BUFFER_USAGE_STORAGE_TEXEL_BUFFER))
        uavBarrier(list.get(), odxBuffer->resource());
    return ORIX_OK;
}

orix_error ODXCommandList::textureMemoryBarrier(
    const orix::ref<orix::texture>& texture, uint32_t, uint32_t, uint32_t, uint32_t, const orix_subresource_range*)
{
    if (!texture)
        return ORIX_NULL_POINTER;
    auto* odxTexture = texture.as<ODXTexture>();
    // The barrier applies to the whole texture, whatever subresource range is passed.
    if (odxTexture->description().usage & ORIX_TEXTURE_USAGE_STORAGE)
        uavBarrier(list.get(), odxTexture->resource());
    return ORIX_OK;
}

// Gives the usage a buffer has at this point of the recording: that of its topmost entry on the
// stack, or its main usage if it has none. The search runs from the top because a buffer may have
// been pushed more than once.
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
    // currentUsage has to be asked before the new entry is pushed. Afterwards it would return the
    // new usage, and the barrier would lead from a state to itself.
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

// Takes back the latest push, whichever buffer it was for. A buffer pushed from its main usage to
// copy source and then to storage returns to copy source on the first pop and to its main usage on
// the second.
orix_error ODXCommandList::popBufferTransitionBarrier()
{
    if (transitionStack.empty())
        return ORIX_OUT_OF_BOUNDS;
    PushedTransition top = std::move(transitionStack.back());
    // Removed before currentUsage is asked below, so that the search finds the entry underneath
    // instead of this one.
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

// Records no transitions, unlike resolveTexture: bringing both buffers into suitable states is up
// to the caller, for example with pushBufferTransitionBarrier. The range sums are made in 64 bits,
// so offset 4294967295 with size 2 is refused instead of wrapping to 1.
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
