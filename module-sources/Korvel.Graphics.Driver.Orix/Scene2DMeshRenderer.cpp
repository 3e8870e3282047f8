/*
 * Turns a node tree into GPU draws in a fixed order: the mesh is rebuilt, vertices and indices are
 * uploaded, the shared resources are made ready, the tracker gets the state common to the frame,
 * and then the submeshes are drawn one by one. Buffers, sampler and texture bindings outlive a
 * render, while boundViews, currentTextureView and currentScissorClip describe the frame being
 * drawn and are reset before its first submesh. drawSubmesh relies on that reset and on the
 * coloured fragment stage that render sets beforehand.
 */
#include "Korvel.Graphics.Driver.Orix/Scene2DMeshRenderer.hpp"

#include "Korvel.Graphics.Driver.Orix/GlyphAtlasFontFace.hpp"
#include "Korvel.Graphics.Driver.Orix/Scene2DMeshBuilder.hpp"
#include "Korvel.Graphics.Driver.Orix/SimpleShader.hpp"

#include "Korvel.Graphics.Driver.Common/ShaderSignatureCache.hpp"
#include "Korvel.Graphics.Driver.Common/VertexLayoutCache.hpp"

#include "Korvel.Graphics.Driver.Interface/Buffer.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderResourceBinding.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderSignature.hpp"
#include "Korvel.Graphics.Driver.Interface/VertexBinding.hpp"

#include "Korvel.Graphics.Core.Math/Float4x4.hpp"
#include "Korvel.Graphics.Core.Math/Projection.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Driver::Orix {
namespace {

// Bank numbers follow the order in which signatureDescription adds the banks, so a change there
// must be made here too, and in the shaders, which read the same banks.
constexpr std::uint32_t samplerBank = 0;
constexpr std::uint32_t uniformBank = 1;
constexpr std::uint32_t textureBank = 2;
constexpr std::uint64_t uniformBufferSize = 256;

// Room for count elements: 16 at least, else the next power of two.
std::uint64_t grownElementCount(std::uint64_t count)
{
    // No elements still give 16, so an empty mesh gets a real buffer to bind; 16 stays 16 and 17
    // becomes 32.
    std::uint64_t capacity = 16;
    while (capacity < count)
        capacity *= 2;
    return capacity;
}

BufferDescription streamedBufferDescription(std::uint64_t size, std::uint32_t usage, std::uint32_t stride)
{
    return {size, HeapType::Upload, usage, usage, MappingFlags::DynamicStorage, stride};
}

ShaderSignatureDescription signatureDescription()
{
    ShaderSignatureDescription description;
    // One bank per resource type with a single element in it, which is why the bindings are made
    // per bank and bind at index 0.
    for (ShaderBindingType type :
        {ShaderBindingType::Sampler, ShaderBindingType::UniformBuffer, ShaderBindingType::SampledImage}) {
        ShaderSignatureBankDescription bank;
        bank.addElement(type);
        description.addBank(bank);
    }
    return description;
}

VertexLayoutDescription meshVertexLayout()
{
    VertexLayoutDescription description;
    // The second value is the shader location: position 0, colour 1, texcoord 2. Offsets come from
    // MeshVertex itself, so reordering its fields needs no change here, but changing a field's
    // type does.
    description.addAttribute({0, 0, 16, offsetof(MeshVertex, position), 0}); // two floats
    description.addAttribute({0, 2, 16, offsetof(MeshVertex, texcoord), 0});
    description.addAttribute({0, 1, 2, offsetof(MeshVertex, color), 0}); // four floats
    description.addStride(sizeof(MeshVertex));
    return description;
}

} // namespace

Scene2DMeshRenderer::Scene2DMeshRenderer(Pointer<RenderingDevice> device, Math::Int2 extent)
    : extent(extent), device(std::move(device))
{
}

Core::SharedPointer<Scene2DMeshRenderer> Scene2DMeshRenderer::create(Pointer<RenderingDevice> device, Math::Int2 extent)
{
    return Core::makeSharedObject<Scene2DMeshRenderer>(std::move(device), extent);
}

Core::SharedPointer<TextureImageFactory> Scene2DMeshRenderer::getTextureImageFactory()
{
    return device ? device->createTextureImageFactory() : Pointer<TextureImageFactory>();
}

