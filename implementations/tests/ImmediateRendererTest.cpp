// The immediate renderer over a fake device: its shared objects, the frame cycle, buffer
// sizes and uploads, block sharing, the index streams of emulated topologies, meshes and
// the calls its replay makes on the state tracker.
#include "ImmediateRendererFixture.hpp"

#include <gmock/gmock.h>

#include <functional>

namespace {

using OrixCommon::StateTrackerCache;
using OrixTest::ImmediateTestBuffer;
using OrixTest::ImmediateTestDevice;
using OrixTest::ImmediateTestStateTracker;
using OrixTest::OrixImmediateRenderer;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Whatever the device is asked for while the fixture makes its renderer lands in the journal. The
// second half makes another renderer from the same cache and needs the journal to stay as it was,
// so anything rebuilt per renderer shows up as extra entries.
TEST_F(OrixImmediateRenderer, SharedObjectsAreMadeOnceForTheCache)
{
    ASSERT_TRUE(renderer);
    // ElementsAre compares the whole journal in order, so an extra or swapped call fails here. The
    // order also fixes the bank numbers that later tests use in names such as b3.1: bank 0 holds
    // the sampler, 1 to 5 the lighting, extra, material, transformation and skinning blocks, and 6
    // the textures.
    EXPECT_THAT(backend().journal,
        ElementsAre("device.createShaderSignatureBuilder()", "beginBindingBank(1)", "addBindingBankElement(6, 2)",
            "beginBindingBank(1000)", "addBindingBankElement(4, 1)", "beginBindingBank(1000)",
            "addBindingBankElement(4, 1)", "beginBindingBank(100000)", "addBindingBankElement(4, 1)",
            "beginBindingBank(100000)", "addBindingBankElement(4, 1)", "beginBindingBank(1000)",
            "addBindingBankElement(4, 1)", "beginBindingBank(1000)", "addBindingBankElement(0, 1)", "build()"));

    ASSERT_EQ(backend().samplerDescriptions.size(), 1u);
    // Starts zeroed and is compared with memcmp, so besides the filter and max_lod the renderer's
    // description must be zero throughout.
    orix_sampler_description expected{};
    expected.filter = ORIX_FILTER_MIN_MAG_MIP_LINEAR;
    expected.max_lod = 1000;
    EXPECT_EQ(std::memcmp(&backend().samplerDescriptions[0], &expected, sizeof expected), 0);
    EXPECT_THAT(backend().signature().binding("b0.0").samplers, ElementsAre("bindSampler(0, ref)"));

    ASSERT_EQ(backend().layouts.size(), 1u);
    const auto& layout = *backend().layouts[0].as<OrixTest::ImmediateTestVertexLayout>();
    EXPECT_THAT(layout.strides, ElementsAre(48u));
    // Flattens an attribute to buffer, binding, format, offset and divisor, so that one matcher
    // checks all five and prints them together on failure.
    const auto attribute = [](const orix_vertex_attrib_description& a) {
        return std::vector<uint32_t>{a.buffer, a.binding, a.format, a.offset, a.divisor};
    };
    ASSERT_EQ(layout.attributes.size(), 4u);
    // Offsets 0, 8, 20 and 32 in a stride of 48 leave 8, 12, 12 and 16 bytes, the room of two,
    // three, three and four floats. The position sits at 20, which is why other tests read x of
    // vertex n at byte n * 48 + 20.
    EXPECT_THAT(attribute(layout.attributes[0]), ElementsAre(0u, 0u, 6u, 20u, 0u));
    EXPECT_THAT(attribute(layout.attributes[1]), ElementsAre(0u, 1u, 2u, 32u, 0u));
    EXPECT_THAT(attribute(layout.attributes[2]), ElementsAre(0u, 2u, 6u, 8u, 0u));
    EXPECT_THAT(attribute(layout.attributes[3]), ElementsAre(0u, 3u, 16u, 0u, 0u));

    // Taken before the second renderer is made, as the journal already holds the calls of the
    // first.
    const auto journalLength = backend().journal.size();
    const auto second = orix::adoptHandle(cache->createImmediateRenderer());
    ASSERT_TRUE(second);
    EXPECT_EQ(backend().journal.size(), journalLength) << "a second renderer shares the objects";
    EXPECT_EQ(backend().vertexBindings.size(), 2u) << "but has a vertex binding of its own";
}

TEST_F(OrixImmediateRenderer, CreationFailsWhileTheDeviceRefusesASharedObject)
{
    // Needs a device and cache of its own, because the fixture's cache has already made its shared
    // objects and would not ask for the signature builder again.
    const orix::ref<orix::device> refusing = orix::makeObject<ImmediateTestDevice>();
    refusing.as<ImmediateTestDevice>()->refuseSignatureBuilder = true;
    const auto refusingCache = StateTrackerCache::create(refusing, 0);
    EXPECT_EQ(refusingCache->createImmediateRenderer(), nullptr);

    // The same cache is asked again, not a new one: this shows that a failed attempt is not
    // remembered as the final result.
    refusing.as<ImmediateTestDevice>()->refuseSignatureBuilder = false;
    const auto made = orix::adoptHandle(refusingCache->createImmediateRenderer());
    EXPECT_TRUE(made) << "a later attempt makes the objects";
}

TEST_F(OrixImmediateRenderer, FrameCycleRefusesMisuse)
{
    // The refusals are tried before, inside and after one real frame. A refused call that still
    // changed the frame state would make a later expectation in this sequence fail.
    EXPECT_EQ(renderer->endRendering(), ORIX_INVALID_OPERATION);
    EXPECT_EQ(renderer->beginRendering({}), ORIX_NULL_POINTER);
    begin();
    EXPECT_EQ(renderer->beginRendering(tracker), ORIX_INVALID_OPERATION);
    end();
    EXPECT_EQ(renderer->endRendering(), ORIX_INVALID_OPERATION);
    // A frame without commands still ends normally, but makes no call on the tracker.
    EXPECT_TRUE(replay().empty());
}

TEST_F(OrixImmediateRenderer, NothingIsRecordedOutsideAFrame)
{
    const float position[3] = {};
    const uint32_t index = 0;
    // A real buffer, so that useIndexBufferAt is refused for the missing frame and not for a null
    // argument, which has an error of its own.
    const orix::ref<orix::buffer> buffer = orix::makeObject<ImmediateTestBuffer>(orix_buffer_description{});
    // Closures give calls with different signatures one type, so a single loop can check them. The
    // name goes into the failure message, as the loop would otherwise not tell which call was
    // accepted.
    const std::vector<std::pair<const char*, std::function<orix_error()>>> calls = {
        {"setViewport", [&] { return renderer->setViewport(0, 0, 8, 8); }},
        {"setBlendState", [&] { return renderer->setBlendState(1, 1); }},
        {"beginPrimitives", [&] { return renderer->beginPrimitives(ORIX_PRIMITIVE_TOPOLOGY_TRIANGLES); }},
        {"endPrimitives", [&] { return renderer->endPrimitives(); }},
        {"setColor", [&] { return renderer->setColor(1, 0, 0, 1); }},
        {"addVertex", [&] { return renderer->addVertex(0, 0, 0); }},
        {"beginMeshWithVertices", [&] { return renderer->beginMeshWithVertices(1, 12, 3, position); }},
        {"beginMeshWithVertexBinding", [&] { return renderer->beginMeshWithVertexBinding({}, {}); }},
        {"useIndexBufferAt", [&] { return renderer->useIndexBufferAt(buffer, 0, 4); }},
        {"drawArrays", [&] { return renderer->drawArrays(1, 1, 0, 0); }},
        {"drawElementsWithIndices",
            [&] { return renderer->drawElementsWithIndices(ORIX_PRIMITIVE_TOPOLOGY_POINTS, &index, 1, 1, 0, 0, 0); }},
        {"endMesh", [&] { return renderer->endMesh(); }},
    };
    for (const auto& [name, run] : calls)
        EXPECT_EQ(run(), ORIX_INVALID_OPERATION) << name;

    // A mesh left open at the end of a frame does not carry over either.
    begin();
    // The mesh is left open on purpose: end() has to close the frame without an endMesh, and the
    // draw after it must find neither a frame nor a mesh.
    ASSERT_EQ(renderer->beginMeshWithVertices(1, 12, 3, position), ORIX_OK);
    end();
    EXPECT_EQ(renderer->drawArrays(1, 1, 0, 0), ORIX_INVALID_OPERATION);
    begin();
    // Checked straight after begin(), so neither the refused calls above nor the previous frame's
    // mesh may have left a command behind.
    EXPECT_EQ(state().commandCount(), 0u);
    EXPECT_EQ(renderer->drawArrays(1, 1, 0, 0), ORIX_INVALID_OPERATION) << "the frame begins with no mesh";
    end();
}

TEST_F(OrixImmediateRenderer, FirstFlushMakesEveryBuffer)
{
    begin();
    end();
    struct Expected {
        const char* family;
        orix_buffer_usage_mask usage;
        uint32_t size;
        orix_heap_type heap;
        uint32_t stride;
    };
    // In the order the flush makes them.
    const Expected expected[] = {
        {"vertices", ORIX_BUFFER_USAGE_VERTEX_BUFFER, 1536, ORIX_HEAP_TYPE_HOST_TO_DEVICE, 48},
        {"transformation", ORIX_BUFFER_USAGE_UNIFORM_BUFFER, 8192, ORIX_HEAP_TYPE_HOST_TO_DEVICE, 256},
        {"lighting", ORIX_BUFFER_USAGE_UNIFORM_BUFFER, 32768, ORIX_HEAP_TYPE_HOST_TO_DEVICE, 1024},
        {"material", ORIX_BUFFER_USAGE_UNIFORM_BUFFER, 8192, ORIX_HEAP_TYPE_HOST_TO_DEVICE, 256},
        {"extra", ORIX_BUFFER_USAGE_UNIFORM_BUFFER, 8192, ORIX_HEAP_TYPE_HOST_TO_DEVICE, 256},
        {"skinning", ORIX_BUFFER_USAGE_UNIFORM_BUFFER, 262144, ORIX_HEAP_TYPE_DEVICE_LOCAL, 8192},
    };
    ASSERT_EQ(backend().buffers.size(), std::size(expected)) << "no index buffer without indices";
    // Position i here is compared with the i-th buffer the device made, so the creation order is
    // part of the check. Other tests depend on it when they pick a uniform buffer by position.
    for (size_t i = 0; i < std::size(expected); ++i) {
        const orix_buffer_description& made = backend().buffer(i).description;
        SCOPED_TRACE(expected[i].family);
        EXPECT_EQ(made.size, expected[i].size);
        EXPECT_EQ(made.heap_type, expected[i].heap);
        EXPECT_EQ(made.usage, expected[i].usage);
        EXPECT_EQ(made.main_usage, expected[i].usage);
        EXPECT_EQ(made.mapping_flags, ORIX_MAPPING_DYNAMIC_STORAGE);
        EXPECT_EQ(made.stride, expected[i].stride);
        EXPECT_TRUE(backend().buffer(i).uploads.empty()) << "nothing to upload";
    }
    // Even with no vertices the renderer's binding must point at a buffer; buffer0 is the vertex
    // buffer, the first one made.
    EXPECT_THAT(backend().vertexBindings[0].as<OrixTest::ImmediateTestVertexBinding>()->bound, ElementsAre("buffer0"));

    // A second frame reuses them all.
    begin();
    end();
    EXPECT_EQ(backend().buffers.size(), std::size(expected));
}

TEST_F(OrixImmediateRenderer, VertexAndIndexBuffersGrowByPowersOfTwo)
{
    begin();
    // A fan of five vertices becomes three triangles, so nine indices of 4 bytes: 36 bytes are
    // uploaded into a buffer with room for 32 indices, 128 bytes. The last index lies at byte 4 *
    // 8 = 32.
    batch(ORIX_PRIMITIVE_TOPOLOGY_TRIANGLE_FAN, 5);
    end();
    auto indexBuffers = backend().buffersOf(ORIX_BUFFER_USAGE_INDEX_BUFFER);
    ASSERT_EQ(indexBuffers.size(), 1u);
    EXPECT_EQ(indexBuffers[0]->description.size, 128u);
    EXPECT_EQ(indexBuffers[0]->description.stride, 4u);
    EXPECT_THAT(indexBuffers[0]->uploads, ElementsAre(36u));
    EXPECT_EQ(indexBuffers[0]->read<uint32_t>(4 * 8), 4u) << "the last index of the fan";
    auto vertexBuffers = backend().buffersOf(ORIX_BUFFER_USAGE_VERTEX_BUFFER);
    ASSERT_EQ(vertexBuffers.size(), 1u);
    EXPECT_THAT(vertexBuffers[0]->uploads, ElementsAre(5u * 48));
    // The fixture's batch numbers its vertices through x, so the fifth one has x = 4, found at 4 *
    // 48 + 20 = byte 212.
    EXPECT_EQ(vertexBuffers[0]->read<float>(4 * 48 + 20), 4.0f) << "x of the fifth vertex";

    begin();
    // One vertex more than the 32 the first buffer holds. The size doubles to 64 vertices, 3072
    // bytes, instead of growing to exactly 33.
    batch(ORIX_PRIMITIVE_TOPOLOGY_POINTS, 33);
    end();
    // The list has to be fetched again, because the one from the first frame does not contain the
    // buffer made since.
    vertexBuffers = backend().buffersOf(ORIX_BUFFER_USAGE_VERTEX_BUFFER);
    ASSERT_EQ(vertexBuffers.size(), 2u);
    EXPECT_EQ(vertexBuffers[1]->description.size, 64u * 48);
    // Exactly one entry may remain. A binding that still named the old buffer would make draws
    // read the vertices of an earlier frame.
    EXPECT_THAT(backend().vertexBindings[0].as<OrixTest::ImmediateTestVertexBinding>()->bound,
        ElementsAre(vertexBuffers[1]->name))
        << "the renderer's binding follows the new buffer";
}

TEST_F(OrixImmediateRenderer, DistinctMaterialsGrowTheMaterialBufferAndRebindEveryBlock)
{
    begin();
    // The first frame makes the material buffer at its smallest size and binding b3.0 for it. The
    // second frame can then show that an existing binding is moved to the grown buffer.
    triangle();
    end();
    begin();
    // 33 different shininess values give 33 blocks, one more than the first buffer's 32, so the
    // buffer must double to 64 * 256 = 16384 bytes.
    for (int i = 0; i < 33; ++i) {
        material(static_cast<float>(i));
        triangle();
    }
    EXPECT_EQ(state().materialBlocks().stateCount(), 33u);
    end();

    const auto uniformBuffers = backend().buffersOf(ORIX_BUFFER_USAGE_UNIFORM_BUFFER);
    ASSERT_EQ(uniformBuffers.size(), 6u) << "five from the first frame and the grown material buffer";
    // Uniform buffers are listed in the order they were made: 0 to 4 come from the first frame, so
    // the replacement is at 5. Only the 33 blocks in use are uploaded, 8448 bytes, not the whole
    // buffer.
    const ImmediateTestBuffer& grown = *uniformBuffers[5];
    EXPECT_EQ(grown.description.size, 64u * 256);
    EXPECT_THAT(grown.uploads, ElementsAre(33u * 256));
    // Block 32 starts at 32 * 256 = 8192 and shininess lies 64 bytes into a block.
    EXPECT_EQ(grown.read<float>(32 * 256 + 64), 32.0f) << "shininess of block 32";
    for (int i = 0; i < 33; ++i) {
        const auto& ranges = backend().signature().binding("b3." + std::to_string(i)).uniformRanges;
        ASSERT_FALSE(ranges.empty());
        // Only the last range counts, since a binding from before the growth may have an older
        // one. Block 32, for example, must be bound at offset 8192 with length 256; a range left
        // on the old buffer would feed the draw stale material values.
        EXPECT_EQ(ranges.back(), OrixTest::call("bindUniformBufferRange", 0, OrixTest::Name{grown.name},
                                     static_cast<uint32_t>(i * 256), 256u));
    }

    // The next frame reuses the bindings: binding i still addresses block i.
    const auto bindingsMade = backend().signature().bindings.size();
    // The same 33 materials again: the bindings and the grown buffer must both be reused, so
    // neither count may rise.
    begin();
    for (int i = 0; i < 33; ++i) {
        material(static_cast<float>(i));
        triangle();
    }
    end();
    EXPECT_EQ(backend().signature().bindings.size(), bindingsMade);
    EXPECT_EQ(backend().buffersOf(ORIX_BUFFER_USAGE_UNIFORM_BUFFER).size(), 6u);
}

TEST_F(OrixImmediateRenderer, DrawsWithEqualStateShareOneBlockPerFamily)
{
    begin();
    triangle();
    triangle();
    // The counts are read inside the frame, while its blocks are still being collected. The two
    // draws differ in no state, so the second must find the blocks of the first.
    EXPECT_EQ(state().lightingBlocks().stateCount(), 1u);
    EXPECT_EQ(state().extraBlocks().stateCount(), 1u);
    EXPECT_EQ(state().materialBlocks().stateCount(), 1u);
    EXPECT_EQ(state().transformationBlocks().stateCount(), 1u);
    EXPECT_EQ(state().skinningBlocks().stateCount(), 1u);

    // Only the mask differs: a second lighting block.
    ASSERT_EQ(renderer->setLight(1, 1, nullptr), ORIX_OK);
    triangle();
    EXPECT_EQ(state().lightingBlocks().stateCount(), 2u);
    // Back to the first state: its block is found again.
    ASSERT_EQ(renderer->setLight(1, 0, nullptr), ORIX_OK);
    triangle();
    EXPECT_EQ(state().lightingBlocks().stateCount(), 2u);
    // The count alone would not show which block the last draw uses; the current index must have
    // gone back to 0.
    EXPECT_EQ(state().lightingBlocks().currentStateIndex(), 0u);
    end();

    // Position 1 is the lighting buffer, because the transformation buffer is made before it. The
    // stride check guards that assumption before any offset is read.
    const ImmediateTestBuffer& lighting = *backend().buffersOf(ORIX_BUFFER_USAGE_UNIFORM_BUFFER)[1];
    ASSERT_EQ(lighting.description.stride, 1024u);
    EXPECT_EQ(lighting.read<float>(0), 0.2f) << "the default ambient light";
    // The mask of enabled lights lies at byte 16 of a block. Block 0 has 1, light 0 alone; block 1
    // starts at 1024 and has 3, bits 0 and 1, after light 1 was enabled.
    EXPECT_EQ(lighting.read<uint32_t>(16), 1u);
    EXPECT_EQ(lighting.read<uint32_t>(1024 + 16), 3u);
    // Lights start at byte 32 and take 96 bytes each, with the colour 16 bytes in. That puts the
    // colour of light 0 at byte 48 and that of light 1 at 144.
    EXPECT_EQ(lighting.read<float>(32 + 16), 1.0f) << "light 0 is white";
    EXPECT_EQ(lighting.read<float>(32 + 96 + 16), 0.0f) << "light 1 is black";
}

// The indices are those expected for the batch itself and count from its own first vertex, as the
// base vertex in the draw adds the rest. They are empty both for topologies drawn without indices
// and for batches too short to make a triangle.
struct TopologyCase {
    const char* name;
    orix_primitive_topology type;
    uint32_t vertexCount;
    std::vector<uint32_t> indices;
    std::string draw;
};

class OrixImmediateTopology : public OrixImmediateRenderer, public testing::WithParamInterface<TopologyCase> { };

// After a fan of three (indices 0 to 2), each case's batch starts at vertex 3 and index 3.
TEST_P(OrixImmediateTopology, BatchBecomesItsDraw)
{
    const TopologyCase& c = GetParam();
    begin();
    // The leading fan makes both the first vertex and the first index non-zero, so a draw that
    // forgot either offset could not pass.
    batch(ORIX_PRIMITIVE_TOPOLOGY_TRIANGLE_FAN, 3);
    batch(c.type, c.vertexCount);
    const auto& frameIndices = state().frameIndices();
    // The first three indices belong to the leading fan and are skipped.
    EXPECT_THAT(std::vector<uint32_t>(frameIndices.begin() + 3, frameIndices.end()), ElementsAreArray(c.indices));
    end();
    EXPECT_EQ(lastDraw(), c.draw);
}

// The draw arguments are count, instances, first index, base vertex and first instance. Seven
// vertices as quads make one whole quad, split into 0 1 2 and 2 3 0, and the other three are
// dropped. In the two "TooFew" cases the batch draws nothing, so the last draw is still the
// leading fan's, drawElements(3, 1, 0, 0, 0).
INSTANTIATE_TEST_SUITE_P(Batches, OrixImmediateTopology,
    testing::Values(TopologyCase{"fan", 100, 5, {0, 1, 2, 0, 2, 3, 0, 3, 4}, "drawElements(9, 1, 3, 3, 0)"},
        TopologyCase{"polygon", 102, 4, {0, 1, 2, 0, 2, 3}, "drawElements(6, 1, 3, 3, 0)"},
        TopologyCase{"quads", 101, 7, {0, 1, 2, 2, 3, 0}, "drawElements(6, 1, 3, 3, 0)"},
        TopologyCase{"quadsTooFew", 101, 3, {}, "drawElements(3, 1, 0, 0, 0)"},
        TopologyCase{"fanTooFew", 100, 2, {}, "drawElements(3, 1, 0, 0, 0)"},
        TopologyCase{"triangles", 5, 3, {}, "drawArrays(3, 1, 3, 0)"},
        TopologyCase{"lineStrip", 3, 4, {}, "drawArrays(4, 1, 3, 0)"}),
    [](const testing::TestParamInfo<TopologyCase>& info) { return info.param.name; });

// The field appended is the frame's whole index stream, since the batch before the mesh needs no
// indices. An empty draw marks a case in which nothing may be drawn with indices.
struct ClientIndexCase {
    const char* name;
    orix_primitive_topology type;
    uint32_t count;
    uint32_t firstIndex;
    std::vector<uint32_t> appended;
    std::string topology;
    std::string draw;
};

class OrixImmediateClientIndices : public OrixImmediateRenderer,
                                   public testing::WithParamInterface<ClientIndexCase> { };

// The mesh begins after three vertices of a batch, and its draws pass base vertex 2.
TEST_P(OrixImmediateClientIndices, UsedIndicesAreAppendedAndDrawn)
{
    const ClientIndexCase& c = GetParam();
    // The values start at 10 so that an index cannot be mistaken for its position in the array.
    const uint32_t clientIndices[] = {10, 11, 12, 13, 14, 15, 16, 17};
    const float positions[4 * 3] = {};
    begin();
    triangle();
    ASSERT_EQ(renderer->beginMeshWithVertices(4, 12, 3, positions), ORIX_OK);
    // Two instances, base vertex 2 and first instance 1 are passed. The expected draw has base
    // vertex 5, the mesh's first vertex 3 plus 2, and first index 0, because only the used part of
    // the client's array is copied.
    ASSERT_EQ(renderer->drawElementsWithIndices(c.type, clientIndices, c.count, 2, c.firstIndex, 2, 1), ORIX_OK);
    EXPECT_THAT(state().frameIndices(), ElementsAreArray(c.appended));
    ASSERT_EQ(renderer->endMesh(), ORIX_OK);
    end();
    // A topology the renderer does not know is accepted with ORIX_OK, yet appends no index and
    // leaves no indexed draw in the replay.
    if (c.draw.empty()) {
        EXPECT_EQ(replayed("drawElements"), 0);
        return;
    }
    EXPECT_EQ(lastDraw(), c.draw);
    // Emulated fans and quads are drawn as type 5, the type the batch before them already set, so
    // it must appear once and not again for the mesh.
    EXPECT_EQ(replayed(c.topology), 1);
}

// The fan takes 10 to 13 and gives 10 11 12 and 10 12 13. The quads case skips one index and takes
// 11 to 15: one whole quad becomes 11 12 13 and 13 14 11, and the fifth index is dropped.
INSTANTIATE_TEST_SUITE_P(Meshes, OrixImmediateClientIndices,
    testing::Values(
        ClientIndexCase{"triangles", 5, 3, 2, {12, 13, 14}, "setPrimitiveType(5)", "drawElements(3, 2, 0, 5, 1)"},
        ClientIndexCase{"lineStrip", 3, 2, 0, {10, 11}, "setPrimitiveType(3)", "drawElements(2, 2, 0, 5, 1)"},
        ClientIndexCase{
            "fan", 100, 4, 0, {10, 11, 12, 10, 12, 13}, "setPrimitiveType(5)", "drawElements(6, 2, 0, 5, 1)"},
        ClientIndexCase{
            "quads", 101, 5, 1, {11, 12, 13, 13, 14, 11}, "setPrimitiveType(5)", "drawElements(6, 2, 0, 5, 1)"},
        ClientIndexCase{"unknown", 50, 3, 0, {}, "", ""}),
    [](const testing::TestParamInfo<ClientIndexCase>& info) { return info.param.name; });

TEST_F(OrixImmediateRenderer, MeshDrawsCountFromTheMeshsFirstVertex)
{
    const float positions[4 * 3] = {};
    orix_buffer_description description{};
    description.size = 64;
    // The stride of 2 must reappear in the replayed call: useIndexBuffer takes the index size from
    // the buffer's description and binds at offset 0.
    description.stride = 2;
    const orix::ref<orix::buffer> callersIndices = orix::makeObject<ImmediateTestBuffer>(description);
    callersIndices.as<ImmediateTestBuffer>()->name = "callers";

    begin();
    // Takes vertices 0 to 2, so the mesh's own vertices start at 3. Its drawArrays from 0 is
    // therefore replayed from 3, and its drawElements with base vertex 1 with base vertex 4.
    triangle();
    ASSERT_EQ(renderer->beginMeshWithVertices(4, 12, 3, positions), ORIX_OK);
    ASSERT_EQ(renderer->drawArrays(4, 1, 0, 0), ORIX_OK);
    ASSERT_EQ(renderer->useIndexBuffer(callersIndices), ORIX_OK);
    ASSERT_EQ(renderer->drawElements(6, 1, 0, 1, 0), ORIX_OK);
    ASSERT_EQ(renderer->endMesh(), ORIX_OK);

    const orix::ref<orix::vertex_layout> layout = orix::makeObject<OrixTest::Fake<orix::vertex_layout>>();
    const orix::ref<orix::vertex_binding> binding = orix::makeObject<OrixTest::Fake<orix::vertex_binding>>();
    ASSERT_EQ(renderer->beginMeshWithVertexBinding(layout, binding), ORIX_OK);
    // The caller's binding has its own numbering, so first vertex 2 must stay 2. Adding the offset
    // of the frame's vertices here would read the wrong vertices.
    ASSERT_EQ(renderer->drawArrays(4, 1, 2, 0), ORIX_OK);
    ASSERT_EQ(renderer->endMesh(), ORIX_OK);
    end();

    std::vector<std::string> meshCalls;
    // Only the draws, index buffers and vertex layouts are kept; their order shows that the layout
    // is set anew when the vertex source changes from batch to mesh and to the caller's binding.
    for (const std::string& entry : replay()) {
        if (entry.starts_with("draw") || entry.starts_with("useIndexBufferAt") || entry.starts_with("setVertexLayout"))
            meshCalls.push_back(entry);
    }
    EXPECT_THAT(meshCalls, ElementsAre("setVertexLayout(ref)", "drawArrays(3, 1, 0, 0)", "setVertexLayout(ref)",
                               "drawArrays(4, 1, 3, 0)", "useIndexBufferAt(callers, 0, 2)",
                               "drawElements(6, 1, 0, 4, 0)", "setVertexLayout(ref)", "drawArrays(4, 1, 2, 0)"));
}

TEST_F(OrixImmediateRenderer, MeshCallsFollowTheMeshState)
{
    // One array serves as positions and as colours: three colours 16 bytes apart need 12 floats,
    // so 16 are enough for both uses.
    const float values[4 * 4] = {};
    const uint32_t clientIndices[3] = {};
    const orix::ref<orix::buffer> buffer = orix::makeObject<ImmediateTestBuffer>(orix_buffer_description{});
    begin();
    EXPECT_EQ(renderer->drawArrays(3, 1, 0, 0), ORIX_INVALID_OPERATION) << "no mesh";
    EXPECT_EQ(renderer->setCurrentMeshColors(16, 4, values), ORIX_INVALID_OPERATION) << "no mesh";
    // There is no mesh here either, yet the null buffer is the error reported, so the argument is
    // checked before the mesh state.
    EXPECT_EQ(renderer->useIndexBuffer({}), ORIX_NULL_POINTER);

    ASSERT_EQ(renderer->beginMeshWithVertices(3, 12, 3, values), ORIX_OK);
    EXPECT_EQ(renderer->beginMeshWithVertices(3, 12, 3, values), ORIX_INVALID_OPERATION) << "begun twice";
    EXPECT_EQ(renderer->drawElements(3, 1, 0, 0, 0), ORIX_INVALID_OPERATION) << "no index buffer";
    ASSERT_EQ(renderer->useIndexBufferAt(buffer, 0, 4), ORIX_OK);
    // A mesh takes its indices from a buffer or from client memory, not both. The refusal must
    // leave the index buffer in use, as the drawElements after it still succeeds.
    EXPECT_EQ(renderer->drawElementsWithIndices(5, clientIndices, 3, 1, 0, 0, 0), ORIX_INVALID_OPERATION)
        << "an index buffer is in use";
    EXPECT_EQ(renderer->drawElements(3, 1, 0, 0, 0), ORIX_OK);
    ASSERT_EQ(renderer->endMesh(), ORIX_OK);
    EXPECT_EQ(renderer->endMesh(), ORIX_INVALID_OPERATION);

    // Null references are accepted here, and the mesh counts as having vertices that are not the
    // renderer's to rewrite, which is why setting colours is refused.
    ASSERT_EQ(renderer->beginMeshWithVertexBinding({}, {}), ORIX_OK);
    EXPECT_EQ(renderer->setCurrentMeshColors(16, 4, values), ORIX_INVALID_OPERATION) << "the caller's vertices";
    // Client indices are accepted again, so the index buffer of the earlier mesh ended with that
    // mesh.
    EXPECT_EQ(renderer->drawElementsWithIndices(5, clientIndices, 3, 1, 0, 0, 0), ORIX_OK);
    end();
}

TEST_F(OrixImmediateRenderer, MeshArraysAreReadByStrideAndComponentCount)
{
    // Positions with two components 9 bytes apart, so that every second one is unaligned.
    unsigned char positions[2 * 9] = {};
    const float first[2] = {1, 2};
    const float second[2] = {3, 4};
    std::memcpy(positions, first, sizeof first);
    std::memcpy(positions + 9, second, sizeof second);
    const float colours[2 * 3] = {0.5f, 0.25f, 0.125f, 1, 1, 1};
    const float normals[2] = {7, 8};
    const float texcoords[4] = {0.1f, 0.2f, 0.3f, 0.4f};

    begin();
    // Set before the mesh begins, because vertices take the current attributes at the moment they
    // are added.
    ASSERT_EQ(renderer->setTexcoord(9, 9), ORIX_OK);
    ASSERT_EQ(renderer->beginMeshWithVertices(2, 9, 2, reinterpret_cast<const float*>(positions)), ORIX_OK);
    // A reference, not a copy: the array setters below must change these same two vertices in
    // place, and their results are read through it.
    const auto& vertices = state().frameVertices();
    ASSERT_EQ(vertices.size(), 2u);
    // The missing third component becomes 0.
    EXPECT_THAT(vertices[1].position, ElementsAre(3, 4, 0));
    EXPECT_THAT(vertices[1].texcoord, ElementsAre(9, 9)) << "the current attributes fill the rest";
    EXPECT_THAT(vertices[1].color, ElementsAre(1, 1, 1, 1));

    ASSERT_EQ(renderer->setCurrentMeshColors(12, 3, colours), ORIX_OK);
    // One component at a stride of 4: vertex 1 reads normals[1] = 8 as x, and y and z are set to 0
    // instead of keeping their former values.
    ASSERT_EQ(renderer->setCurrentMeshNormals(4, 1, normals), ORIX_OK);
    ASSERT_EQ(renderer->setCurrentMeshTexCoords(8, 2, texcoords), ORIX_OK);
    EXPECT_THAT(vertices[0].color, ElementsAre(0.5f, 0.25f, 0.125f, 1)) << "three components are opaque";
    EXPECT_THAT(vertices[1].normal, ElementsAre(8, 0, 0));
    EXPECT_THAT(vertices[1].texcoord, ElementsAre(0.3f, 0.4f));
    end();
}

TEST_F(OrixImmediateRenderer, ReplayIssuesOnlyWhatChanged)
{
    begin();
    triangle();
    triangle();
    end();
    EXPECT_EQ(replayed("setShaderSignature"), 1);
    EXPECT_EQ(replayed("setVertexStage"), 1);
    EXPECT_EQ(replayed("setFragmentStage"), 1);
    EXPECT_EQ(replayed("setPrimitiveType"), 1);
    // Entries 0 to 3 are the signature, the two shader stages and the primitive type, so the five
    // block bindings take places 4 to 8. The second triangle changes nothing and adds only its
    // draw.
    EXPECT_THAT(std::vector<std::string>(replay().begin() + 4, replay().begin() + 9),
        ElementsAre("useShaderResources(b1.0)", "useShaderResources(b2.0)", "useShaderResources(b3.0)",
            "useShaderResources(b4.0)", "useShaderResources(b5.0)"))
        << "lighting, extra, material, transformation, skinning";
    EXPECT_EQ(replayed("useShaderResources"), 5);
    EXPECT_EQ(replayed("drawArrays"), 2);

    // A new material binds its block only; lighting changes the shaders but not the signature.
    replay().clear();
    begin();
    triangle();
    material(5);
    triangle();
    ASSERT_EQ(renderer->setLightingEnabled(1), ORIX_OK);
    triangle();
    end();
    EXPECT_EQ(replayed("setShaderSignature"), 1);
    EXPECT_EQ(replayed("setVertexStage"), 2);
    // Five bindings for the first draw and b3.1 for the new material make six. Enabling lighting
    // selects another shader but binds no further block.
    EXPECT_EQ(replayed("useShaderResources"), 6);
    EXPECT_EQ(replayed("useShaderResources(b3.1)"), 1);
    const auto& shaders = tracker.as<ImmediateTestStateTracker>()->vertexShaders;
    // This list is not cleared with the journal: entry 0 comes from the first frame, 1 and 2 from
    // the second, before and after lighting was enabled.
    ASSERT_EQ(shaders.size(), 3u);
    EXPECT_EQ(shaders[0], shaders[1]) << "the same key gives the library's same shader";
    EXPECT_NE(shaders[1], shaders[2]);
}

TEST_F(OrixImmediateRenderer, TexturesAreBoundThroughTheFramesPool)
{
    const orix::ref<orix::texture> first = orix::makeObject<OrixTest::ImmediateTestTexture>();
    const orix::ref<orix::texture> second = orix::makeObject<OrixTest::ImmediateTestTexture>();
    begin();
    ASSERT_EQ(renderer->setTextureEnabled(1), ORIX_OK);
    ASSERT_EQ(renderer->bindTexture(first), ORIX_OK);
    triangle();
    triangle();
    // The order first, second, first separates looking a binding up from making a new one: the
    // return to the first texture must bind b6.0 again and not a b6.2.
    ASSERT_EQ(renderer->bindTexture(second), ORIX_OK);
    triangle();
    ASSERT_EQ(renderer->bindTexture(first), ORIX_OK);
    triangle();
    end();
    EXPECT_EQ(replayed("useShaderResources(b0.0)"), 1) << "the sampler, once texturing is on";
    EXPECT_EQ(replayed("useShaderResources(b6.0)"), 2) << "the first texture's binding, found again";
    EXPECT_EQ(replayed("useShaderResources(b6.1)"), 1);
    auto& signature = backend().signature();
    EXPECT_EQ(signature.binding("b6.0").views.back(), first.as<OrixTest::ImmediateTestTexture>()->fullView);

    // The next frame takes its bindings from the pool.
    begin();
    ASSERT_EQ(renderer->setTextureEnabled(1), ORIX_OK);
    // The pool starts over with the frame, so the second texture now gets b6.0, which held the
    // first. The binding must be given the new view, while the number made in bank 6 stays at 2.
    ASSERT_EQ(renderer->bindTexture(second), ORIX_OK);
    triangle();
    end();
    EXPECT_EQ(signature.made[6], 2u);
    EXPECT_EQ(signature.binding("b6.0").views.back(), second.as<OrixTest::ImmediateTestTexture>()->fullView);

    // Texturing without a texture skips the draw.
    replay().clear();
    begin();
    ASSERT_EQ(renderer->setTextureEnabled(1), ORIX_OK);
    // The previous frame bound a texture, but that does not carry over: this frame has texturing
    // on and nothing to sample, so the draw is left out.
    triangle();
    end();
    EXPECT_EQ(replayed("draw"), 0);
}

TEST_F(OrixImmediateRenderer, FailedFlushIsReportedAndNothingIsReplayed)
{
    // Refuses one kind of buffer per round, so that a failure at any of the three stages of the
    // flush has to reach the caller.
    for (const orix_buffer_usage_mask refused :
        {ORIX_BUFFER_USAGE_VERTEX_BUFFER, ORIX_BUFFER_USAGE_INDEX_BUFFER, ORIX_BUFFER_USAGE_UNIFORM_BUFFER}) {
        SCOPED_TRACE(refused);
        const orix::ref<orix::device> refusing = orix::makeObject<ImmediateTestDevice>();
        refusing.as<ImmediateTestDevice>()->refusedBufferUsage = refused;
        const auto refusingCache = StateTrackerCache::create(refusing, 0);
        const auto refusingRenderer = orix::adoptHandle(refusingCache->createImmediateRenderer());
        const orix::ref<orix::state_tracker> journal = orix::makeObject<ImmediateTestStateTracker>();

        ASSERT_EQ(refusingRenderer->beginRendering(journal), ORIX_OK);
        // A recorded command that needs no buffer. Were the replay started in spite of the failed
        // flush, at least this call would appear in the journal.
        ASSERT_EQ(refusingRenderer->setViewport(0, 0, 4, 4), ORIX_OK);
        // A fan, because it needs indices: with plain triangles no index buffer would be made and
        // refusing one would have no effect.
        ASSERT_EQ(refusingRenderer->beginPrimitives(ORIX_PRIMITIVE_TOPOLOGY_TRIANGLE_FAN), ORIX_OK);
        for (int i = 0; i < 4; ++i)
            ASSERT_EQ(refusingRenderer->addVertex(0, 0, 0), ORIX_OK);
        ASSERT_EQ(refusingRenderer->endPrimitives(), ORIX_OK);
        EXPECT_EQ(refusingRenderer->endRendering(), ORIX_OUT_OF_MEMORY);
        EXPECT_TRUE(journal.as<ImmediateTestStateTracker>()->journal.empty());
        EXPECT_EQ(refusingRenderer->beginRendering(journal), ORIX_OK) << "the frame ended";
        // Only closes the frame again; its result is ignored, as the device still refuses the
        // buffer.
        refusingRenderer->endRendering();
    }
}

// The queue stands for a GPU still running the frame before: what it reads of the vertex
// buffer when the renderer waits for it must still be that frame's.
TEST_F(OrixImmediateRenderer, EndingAFrameFirstWaitsUntilThePreviousFrameHasRun)
{
    const auto queue = orix::makeObject<OrixTest::ImmediateTestQueue>();
    backend().defaultQueue = queue;
    auto& gpu = *queue.as<OrixTest::ImmediateTestQueue>();
    // Reads x of the first vertex from the first vertex buffer made. One point per frame never
    // outgrows it, so all frames write to this same place.
    const auto firstVertexX = [&] {
        return backend().buffersOf(ORIX_BUFFER_USAGE_VERTEX_BUFFER).at(0)->read<float>(20);
    };
    std::vector<float> readWhileRunning;
    // Runs when the renderer waits on the queue and notes what the buffer holds at that moment. An
    // upload made before the wait would be seen here as the new frame's x.
    gpu.running = [&] { readWhileRunning.push_back(firstVertexX()); };
    // Uses EXPECT and not ASSERT, since ASSERT returns without a value and this lambda has to
    // return the result of the frame.
    const auto frameWithPointAt = [&](float x) {
        begin();
        EXPECT_EQ(renderer->beginPrimitives(ORIX_PRIMITIVE_TOPOLOGY_POINTS), ORIX_OK);
        EXPECT_EQ(renderer->addVertex(x, 0, 0), ORIX_OK);
        EXPECT_EQ(renderer->endPrimitives(), ORIX_OK);
        return renderer->endRendering();
    };
    EXPECT_EQ(frameWithPointAt(1), ORIX_OK);
    EXPECT_TRUE(readWhileRunning.empty()) << "no frame before the first";
    EXPECT_EQ(frameWithPointAt(2), ORIX_OK);
    EXPECT_EQ(frameWithPointAt(3), ORIX_OK);
    // The second frame's wait still sees 1 and the third's sees 2, so in both the upload came
    // after the wait.
    EXPECT_THAT(readWhileRunning, ElementsAre(1.0f, 2.0f));

    // A wait that fails leaves the running frame's data and draws nothing; the next frame
    // waits again.
    gpu.answer = ORIX_ERROR;
    // Counted beforehand because the journal still holds the draws of the earlier frames; the
    // checks below compare against this number.
    const int draws = replayed("draw");
    EXPECT_EQ(frameWithPointAt(4), ORIX_ERROR);
    EXPECT_EQ(replayed("draw"), draws);
    EXPECT_EQ(firstVertexX(), 3.0f);
    gpu.answer = ORIX_OK;
    EXPECT_EQ(frameWithPointAt(5), ORIX_OK);
    // The failed frame waited and saw 3, and wrote nothing. The frame after it waits for the same
    // work and sees 3 again, so 4 never reaches the buffer.
    EXPECT_THAT(readWhileRunning, ElementsAre(1.0f, 2.0f, 3.0f, 3.0f));
    EXPECT_EQ(replayed("draw"), draws + 1);
}

TEST_F(OrixImmediateRenderer, PipelineSettersAreReplayedInOrder)
{
    begin();
    ASSERT_EQ(renderer->setViewport(1, 2, 3, 4), ORIX_OK);
    ASSERT_EQ(renderer->setBlendState(3, 1), ORIX_OK);
    triangle();
    // These three follow the last draw, so they are replayed only if state changes are issued as
    // recorded and not held back until a draw needs them.
    ASSERT_EQ(renderer->setDepthBias(0.5f, 2, 1.5f), ORIX_OK);
    ASSERT_EQ(renderer->setStencilBackFace(1, 2, 3, 4), ORIX_OK);
    ASSERT_EQ(renderer->setStencilReference(7), ORIX_OK);
    end();
    std::vector<std::string> calls;
    for (const std::string& entry : replay()) {
        if (entry.starts_with("setViewport") || entry.starts_with("setBlend") || entry.starts_with("draw") ||
            entry.starts_with("setDepthBias") || entry.starts_with("setStencil"))
            calls.push_back(entry);
    }
    EXPECT_THAT(calls, ElementsAre("setViewport(1, 2, 3, 4)", "setBlendState(3, 1)", "drawArrays(3, 1, 0, 0)",
                           "setDepthBias(0.5, 2, 1.5)", "setStencilBackFace(1, 2, 3, 4)", "setStencilReference(7)"));
}

TEST_F(OrixImmediateRenderer, ExhaustedBankRefusesTheDrawWithoutCrashing)
{
    const orix::ref<orix::device> limited = orix::makeObject<ImmediateTestDevice>();
    limited.as<ImmediateTestDevice>()->bankLimit = 2;
    const auto limitedCache = StateTrackerCache::create(limited, 0);
    const auto limitedRenderer = orix::adoptHandle(limitedCache->createImmediateRenderer());
    const orix::ref<orix::state_tracker> journal = orix::makeObject<ImmediateTestStateTracker>();
    ASSERT_EQ(limitedRenderer->beginRendering(journal), ORIX_OK);

    // Two material blocks fit the bank; the third distinct material is refused.
    std::vector<orix_error> results;
    // Captured to check the message as a whole: it must be printed once, although both
    // beginPrimitives and endPrimitives of the third batch report the failure.
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) {
        orix_immediate_renderer_material values{};
        values.shininess = static_cast<float>(i);
        limitedRenderer->setMaterial(&values);
        results.push_back(limitedRenderer->beginPrimitives(ORIX_PRIMITIVE_TOPOLOGY_POINTS));
        results.push_back(limitedRenderer->addVertex(0, 0, 0));
        results.push_back(limitedRenderer->endPrimitives());
    }
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(), "Fatal error: failed to allocate a required shader resource binding\n");
    // Three results per batch. In the third, beginPrimitives fails, addVertex still returns 0, and
    // endPrimitives repeats the error, so a caller that checks only the end of a batch learns of
    // it too.
    EXPECT_THAT(results, ElementsAre(0, 0, 0, 0, 0, 0, ORIX_OUT_OF_MEMORY, 0, ORIX_OUT_OF_MEMORY));
    // The refusal concerns one batch, not the frame: the frame still ends with ORIX_OK and replays
    // the two batches recorded before.
    EXPECT_EQ(limitedRenderer->endRendering(), ORIX_OK);
    EXPECT_EQ(journal.as<ImmediateTestStateTracker>()->count("draw"), 2) << "the refused batch is not drawn";
}

} // namespace
