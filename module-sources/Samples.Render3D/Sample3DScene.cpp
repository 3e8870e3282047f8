/*
 * Builds the GPU objects of a small 3D scene once and then replays the same two draws for each
 * frame. Sample3DScene::create makes the targets, pipeline, meshes and bindings and gives up with
 * an empty pointer at its checks. SampleCamera turns mouse motion into angles and a position, and
 * its update makes the view matrix from them that render takes. render uploads the camera, records
 * the command list and blocks until the queue is done; that wait is what lets the next frame reuse
 * the one allocator, command list and camera buffer.
 */
#include "Sample3DScene.hpp"

#include "Korvel.Graphics.Driver.Common/PipelineStateCache.hpp"
#include "Korvel.Graphics.Driver.Common/ShaderCache.hpp"

#include "Korvel.Graphics.Driver.Interface/Buffer.hpp"
#include "Korvel.Graphics.Driver.Interface/CommandAllocator.hpp"
#include "Korvel.Graphics.Driver.Interface/CommandList.hpp"
#include "Korvel.Graphics.Driver.Interface/CommandQueue.hpp"
#include "Korvel.Graphics.Driver.Interface/PipelineStateDescription.hpp"
#include "Korvel.Graphics.Driver.Interface/RenderPassDescriptions.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderResourceBinding.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderSignature.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderSignatureBuilder.hpp"
#include "Korvel.Graphics.Driver.Interface/Texture.hpp"
#include "Korvel.Graphics.Driver.Interface/VertexBinding.hpp"
#include "Korvel.Graphics.Driver.Interface/VertexLayout.hpp"

#include "Korvel.Graphics.Core.Raster/BlendingState.hpp"
#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"

#include "Korvel.Graphics.Core.Math/Projection.hpp"

#include <cstring>

namespace Render3DSample {
namespace {

using Driver::BufferDescription;
using Driver::HeapType;
using Korvel::Graphics::Raster::PixelFormat;

// The texture, the render pass and the pipeline state all take these two formats, so a change here
// keeps the three in agreement.
constexpr std::uint32_t colorFormat = PixelFormat::B8G8R8A8_UNORM_SRGB;
constexpr std::uint32_t depthFormat = PixelFormat::D32_FLOAT;
// Room for the largest content, the camera's view and projection matrices: two times 16 floats,
// 128 bytes. A model buffer uses only the first 64.
constexpr std::uint64_t uniformBufferSize = 256;
constexpr Math::Float4 white{1.0f, 1.0f, 1.0f, 1.0f};

// Both targets share the scene's size and a single sample, as they are attached to one
// framebuffer.
Driver::TextureDescription targetDescription(std::uint32_t format, std::uint32_t usage)
{
    Driver::TextureDescription description;
    description.type = Driver::TextureType::TwoDimensional;
    description.width = sceneWidth;
    description.height = sceneHeight;
    description.depth = 1;
    description.layers = 1;
    description.mipLevels = 1;
    description.format = format;
    description.usageModes = usage;
    // A sampled target counts mainly as a sampled texture even though it is also drawn into; the
    // depth target has a single usage, which is then its main one as well.
    description.mainUsageMode = usage & Driver::TextureUsage::Sampled ? Driver::TextureUsage::Sampled : usage;
    description.heapType = HeapType::DeviceLocal;
    description.sampleCount = 1;
    return description;
}

// A uniform buffer the CPU writes; a model buffer starts with its matrix and zeros after it.
Core::SharedPointer<Driver::Buffer> uniformBuffer(
    Driver::RenderingDevice& device, std::uint32_t mappingFlags, const Math::Float4x4* initialMatrix)
{
    BufferDescription description;
    description.size = uniformBufferSize;
    description.heapType = HeapType::Upload;
    description.usageModes = Driver::BufferUsage::UniformBuffer;
    description.mainUsageMode = Driver::BufferUsage::UniformBuffer;
    description.mappingFlags = mappingFlags;
    // Without a matrix the buffer starts with no contents from here, so its user has to upload
    // before the first draw, as render does for the camera.
    if (initialMatrix == nullptr)
        return device.createBuffer(description, nullptr);
    // The array is as long as the buffer, not as the matrix, so that initial data of the described
    // size can be read from it.
    std::uint8_t initialData[uniformBufferSize] = {};
    std::memcpy(initialData, initialMatrix, sizeof *initialMatrix);
    return device.createBuffer(description, initialData);
}

// Binds the buffer to element 0, the only element each bank of the signature has. An empty binding
// is handed back as it is, for create to check.
Core::SharedPointer<Driver::ShaderResourceBinding> bindingOf(
    Driver::ShaderSignature& signature, std::uint32_t bank, const Core::SharedPointer<Driver::Buffer>& buffer)
{
    Core::SharedPointer<Driver::ShaderResourceBinding> binding = signature.createShaderResourceBinding(bank);
    if (binding)
        binding->bindUniformBuffer(0, buffer);
    return binding;
}

// Each face gets four vertices of its own, because neighbouring faces need different normals at a
// shared corner. The corners go round the face, and both windings split it along the diagonal from
// 0 to 2. windingFlipped is set where that round runs clockwise seen from outside, so that the
// triangles always come out counter-clockwise from there.
void addFace(SampleMeshBuilder& builder, Math::Float3 normal, const Math::Float3 (&corners)[4], bool windingFlipped)
{
    builder.beginPart();
    for (const Math::Float3& corner : corners)
        builder.addVertex({{corner.x, corner.y, corner.z, 1.0f}, white, normal});
    if (windingFlipped) {
        builder.addTriangle(1, 0, 2);
        builder.addTriangle(3, 2, 0);
    } else {
        builder.addTriangle(0, 1, 2);
        builder.addTriangle(2, 3, 0);
    }
}

} // namespace

// Turns indices relative to the current part into indices of the whole mesh: in the cube's second
// face, whose part begins at vertex 4, the triangle 0, 1, 2 is stored as 4, 5, 6.
void SampleMeshBuilder::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    for (const std::uint32_t k : {a, b, c})
        indices_.add(baseVertex_ + k);
}

