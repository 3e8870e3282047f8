// CPU time of small draws through the Orix C interface on the Direct3D 12 driver, side by side
// with the same draws recorded directly in Vulkan; and the frames per second of one triangle.
#include "VulkanDirectDraws.hpp"

#include "orix/orix.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The many-draw benchmarks share this count, so their times and item rates compare directly
// between the two interfaces.
constexpr uint32_t drawsPerFrame = 10000;
constexpr uint32_t extent = 64;

// The push constant block is one vec4, 16 bytes: it has to agree with the four constants in the
// shader signature and with the placement array that record() pushes. Only offset.xy moves the
// triangle.
const char* const vertexSource = R"(#version 450
layout(location = 0) in vec2 position;
layout(push_constant) uniform Placement { vec4 offset; };
void main() { gl_Position = vec4(position + offset.xy, 0.0, 1.0); }
)";

// The colour comes from a uniform buffer at set 0, binding 0, which OrixScene fills with one vec4
// of red.
const char* const fragmentSource = R"(#version 450
layout(set = 0, binding = 0) uniform Material { vec4 color; };
layout(location = 0) out vec4 fragmentColor;
void main() { fragmentColor = color; }
)";

// Turns a failed setup step into an exception; the recording and submission paths of OrixScene do
// not call it.
void require(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error(what);
}

orix_platform thePlatform()
{
    orix_platform platform = nullptr;
    uint32_t count = 0;
    require(orixGetPlatforms(1, &platform, &count) == ORIX_OK && count == 1, "no Orix platform");
    return platform;
}

// Compiles GLSL to SPIR-V through Orix's offline compiler. The Orix and the Vulkan scene both get
// their shaders here from the same sources, so neither side gains from different shader code.
std::vector<uint32_t> spirvOf(orix_shader_type type, const char* glsl)
{
    orix_offline_shader_compiler compiler = orixCreateOfflineShaderCompiler(thePlatform());
    // The && stops at the first failure, so compilation is tried only once the source has been
    // accepted.
    require(orixSetOfflineShaderCompilerSource(compiler, ORIX_SHADER_LANGUAGE_GLSL_VULKAN, type, glsl, -1) == ORIX_OK &&
                orixCompileOfflineShader(compiler, ORIX_SHADER_LANGUAGE_SPIRV, nullptr) == ORIX_OK,
        "the shader does not compile");
    // The length is in bytes and SPIR-V is made of 32-bit words: 400 bytes need 100 elements. The
    // result has to be fetched before the compiler is released.
    std::vector<uint32_t> words(orixGetOfflineShaderCompilationResultLength(compiler) / 4);
    orixGetOfflineShaderCompilationResult(compiler, static_cast<uint32_t>(words.size() * 4), words.data());
    orixReleaseOfflineShaderCompiler(compiler);
    return words;
}

// One device with a 64 x 64 target and everything a draw needs, made once for every benchmark.
class OrixScene {
public:
    // Builds in order of dependence: the signature comes before the material and the pipeline that
    // use it, the vertex layout before the vertex binding and the pipeline, and the target's view
    // before the framebuffer. A failed require() throws out of the constructor.
    OrixScene()
    {
        device = orixOpenDevice(thePlatform(), nullptr);
        require(device != nullptr, "no Orix device");
        queue = orixGetDefaultCommandQueue(device);

        orix_shader_signature_builder signatureBuilder = orixCreateShaderSignatureBuilder(device);
        orixBeginShaderSignatureBindingBank(signatureBuilder, 1);
        orixAddShaderSignatureBindingBankElement(signatureBuilder, ORIX_SHADER_BINDING_TYPE_UNIFORM_BUFFER, 1);
        // Four 4-byte constants hold the vec4 offset of the vertex shader, pushed as 16 bytes for
        // each draw.
        for (int i = 0; i < 4; ++i)
            orixAddShaderSignatureBindingConstant(signatureBuilder);
        signature = orixBuildShaderSignature(signatureBuilder);
        orixReleaseShaderSignatureBuilder(signatureBuilder);
        require(signature != nullptr, "no shader signature");

        const float red[4] = {1, 0, 0, 1};
        // 16 bytes are the four floats of red, the whole Material block.
        const orix_buffer_description colorDescription{
            16, ORIX_HEAP_TYPE_DEVICE_LOCAL, ORIX_BUFFER_USAGE_UNIFORM_BUFFER, ORIX_BUFFER_USAGE_UNIFORM_BUFFER, 0, 0};
        colorBuffer = orixCreateBuffer(device, &colorDescription, red);
        material = orixCreateShaderResourceBinding(signature, 0);
        require(material != nullptr && orixBindUniformBuffer(material, 0, colorBuffer) == ORIX_OK, "no material");

        const float positions[6] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.0f, 0.5f};
        // Six floats are 24 bytes; at 8 bytes a vertex that is the three corners of one triangle.
        const orix_buffer_description vertexDescription{sizeof positions, ORIX_HEAP_TYPE_DEVICE_LOCAL,
            ORIX_BUFFER_USAGE_VERTEX_BUFFER, ORIX_BUFFER_USAGE_VERTEX_BUFFER, 0, 8};
        vertexBuffer = orixCreateBuffer(device, &vertexDescription, positions);
        layout = orixCreateVertexLayout(device);
        // Two 32-bit floats per vertex, matching the R32G32 attribute format and the vec2 input of
        // the vertex shader.
        const uint32_t stride = 8;
        const orix_vertex_attrib_description position{0, 0, ORIX_TEXTURE_FORMAT_R32G32_FLOAT, 0, 0};
        orixAddVertexAttributeBindings(layout, 1, &stride, 1, &position);
        vertices = orixCreateVertexBinding(device, layout);
        require(orixBindVertexBuffers(vertices, 1, &vertexBuffer) == ORIX_OK, "no vertices");

