// A rendering device for tests: it makes small fake objects and writes every call that matters
// into one log, so tests can check what reached the device and in which order.
#pragma once

#include "Korvel.Graphics.Driver.Interface/Buffer.hpp"
#include "Korvel.Graphics.Driver.Interface/CommandAllocator.hpp"
#include "Korvel.Graphics.Driver.Interface/CommandList.hpp"
#include "Korvel.Graphics.Driver.Interface/CommandQueue.hpp"
#include "Korvel.Graphics.Driver.Interface/GlyphAtlasCache.hpp"
#include "Korvel.Graphics.Driver.Interface/PipelineState.hpp"
#include "Korvel.Graphics.Driver.Interface/RenderPass.hpp"
#include "Korvel.Graphics.Driver.Interface/RenderingDevice.hpp"
#include "Korvel.Graphics.Driver.Interface/Shader.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderSignature.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderSignatureBuilder.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderStageHandle.hpp"
#include "Korvel.Graphics.Driver.Interface/Texture.hpp"
#include "Korvel.Graphics.Driver.Interface/TextureImageFactory.hpp"
#include "Korvel.Graphics.Driver.Interface/TextureView.hpp"
#include "Korvel.Graphics.Driver.Interface/VertexBinding.hpp"
#include "Korvel.Graphics.Driver.Interface/VertexLayout.hpp"

#include "Korvel.Core/ObjectFactory.hpp"
#include "Korvel.Core/Underlying.hpp"

#include <string>
#include <utility>
#include <vector>

