// Byte-exact round trips through upload and readback heaps: buffers, and textures of every kind
// of texel layout (mip chains, arrays, volumes, compressed blocks, depth and stencil planes).
#include "GpuDevice.hpp"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Sends known bytes through an upload buffer into a GPU resource, copies them back into a readback
// buffer and compares the two. The texture tests share one footprint between the copy in and the
// copy out, so a row lies at the same offset in both buffers and can be compared in place. A
// transition from copy destination to copy source separates writing a resource from reading it.
// Bytes that the copy does not define, such as row padding and the top byte of 24-bit depth, are
// left out of the comparisons.
class CopyTest : public GpuDeviceTest { };

TEST_F(CopyTest, BufferRoundTripThroughDefaultHeapKeepsEveryByte)
{
    constexpr UINT64 size = 300000; // not a multiple of any alignment
    ComPointer<ID3D12Resource> upload = createBuffer(D3D12_HEAP_TYPE_UPLOAD, size);
    // The extra 1000 bytes leave room for the shift by 777: the data ends at byte 300777 of
    // 301000.
    ComPointer<ID3D12Resource> gpu = createBuffer(D3D12_HEAP_TYPE_DEFAULT, size + 1000);
    ComPointer<ID3D12Resource> readback = createBuffer(D3D12_HEAP_TYPE_READBACK, size);
    Bytes data = pattern(size, 1);
    write(upload.get(), data);

    execute([&](ID3D12GraphicsCommandList* list) {
        D3D12_RESOURCE_BARRIER toDestination =
            transition(gpu.get(), D3D12_RESOURCE_STATE_COMMON, D3D12_RESOURCE_STATE_COPY_DEST);
        list->ResourceBarrier(1, &toDestination);
        // Two pieces at an odd offset, so offsets on both sides are honoured.
        list->CopyBufferRegion(gpu.get(), 777, upload.get(), 0, 1000);
        list->CopyBufferRegion(gpu.get(), 1777, upload.get(), 1000, size - 1000);
        D3D12_RESOURCE_BARRIER toSource =
            transition(gpu.get(), D3D12_RESOURCE_STATE_COPY_DEST, D3D12_RESOURCE_STATE_COPY_SOURCE);
        list->ResourceBarrier(1, &toSource);
        // One copy takes back what two copies wrote, so a gap or an overlap where the pieces meet
        // at byte 1777 would show in the comparison.
        list->CopyBufferRegion(readback.get(), 0, gpu.get(), 777, size);
    });
    EXPECT_EQ(read(readback.get(), 0, size), data);
}

// One texture layout for the round trip. The planes field is 2 for a depth-stencil format, whose
// depth and stencil are separate subresources, and 1 otherwise. The mask is repeated along a row,
// byte i using entry i modulo its size, so it must not be empty.
struct TextureCase {
    const char* name;
    D3D12_RESOURCE_DESC desc;
    unsigned planes;
    // The bits of each texel byte that the copy must keep (D24 depth leaves the top byte undefined).
    Bytes texelMask;
};

// GoogleTest finds this overload through the parameter's namespace and prints the case by name
// instead of dumping its bytes.
void PrintTo(const TextureCase& textureCase, std::ostream* out)
{
    *out << textureCase.name;
}

// A volume's depth shares the DepthOrArraySize field with the layer count, so the depth goes in as
// the array size and the dimension is then changed. Note the order of the last two parameters:
// depth first, then mips, the reverse of textureDesc.
D3D12_RESOURCE_DESC volumeDesc(DXGI_FORMAT format, UINT width, UINT height, UINT16 depth, UINT16 mips)
{
    D3D12_RESOURCE_DESC desc = textureDesc(format, width, height, mips, depth);
    desc.Dimension = D3D12_RESOURCE_DIMENSION_TEXTURE3D;
    return desc;
}

