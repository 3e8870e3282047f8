// A software device with one RGBA8 colour target and a 32-bit float depth buffer, native
// shaders that pass a clip-space position (location 0) and a colour (location 1) through, and
// one call that records a pass with a draw and runs it on the device's queue.
#pragma once

#include "Korvel.Graphics.Driver.SoftRenderer/SoftRenderingDevice.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftShaderRecords.hpp"

#include "Korvel.Graphics.Driver.Interface/Buffer.hpp"
#include "Korvel.Graphics.Driver.Interface/CommandAllocator.hpp"
#include "Korvel.Graphics.Driver.Interface/CommandList.hpp"
#include "Korvel.Graphics.Driver.Interface/CommandQueue.hpp"
#include "Korvel.Graphics.Driver.Interface/Framebuffer.hpp"
#include "Korvel.Graphics.Driver.Interface/PipelineState.hpp"
#include "Korvel.Graphics.Driver.Interface/RenderPass.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderStageHandle.hpp"
#include "Korvel.Graphics.Driver.Interface/Texture.hpp"
#include "Korvel.Graphics.Driver.Interface/VertexBinding.hpp"
#include "Korvel.Graphics.Driver.Interface/VertexLayout.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Korvel::Graphics::Driver::SoftRenderer::Testing {

// The member order is part of the layout built in the fixture's constructor: position at byte 0,
// color at byte 16. Reordering or inserting members means changing those attribute offsets too.
struct TestVertex {
    Math::Float4 position; // clip space
    Math::Float4 color;
};

// The inputs are indexed by attribute location, so 0 is the position and 1 the colour. The colour
// leaves in output 0, the slot that colorFragment reads as its input 0; the two functions must
// agree on it.
inline void passThroughVertex(void* const* const*, void* invocation)
{
    auto& vertex = *static_cast<SoftVertexRecord*>(invocation);
    vertex.position = vertex.inputs[0];
    vertex.outputs[0] = vertex.inputs[1];
}

// Writes output 0, which belongs to the single colour attachment of pipelineDescription().
inline void colorFragment(void* const* const*, void* invocation)
{
    auto& fragment = *static_cast<SoftFragmentRecord*>(invocation);
    fragment.outputs[0] = fragment.inputs[0];
}

using Rgba8 = std::array<std::uint8_t, 4>;

// What a pass does with the targets before drawing. A flag set to false becomes
// AttachmentAction::Keep, so a second draw can add to the result of the first; the defaults wipe
// both targets to zero.
struct PassClear {
    bool clearColor = true;
    Math::Float4 color{0.0f, 0.0f, 0.0f, 0.0f};
    bool clearDepth = true;
    float depth = 0.0f;
};

// A test takes pipelineDescription(), changes what it wants to examine, calls draw() with vertices
// placed by at(), and compares colors() or depths(). The targets persist between draws, so what a
// later pass finds in them depends on its PassClear.
class SoftDrawFixture {
public:
    template <class T>
    using Pointer = Core::SharedPointer<T>;

    // The sizes are set in the initialiser list because targetDescription() reads them in the
    // body. The device comes first there, as every later object is created from it.
    explicit SoftDrawFixture(std::uint32_t width = 64, std::uint32_t height = 64) : width_(width), height_(height)
    {
        device_ = Core::makeSharedObject<SoftRenderingDevice>();
        colorTexture_ = device_->createTexture(targetDescription(Raster::PixelFormat::R8G8B8A8_UNORM));
        depthTexture_ = device_->createTexture(targetDescription(Raster::PixelFormat::D32_FLOAT));
        const Pointer<TextureView> views[] = {colorTexture_->getOrCreateFullView()};
        framebuffer_ = device_->createFramebuffer(
            {std::int32_t(width), std::int32_t(height)}, views, depthTexture_->getOrCreateFullView());

        layout_ = device_->createVertexLayout();
        // One stride means one vertex buffer per binding, which bind() relies on.
        const std::uint32_t strides[] = {sizeof(TestVertex)};
        const VertexAttributeDescription attributes[] = {
            {0, 0, Raster::PixelFormat::R32G32B32A32_FLOAT, 0, 0},
            {0, 1, Raster::PixelFormat::R32G32B32A32_FLOAT, 16, 0},
        };
        layout_->addVertexAttributeBindings(strides, attributes);

        // stageFor() goes through device_, so it can only be called once the device exists.
        vertexStage_ = stageFor(&passThroughVertex);
        fragmentStage_ = stageFor(&colorFragment);
        allocator_ = device_->createCommandAllocator(CommandListType::Direct, {});
    }

