/*
 * Draws a frame in two steps: prepare() gathers the main layer's renderables and computes the
 * view-projection matrix, then record() fills a command list from them, so prepare() has to run
 * first. While recording, a material visitor uploads each object's block and selects the test
 * shaders for metallic-roughness materials. The overlay goes last into the same render pass,
 * either through a driver overlay renderer or as a command that paints on a software canvas. The
 * closed list is then handed to the engine as pending. A factory that lives as long as the process
 * makes the pipelines.
 */
#include "Brevon.Runtime.Core/testing/BoxSceneRenderer.hpp"

#include "Brevon.Runtime.Core/Camera.hpp"
#include "Brevon.Runtime.Core/Engine.hpp"
#include "Brevon.Runtime.Core/Renderable.hpp"
#include "Brevon.Runtime.Core/RenderableRenderObject.hpp"
#include "Brevon.Runtime.Core/Scene.hpp"
#include "Brevon.Runtime.Core/SceneNodeRenderState.hpp"
#include "Brevon.Runtime.Core/SceneRendererRegistry.hpp"

#include "Korvel.Graphics.Driver.SoftRenderer/SoftCommandList.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftFramebuffer.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftShaderRecords.hpp"

#include "Korvel.Graphics.Driver.Interface/ShaderResourceBinding.hpp"
#include "Korvel.Graphics.Driver.Interface/ShaderSignatureDescription.hpp"

#include "Korvel.Graphics.Core.Scene2D/SoftCanvasVisitor.hpp"

#include "Korvel.Graphics.Core.Math/Projection.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

// The SPIR-V of the entry points, compiled from the GLSL beside this file (CMakeLists.txt).
#include "boxSceneColorFragment.spv.hpp"
#include "boxSceneLitVertex.spv.hpp"

#include <algorithm>
#include <mutex>

namespace Brevon::Runtime::Testing {
namespace {

namespace Soft = Korvel::Graphics::Driver::SoftRenderer;
using Math::Float4;

// Position by the object's matrices; colour lit by a light from the upper left front.
void litVertex(void* const* const* bindings, void* invocation)
{
    auto& vertex = *static_cast<Soft::SoftVertexRecord*>(invocation);
    // Bank 0, element 0 is the uniform buffer declared in initializeWithEngine(); its bytes are
    // the BoxObjectBlock that record() uploads.
    const auto& block = *static_cast<const BoxObjectBlock*>(bindings[0][0]);
    const Float4 position{vertex.inputs[0].x, vertex.inputs[0].y, vertex.inputs[0].z, 1.0f};
    vertex.position = block.modelViewProjection * position;
    // Input 3 is the normal. Its w is 0, so the translation in the model matrix does not affect
    // it.
    const Float4 normal = block.model * Float4{vertex.inputs[3].x, vertex.inputs[3].y, vertex.inputs[3].z, 0.0f};
    // A normal of (0, 0, 1) gives light 0.7 and shade 0.4 + 0.42 = 0.82. Faces turned away clamp
    // to 0 and keep the 0.4 of ambient light.
    const float light = std::max(0.0f, -0.4f * normal.x + 0.6f * normal.y + 0.7f * normal.z);
    const float shade = 0.4f + 0.6f * light;
    vertex.outputs[0] = {block.color.x * shade, block.color.y * shade, block.color.z * shade, 1.0f};
}

// The software renderer neither culls nor (without a depth buffer) tests depth: back faces come
// out transparent and blend to nothing, which draws a convex mesh right in any order. A GPU
// culls them before they get here.
void colorFragment(void* const* const* bindings, void* invocation)
{
    auto& fragment = *static_cast<Soft::SoftFragmentRecord*>(invocation);
    const auto& block = *static_cast<const BoxObjectBlock*>(bindings[0][0]);
    // A projection that flips Y also reverses the winding on screen, so the reported side is
    // inverted: frontFacing 0 with flippedWinding 1 counts as front.
    const bool front = (fragment.frontFacing != 0) != (block.flippedWinding != 0);
    const Float4 color = fragment.inputs[0];
    fragment.outputs[0] = {color.x, color.y, color.z, front ? 1.0f : 0.0f};
}

// The sizes are in bytes, because sizeof is applied to the whole SPIR-V array.
const Driver::ShaderModule litVertexModule{sizeof SpirV::boxSceneLitVertex, SpirV::boxSceneLitVertex};
const Driver::ShaderModule colorFragmentModule{sizeof SpirV::boxSceneColorFragment, SpirV::boxSceneColorFragment};
const Driver::ShaderEntryPoint litVertexEntry{
    &litVertexModule, &litVertex, "BoxSceneRenderer::litVertex", Driver::ShaderStage::Vertex, {}, {}};
const Driver::ShaderEntryPoint colorFragmentEntry{
    &colorFragmentModule, &colorFragment, "BoxSceneRenderer::colorFragment", Driver::ShaderStage::Fragment, {}, {}};

// The material renderer of the test: every metallic-roughness material is drawn in its base
// colour with the test shaders; the object block goes to bank 0.
class BoxMaterialRenderer : public RenderStateOverrides {
public:
    BoxMaterialRenderer(Core::SharedPointer<Driver::StateTracker> tracker, BoxSceneRenderingPipeline& pipeline)
        : RenderStateOverrides(std::move(tracker), RenderPassKind::Shaded), pipeline(pipeline)
    {
    }