// Depth texels must hold values in [0, 1]: the pattern becomes such floats (or 24-bit values).
void makeDepthValues(Bytes& data, const D3D12_PLACED_SUBRESOURCE_FOOTPRINT& layout, unsigned rows, DXGI_FORMAT format)
{
    for (unsigned z = 0; z < layout.Footprint.Depth; ++z) {
        for (unsigned row = 0; row < rows; ++row) {
            // Slices follow one another without a gap, each taking rows * RowPitch bytes. With 16
            // rows of 256 bytes, row 2 of slice 1 starts (16 + 2) * 256 = 4608 bytes after the
            // offset.
            UINT64 start = layout.Offset + (UINT64(z) * rows + row) * layout.Footprint.RowPitch;
            for (unsigned x = 0; x < layout.Footprint.Width; ++x) {
                std::uint8_t* texel = data.data() + start + x * 4;
                std::uint32_t bits = 0;
                // Copying through memcpy avoids reading the byte array through a pointer of
                // another type.
                std::memcpy(&bits, texel, 4);
                if (format == DXGI_FORMAT_D32_FLOAT || format == DXGI_FORMAT_D32_FLOAT_S8X24_UINT) {
                    // Integers up to 24 bits are exact in a float, so the quotient stays within 0
                    // and 1: 0 gives 0.0, 0xFFFFFF gives 1.0. Using the raw bits as a float could
                    // give NaN or values out of range.
                    float value = float(bits & 0xFFFFFF) / float(0xFFFFFF);
                    std::memcpy(texel, &value, 4);
                } else {
                    // Clears the top byte, which is not part of a 24-bit depth value.
                    bits &= 0xFFFFFF;
                    std::memcpy(texel, &bits, 4);
                }
            }
        }
    }
}

// Builds the texture of a case, fills all its subresources from one upload buffer, and reads them
// back into a second buffer with the same layout.
class TextureRoundTripTest : public GpuDeviceTest, public testing::WithParamInterface<TextureCase> { };

TEST_P(TextureRoundTripTest, EverySubresourceComesBackByteExact)
{
    const TextureCase& textureCase = GetParam();
    ComPointer<ID3D12Resource> texture = createTexture(textureCase.desc, D3D12_RESOURCE_STATE_COPY_DEST);
    ASSERT_TRUE(texture) << "the device cannot create this texture";
    // Some cases ask for 0 mips, meaning the full chain, and the created texture reports the real
    // number: 7 for 64 x 64. Counting from the case's own description would give 0 subresources
    // and compare nothing.
    D3D12_RESOURCE_DESC desc = texture->GetDesc();
    // The slices of a volume belong to one subresource, while the layers of an array are
    // subresources of their own. Three mips and three layers of one plane make 9.
    unsigned layers = desc.Dimension == D3D12_RESOURCE_DIMENSION_TEXTURE3D ? 1 : desc.DepthOrArraySize;
    unsigned count = desc.MipLevels * layers * textureCase.planes;

    std::vector<D3D12_PLACED_SUBRESOURCE_FOOTPRINT> layouts(count);
    std::vector<UINT> rows(count);
    std::vector<UINT64> rowSizes(count);
    UINT64 total = 0;
    device->GetCopyableFootprints(&desc, 0, count, 0, layouts.data(), rows.data(), rowSizes.data(), &total);
    // GetCopyableFootprints reports a description it cannot lay out with a total of all ones,
    // which must not become a buffer size.
    ASSERT_NE(total, ~UINT64(0));

    Bytes data = pattern(total, 7);
    for (unsigned i = 0; i < count; ++i) {
        // Subresources are numbered by mip, then layer, then plane, so the first half of a
        // two-plane texture is depth and the second half stencil. Stencil keeps the raw pattern,
        // as any byte is a valid stencil value.
        bool depthPlane = textureCase.planes == 2 ? i < count / 2 : desc.Format == DXGI_FORMAT_D32_FLOAT;
        if (depthPlane)
            makeDepthValues(data, layouts[i], rows[i], desc.Format);
    }
    ComPointer<ID3D12Resource> upload = createBuffer(D3D12_HEAP_TYPE_UPLOAD, total);
    ComPointer<ID3D12Resource> readback = createBuffer(D3D12_HEAP_TYPE_READBACK, total);
    write(upload.get(), data);

    execute([&](ID3D12GraphicsCommandList* list) {
        for (unsigned i = 0; i < count; ++i)
            copyIntoTexture(list, texture.get(), i, upload.get(), layouts[i]);
        // Stands after the last copy in and before the first copy out, as one texture is the
        // target of the former and the source of the latter.
        D3D12_RESOURCE_BARRIER barrier =
            transition(texture.get(), D3D12_RESOURCE_STATE_COPY_DEST, D3D12_RESOURCE_STATE_COPY_SOURCE);
        list->ResourceBarrier(1, &barrier);
        for (unsigned i = 0; i < count; ++i)
            copyIntoBuffer(list, readback.get(), layouts[i], texture.get(), i);
    });

    Bytes back = read(readback.get(), 0, total);
    ASSERT_EQ(back.size(), data.size());
    for (unsigned i = 0; i < count; ++i) {
        // Stencil texels are single bytes that must all survive; the depth mask would skip one in
        // four of them. The conditional yields a temporary, which the const reference keeps alive
        // for the whole loop body.
        const Bytes& mask = textureCase.planes == 2 && i >= count / 2 ? Bytes{0xFF} : textureCase.texelMask;
        for (unsigned z = 0; z < layouts[i].Footprint.Depth; ++z) {
            for (unsigned row = 0; row < rows[i]; ++row) {
                UINT64 start = layouts[i].Offset + (UINT64(z) * rows[i] + row) * layouts[i].Footprint.RowPitch;
                // Stops at the row's real size, since the padding up to the pitch is not copied. A
                // row of 100 RGBA8 texels has 400 bytes in a pitch of 512.
                for (UINT64 byte = 0; byte < rowSizes[i]; ++byte) {
                    std::uint8_t keep = mask[byte % mask.size()];
                    if ((back[start + byte] & keep) != (data[start + byte] & keep)) {
                        // Ends the test at the first difference, so a wrong layout does not print
                        // thousands of lines.
                        FAIL() << "subresource " << i << " slice " << z << " row " << row << " byte " << byte;
                    }
                }
            }
        }
    }
}

