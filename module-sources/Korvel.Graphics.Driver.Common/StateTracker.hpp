// The program-side state tracker: a command list that wraps another one of its device and lets
// its user set pipeline state piece by piece. Just before each draw or dispatch it turns the
// tracked description into a pipeline state through the device's pipeline-state cache and
// binds it on the wrapped list. Used by one thread at a time; takes no lock.
//
// The other state tracker is the driver's (OrixCommon::AbstractStateTracker, in the driver
// library's common layer), behind the Orix C interface. Their rules differ:
// - This one is a CommandList of any device and never fails: every command goes straight to
//   the wrapped list (none without one), and a draw whose pipeline cannot be built is skipped.
//   The driver's records into lists of its own between beginRecordingCommands and the end of
//   the recording, and answers an orix_error: -3 outside a recording, -10 for a pipeline that
//   cannot be built, which the next draw tries again.
// - Here a setter drops the current pipeline when its value changes, the colour attachments
//   follow the render pass, and blending applies to all of them; a pipeline the user binds is
//   used until the next setter. The driver's marks its description dirty, sets blending per
//   render-target mask, and always binds from its own description.
// Both pass commands on the same way: passOn<&List::operation>(arguments).
#pragma once

#include "Korvel.Graphics.Driver.Common/PipelineStateCache.hpp"
#include "Korvel.Graphics.Driver.Common/ShaderCache.hpp"

#include "Korvel.Graphics.Driver.Interface/CommandList.hpp"
#include "Korvel.Graphics.Driver.Interface/ComputePipelineDescription.hpp"
#include "Korvel.Graphics.Driver.Interface/PipelineStateDescription.hpp"

namespace Korvel::Graphics::Driver {

class StateTracker : public CommandList {
    KORVEL_CLASS(StateTracker, CommandList)

public:
    template <class T>
    using Pointer = Core::SharedPointer<T>;

    StateTracker() = default;
    StateTracker(Pointer<CommandList> commandList, Pointer<ShaderCache> shaderCache,
        Pointer<PipelineStateCache> pipelineStateCache);

    // A new tracker over nothing yet; createStateTracker gives one over a device's list.
    static Pointer<StateTracker> create();

    void initialize() override;

    // Forwarded to the wrapped list, answering its code (0 without a list). A draw or dispatch
    // that is skipped for want of a pipeline answers 0 too.
    CommandList* getImplementationList() override;
    CommandResult reset(
        const Pointer<CommandAllocator>& allocator, const Pointer<PipelineState>& initialPipelineState) override;
    CommandResult close() override;
    CommandResult setShaderSignature(const Pointer<ShaderSignature>& signature) override;
    CommandResult setViewport(const Math::IntRectangle& rectangle) override;
    CommandResult setScissor(const Math::IntRectangle& rectangle) override;
    CommandResult usePipelineState(const Pointer<PipelineState>& pipelineState) override;
    CommandResult useVertexBinding(const Pointer<VertexBinding>& binding) override;
    CommandResult useIndexBuffer(const Pointer<Buffer>& buffer) override;
    CommandResult useIndexBufferAt(
        const Pointer<Buffer>& buffer, std::uint64_t offset, std::uint32_t indexSize) override;
    CommandResult useDrawIndirectBuffer(const Pointer<Buffer>& buffer) override;
    CommandResult useComputeDispatchIndirectBuffer(const Pointer<Buffer>& buffer) override;
    CommandResult useShaderResources(const Pointer<ShaderResourceBinding>& binding) override;
    CommandResult useComputeShaderResources(const Pointer<ShaderResourceBinding>& binding) override;
    CommandResult drawArrays(std::uint32_t vertexCount, std::uint32_t instanceCount, std::uint32_t firstVertex,
        std::uint32_t baseInstance) override;
    CommandResult drawArraysIndirect(std::uint64_t offset, std::uint32_t drawCount) override;
    CommandResult drawElements(std::uint32_t indexCount, std::uint32_t instanceCount, std::uint32_t firstIndex,
        std::int32_t baseVertex, std::uint32_t baseInstance) override;
    CommandResult drawElementsIndirect(std::uint64_t offset, std::uint32_t drawCount) override;
    CommandResult dispatchCompute(const std::array<std::uint32_t, 3>& groupCounts) override;
    CommandResult dispatchComputeIndirect(std::uint64_t offset) override;
    CommandResult setStencilReference(std::uint32_t reference) override;
    CommandResult executeBundle(const Pointer<CommandList>& bundle) override;
    CommandResult beginRenderPass(
        const Pointer<RenderPass>& renderPass, const Pointer<Framebuffer>& framebuffer, bool bundleContent) override;
    CommandResult endRenderPass() override;
    CommandResult resolveFramebuffer(const Pointer<Framebuffer>& target, const Pointer<Framebuffer>& source) override;
    CommandResult resolveTexture(const Pointer<Texture>& target, const Pointer<Texture>& source) override;
    CommandResult pushConstants(const void* values, std::uint64_t size, std::uint64_t offset) override;
    CommandResult memoryBarrier(std::uint32_t barrier0, std::uint32_t barrier1, std::uint32_t barrier2) override;
    CommandResult bufferMemoryBarrier(const Pointer<Buffer>& buffer, std::uint32_t offset, std::uint32_t size,
        std::uint32_t barrier0, std::uint32_t barrier1, std::uint32_t barrier2, std::uint32_t barrier3) override;
    CommandResult textureMemoryBarrier(const Pointer<Texture>& texture) override;
    CommandResult pushBufferTransitionBarrier(const Pointer<Buffer>& buffer, std::uint32_t newUsage) override;
    CommandResult pushTextureTransitionBarrier(const Pointer<Texture>& texture, std::uint32_t newUsage) override;
    CommandResult popBufferTransitionBarrier() override;
    CommandResult popTextureTransitionBarrier() override;
    CommandResult copyBuffer(const Pointer<Buffer>& source, std::uint64_t sourceOffset,
        const Pointer<Buffer>& destination, std::uint64_t destinationOffset, std::uint64_t size) override;
    CommandResult copyBufferToTexture(const Pointer<Buffer>& source, const Pointer<Texture>& destination) override;
    CommandResult copyTextureToBuffer(const Pointer<Texture>& source, const Pointer<Buffer>& destination) override;