        orix_pipeline_builder builder = orixCreatePipelineBuilder(device);
        orixSetPipelineShaderSignature(builder, signature);
        // Each stage is compiled, attached and released in turn; both must be attached before the
        // pipeline is built below.
        for (auto [type, source] :
            {std::pair{ORIX_SHADER_TYPE_VERTEX, vertexSource}, std::pair{ORIX_SHADER_TYPE_FRAGMENT, fragmentSource}}) {
            const std::vector<uint32_t> words = spirvOf(type, source);
            orix_shader shader = orixCreateShader(device, type);
            orixSetShaderSource(shader, ORIX_SHADER_LANGUAGE_SPIRV, reinterpret_cast<const char*>(words.data()),
                static_cast<int32_t>(words.size() * 4));
            require(orixAttachShader(builder, shader) == ORIX_OK, "the shader does not attach");
            orixReleaseShader(shader);
        }
        orixSetVertexLayout(builder, layout);
        orixSetPrimitiveType(builder, ORIX_PRIMITIVE_TOPOLOGY_TRIANGLES);
        // The pipeline, the target texture and the render pass attachment name the same colour
        // format; change all three together.
        orixSetRenderTargetFormat(builder, 0, ORIX_TEXTURE_FORMAT_R8G8B8A8_UNORM);
        // There is no depth buffer, which agrees with the null depth arguments of the framebuffer
        // and the render pass.
        orixSetDepthStencilFormat(builder, ORIX_TEXTURE_FORMAT_UNKNOWN);
        pipeline = orixBuildPipelineState(builder);
        orixReleasePipelineBuilder(builder);
        require(pipeline != nullptr, "no pipeline");

        const orix_texture_description targetDescription{ORIX_TEXTURE_TYPE_2D, extent, extent, 1, 1, 1, 0,
            ORIX_TEXTURE_FORMAT_R8G8B8A8_UNORM, ORIX_TEXTURE_USAGE_COLOR_ATTACHMENT,
            ORIX_TEXTURE_USAGE_COLOR_ATTACHMENT, ORIX_HEAP_TYPE_DEVICE_LOCAL, 1, 0};
        target = orixCreateTexture(device, &targetDescription);
        view = orixGetOrCreateFullTextureView(target);
        framebuffer = orixCreateFrameBuffer(device, extent, extent, 1, &view, nullptr);
        const orix_renderpass_color_attachment_description attachment{
            ORIX_TEXTURE_FORMAT_R8G8B8A8_UNORM, 1, 0, 1, 0, {0, 0, 1, 1}};
        const orix_renderpass_description passDescription{1, 0, &attachment, nullptr};
        pass = orixCreateRenderPass(device, &passDescription);
        allocator = orixCreateCommandAllocator(device, ORIX_COMMAND_LIST_TYPE_DIRECT, queue);
        list = orixCreateCommandList(device, ORIX_COMMAND_LIST_TYPE_DIRECT, allocator, nullptr);
        require(framebuffer != nullptr && pass != nullptr && list != nullptr, "no framebuffer");
        // Closing the new list lets record() start with a reset the first time just as it does
        // every later time.
        orixCloseCommandList(list);
    }

    // Records one whole frame, replacing the previous one. If the earlier recording was submitted,
    // it must have finished first, because its commands live in the allocator being reset;
    // submitAndWait() ensures that.
    void record(uint32_t drawCount)
    {
        // The allocator is reset before the list, so the list starts over in reclaimed memory.
        // Without this, each iteration would add to the memory already held.
        orixResetCommandAllocator(allocator);
        orixResetCommandList(list, allocator, nullptr);
        orixBeginRenderPass(list, pass, framebuffer, 0);
        orixSetViewport(list, 0, 0, extent, extent);
        orixSetScissor(list, 0, 0, extent, extent);
        // State is bound once per frame, outside the loop, so the repeated cost is one push of
        // constants and one draw.
        orixSetShaderSignature(list, signature);
        orixUsePipelineState(list, pipeline);
        orixUseShaderResources(list, material);
        orixUseVertexBinding(list, vertices);
        for (uint32_t i = 0; i < drawCount; ++i) {
            // The offset cycles through 0 to 0.07: draw 7 moves by 0.07, draw 8 by 0 again and
            // draw 9 by 0.01. Consecutive draws thus always push different constants.
            const float placement[4] = {static_cast<float>(i % 8) * 0.01f, 0.0f, 0.0f, 0.0f};
            orixPushConstants(list, 0, sizeof placement, placement);
            orixDrawArrays(list, 3, 1, 0, 0);
        }
        orixEndRenderPass(list);
        // A list must be closed before it can be submitted or reset again.
        orixCloseCommandList(list);
    }

    // Submits the list that record() closed and blocks until the queue is done, which makes the
    // next record() free to reset the allocator.
    void submitAndWait()
    {
        orixAddCommandList(queue, list);
        orixFinishQueueExecution(queue);
    }