const Bytes allBits{0xFF};

// The sizes are picked for their edge cases. The BC1 chain ends in mips of 2 x 2 and 1 x 1 texels,
// which still take a whole 4 x 4 block. The second BC3 mip is 10 x 6 texels, so 3 x 2 blocks. The
// second mip of the volume halves the depth too, from 4 slices to 2. The names become parts of
// test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, TextureRoundTripTest,
    testing::Values(TextureCase{"Rgba8FullMipChain", textureDesc(DXGI_FORMAT_R8G8B8A8_UNORM, 64, 64, 0), 1, allBits},
        TextureCase{"Rgba8PaddedRowsInAnArray", textureDesc(DXGI_FORMAT_R8G8B8A8_UNORM, 100, 20, 3, 3), 1, allBits},
        TextureCase{"Bc1FullMipChainDownToPartBlocks", textureDesc(DXGI_FORMAT_BC1_UNORM, 64, 64, 0), 1, allBits},
        TextureCase{"Bc3ArrayOddSize", textureDesc(DXGI_FORMAT_BC3_UNORM, 20, 12, 2, 2), 1, allBits},
        TextureCase{"Depth32",
            textureDesc(DXGI_FORMAT_D32_FLOAT, 32, 32, 1, 1, D3D12_RESOURCE_FLAG_ALLOW_DEPTH_STENCIL), 1, allBits},
        TextureCase{"Depth24Stencil8Planes",
            textureDesc(DXGI_FORMAT_D24_UNORM_S8_UINT, 16, 16, 1, 1, D3D12_RESOURCE_FLAG_ALLOW_DEPTH_STENCIL), 2,
            Bytes{0xFF, 0xFF, 0xFF, 0x00}},
        TextureCase{"Rgba16FloatVolume", volumeDesc(DXGI_FORMAT_R16G16B16A16_FLOAT, 8, 8, 4, 2), 1, allBits}),
    [](const testing::TestParamInfo<TextureCase>& info) { return std::string(info.param.name); });