namespace Korvel::Graphics::Driver::Testing {

using CallLog = std::vector<std::string>;

// Builds one log line: the name, a space, then the values in decimal with commas between them.
// joined("useIndexBufferAt", {16, 4}) gives "useIndexBufferAt 16,4"; an empty list gives the bare
// name. Tests compare these strings, so a change of format here changes every line built with it.
inline std::string joined(const char* name, std::initializer_list<std::uint64_t> values)
{
    std::string text = name;
    // The first value follows a space; the loop then switches to a comma for the rest.
    const char* separator = " ";
    for (std::uint64_t value : values) {
        text += separator + std::to_string(value);
        separator = ",";
    }
    return text;
}

// A stage that only remembers which entry point it was made for, so a test can check that the
// right one was picked.
class FakeStage : public ShaderStageHandle {
    KORVEL_CLASS(FakeStage, ShaderStageHandle)

public:
    // Borrowed, not owned: it points at the entry point the caller passed in, which must outlive
    // the stage if it is read.
    const ShaderEntryPoint* entryPoint = nullptr;
};

// Stands in for a compiled shader. The log pointer is borrowed and must be set before a stage is
// created, because that call writes to it unconditionally.
class FakeShader : public Shader {
    KORVEL_CLASS(FakeShader, Shader)

public:
    explicit FakeShader(CallLog* log = nullptr) : log(log) { }
    Core::SharedPointer<ShaderStageHandle> createStageForEntryPoint(const ShaderEntryPoint& entryPoint) override
    {
        log->push_back(std::string("createStageForEntryPoint ") + entryPoint.name);
        auto stage = Core::makeSharedObject<FakeStage>();
        // Keeps the address of the caller's object rather than a copy, so tests can compare
        // identity as well as content.
        stage->entryPoint = &entryPoint;
        return stage;
    }
    CallLog* log;
};

// The signature that the fake builder returns. It holds nothing of what was declared, and a
// resource binding asked from it is always empty.
class FakeSignature : public ShaderSignature {
    KORVEL_CLASS(FakeSignature, ShaderSignature)

public:
    Core::SharedPointer<ShaderResourceBinding> createShaderResourceBinding(std::uint32_t) override { return {}; }
};

// Turns the building of a signature into log lines, one per call, so the declared banks, elements
// and constants can be read back in order. Nothing is checked against maxBindings, and build()
// neither needs earlier calls nor clears any state.
class FakeSignatureBuilder : public ShaderSignatureBuilder {
    KORVEL_CLASS(FakeSignatureBuilder, ShaderSignatureBuilder)

public:
    explicit FakeSignatureBuilder(CallLog* log = nullptr) : log(log) { }
    void beginBindingBank(std::uint64_t maxBindings) override { log->push_back(joined("bank", {maxBindings})); }
    void addBindingBankElement(ShaderBindingType type, std::uint32_t count) override
    {
        // The enum goes in as its number, then the count: a type with the value 2 and a count of 3
        // gives "element 2,3".
        log->push_back(joined("element", {Core::toUnderlying(type), count}));
    }
    void addBindingConstant(std::uint64_t byteSize) override { log->push_back(joined("constant", {byteSize})); }
    Core::SharedPointer<ShaderSignature> build() override
    {
        log->push_back("build");
        return Core::makeSharedObject<FakeSignature>();
    }
    CallLog* log;
};

// One flag answers both questions, so a state is either graphics or compute, never both and never
// neither.
class FakePipelineState : public PipelineState {
    KORVEL_CLASS(FakePipelineState, PipelineState)

public:
    explicit FakePipelineState(bool graphics = true) : graphics(graphics) { }
    bool isGraphicsPipelineState() const override { return graphics; }
    bool isComputePipelineState() const override { return !graphics; }
    bool graphics;
};

// Stores what it was given in public vectors, where a test reads it back directly instead of
// through the log.
class FakeVertexLayout : public VertexLayout {
    KORVEL_CLASS(FakeVertexLayout, VertexLayout)

public:
    void addVertexAttributeBindings(
        std::span<const std::uint32_t> newStrides, std::span<const VertexAttributeDescription> newAttributes) override
    {
        // assign copies the elements, so the spans need not outlive the call. It also replaces
        // what was there: a second call leaves only its own strides and attributes.
        strides.assign(newStrides.begin(), newStrides.end());
        attributes.assign(newAttributes.begin(), newAttributes.end());
    }
    std::vector<std::uint32_t> strides;
    std::vector<VertexAttributeDescription> attributes;
};

// Keeps the layout it was made with and hands it back. Binding buffers to it has no effect and
// leaves no trace in the log.
class FakeVertexBinding : public VertexBinding {
    KORVEL_CLASS(FakeVertexBinding, VertexBinding)

public:
    explicit FakeVertexBinding(Core::SharedPointer<VertexLayout> layout = {}) : layout(std::move(layout)) { }
    Core::SharedPointer<VertexLayout> getVertexLayout() const override { return layout; }
    void bindVertexBuffers(const Basl::Vector<Core::SharedPointer<Buffer>>&) override { }
    void bindVertexBuffersWithOffsets(
        const Basl::Vector<Core::SharedPointer<Buffer>>&, const Basl::Vector<std::uint64_t>&) override
    {
    }
    Core::SharedPointer<VertexLayout> layout;
};

// Adds no state; a test can only tell whether a view was returned and whether it is the same one.
class FakeTextureView : public TextureView {
    KORVEL_CLASS(FakeTextureView, TextureView)
};

// Remembers its description, logs uploads and counts requests for views. Mapping answers null, and
// reading back leaves the caller's memory untouched. One made by the default constructor has no
// log, so log must be set before anything is uploaded to it.
class FakeTexture : public Texture {
    KORVEL_CLASS(FakeTexture, Texture)

public:
    FakeTexture() = default;
    FakeTexture(const TextureDescription& description, CallLog* log) : description(description), log(log) { }
    TextureDescription getDescription() const override { return description; }
    void* mapLevel(std::uint32_t, std::uint32_t, std::uint32_t, const TextureRegion*) override { return nullptr; }
    void unmapLevel(std::uint32_t, std::uint32_t) override { }
    void readTextureSubData(std::uint32_t, std::uint32_t, std::uint64_t, std::uint64_t, const TextureRegion*,
        const TextureExtent*, void*) override
    {
    }
    void uploadTextureSubData(std::uint32_t level, std::uint32_t layer, std::uint64_t pitch, std::uint64_t slicePitch,
        const TextureExtent* sourceSize, const TextureRegion* destinationRegion, const void* data) override
    {
        // Only an upload with neither a source size nor a destination region counts as whole;
        // either one alone makes it "uploadRegion".
        const bool whole = sourceSize == nullptr && destinationRegion == nullptr;
        // The layer is written before the level, the reverse of the parameters: level 2 of layer 0
        // with pitches 64 and 256 gives "upload 0,2,64,256".
        log->push_back(joined(whole ? "upload" : "uploadRegion", {layer, level, pitch, slicePitch}));
        // Only the address is kept. The bytes may be gone after the call, so tests should compare
        // the pointer and not read through it.
        uploadedData.push_back(data);
    }
    TextureViewDescription getFullViewDescription() const override { return {}; }
    Core::SharedPointer<TextureView> createView(const TextureViewDescription&) override
    {
        // Counted before the refusal is looked at, so refused requests are included in the number.
        ++viewsCreated;
        if (refuseViews)
            return {};
        return Core::makeSharedObject<FakeTextureView>();
    }
    TextureDescription description;
    CallLog* log = nullptr;
    std::vector<const void*> uploadedData;
    int viewsCreated = 0;
    bool refuseViews = false;
};

// Reports the attachment formats it was given, for code that derives something from a pass; clear
// values are dropped.
class FakeRenderPass : public RenderPass {
    KORVEL_CLASS(FakeRenderPass, RenderPass)

public:
    FakeRenderPass() = default;
    FakeRenderPass(std::vector<std::uint32_t> formats, std::uint32_t depthFormat)
        : formats(std::move(formats)), depthFormat(depthFormat)
    {
    }
    void setColorClearValue(std::uint32_t, const Math::Color&) override { }
    // The span looks into the member vector, so it holds only while this pass lives and its
    // formats are not changed.
    std::span<const std::uint32_t> getColorAttachmentFormats() const override { return formats; }
    std::uint32_t getDepthStencilAttachmentFormat() const override { return depthFormat; }
    std::vector<std::uint32_t> formats;
    std::uint32_t depthFormat = 0;
};

// Carries no state; reset() is accepted without a log line.
class FakeAllocator : public CommandAllocator {
    KORVEL_CLASS(FakeAllocator, CommandAllocator)

public:
    void reset() override { }
};

// Writes every operation that reaches it, with its scalar arguments, and answers `answer`.
class RecordingCommandList : public CommandList {
    // Nearly every override turns its scalars into text and goes through record(), which makes the
    // log the full order of the calls. Objects such as buffers, signatures and bindings are not
    // written, so a test can't tell from the log which one was passed.
    KORVEL_CLASS(RecordingCommandList, CommandList)

public:
    explicit RecordingCommandList(CallLog* log = nullptr) : log(log) { }
    // The single way into the log for this class. The prefix "list." keeps these lines apart from
    // those of the device in the shared log: record("close") adds "list.close". The line is
    // written even when answer is set to a failure.
    CommandResult record(std::string text)
    {
        log->push_back("list." + std::move(text));
        return answer;
    }