    // Triangles, both stages, one colour attachment that writes every channel; no depth test.
    PipelineStateDescription pipelineDescription() const
    {
        // Returned by value: a caller may alter its copy without affecting later draws. The two
        // formats match the fixture's textures and the attachments of renderPass(), so a change to
        // one has to be made in all three places.
        PipelineStateDescription description = PipelineStateDescription::withDefaults();
        description.vertexStage = vertexStage_;
        description.fragmentStage = fragmentStage_;
        description.primitiveTopology = PrimitiveTopology::Triangles;
        description.vertexLayout = layout_;
        description.addColorAttachment(Raster::PixelFormat::R8G8B8A8_UNORM);
        description.depthStencilFormat = Raster::PixelFormat::D32_FLOAT;
        return description;
    }

    // The point of pixel coordinates (x to the right, y downward) in clip space with w = 1.
    Math::Float4 at(float x, float y, float z = 0.5f) const
    {
        // Undoes the viewport mapping of the scan converter, whose top row is y = -1, so y needs
        // no flip. On a 64 by 64 target, (48, 16) gives 48 / 32 - 1 = 0.5 and 16 / 32 - 1 = -0.5.
        // Whole numbers are pixel corners; the centre of pixel 10 is at 10.5. A z outside [0, 1]
        // covers no pixel.
        return {x / (0.5f * float(width_)) - 1.0f, y / (0.5f * float(height_)) - 1.0f, z, 1.0f};
    }

    Pointer<Buffer> vertexBuffer(std::span<const TestVertex> vertices) const
    {
        BufferDescription description;
        // The size is in bytes, not elements: three vertices of 32 bytes make 96.
        description.size = vertices.size_bytes();
        description.stride = sizeof(TestVertex);
        return device_->createBuffer(description, vertices.data());
    }

    Pointer<Buffer> indexBuffer(std::span<const std::uint32_t> indices) const
    {
        BufferDescription description;
        description.size = indices.size_bytes();
        // Four bytes per index, matching the 32-bit elements of the span.
        description.stride = 4;
        return device_->createBuffer(description, indices.data());
    }

    Pointer<CommandList> newList() const { return device_->createCommandList(CommandListType::Direct, allocator_, {}); }

    // The formats are those of the fixture's own targets, so the pass fits framebuffer() or
    // another framebuffer with the same formats.
    Pointer<RenderPass> renderPass(const PassClear& clear) const
    {
        RenderPassAttachmentDescription color;
        color.format = Raster::PixelFormat::R8G8B8A8_UNORM;
        color.beginAction = clear.clearColor ? AttachmentAction::Clear : AttachmentAction::Keep;
        color.clearValue = clear.color;
        RenderPassDepthStencilDescription depth;
        depth.format = Raster::PixelFormat::D32_FLOAT;
        depth.beginAction = clear.clearDepth ? AttachmentAction::Clear : AttachmentAction::Keep;
        depth.clearDepth = clear.depth;
        return device_->createRenderPass({&color, 1}, &depth);
    }

    Pointer<VertexBinding> bind(const Pointer<Buffer>& vertices) const
    {
        Pointer<VertexBinding> binding = device_->createVertexBinding(layout_);
        // The list holds exactly one buffer because the layout has one stride; any other count
        // raises the assertion failure. Offsets start at zero.
        binding->bindVertexBuffers({vertices});
        return binding;
    }

    // One pass that clears as asked and draws the triangles of the indices (consecutive
    // vertices when there are none).
    void draw(const PipelineStateDescription& description, std::span<const TestVertex> vertices,
        std::span<const std::uint32_t> indices = {}, const PassClear& clear = {})
    {
        Pointer<PipelineState> pipeline = device_->createGraphicsPipelineState(description);
        Pointer<Buffer> vertexData = vertexBuffer(vertices);
        Pointer<VertexBinding> binding = bind(vertexData);
        // An empty pointer marks the draw without indices and selects the branch below. Six
        // vertices without indices form two triangles; with indices, their number decides how much
        // is drawn, not the number of vertices.
        Pointer<Buffer> indexData = indices.empty() ? Pointer<Buffer>() : indexBuffer(indices);
        Pointer<RenderPass> pass = renderPass(clear);
        Pointer<CommandList> list = newList();
        // State and draw calls are recorded between beginRenderPass and endRenderPass, and the
        // list reaches the queue only after that.
        list->beginRenderPass(pass, framebuffer_, false);
        list->usePipelineState(pipeline);
        list->useVertexBinding(binding);
        if (indexData) {
            list->useIndexBuffer(indexData);
            list->drawElements(std::uint32_t(indices.size()), 1, 0, 0, 0);
        } else {
            list->drawArrays(std::uint32_t(vertices.size()), 1, 0, 0);
        }
        list->endRenderPass();
        list->close();
        device_->getDefaultCommandQueue()->addCommandList(list);
    }

