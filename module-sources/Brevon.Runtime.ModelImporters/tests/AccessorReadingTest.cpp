// Reading vectors and triangles from accessors, and what hostile ranges read: nothing.
#include "ModelAssetFixture.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>

namespace {

using namespace Brevon::Runtime;
using namespace Brevon::Runtime::ModelTesting;
using Korvel::Graphics::Math::Float2;
using Korvel::Graphics::Math::Float3;

using Triangle = std::tuple<std::uint64_t, std::uint64_t, std::uint64_t>;

// Gathers the triples in the order the callback receives them, so comparisons check grouping and
// order as well as index values. An error raised by forEachTriangle passes through to the caller.
std::vector<Triangle> trianglesOf(const ModelAssetAccessor& accessor)
{
    std::vector<Triangle> triangles;
    accessor.forEachTriangle([&](std::uint64_t a, std::uint64_t b, std::uint64_t c) {
        triangles.push_back({a, b, c});
    });
    return triangles;
}

std::vector<Float3> toStd(const Basl::Vector<Float3>& values)
{
    return {values.begin(), values.end()};
}

TEST(AccessorReading, PackedAndInterleavedPositionsReadAlike)
{
    const std::vector<Float3> expected = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    SharedPointer<ModelAsset> asset = ModelAsset::create();
    const auto packed = addBuffer<float>(*asset, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    // 32-byte vertices whose position follows 4 bytes of something else.
    std::vector<float> vertices(3 * 8, -1.0f);
    // Vertex v starts at float v * 8 and its position one float later: for v = 1, c = 2 the index
    // is 11 and the value 6. The other floats stay -1, so a wrong stride or offset shows in the
    // result.
    for (int v = 0; v < 3; ++v)
        for (int c = 0; c < 3; ++c)
            vertices[v * 8 + 1 + c] = float(v * 3 + c + 1);
    const auto interleaved = addBuffer(*asset, vertices);

    const struct {
        const char* name;
        SharedPointer<ModelAssetBinaryBuffer> buffer;
        std::uint64_t stride;
        std::uint64_t accessorOffset;
    } cases[] = {
        {"tightly packed", packed, 0, 0},
        {"stride below the element counts as packed", packed, 4, 0},
        {"interleaved", interleaved, 32, 4},
    };
    for (const auto& c : cases) {
        const auto accessor = addAccessor(
            *asset, addView(*asset, c.buffer, 0, c.stride), PixelFormat::R32G32B32_FLOAT, 3, c.accessorOffset);
        const Basl::Vector<Float3> positions = accessor->readFloat3Vector();
        EXPECT_EQ(toStd(positions), expected) << c.name;
        // The fourth component must be cleared, not filled from the bytes after the position,
        // which hold -1 in the interleaved buffer and the next x in the packed one.
        for (const Float3& p : positions)
            EXPECT_EQ(p.w, 0.0f) << c.name;
    }
}

TEST(AccessorReading, VectorReadersTakeOnlyTheirExactFloatFormat)
{
    SharedPointer<ModelAsset> asset = ModelAsset::create();
    // 16 bytes hold two R32G32 elements or one R32G32B32A32 element, so the two wrong formats
    // below are refused for their format and not for their range.
    const auto view = addView(*asset, addBuffer<float>(*asset, {0.5f, 0.25f, 1, 2}));
    const auto texcoords = addAccessor(*asset, view, PixelFormat::R32G32_FLOAT, 2);
    const Basl::Vector<Float2> read = texcoords->readFloat2Vector();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], (Float2{0.5f, 0.25f}));
    EXPECT_EQ(read[1], (Float2{1, 2}));

    EXPECT_TRUE(addAccessor(*asset, view, PixelFormat::R32G32_FLOAT, 0)->readFloat2Vector().isEmpty());
    EXPECT_TRUE(addAccessor(*asset, view, PixelFormat::R16G16_UNORM, 2)->readFloat2Vector().isEmpty());
    EXPECT_TRUE(addAccessor(*asset, view, PixelFormat::R32G32B32A32_FLOAT, 1)->readFloat3Vector().isEmpty());
    EXPECT_TRUE(addAccessor(*asset, nullptr, PixelFormat::R32G32_FLOAT, 1)->readFloat2Vector().isEmpty());
}