private:
    orix_device device = nullptr;
    orix_command_queue queue = nullptr;
    orix_shader_signature signature = nullptr;
    orix_buffer colorBuffer = nullptr;
    orix_shader_resource_binding material = nullptr;
    orix_buffer vertexBuffer = nullptr;
    orix_vertex_layout layout = nullptr;
    orix_vertex_binding vertices = nullptr;
    orix_pipeline_state pipeline = nullptr;
    orix_texture target = nullptr;
    orix_texture_view view = nullptr;
    orix_framebuffer framebuffer = nullptr;
    orix_renderpass pass = nullptr;
    orix_command_allocator allocator = nullptr;
    orix_command_list list = nullptr;
};

OrixScene& orixScene()
{
    // Made on the first call and shared by the Orix benchmarks. If the constructor throws, the
    // static stays uninitialised and the next call tries again.
    static OrixScene scene;
    return scene;
}

VulkanDirectDraws& vulkanScene()
{
    // Held by a pointer that is not deleted, so the scene's destructor does not run at program
    // exit.
    static VulkanDirectDraws* scene = [] {
        auto* created = new VulkanDirectDraws;
        require(created->create(
                    spirvOf(ORIX_SHADER_TYPE_VERTEX, vertexSource), spirvOf(ORIX_SHADER_TYPE_FRAGMENT, fragmentSource)),
            "no Vulkan device");
        return created;
    }();
    return *scene;
}

// Recording alone: the driver's own cost per draw.
void BM_RecordThroughOrix(benchmark::State& state)
{
    // Fetched before the timed loop, so opening the device and compiling shaders stay out of the
    // measurement.
    OrixScene& scene = orixScene();
    for (auto _ : state)
        scene.record(drawsPerFrame);
    // An item is one draw: 100 iterations count as 1 000 000 items, so the item rate reads as
    // draws per second.
    state.SetItemsProcessed(state.iterations() * drawsPerFrame);
}
BENCHMARK(BM_RecordThroughOrix)->Unit(benchmark::kMillisecond);

void BM_RecordDirectlyInVulkan(benchmark::State& state)
{
    VulkanDirectDraws& scene = vulkanScene();
    // Nothing is submitted here either, so execution on the device stays out of both recording
    // figures.
    for (auto _ : state)
        scene.record(drawsPerFrame);
    state.SetItemsProcessed(state.iterations() * drawsPerFrame);
}
BENCHMARK(BM_RecordDirectlyInVulkan)->Unit(benchmark::kMillisecond);

// Recording, submission and execution on the device (lavapipe executes on the CPU too).
void BM_FrameThroughOrix(benchmark::State& state)
{
    OrixScene& scene = orixScene();
    for (auto _ : state) {
        scene.record(drawsPerFrame);
        // Waiting in every iteration keeps frames from overlapping, so the time is that of a full
        // round trip and not of pipelined throughput.
        scene.submitAndWait();
    }
    state.SetItemsProcessed(state.iterations() * drawsPerFrame);
}
// Real time is used because the calling thread mostly waits during execution, and its own CPU time
// would miss that work.
BENCHMARK(BM_FrameThroughOrix)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FrameDirectlyInVulkan(benchmark::State& state)
{
    VulkanDirectDraws& scene = vulkanScene();
    for (auto _ : state) {
        scene.record(drawsPerFrame);
        scene.submitAndWait();
    }
    state.SetItemsProcessed(state.iterations() * drawsPerFrame);
}
BENCHMARK(BM_FrameDirectlyInVulkan)->Unit(benchmark::kMillisecond)->UseRealTime();

// The triangle program's frame: one draw into the 64 x 64 target, submitted and waited for.
void BM_TriangleFrameThroughOrix(benchmark::State& state)
{
    OrixScene& scene = orixScene();
    for (auto _ : state) {
        // With a single draw, the fixed costs of a frame (resets, pass, submission, wait)
        // dominate, unlike in the 10 000-draw frames.
        scene.record(1);
        scene.submitAndWait();
    }
    // kIsRate divides the iteration count by the elapsed time: 200 frames in 0.5 s are reported as
    // 400 frames/s.
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TriangleFrameThroughOrix)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