// Copies nothing back into the builder, so one builder can be built more than once. The mesh has
// no field for the vertex buffer, which is reached through the vertex binding alone.
SampleMesh SampleMeshBuilder::build(
    Driver::RenderingDevice& device, const Core::SharedPointer<Driver::VertexLayout>& layout) const
{
    BufferDescription vertexDescription;
    vertexDescription.size = vertices_.size() * sizeof(VertexIO);
    vertexDescription.usageModes = Driver::BufferUsage::VertexBuffer;
    vertexDescription.mainUsageMode = Driver::BufferUsage::VertexBuffer;
    vertexDescription.stride = sizeof(VertexIO);
    BufferDescription indexDescription;
    indexDescription.size = indices_.size() * sizeof(std::uint32_t);
    indexDescription.usageModes = Driver::BufferUsage::IndexBuffer;
    indexDescription.mainUsageMode = Driver::BufferUsage::IndexBuffer;
    indexDescription.stride = sizeof(std::uint32_t);
    Core::SharedPointer<Driver::Buffer> vertexBuffer = device.createBuffer(vertexDescription, vertices_.data());
    SampleMesh mesh;
    mesh.indexBuffer = device.createBuffer(indexDescription, indices_.data());
    mesh.vertexBinding = device.createVertexBinding(layout);
    // One refused object empties the whole mesh, so a caller need only test vertexBinding to know
    // that the index buffer is there too.
    if (!vertexBuffer || !mesh.indexBuffer || !mesh.vertexBinding)
        return {};
    mesh.vertexBinding->bindVertexBuffers({vertexBuffer});
    mesh.indexCount = std::uint32_t(indices_.size());
    return mesh;
}