void Scene2DMeshRenderer::render(const Pointer<Scene2D::Scene2DNode>& root)
{
    if (!root || !device)
        return;
    // Built before the tracker is checked, so mesh() answers for this tree even when nothing is
    // drawn.
    Scene2DMeshBuilder::build(mesh_, device->getGlyphAtlasCache().get(), root);
    // Both uploads come before anything is set on the tracker, since either may replace a buffer
    // that is bound below.
    if (!stateTracker || !uploadVertices() || !uploadIndices())
        return;
    ensureResources();

    StateTracker& tracker = *stateTracker;
    tracker.setShaderSignature(shaderSignature);
    // Flat shapes in tree order, whatever state the pass left on the tracker: none is culled,
    // whichever way its corners wind, nor hidden by depth.
    tracker.setCullMode(CullMode::None);
    tracker.setDepthTestEnabled(false);
    tracker.setDepthWriteEnabled(false);
    tracker.useShaderResources(samplerBinding);
    tracker.useShaderResources(uniformBinding);
    tracker.setVertexStageFromEntryPoint(&SimpleShader::vertex());
    // Matches the null currentTextureView below: drawSubmesh switches the stage only when the view
    // changes, so leading submeshes without a texture rely on this one.
    tracker.setFragmentStageFromEntryPoint(&SimpleShader::coloredFragment());
    tracker.useVertexBinding(vertexBinding);
    tracker.useIndexBuffer(indexBuffer);

    // Forgets the views but keeps textureBindingPool, whose bindings are handed out again from
    // entry 0.
    boundViews.resize(0);
    currentTextureView.reset();
    currentScissorClip = -1;
    for (Scene2DSubmesh& submesh : mesh_.submeshes())
        drawSubmesh(submesh);
}

bool Scene2DMeshRenderer::uploadVertices()
{
    const std::uint64_t count = mesh_.vertices().size();
    const std::uint64_t needed = count * sizeof(MeshVertex);
    if (!vertexBuffer || vertexBuffer->getSize() < needed) {
        vertexBuffer = device->createBuffer(streamedBufferDescription(grownElementCount(count) * sizeof(MeshVertex),
                                                BufferUsage::VertexBuffer, sizeof(MeshVertex)),
            nullptr);
        if (!vertexBuffer)
            return false;
        if (!vertexBinding) {
            vertexLayout = device->getVertexLayoutCache()->getOrCreateVertexLayout(meshVertexLayout());
            vertexBinding = device->createVertexBinding(vertexLayout);
            if (!vertexBinding)
                return false;
        }
        // The binding refers to one particular buffer, so a replacement has to be bound again. The
        // index buffer needs no such step, because render hands it to the tracker each time.
        vertexBinding->bindVertexBuffers({vertexBuffer});
    }
    if (needed > 0)
        vertexBuffer->uploadBufferData(0, needed, mesh_.vertices().data());
    return true;
}

bool Scene2DMeshRenderer::uploadIndices()
{
    const std::uint64_t count = mesh_.indices().size();
    const std::uint64_t needed = count * sizeof(std::uint16_t);
    // With 100 indices, 200 bytes are needed and room for 128, or 256 bytes, is made; later meshes
    // of up to 128 indices reuse it.
    if (!indexBuffer || indexBuffer->getSize() < needed) {
        indexBuffer = device->createBuffer(streamedBufferDescription(grownElementCount(count) * sizeof(std::uint16_t),
                                               BufferUsage::IndexBuffer, sizeof(std::uint16_t)),
            nullptr);
        if (!indexBuffer)
            return false;
    }
    if (needed > 0)
        indexBuffer->uploadBufferData(0, needed, mesh_.indices().data());
    return true;
}

void Scene2DMeshRenderer::ensureResources()
{
    // The uniform buffer marks the whole set as made: while it is null, the signature, sampler and
    // bindings are made anew on the next render.
    if (!uniformBuffer) {
        shaderSignature = device->getShaderSignatureCache()->getOrCreateShaderSignature(signatureDescription());
        SamplerDescription samplerDescription;
        samplerDescription.filter = 0x15; // linear minification, magnification and mip
        samplerDescription.addressU = samplerDescription.addressV = samplerDescription.addressW = AddressMode::Wrap;
        samplerDescription.maxLod = 10000.0f;
        sampler = device->createSampler(samplerDescription);
        uniformBuffer =
            device->createBuffer(streamedBufferDescription(uniformBufferSize, BufferUsage::UniformBuffer, 0), nullptr);
        if (shaderSignature) {
            samplerBinding = shaderSignature->createShaderResourceBinding(samplerBank);
            uniformBinding = shaderSignature->createShaderResourceBinding(uniformBank);
        }
        if (samplerBinding)
            samplerBinding->bindSampler(0, sampler);
        if (uniformBinding)
            uniformBinding->bindUniformBuffer(0, uniformBuffer);
    }
    // Written on each render, because setExtent may have changed the size in between.
    if (uniformBuffer) {
        const Math::Float4x4 projection = Math::orthographicProjection(
            0.0f, float(extent.x), float(extent.y), 0.0f, -100.0f, 100.0f, device->hasSameNdcAndTextureOrigin());
        uniformBuffer->uploadBufferData(0, sizeof projection, &projection);
    }
}