    CommandResult reset(
        const Core::SharedPointer<CommandAllocator>&, const Core::SharedPointer<PipelineState>& state) override
    {
        // Shows only whether a state came along. The state itself is not kept, and
        // lastPipelineState stays as it was.
        return record(state ? "reset with state" : "reset");
    }
    CommandResult close() override { return record("close"); }
    CommandResult setShaderSignature(const Core::SharedPointer<ShaderSignature>&) override
    {
        return record("setShaderSignature");
    }
    CommandResult setViewport(const Math::IntRectangle& r) override
    {
        // Only the minimum corner is written; two viewports that differ in their maximum corner
        // give the same line.
        return record(joined("setViewport", {std::uint64_t(r.min.x), std::uint64_t(r.min.y)}));
    }
    CommandResult setScissor(const Math::IntRectangle&) override { return record("setScissor"); }
    CommandResult usePipelineState(const Core::SharedPointer<PipelineState>& state) override
    {
        // Kept beside the log because the log line doesn't say which state was used. It is stored
        // whatever answer is, and holds a share of the state until the next call.
        lastPipelineState = state;
        return record("usePipelineState");
    }
    CommandResult useVertexBinding(const Core::SharedPointer<VertexBinding>&) override
    {
        return record("useVertexBinding");
    }
    CommandResult useIndexBuffer(const Core::SharedPointer<Buffer>&) override { return record("useIndexBuffer"); }
    CommandResult useIndexBufferAt(
        const Core::SharedPointer<Buffer>&, std::uint64_t offset, std::uint32_t size) override
    {
        return record(joined("useIndexBufferAt", {offset, size}));
    }
    CommandResult useShaderResources(const Core::SharedPointer<ShaderResourceBinding>&) override
    {
        return record("useShaderResources");
    }
    CommandResult useComputeShaderResources(const Core::SharedPointer<ShaderResourceBinding>&) override
    {
        return record("useComputeShaderResources");
    }
    CommandResult drawArrays(
        std::uint32_t count, std::uint32_t instances, std::uint32_t first, std::uint32_t base) override
    {
        return record(joined("drawArrays", {count, instances, first, base}));
    }
    CommandResult drawArraysIndirect(std::uint64_t offset, std::uint32_t count) override
    {
        return record(joined("drawArraysIndirect", {offset, count}));
    }
    CommandResult drawElements(std::uint32_t count, std::uint32_t instances, std::uint32_t first,
        std::int32_t baseVertex, std::uint32_t base) override
    {
        // baseVertex is signed, and a brace list won't narrow it silently, so it is cast. A
        // negative one appears wrapped to 64 bits: -1 is logged as 18446744073709551615.
        return record(joined("drawElements", {count, instances, first, std::uint64_t(std::int64_t(baseVertex)), base}));
    }
    CommandResult drawElementsIndirect(std::uint64_t offset, std::uint32_t count) override
    {
        return record(joined("drawElementsIndirect", {offset, count}));
    }
    CommandResult dispatchCompute(const std::array<std::uint32_t, 3>& groups) override
    {
        return record(joined("dispatchCompute", {groups[0], groups[1], groups[2]}));
    }
    CommandResult dispatchComputeIndirect(std::uint64_t offset) override
    {
        return record(joined("dispatchComputeIndirect", {offset}));
    }
    CommandResult setStencilReference(std::uint32_t reference) override
    {
        return record(joined("setStencilReference", {reference}));
    }
    CommandResult beginRenderPass(
        const Core::SharedPointer<RenderPass>&, const Core::SharedPointer<Framebuffer>&, bool bundle) override
    {
        // The flag becomes a number, so the line ends in 1 for a bundle and 0 otherwise; the pass
        // and the framebuffer are not written.
        return record(joined("beginRenderPass", {bundle}));
    }
    CommandResult endRenderPass() override { return record("endRenderPass"); }
    CommandResult pushConstants(const void*, std::uint64_t size, std::uint64_t offset) override
    {
        // The size comes before the offset, and the constants themselves are not recorded: 16
        // bytes at offset 64 give "list.pushConstants 16,64".
        return record(joined("pushConstants", {size, offset}));
    }
    CommandResult memoryBarrier(std::uint32_t barrier0, std::uint32_t barrier1, std::uint32_t barrier2) override
    {
        return record(joined("memoryBarrier", {barrier0, barrier1, barrier2}));
    }
    CommandResult bufferMemoryBarrier(const Core::SharedPointer<Buffer>&, std::uint32_t offset, std::uint32_t size,
        std::uint32_t barrier0, std::uint32_t barrier1, std::uint32_t barrier2, std::uint32_t barrier3) override
    {
        return record(joined("bufferMemoryBarrier", {offset, size, barrier0, barrier1, barrier2, barrier3}));
    }
    CommandResult pushBufferTransitionBarrier(const Core::SharedPointer<Buffer>&, std::uint32_t usage) override
    {
        return record(joined("pushBufferTransitionBarrier", {usage}));
    }
    CommandResult popBufferTransitionBarrier() override { return record("popBufferTransitionBarrier"); }
    CommandResult popTextureTransitionBarrier() override { return record("popTextureTransitionBarrier"); }