SampleMeshBuilder floorMesh()
{
    SampleMeshBuilder builder;
    const Math::Float3 up{0.0f, 1.0f, 0.0f};
    // A position with w = 0 is a direction: the four outer vertices are the diagonals of the XZ
    // plane, infinitely far out, and translations leave them unchanged. Only vertex 0 is an
    // ordinary point.
    for (const Math::Float4 position : {Math::Float4{0.0f, 0.0f, 0.0f, 1.0f}, Math::Float4{-1.0f, 0.0f, -1.0f, 0.0f},
             Math::Float4{1.0f, 0.0f, -1.0f, 0.0f}, Math::Float4{-1.0f, 0.0f, 1.0f, 0.0f},
             Math::Float4{1.0f, 0.0f, 1.0f, 0.0f}})
        builder.addVertex({position, white, up});
    // Each triangle fills the quarter between two neighbouring diagonals, and the four close the
    // circle. All wind counter-clockwise seen from above, matching the upward normal.
    builder.addTriangle(0, 2, 1);
    builder.addTriangle(0, 4, 2);
    builder.addTriangle(0, 3, 4);
    builder.addTriangle(0, 1, 3);
    return builder;
}

SampleMeshBuilder cubeMesh()
{
    SampleMeshBuilder builder;
    // The corner lists of opposite faces run the same way round, so exactly one face of each pair
    // has to be flipped to wind outwards. The result is 24 vertices and 36 indices.
    addFace(builder, {-1, 0, 0}, {{-1, -1, -1}, {-1, 1, -1}, {-1, 1, 1}, {-1, -1, 1}}, true);
    addFace(builder, {1, 0, 0}, {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}, false);
    addFace(builder, {0, 1, 0}, {{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}}, true);
    addFace(builder, {0, -1, 0}, {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}, false);
    addFace(builder, {0, 0, -1}, {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}}, true);
    addFace(builder, {0, 0, 1}, {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}, false);
    return builder;
}

void SampleCamera::update()
{
    // The right factor acts first: pitch about the camera's own X axis, then yaw about the upright
    // Y axis, so the horizon never tilts.
    orientation = Math::Float3x3::yRotation(angles.y) * Math::Float3x3::xRotation(angles.x);
    // The transpose of a rotation is its inverse. The view matrix therefore moves the camera to
    // the origin and then undoes its rotation: from the starting position (0, 1, 3) without
    // rotation, the world's origin lands at (0, -1, -3), ahead of a camera that looks along -Z.
    const Math::Float3x3 rows = orientation.transposed();
    viewMatrix = Math::Float4x4::fromColumns(rows.c0, rows.c1, rows.c2) * Math::Float4x4::translation(-position);
}

// Changes only angles and position; orientation and viewMatrix keep their old values until update
// runs. The angles are neither clamped nor wrapped.
void SampleCamera::drag(bool leftButton, bool rightButton, std::int32_t x, std::int32_t y)
{
    if (leftButton) {
        // A hundredth of a radian per unit of motion, with both signs turned: x = -40, y = 30 adds
        // -0.3 to the pitch and 0.4 to the yaw.
        angles.x += float(-y) * 0.01f;
        angles.y += float(-x) * 0.01f;
    }
    if (rightButton)
        position = position + (orientation.c0 * float(x) + orientation.c1 * float(-y)) * 0.01f;
}

void SampleCamera::dolly(std::int32_t wheelSteps)
{
    // Column 2 points backward, hence the minus sign: -10 steps move the camera one unit back.
    position = position + orientation.c2 * (-0.1f * float(wheelSteps));
}