    // The tracked state back at its defaults, no pipeline current; the wrapped list is untouched.
    virtual void resetState();

    // Shader stages: vertex, fragment, and the geometry and tessellation stages.
    virtual void setVertexStage(const Pointer<ShaderStageHandle>& stage);
    virtual void setFragmentStage(const Pointer<ShaderStageHandle>& stage);
    virtual void setThirdStage(const Pointer<ShaderStageHandle>& stage);
    virtual void setFourthStage(const Pointer<ShaderStageHandle>& stage);
    virtual void setFifthStage(const Pointer<ShaderStageHandle>& stage);
    virtual void setComputeStage(const Pointer<ShaderStageHandle>& stage);
    // A null entry point clears the stage.
    virtual void setVertexStageFromEntryPoint(const ShaderEntryPoint* entryPoint);
    virtual void setFragmentStageFromEntryPoint(const ShaderEntryPoint* entryPoint);
    virtual void setThirdStageFromEntryPoint(const ShaderEntryPoint* entryPoint);
    virtual void setFourthStageFromEntryPoint(const ShaderEntryPoint* entryPoint);
    virtual void setFifthStageFromEntryPoint(const ShaderEntryPoint* entryPoint);
    virtual void setComputeStageFromEntryPoint(const ShaderEntryPoint* entryPoint);

    virtual void setFrontFace(FrontFace frontFace);
    virtual void setCullMode(CullMode cullMode);
    virtual void setPolygonMode(PolygonMode polygonMode);
    virtual void setPrimitiveType(PrimitiveTopology topology);
    // Blending with this state on every colour attachment of the current render pass.
    virtual void setBlendingState(const Raster::BlendingState& blending);
    virtual void setDepthTestEnabled(bool enabled);
    virtual void setDepthWriteEnabled(bool enabled);
    virtual void setDepthFunction(CompareFunction function);
    virtual void setDepthBiasConstantFactor(float factor);
    virtual void setDepthBiasSlopeFactor(float factor);
    virtual void setDepthBiasClamp(float clamp);
    virtual void setVertexLayout(const Pointer<VertexLayout>& layout);

    const Pointer<CommandList>& wrappedCommandList() const { return commandList; }
    const PipelineStateDescription& graphicsPipelineDescription() const { return graphicsDescription; }
    const ComputePipelineDescription& computePipelineDescription() const { return computeDescription; }
    const Pointer<PipelineState>& currentGraphicsPipelineState() const { return currentGraphicsPipeline; }
    const Pointer<PipelineState>& currentComputePipelineState() const { return currentComputePipeline; }

private:
    void dropGraphicsPipeline();
    void dropComputePipeline();
    template <class T>
    void changeGraphics(T& field, const T& value);
    // The operation on the wrapped list with the arguments; nothing without a list.
    template <auto Operation, class... Arguments>
    CommandResult passOn(const Arguments&... arguments);
    bool flushGraphicsPipeline();
    bool flushComputePipeline();

    Pointer<CommandList> commandList;
    Pointer<ShaderCache> shaderCache;
    Pointer<PipelineStateCache> pipelineStateCache;
    PipelineStateDescription graphicsDescription;
    Pointer<PipelineState> currentGraphicsPipeline;
    bool explicitGraphicsPipeline = false;
    ComputePipelineDescription computeDescription;
    Pointer<PipelineState> currentComputePipeline;
    bool explicitComputePipeline = false;
};

// A tracker over a new list of the device (made without pipeline state) that builds through
// the device's shader and pipeline-state caches. Empty when the device makes no list.
Core::SharedPointer<StateTracker> createStateTracker(
    RenderingDevice& device, CommandListType listType, const Core::SharedPointer<CommandAllocator>& allocator);

} // namespace Korvel::Graphics::Driver