    // One pass on the framebuffer that draws the first three vertices, of the binding or (when
    // it is empty) made by the vertex function alone.
    void drawTriangleInto(const Pointer<Framebuffer>& framebuffer, const Pointer<RenderPass>& pass,
        const PipelineStateDescription& description, const Pointer<VertexBinding>& binding = {}) const
    {
        Pointer<PipelineState> pipeline = device_->createGraphicsPipelineState(description);
        Pointer<CommandList> list = newList();
        list->beginRenderPass(pass, framebuffer, false);
        list->usePipelineState(pipeline);
        list->useVertexBinding(binding);
        list->drawArrays(3, 1, 0, 0);
        list->endRenderPass();
        device_->getDefaultCommandQueue()->addCommandList(list);
    }

    // A stage of the native function, whatever its module.
    Pointer<ShaderStageHandle> stageFor(NativeShaderFunction function) const
    {
        // Only the native function is filled in; the rest of the entry point keeps its defaults.
        // Tests can pass their own function here and put the stage into a pipeline description.
        ShaderEntryPoint entryPoint;
        entryPoint.nativeFunction = function;
        return device_->createShaderStageForEntryPoint(entryPoint);
    }

    // Pixels come back row by row without padding, so pixel (x, y) is element y * width() + x. For
    // 64 by 64 that is 256 bytes a row and 16384 in all.
    std::vector<Rgba8> colors() const
    {
        std::vector<Rgba8> pixels(std::size_t(width_) * height_);
        colorTexture_->readTextureData(0, 0, width_ * 4, width_ * height_ * 4, pixels.data());
        return pixels;
    }

    // Indexed like colors(). The byte counts are the same too, since a 32-bit float takes as much
    // room as four 8-bit channels.
    std::vector<float> depths() const
    {
        std::vector<float> values(std::size_t(width_) * height_);
        depthTexture_->readTextureData(0, 0, width_ * 4, width_ * height_ * 4, values.data());
        return values;
    }

    // These return references to the fixture's own pointers; copy the pointer to keep an object
    // beyond the fixture's life.
    const Pointer<SoftRenderingDevice>& device() const { return device_; }
    const Pointer<Framebuffer>& framebuffer() const { return framebuffer_; }
    const Pointer<Texture>& colorTexture() const { return colorTexture_; }
    const Pointer<VertexLayout>& layout() const { return layout_; }
    std::uint32_t width() const { return width_; }
    std::uint32_t height() const { return height_; }

private:
    // Shared by both targets, so they have equal extents and a single sample, level and layer;
    // only the format differs.
    TextureDescription targetDescription(std::uint32_t format) const
    {
        TextureDescription description;
        description.type = TextureType::TwoDimensional;
        description.width = width_;
        description.height = height_;
        description.depth = 1;
        description.layers = 1;
        description.mipLevels = 1;
        description.format = format;
        description.usageModes = TextureUsage::ColorAttachment;
        description.mainUsageMode = TextureUsage::ColorAttachment;
        description.sampleCount = 1;
        return description;
    }

    // Must stay equal to the extent of the textures: at() scales by these values and the readbacks
    // size their memory with them.
    std::uint32_t width_;
    std::uint32_t height_;
    // Declared ahead of the objects created from it, so the fixture releases its reference to the
    // device after theirs.
    Pointer<SoftRenderingDevice> device_;
    Pointer<Texture> colorTexture_;
    Pointer<Texture> depthTexture_;
    Pointer<Framebuffer> framebuffer_;
    // Used by both pipelineDescription() and bind(), which keeps the attributes of the pipeline
    // and the slots of the binding in step.
    Pointer<VertexLayout> layout_;
    Pointer<ShaderStageHandle> vertexStage_;
    Pointer<ShaderStageHandle> fragmentStage_;
    // One allocator serves every list that newList() makes.
    Pointer<CommandAllocator> allocator_;
};

} // namespace Korvel::Graphics::Driver::SoftRenderer::Testing