std::unique_ptr<Sample3DScene> Sample3DScene::create(const Core::SharedPointer<Driver::RenderingDevice>& device,
    Driver::TextureImageFactory& imageFactory, bool readable)
{
    if (!device)
        return nullptr;
    auto scene = std::make_unique<Sample3DScene>();
    Sample3DScene& s = *scene;
    s.device_ = device;
    s.colorTexture_ = device->createTexture(
        targetDescription(colorFormat, Driver::TextureUsage::Sampled | Driver::TextureUsage::ColorAttachment |
                                           (readable ? Driver::TextureUsage::CopySource : 0)));
    s.depthTexture_ = device->createTexture(targetDescription(depthFormat, Driver::TextureUsage::DepthAttachment));
    // Has to come before the views are taken, since both textures are dereferenced for them.
    // Returning early releases whatever the scene already holds.
    if (!s.colorTexture_ || !s.depthTexture_)
        return nullptr;
    // The same view serves as the framebuffer's colour attachment and as the source of the scene
    // image, so the canvas shows exactly what the pass has drawn.
    const Core::SharedPointer<Driver::TextureView> colorView = s.colorTexture_->getOrCreateFullView();
    s.sceneImage_ = imageFactory.createImageForTextureView(s.colorTexture_, colorView);
    const Core::SharedPointer<Driver::TextureView> colorViews[] = {colorView};
    s.framebuffer_ = device->createFramebuffer(
        {std::int32_t(sceneWidth), std::int32_t(sceneHeight)}, colorViews, s.depthTexture_->getOrCreateFullView());

    Driver::RenderPassAttachmentDescription color;
    color.format = colorFormat;
    color.beginAction = Driver::AttachmentAction::Clear;
    // These are linear values; the sRGB target stores 0.25 as about 137 of 255.
    color.clearValue = {0.25f, 0.25f, 0.25f, 0.25f};
    Driver::RenderPassDepthStencilDescription depth;
    depth.format = depthFormat;
    depth.beginAction = Driver::AttachmentAction::Clear;
    depth.endAction = Driver::AttachmentAction(2);
    // With reversed depth 0 is the farthest value, so anything drawn inside the depth range passes
    // against a cleared pixel. It belongs together with GreaterEqual in the pipeline state.
    depth.clearDepth = 0.0f;
    s.renderPass_ = device->createRenderPass({&color, 1}, &depth);

    // Reversed depth: the near plane at 1, the far plane at 0, the nearest surface wins.
    s.projectionMatrix_ =
        Math::perspectiveProjection(60.0f, 4.0f / 3.0f, 0.1f, 100.0f, device->hasSameNdcAndTextureOrigin());

    Core::SharedPointer<Driver::ShaderSignatureBuilder> signatureBuilder = device->createShaderSignatureBuilder();
    if (!signatureBuilder)
        return nullptr;
    // Bank 0 holds the camera and bank 1 the model matrix, one uniform buffer each. The bank
    // numbers given to bindingOf below rely on this order.
    for (int bank = 0; bank < 2; ++bank) {
        signatureBuilder->beginBindingBankDefault();
        signatureBuilder->addBindingBankElementSingle(Driver::ShaderBindingType::UniformBuffer);
    }
    s.shaderSignature_ = signatureBuilder->build();

    s.vertexLayout_ = device->createVertexLayout();
    // Gathers the checks of objects made since the textures; the signature and the layout are
    // dereferenced from here on.
    if (!s.shaderSignature_ || !s.vertexLayout_ || !s.framebuffer_ || !s.renderPass_ || !s.sceneImage_)
        return nullptr;
    const std::uint32_t strides[] = {sizeof(VertexIO)};
    // Locations 0, 1 and 2 are the shader's position, colour and normal inputs. The offsets follow
    // VertexIO by themselves, but the formats must be changed by hand if a member's type changes.
    const Driver::VertexAttributeDescription attributes[] = {
        {0, 0, PixelFormat::R32G32B32A32_FLOAT, offsetof(VertexIO, position), 0},
        {0, 1, PixelFormat::R32G32B32A32_FLOAT, offsetof(VertexIO, color), 0},
        {0, 2, PixelFormat::R32G32B32_FLOAT, offsetof(VertexIO, normal), 0},
    };
    s.vertexLayout_->addVertexAttributeBindings(strides, attributes);

    Driver::PipelineStateDescription description = Driver::PipelineStateDescription::withDefaults();
    description.shaderSignature = s.shaderSignature_;
    description.vertexStage =
        device->getShaderCache()->getOrCreateStageForEntryPoint(&CheckboardShader::vertexEntryPoint());
    description.fragmentStage =
        device->getShaderCache()->getOrCreateStageForEntryPoint(&CheckboardShader::fragmentEntryPoint());
    description.vertexLayout = s.vertexLayout_;
    description.primitiveTopology = Driver::PrimitiveTopology::Triangles;
    description.addColorAttachment(colorFormat);
    description.setBlendingStateForAllAttachments(
        Korvel::Graphics::Raster::blendingStateForMode(Korvel::Graphics::Raster::BlendingMode::AlphaBlendAlphaAdded));
    description.depthStencilFormat = depthFormat;
    description.depthTestEnabled = true;
    description.depthWriteEnabled = true;
    description.depthFunction = Driver::CompareFunction::GreaterEqual;
    s.pipelineState_ = device->getPipelineStateCache()->getOrCreateGraphicsPipelineState(description);

    s.commandQueue_ = device->getDefaultCommandQueue();
    s.commandAllocator_ = device->createCommandAllocator(Driver::CommandListType::Direct, s.commandQueue_);
    s.commandList_ =
        device->createCommandListWithoutPipelineState(Driver::CommandListType::Direct, s.commandAllocator_);
    if (!s.pipelineState_ || !s.commandQueue_ || !s.commandList_)
        return nullptr;
    // Closed at once, so that every frame begins with a reset.
    s.commandList_->close();

    // The camera buffer is rewritten for every frame, whereas the two model buffers get their
    // matrices at creation and are not touched again.
    s.cameraUniformBuffer_ = uniformBuffer(*device, Driver::MappingFlags::DynamicStorage, nullptr);
    s.cameraBinding_ = bindingOf(*s.shaderSignature_, 0, s.cameraUniformBuffer_);
    s.floorMesh_ = floorMesh().build(*device, s.vertexLayout_);
    const Math::Float4x4 floorMatrix = Math::Float4x4::identity();
    s.floorModelBuffer_ = uniformBuffer(*device, 0, &floorMatrix);
    s.floorBinding_ = bindingOf(*s.shaderSignature_, 1, s.floorModelBuffer_);
    s.cubeMesh_ = cubeMesh().build(*device, s.vertexLayout_);
    // Lifts the cube by its half height, so that it spans y = 0 to 2 and its underside lies in the
    // floor's plane.
    const Math::Float4x4 cubeMatrix = Math::Float4x4::translation({0.0f, 1.0f, 0.0f});
    s.cubeModelBuffer_ = uniformBuffer(*device, 0, &cubeMatrix);
    s.cubeBinding_ = bindingOf(*s.shaderSignature_, 1, s.cubeModelBuffer_);
    // The bindings and meshes can be checked this late because nothing above has drawn with them
    // yet.
    if (!s.cameraUniformBuffer_ || !s.cameraBinding_ || !s.floorMesh_.vertexBinding || !s.floorModelBuffer_ ||
        !s.floorBinding_ || !s.cubeMesh_.vertexBinding || !s.cubeModelBuffer_ || !s.cubeBinding_)
        return nullptr;
    return scene;
}