Math::IntRectangle Scene2DMeshRenderer::scissorFor(std::int32_t clipIndex) const
{
    // The whole target is also the answer for clipIndex -1. On a target 800 wide, an inner clip
    // covering x 300 to 500 inside an outer one covering 100 to 400 leaves 300 to 400.
    Math::Rectangle visible = Math::Rectangle::extentOnly({float(extent.x), float(extent.y)});
    // Every enclosing clip narrows it; an index is always that of an earlier submesh.
    for (std::int32_t i = clipIndex; i >= 0; i = mesh_.submeshes()[std::uint64_t(i)].clipIndex)
        visible = visible.intersectionWith(mesh_.submeshes()[std::uint64_t(i)].bounds);
    // Clips that do not overlap leave nothing visible, expressed as a zero-sized rectangle at the
    // origin.
    if (visible.isEmpty())
        return {{0, 0}, {0, 0}};
    return visible.truncatedToIntRectangle();
}

void Scene2DMeshRenderer::drawSubmesh(Scene2DSubmesh& submesh)
{
    // A clip entry draws nothing itself; it stays in the list because later submeshes refer to it
    // by index.
    if (submesh.isClip())
        return;
    StateTracker& tracker = *stateTracker;
    if (submesh.clipIndex != currentScissorClip) {
        tracker.setScissor(scissorFor(submesh.clipIndex));
        currentScissorClip = submesh.clipIndex;
    }
    // Text without a view takes the atlas of its face here, after the whole tree has been built.
    // Storing it in the submesh lets the comparison below treat it like another texture; a face
    // that is not a GlyphAtlasFontFace leaves the view null.
    if (submesh.font && !submesh.textureView) {
        if (auto* atlasFace = dynamic_cast<GlyphAtlasFontFace*>(submesh.font.get())) {
            AtlasTexture atlas = atlasFace->getAtlasTexture();
            submesh.texture = std::move(atlas.texture);
            submesh.textureView = std::move(atlas.view);
        }
    }
    if (submesh.textureView != currentTextureView) {
        const ShaderEntryPoint* fragment = &SimpleShader::coloredFragment();
        if (submesh.textureView) {
            // Without a binding the coloured fragment stays chosen, so the shape is still drawn,
            // in its vertex colour. The view counts as current all the same, so directly following
            // submeshes with it do not try again.
            if (const Pointer<ShaderResourceBinding> binding = textureBindingFor(submesh.textureView)) {
                fragment = submesh.font ? &SimpleShader::textFragment() : &SimpleShader::texturedFragment();
                tracker.useShaderResources(binding);
            }
        }
        tracker.setFragmentStageFromEntryPoint(fragment);
        currentTextureView = submesh.textureView;
    }
    tracker.setBlendingState(Raster::blendingStateForMode(submesh.blendingMode));
    tracker.setPrimitiveType(submesh.primitiveTopology);
    // vertexBase is added to the 16-bit indices at draw time: with a base of 70000, index 5
    // reaches vertex 70005, which 16 bits alone could not name.
    tracker.drawElements(submesh.indexCount, 1, submesh.firstIndex, std::int32_t(submesh.vertexBase), 0);
}

// For views A, B, A in one frame, A gets entry 0, B entry 1, and the second A finds entry 0 again.
// A null result tells drawSubmesh to draw without the texture.
Core::SharedPointer<ShaderResourceBinding> Scene2DMeshRenderer::textureBindingFor(const Pointer<TextureView>& view)
{
    for (std::uint64_t i = 0; i < boundViews.size(); ++i)
        if (boundViews[i] == view)
            return textureBindingPool[i];
    if (!shaderSignature)
        return {};
    // The first pool entry not yet used in this frame. boundViews never outgrows the pool, since a
    // view is added only after its entry exists.
    const std::uint64_t next = boundViews.size();
    if (next == textureBindingPool.size()) {
        Pointer<ShaderResourceBinding> created = shaderSignature->createShaderResourceBinding(textureBank);
        if (!created)
            return {};
        textureBindingPool.add(std::move(created));
    }
    // An entry is rebound only at its first use in a frame, so it keeps its view for the rest of
    // that frame's draws.
    textureBindingPool[next]->bindSampledTextureView(0, view);
    boundViews.add(view);
    return textureBindingPool[next];
}

} // namespace Korvel::Graphics::Driver::Orix