// Every colour and compressed format of the table that the device creates copies losslessly; the
// formats the system draws with must all be creatable.
TEST_F(CopyTest, EveryCreatableFormatRoundTripsAndTheSystemsFormatsExist)
{
    const std::vector<DXGI_FORMAT> required = {DXGI_FORMAT_R32G32B32A32_FLOAT, DXGI_FORMAT_R16G16B16A16_FLOAT,
        DXGI_FORMAT_R32G32_FLOAT, DXGI_FORMAT_R10G10B10A2_UNORM, DXGI_FORMAT_R8G8B8A8_UNORM,
        DXGI_FORMAT_R8G8B8A8_UNORM_SRGB, DXGI_FORMAT_R16G16_FLOAT, DXGI_FORMAT_R32_FLOAT, DXGI_FORMAT_R8G8_UNORM,
        DXGI_FORMAT_R16_FLOAT, DXGI_FORMAT_R8_UNORM, DXGI_FORMAT_BC1_UNORM, DXGI_FORMAT_BC1_UNORM_SRGB,
        DXGI_FORMAT_BC2_UNORM, DXGI_FORMAT_BC3_UNORM, DXGI_FORMAT_BC4_UNORM, DXGI_FORMAT_BC5_UNORM,
        DXGI_FORMAT_B8G8R8A8_UNORM, DXGI_FORMAT_B8G8R8A8_UNORM_SRGB, DXGI_FORMAT_B8G8R8X8_UNORM, DXGI_FORMAT_BC7_UNORM};
    // Kept out of the loop below, which writes raw pattern bytes instead of valid depth values and
    // copies subresource 0 alone, so it would miss a stencil plane.
    const std::vector<DXGI_FORMAT> depthFormats = {DXGI_FORMAT_R32G8X24_TYPELESS, DXGI_FORMAT_D32_FLOAT_S8X24_UINT,
        DXGI_FORMAT_R32_FLOAT_X8X24_TYPELESS, DXGI_FORMAT_X32_TYPELESS_G8X24_UINT, DXGI_FORMAT_D32_FLOAT,
        DXGI_FORMAT_R24G8_TYPELESS, DXGI_FORMAT_D24_UNORM_S8_UINT, DXGI_FORMAT_R24_UNORM_X8_TYPELESS,
        DXGI_FORMAT_X24_TYPELESS_G8_UINT, DXGI_FORMAT_D16_UNORM};
    unsigned created = 0;
    // Starts at 1 because 0 is DXGI_FORMAT_UNKNOWN.
    for (unsigned number = 1; number <= DXGI_FORMAT_BC7_UNORM_SRGB; ++number) {
        DXGI_FORMAT format = static_cast<DXGI_FORMAT>(number);
        // Rows of 12-byte texels cannot be addressed with 256-byte pitches in Vulkan copies.
        bool twelveBytes = format >= DXGI_FORMAT_R32G32B32_TYPELESS && format <= DXGI_FORMAT_R32G32B32_SINT;
        if (twelveBytes || std::find(depthFormats.begin(), depthFormats.end(), format) != depthFormats.end())
            continue;
        // A size of 8 x 8 suits block-compressed formats as well, giving 2 x 2 blocks.
        D3D12_RESOURCE_DESC desc = textureDesc(format, 8, 8);
        ComPointer<ID3D12Resource> texture = createTexture(desc, D3D12_RESOURCE_STATE_COPY_DEST);
        bool isRequired = std::find(required.begin(), required.end(), format) != required.end();
        // An optional format that cannot be created is passed over. A required one fails the test,
        // yet the loop goes on, so one run names all the missing ones.
        if (!texture) {
            EXPECT_FALSE(isRequired) << "format " << number << " cannot be created";
            continue;
        }
        ++created;
        D3D12_PLACED_SUBRESOURCE_FOOTPRINT layout;
        UINT rows = 0;
        UINT64 rowSize = 0, total = 0;
        device->GetCopyableFootprints(&desc, 0, 1, 0, &layout, &rows, &rowSize, &total);
        ComPointer<ID3D12Resource> upload = createBuffer(D3D12_HEAP_TYPE_UPLOAD, total);
        ComPointer<ID3D12Resource> readback = createBuffer(D3D12_HEAP_TYPE_READBACK, total);
        Bytes data = pattern(total, number);
        write(upload.get(), data);
        execute([&](ID3D12GraphicsCommandList* list) {
            copyIntoTexture(list, texture.get(), 0, upload.get(), layout);
            D3D12_RESOURCE_BARRIER barrier =
                transition(texture.get(), D3D12_RESOURCE_STATE_COPY_DEST, D3D12_RESOURCE_STATE_COPY_SOURCE);
            list->ResourceBarrier(1, &barrier);
            copyIntoBuffer(list, readback.get(), layout, texture.get(), 0);
        });
        Bytes back = read(readback.get(), 0, total);
        for (UINT row = 0; row < rows; ++row) {
            // The layout's offset is 0, being the single subresource of a request with base offset
            // 0, so it can be left out. An RGBA8 row compares 32 bytes of its 256-byte pitch.
            UINT64 start = UINT64(row) * layout.Footprint.RowPitch;
            ASSERT_TRUE(std::equal(data.begin() + start, data.begin() + start + rowSize, back.begin() + start))
                << "format " << number << " row " << row;
        }
    }
    // The check for required formats is reached only by formats that get past the filter above, so
    // this also catches a loop that skips too much.
    EXPECT_GE(created, required.size());
}