// Needs a scene that create returned, and relies on the previous call having waited: the upload
// and the allocator's reset would otherwise touch memory that the device may still be reading.
void Sample3DScene::render(const Math::Float4x4& viewMatrix)
{
    const CameraTransformationState camera{viewMatrix, projectionMatrix_};
    cameraUniformBuffer_->uploadBufferData(0, sizeof camera, &camera);
    commandAllocator_->reset();
    Driver::CommandList& list = *commandList_;
    // The list comes back without a pipeline state, so signature, pipeline, camera binding,
    // viewport and scissor are all set again in every frame.
    list.resetWithoutPipelineState(commandAllocator_);
    list.setShaderSignature(shaderSignature_);
    list.usePipelineState(pipelineState_);
    list.useShaderResources(cameraBinding_);
    list.beginRenderPass(renderPass_, framebuffer_, false);
    const Math::IntRectangle all{{0, 0}, {std::int32_t(sceneWidth), std::int32_t(sceneHeight)}};
    list.setViewport(all);
    list.setScissor(all);
    // Only bank 1 changes between the two draws; the camera in bank 0 is bound once for both. The
    // depth test sorts out which surface is in front. The index counts are 12 for the floor and 36
    // for the cube.
    for (const auto& [binding, mesh] : {std::pair{&floorBinding_, &floorMesh_}, std::pair{&cubeBinding_, &cubeMesh_}}) {
        list.useShaderResources(*binding);
        list.useVertexBinding(mesh->vertexBinding);
        list.useIndexBuffer(mesh->indexBuffer);
        list.drawElements(mesh->indexCount, 1, 0, 0, 0);
    }
    list.endRenderPass();
    // Recording has to end before the list is handed to the queue.
    list.close();
    commandQueue_->addCommandList(commandList_);
    // Blocks the caller, so the colour target is complete when the canvas draws the scene image
    // afterwards.
    commandQueue_->finishExecution();
}

} // namespace Render3DSample