    // Borrowed from the device or the test. It must be set before the first operation and outlive
    // the list.
    CallLog* log;
    Core::SharedPointer<PipelineState> lastPipelineState;
    // Returned by every operation that goes through record(). A test sets it to another result to
    // see how the caller handles a failing list.
    CommandResult answer = commandSucceeded;
};

// Creation operations that tests do not need answer empty.
class RecordingDevice : public RenderingDevice {
    // Hands out the fakes above and passes the address of its own log to those that write, so
    // device and list calls end up in one sequence. Those fakes must not be used after the device
    // is gone. The refuse switches make a creation answer empty, to test how callers cope with
    // failure.
    KORVEL_CLASS(RecordingDevice, RenderingDevice)

public:
    template <class T>
    using Pointer = Core::SharedPointer<T>;

    bool isSoftRenderer() const override { return false; }
    Pointer<ShaderSignatureBuilder> createShaderSignatureBuilder() override
    {
        return Core::makeSharedObject<FakeSignatureBuilder>(&log);
    }
    Pointer<Buffer> createBuffer(const BufferDescription&, const void*) override { return {}; }
    // Leaves no log line; requests are read from textureDescriptions instead, while the texture's
    // uploads do reach the log.
    Pointer<Texture> createTexture(const TextureDescription& description) override
    {
        // Stored before the refusal, so a refused request can still be examined. On refusal
        // lastTexture keeps the texture of the last successful call.
        textureDescriptions.push_back(description);
        if (refuseTextures)
            return {};
        lastTexture = Core::makeSharedObject<FakeTexture>(description, &log);
        return lastTexture;
    }
    Pointer<Sampler> createSampler(const SamplerDescription&) override { return {}; }
    Pointer<PipelineState> createComputePipelineState(const ComputePipelineDescription&) override
    {
        // Logged ahead of the refusal, so an attempt shows up even when it yields nothing.
        log.push_back("createComputePipelineState");
        return refusePipelines ? nullptr : Core::makeSharedObject<FakePipelineState>(false);
    }
    Pointer<PipelineState> createGraphicsPipelineState(const PipelineStateDescription& description) override
    {
        // Of the whole description only the cull mode is written, as its number; a test that cares
        // about another field won't see it here.
        log.push_back(joined("createGraphicsPipelineState", {Core::toUnderlying(description.cullMode)}));
        return refusePipelines ? nullptr : Core::makeSharedObject<FakePipelineState>(true);
    }
    Pointer<VertexLayout> createVertexLayout() override
    {
        log.push_back("createVertexLayout");
        return Core::makeSharedObject<FakeVertexLayout>();
    }
    // Unlike the layout, the binding is made without a log line; the layout passed in can be read
    // back from it.
    Pointer<VertexBinding> createVertexBinding(const Pointer<VertexLayout>& layout) override
    {
        return Core::makeSharedObject<FakeVertexBinding>(layout);
    }
    Pointer<CommandAllocator> createCommandAllocator(CommandListType, const Pointer<CommandQueue>&) override
    {
        return Core::makeSharedObject<FakeAllocator>();
    }
    Pointer<CommandList> createCommandList(
        CommandListType listType, const Pointer<CommandAllocator>&, const Pointer<PipelineState>& state) override
    {
        // The line tells whether an initial state was given, then the number of the list type. The
        // state is not handed on to the new list, whose lastPipelineState starts empty.
        log.push_back(
            joined(state ? "createCommandList with state" : "createCommandList", {Core::toUnderlying(listType)}));
        if (refuseCommandLists)
            return {};
        return Core::makeSharedObject<RecordingCommandList>(&log);
    }
    // Returns a reference to the member, as the interface asks for one. It is empty unless the
    // test fills queue.
    const Pointer<CommandQueue>& getDefaultCommandQueue() override { return queue; }
    Pointer<Shader> createSpirVShader(const void*, std::uint64_t byteLength) override
    {
        // Only the length is recorded; the code is neither read nor checked, so any bytes make a
        // shader.
        log.push_back(joined("createSpirVShader", {byteLength}));
        return refuseShaders ? nullptr : Core::makeSharedObject<FakeShader>(&log);
    }
    // Answers empty here; stages come from the fake shader's own createStageForEntryPoint.
    Pointer<ShaderStageHandle> createShaderStageForEntryPoint(const ShaderEntryPoint&) override { return {}; }
    Pointer<Framebuffer> createFramebuffer(
        Math::Int2, std::span<const Pointer<TextureView>>, const Pointer<TextureView>&) override
    {
        return {};
    }
    Pointer<RenderPass> createRenderPass(
        std::span<const RenderPassAttachmentDescription>, const RenderPassDepthStencilDescription*) override
    {
        return {};
    }
    Pointer<Fence> createFence() override { return {}; }
    Pointer<SwapChain> createSwapChain(const SwapChainCreateInfo&, const Pointer<CommandQueue>&) override { return {}; }
    void finishExecution() override { }
    Pointer<StateTracker> createStateTracker(CommandListType, const Pointer<CommandAllocator>&) override { return {}; }
    bool hasTopLeftNdcOrigin() const override { return topLeftNdcOrigin; }
    bool hasBottomLeftTextureCoordinates() const override { return bottomLeftTextureCoordinates; }
    Pointer<ShaderSignatureCache> createShaderSignatureCache() override { return {}; }
    Pointer<VertexLayoutCache> createVertexLayoutCache() override { return {}; }
    Pointer<PipelineStateCache> createPipelineStateCache() override { return {}; }
    Pointer<ShaderCache> createShaderCache() override { return {}; }
    Pointer<GlyphAtlasCache> createGlyphAtlasCache() override { return {}; }
    Pointer<TextureImageFactory> createTextureImageFactory() override { return {}; }
    // The getters return the members below, not what the create calls above answer. A test that
    // needs a cache puts one into the member first.
    const Pointer<ShaderSignatureCache>& getShaderSignatureCache() override { return shaderSignatureCache; }
    const Pointer<VertexLayoutCache>& getVertexLayoutCache() override { return vertexLayoutCache; }
    const Pointer<PipelineStateCache>& getPipelineStateCache() override { return pipelineStateCache; }
    const Pointer<ShaderCache>& getShaderCache() override { return shaderCache; }
    const Pointer<GlyphAtlasCache>& getGlyphAtlasCache() override { return glyphAtlasCache; }

    // Shared by address with the fakes made here. Clearing it between steps is fine, but the
    // device must stay where it is while they are in use.
    CallLog log;
    std::vector<TextureDescription> textureDescriptions;
    Pointer<FakeTexture> lastTexture;
    // These switches are read at each call, so a test can let some creations succeed and make
    // later ones fail.
    bool refuseTextures = false;
    bool refusePipelines = false;
    bool refuseShaders = false;
    bool refuseCommandLists = false;
    // Plain settings behind the two coordinate queries; a test flips them to go through the other
    // conventions.
    bool topLeftNdcOrigin = true;
    bool bottomLeftTextureCoordinates = false;
    Pointer<CommandQueue> queue;
    Pointer<ShaderSignatureCache> shaderSignatureCache;
    Pointer<VertexLayoutCache> vertexLayoutCache;
    Pointer<PipelineStateCache> pipelineStateCache;
    Pointer<ShaderCache> shaderCache;
    Pointer<GlyphAtlasCache> glyphAtlasCache;
};

} // namespace Korvel::Graphics::Driver::Testing