// GetCopyableFootprints describes each plane in a format of its own. Here the footprint is written
// by hand and names the combined depth-stencil format, with subresource 0 selecting the depth
// plane.
TEST_F(CopyTest, FootprintInTheDepthStencilFormatItselfCopiesTheDepthPlane)
{
    D3D12_RESOURCE_DESC desc =
        textureDesc(DXGI_FORMAT_D24_UNORM_S8_UINT, 16, 16, 1, 1, D3D12_RESOURCE_FLAG_ALLOW_DEPTH_STENCIL);
    ComPointer<ID3D12Resource> texture = createTexture(desc, D3D12_RESOURCE_STATE_COPY_DEST);
    ASSERT_TRUE(texture);
    // Sixteen texels of 4 bytes fill 64 bytes of each row; the rest of the 256-byte pitch is
    // padding.
    D3D12_PLACED_SUBRESOURCE_FOOTPRINT layout{0, {DXGI_FORMAT_D24_UNORM_S8_UINT, 16, 16, 1, 256}};
    constexpr UINT64 size = 256 * 16;
    ComPointer<ID3D12Resource> upload = createBuffer(D3D12_HEAP_TYPE_UPLOAD, size);
    ComPointer<ID3D12Resource> readback = createBuffer(D3D12_HEAP_TYPE_READBACK, size);
    Bytes data = pattern(size, 60);
    // Byte 3 is the high byte of each little-endian texel.
    for (std::size_t i = 3; i < data.size(); i += 4)
        data[i] = 0; // 24-bit depth values
    write(upload.get(), data);
    execute([&](ID3D12GraphicsCommandList* list) {
        copyIntoTexture(list, texture.get(), 0, upload.get(), layout);
        D3D12_RESOURCE_BARRIER barrier =
            transition(texture.get(), D3D12_RESOURCE_STATE_COPY_DEST, D3D12_RESOURCE_STATE_COPY_SOURCE);
        list->ResourceBarrier(1, &barrier);
        copyIntoBuffer(list, readback.get(), layout, texture.get(), 0);
    });
    Bytes result = read(readback.get(), 0, size);
    for (std::size_t i = 0; i < size; ++i) {
        // Compares the three depth bytes of the 16 texels in a row. Bytes 64 to 255 are padding
        // and each fourth byte is undefined after the copy.
        if (i % 256 < 64 && i % 4 != 3) {
            ASSERT_EQ(result[i], data[i]) << "byte " << i;
        }
    }
}