    bool uploadObjectState(const void* data, std::uint64_t size, FrameBufferedStateBlock& block) override
    {
        // Buffers and bindings are made on the first upload and take their size from it, so later
        // uploads through the same block must not be larger.
        if (!block.buffers.isCreated()) {
            Driver::BufferDescription description;
            description.size = size;
            description.heapType = Driver::HeapType::Upload;
            description.usageModes = Driver::BufferUsage::UniformBuffer;
            description.mainUsageMode = Driver::BufferUsage::UniformBuffer;
            description.mappingFlags = Driver::MappingFlags::DynamicStorage; // written every frame
            block.buffers.createBuffers(pipeline.engine, description, nullptr);
            block.bindings.createResourceBindings(pipeline.engine, pipeline.signature, 0);
            // Each slot's binding is tied once to the buffer of the same slot. Later frames only
            // replace the bytes and never touch the bindings.
            for (std::uint32_t slot = 0; slot < framesInFlight; ++slot)
                block.bindings.slots[slot]->bindUniformBuffer(0, block.buffers.slots[slot]);
        }
        // Only the current slot is written, which leaves the data of the other frame slots as it
        // was.
        block.buffers.current()->uploadBufferData(0, size, data);
        return true;
    }
    bool useObjectState(const void* data, std::uint64_t size, FrameBufferedStateBlock& block) override
    {
        if (!uploadObjectState(data, size, block))
            return false;
        // Binds the current slot, the same one that was just filled; uploading has to come first
        // because it creates the bindings.
        stateTracker->useShaderResources(block.bindings.current());
        return true;
    }
    // The material's own fields are not read: the colour comes from the object block, so the
    // material only decides which shaders are set.
    bool visitMetallicRoughnessMaterial(MetallicRoughnessMaterial&) override
    {
        stateTracker->setVertexStageFromEntryPoint(&litVertexEntry);
        stateTracker->setFragmentStageFromEntryPoint(&colorFragmentEntry);
        return true;
    }
    // Skybox and water materials have no test shaders here, so these visits set no stage and
    // answer false.
    bool visitSkyboxMaterial(SkyboxMaterial&) override { return false; }
    bool visitWaterMaterial(WaterMaterial&) override { return false; }