TEST(AccessorReading, TrianglesOfEachIndexSize)
{
    SharedPointer<ModelAsset> asset = ModelAsset::create();
    const auto bytes = addView(*asset, addBuffer<std::uint8_t>(*asset, {255, 0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(trianglesOf(*addAccessor(*asset, bytes, PixelFormat::R8_UINT, 2)), std::vector<Triangle>{});
    // Seven indices give two whole triangles and the last index, 5, is dropped. The value 255
    // passes through as a plain index and does not restart the primitive.
    EXPECT_EQ(trianglesOf(*addAccessor(*asset, bytes, PixelFormat::R8_UINT, 7)),
        (std::vector<Triangle>{{255, 0, 1}, {2, 3, 4}}));

    // Indices are tightly packed whatever the view declares.
    const auto shorts = addView(*asset, addBuffer<std::uint16_t>(*asset, {65535, 1, 2, 3, 4, 5}), 0, 8);
    // Following the view's stride of 8 bytes would take the fifth value, 4, as the second index.
    EXPECT_EQ(trianglesOf(*addAccessor(*asset, shorts, PixelFormat::R16_UINT, 6)),
        (std::vector<Triangle>{{65535, 1, 2}, {3, 4, 5}}));
    // 4000000000 does not fit a signed 32-bit integer, so widening to 64 bits has to be unsigned.
    const auto words = addView(*asset, addBuffer<std::uint32_t>(*asset, {7, 4000000000u, 9}));
    EXPECT_EQ(trianglesOf(*addAccessor(*asset, words, PixelFormat::R32_UINT, 3)),
        (std::vector<Triangle>{{7, 4000000000u, 9}}));

    // A signed format raises an error, unlike a bad range, which quietly gives no triangles.
    EXPECT_EQ(raisedBy([&] { trianglesOf(*addAccessor(*asset, words, PixelFormat::R16_SINT, 3)); }), "UnreachableCase");
}

// Every offset, count and stride may come from a hostile file: a range that does not lie in the
// bytes the buffer really holds reads nothing.
TEST(AccessorReading, RangesOutsideTheBufferReadNothing)
{
    // Rows built on this value make 64-bit arithmetic wrap: (huge - 3) + 8 becomes 4, and two
    // strides of huge / 2 plus a 12-byte element become 10. Both would look as if they fitted into
    // 48 bytes.
    constexpr std::uint64_t huge = std::numeric_limits<std::uint64_t>::max();
    const std::vector<float> floats(12, 1.0f); // 48 bytes
    // Offset 37 plus three 4-byte indices ends at 49, one byte past the buffer. A stride of 44
    // puts the end of the second Float2 at 52.
    const struct {
        const char* name;
        std::uint64_t viewOffset;
        std::uint64_t stride;
        std::uint64_t accessorOffset;
        std::uint64_t count;
        bool withoutData;
        // In the first row four elements span 48, 32 and 16 bytes: four Float3, four Float2, and
        // four indices that make one triangle with one left over.
        std::uint64_t float3s, float2s, triangles; // what each reader gives
    } cases[] = {
        {"fits exactly", 0, 0, 0, 4, false, 4, 4, 1},
        {"more elements than the buffer holds", 0, 0, 0, 17, false, 0, 0, 0},
        {"view offset at the end", 48, 0, 0, 3, false, 0, 0, 0},
        {"accessor offset near the end", 0, 0, 37, 3, false, 0, 0, 0},
        {"offsets that overflow together", huge - 3, 0, 8, 3, false, 0, 0, 0},
        {"count that overflows the span", 0, 0, 0, huge, false, 0, 0, 0},
        {"stride that overflows the span (indices ignore it)", 0, huge / 2, 0, 3, false, 0, 0, 1},
        {"stride past the end", 0, 44, 0, 2, false, 0, 0, 0},
        {"buffer without data", 0, 0, 0, 3, true, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SharedPointer<ModelAsset> asset = ModelAsset::create();
        const auto buffer = addBuffer(*asset, floats);
        if (c.withoutData)
            buffer->data = {};
        const auto view = addView(*asset, buffer, c.viewOffset, c.stride);
        const auto accessor = addAccessor(*asset, view, PixelFormat::R32G32B32_FLOAT, c.count, c.accessorOffset);
        EXPECT_EQ(accessor->readFloat3Vector().size(), c.float3s) << c.name;
        // The same accessor is read again under another format, so the readers must go by the
        // format at the time of the call.
        accessor->format = PixelFormat::R32G32_FLOAT;
        EXPECT_EQ(accessor->readFloat2Vector().size(), c.float2s) << c.name;
        accessor->format = PixelFormat::R32_UINT;
        EXPECT_EQ(trianglesOf(*accessor).size(), c.triangles) << c.name;
    }

    // A buffer whose data is shorter than its declared size offers none of it.
    SharedPointer<ModelAsset> asset = ModelAsset::create();
    const auto shortBuffer = addBuffer(*asset, floats);
    // Twice the 48 bytes held. One Float3 would fit into the held part, yet the mismatch alone
    // makes the reader give nothing.
    shortBuffer->size = 96;
    EXPECT_TRUE(addAccessor(*asset, addView(*asset, shortBuffer), PixelFormat::R32G32B32_FLOAT, 1)
                    ->readFloat3Vector()
                    .isEmpty());
}

TEST(AccessorReading, ViewStreamsStayInsideTheBuffer)
{
    SharedPointer<ModelAsset> asset = ModelAsset::create();
    // The view starts at byte 1 and is then cut to three bytes, so its stream holds 2, 3 and 4.
    const auto view = addView(*asset, addBuffer<std::uint8_t>(*asset, {1, 2, 3, 4, 5}), 1);
    view->byteLength = 3;
    Korvel::Core::MemoryStream stream = view->makeReadStream();
    std::uint8_t bytes[8] = {};
    EXPECT_EQ(stream.read(bytes, sizeof bytes), 3);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[2], 4);

    // Offset 1 plus length 5 ends one byte past the buffer. The stream is then empty, not
    // shortened to the four bytes that exist.
    view->byteLength = 5;
    EXPECT_EQ(view->makeReadStream().size(), 0u);
    // This offset plus the length 2 wraps round to 1, which a plain comparison with the buffer's 5
    // bytes would accept.
    view->byteOffset = std::numeric_limits<std::uint64_t>::max();
    view->byteLength = 2;
    EXPECT_EQ(view->makeReadStream().size(), 0u);
}

} // namespace