TEST_F(CopyTest, BoxedCopyMovesOnlyTheBoxBetweenTextures)
{
    // A 4 x 4 box at (4, 8) of one texture goes to (8, 0) of another; nothing else of it changes.
    D3D12_RESOURCE_DESC desc = textureDesc(DXGI_FORMAT_R8G8B8A8_UNORM, 16, 16);
    ComPointer<ID3D12Resource> source = createTexture(desc, D3D12_RESOURCE_STATE_COPY_DEST);
    ComPointer<ID3D12Resource> target = createTexture(desc, D3D12_RESOURCE_STATE_COPY_DEST);
    D3D12_PLACED_SUBRESOURCE_FOOTPRINT layout;
    UINT64 total = 0;
    device->GetCopyableFootprints(&desc, 0, 1, 0, &layout, nullptr, nullptr, &total);
    // The spare 512 bytes cover the gap of at most 511 that rounding up the second offset can
    // leave.
    ComPointer<ID3D12Resource> upload = createBuffer(D3D12_HEAP_TYPE_UPLOAD, 2 * total + 512);
    ComPointer<ID3D12Resource> readback = createBuffer(D3D12_HEAP_TYPE_READBACK, total);
    Bytes sourceData = pattern(total, 11);
    Bytes targetData = pattern(total, 12);
    D3D12_PLACED_SUBRESOURCE_FOOTPRINT second = layout;
    // Texture data in a buffer must start at a multiple of 512. A total of 15 * 256 + 64 = 3904
    // bytes puts the second image at 4096.
    second.Offset = (total + 511) / 512 * 512;
    write(upload.get(), sourceData);
    write(upload.get(), targetData, second.Offset);

    execute([&](ID3D12GraphicsCommandList* list) {
        copyIntoTexture(list, source.get(), 0, upload.get(), layout);
        copyIntoTexture(list, target.get(), 0, upload.get(), second);
    });
    // Copies into one texture are ordered only across lists or by barriers.
    execute([&](ID3D12GraphicsCommandList* list) {
        D3D12_RESOURCE_BARRIER barrier =
            transition(source.get(), D3D12_RESOURCE_STATE_COPY_DEST, D3D12_RESOURCE_STATE_COPY_SOURCE);
        list->ResourceBarrier(1, &barrier);
        // The box is left, top, front, right, bottom, back, with the last three exclusive: columns
        // 4 to 7, rows 8 to 11, one slice.
        D3D12_BOX box{4, 8, 0, 8, 12, 1};
        D3D12_TEXTURE_COPY_LOCATION sourceTexture = subresourceLocation(source.get(), 0);
        D3D12_TEXTURE_COPY_LOCATION targetTexture = subresourceLocation(target.get(), 0);
        list->CopyTextureRegion(&targetTexture, 8, 0, 0, &sourceTexture, &box);
        // The target has to stay a copy destination until the boxed copy is recorded, so its
        // transition comes later than the source's.
        barrier = transition(target.get(), D3D12_RESOURCE_STATE_COPY_DEST, D3D12_RESOURCE_STATE_COPY_SOURCE);
        list->ResourceBarrier(1, &barrier);
        copyIntoBuffer(list, readback.get(), layout, target.get(), 0);
    });

    Bytes result = read(readback.get(), 0, total);
    Bytes expected = targetData;
    // Repeats the boxed copy on the CPU. Texel columns become bytes by a factor of 4: target
    // column 8 is byte 32, source column 4 is byte 16, and four texels are 16 bytes.
    for (unsigned y = 0; y < 4; ++y)
        std::memcpy(&expected[y * layout.Footprint.RowPitch + 8 * 4],
            &sourceData[(8 + y) * layout.Footprint.RowPitch + 4 * 4], 16);
    // Checking all 16 rows, not just the four copied ones, shows that the texels around the box
    // kept their values.
    for (unsigned y = 0; y < 16; ++y) {
        UINT64 start = UINT64(y) * layout.Footprint.RowPitch;
        EXPECT_TRUE(std::equal(expected.begin() + start, expected.begin() + start + 64, result.begin() + start))
            << "row " << y;
    }
}

} // namespace