    BoxSceneRenderingPipeline& pipeline;
};

class BoxSceneRendererFactory : public SceneRendererFactory {
public:
    Core::SharedPointer<SceneRenderingPipeline> createPipeline() override
    {
        return Core::makeSharedObject<BoxSceneRenderingPipeline>();
    }
    std::uint32_t getPriority() override { return 100; }
    bool supportsEngine(const Core::SharedPointer<Engine>&) override { return true; }
};

// The registry is given this object's address, so it has static storage and is not created inside
// registerBoxSceneRenderer().
BoxSceneRendererFactory theFactory;

} // namespace

void registerBoxSceneRenderer()
{
    // Repeated calls, even from several threads, add the factory a single time.
    static std::once_flag once;
    std::call_once(once, [] { SceneRendererRegistry::instance().add(&theFactory); });
}

bool BoxSceneRenderingPipeline::initializeWithEngine(const Core::SharedPointer<Engine>& owner)
{
    SceneRenderingPipeline::initializeWithEngine(owner);
    Driver::ShaderSignatureDescription description;
    Driver::ShaderSignatureBankDescription objectBank;
    // This single uniform buffer must stay the first element of bank 0: the shaders read
    // bindings[0][0] and uploadObjectState() binds to the same place.
    objectBank.addElement(Driver::ShaderBindingType::UniformBuffer);
    description.addBank(objectBank);
    signature = engine->getDevice()->createShaderSignature(description);
    return signature != nullptr;
}

Core::SharedPointer<SceneRenderer> BoxSceneRenderingPipeline::createSceneRenderer()
{
    Core::SharedPointer<BoxSceneRenderer> renderer = Core::makeSharedObject<BoxSceneRenderer>(this);
    // record() begins by resetting the current command list, so the lists have to exist before the
    // renderer is handed out.
    renderer->commandLists.createCommandLists(engine, Driver::CommandListType::Direct);
    return renderer;
}

void BoxSceneRenderer::setExtent(std::uint32_t newWidth, std::uint32_t newHeight)
{
    width = newWidth;
    height = newHeight;
}

Core::SharedPointer<Driver::TextureImageFactory> BoxSceneRenderer::getTextureImageFactory()
{
    return pipeline->engine->getDevice()->createTextureImageFactory();
}

void BoxSceneRenderer::prepare()
{
    // The list is rebuilt for each frame, and it is also what getRenderedObjectCount() counts.
    objects.clear();
    pipeline->scene->getMainLayer()->forEachRenderObject([this](const Core::SharedPointer<RenderObject>& object) {
        if (object->isRenderable())
            objects.push_back(object);
    });
    const Driver::RenderingDevice& device = *pipeline->engine->getDevice();
    // A height of 0 would divide by zero, so the aspect falls back to 1. An extent of 640 x 480
    // gives about 1.33.
    const float aspect = height > 0 ? float(width) / float(height) : 1.0f;
    // Kept in a member because record() passes the same answer to the shader; projection and
    // winding flag must agree, or the fragment shader would hide the front faces.
    flipY = device.hasTopLeftNdcOrigin();
    const Math::Float4x4 projection =
        Math::perspectiveProjection(camera->fieldOfView, aspect, camera->nearDistance, camera->farDistance, flipY);
    // The inverse of the camera's world transform takes world space to camera space. It stands on
    // the right because the matrices multiply column vectors.
    viewProjection = projection * camera->getWorldTransform().inverseMatrix4();
}

void BoxSceneRenderer::record()
{
    const Core::SharedPointer<Driver::StateTracker> tracker = commandLists.resetCurrentCommandList();
    tracker->setShaderSignature(pipeline->signature);
    renderPass->setColorClearValue(0, pipeline->scene->backgroundColor);
    tracker->beginRenderPass(renderPass, framebuffer, false);
    {
        BoxMaterialRenderer context(tracker, *pipeline);
        // Alpha blending is what makes the zero alpha of back faces disappear in colorFragment().
        context.setBlending(Raster::blendingStateForMode(Raster::BlendingMode::AlphaBlend));
        context.setCullMode(Driver::CullMode::Back);
        context.setDepthTest(DepthMode::On);
        context.setDepthWrite(DepthMode::On);
        for (const Core::SharedPointer<RenderObject>& object : objects) {
            context.reset();
            auto& state = static_cast<SceneNodeRenderState&>(*object->renderState);
            // The fields are filled in declaration order: the combined matrix first, then the
            // model matrix alone for the normals.
            const BoxObjectBlock block{viewProjection * state.objectStateData.matrix, state.objectStateData.matrix,
                state.objectStateData.color, flipY ? 1u : 0u};
            // The block has to be bound before the renderable draws, since the vertex shader takes
            // its matrices from it.
            context.useObjectState(&block, sizeof block, state.objectState);
            // The cast relies on prepare(), which kept only objects whose isRenderable() was true.
            static_cast<RenderableRenderObject&>(*object).renderable->render(context);
        }
    }
    // Recorded after the objects and before the pass ends, so the overlay covers the scene in the
    // same framebuffer.
    if (overlay)
        recordOverlay(tracker);
    tracker->endRenderPass();
    tracker->close();
    pipeline->engine->addPendingCommandList(tracker);
}

void BoxSceneRenderer::recordOverlay(const Core::SharedPointer<Driver::StateTracker>& tracker)
{
    const Core::SharedPointer<Driver::RenderingDevice>& device = pipeline->engine->getDevice();
    if (!device->isSoftRenderer()) {
        Core::SharedPointer<Driver::OverlayRenderer>& renderer = overlayRenderers[currentFrameSlot(*pipeline->engine)];
        // Made when its slot first draws an overlay and then reused. If none can be created, the
        // scene is still recorded, without the overlay.
        if (!renderer)
            renderer = Driver::createInstalledOverlayRenderer(device);
        if (!renderer)
            return;
        renderer->draw(tracker, framebuffer, width, height, overlay);
        return;
    }
    auto* list = dynamic_cast<Soft::SoftCommandList*>(tracker->getImplementationList());
    auto* target = dynamic_cast<Soft::SoftFramebuffer*>(framebuffer.get());
    if (list == nullptr || target == nullptr)
        return;
    // Runs with the list, after the objects: the overlay is painted over their image.
    Scene2D::Scene2DNode* node = overlay.get();
    // Painting happens when the list executes, not now. The lambda holds plain pointers, so the
    // framebuffer and the overlay node must live until then, and the node is painted in the state
    // it has at that time.
    list->commands.add(Soft::SoftCommand([target, node](Soft::SoftExecutionState&) {
        Scene2D::SoftCanvasTarget surface(target->colorViews.at(0)->surface);
        Core::OwnedPointer<Scene2D::SoftCanvas> canvas = Scene2D::SoftCanvas::create(surface);
        if (!canvas)
            return;
        Scene2D::SoftCanvasVisitor visitor(*canvas);
        node->accept(visitor);
    }));
}

} // namespace Brevon::Runtime::Testing
