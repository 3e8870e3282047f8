// Placed footprints of copies: pitches, block rounding, packing and bad arguments.
#include "GpuDevice.hpp"

namespace {

class FootprintTest : public GpuDeviceTest { };

struct FootprintCase {
    const char* name;
    D3D12_RESOURCE_DESC desc;
    UINT subresource;
    UINT64 offset;
    DXGI_FORMAT format;
    UINT width, height, depth, rowPitch, rows;
    UINT64 rowSize;
};

TEST_F(FootprintTest, SubresourcesGetAlignedPitchesAndWholeBlocks)
{
    D3D12_RESOURCE_DESC volume = textureDesc(DXGI_FORMAT_R16G16B16A16_FLOAT, 8, 8, 2, 6);
    volume.Dimension = D3D12_RESOURCE_DIMENSION_TEXTURE3D;
    const FootprintCase cases[] = {
        // 100 texels of 4 bytes: rows padded to 512.
        {"Rgba8Width100", textureDesc(DXGI_FORMAT_R8G8B8A8_UNORM, 100, 3), 0, 0, DXGI_FORMAT_R8G8B8A8_UNORM, 100, 3, 1,
            512, 3, 400},
        // Level 1 of 256 x 256: 128 x 128, pitch 512, after level 0's 256 KiB.
        {"Rgba8Level1", textureDesc(DXGI_FORMAT_R8G8B8A8_UNORM, 256, 256, 2), 1, 262144, DXGI_FORMAT_R8G8B8A8_UNORM,
            128, 128, 1, 512, 128, 512},
        // A 2 x 2 mip of BC1 still holds one whole 4 x 4 block.
        {"Bc1Level5", textureDesc(DXGI_FORMAT_BC1_UNORM, 64, 64, 6), 5, 8192, DXGI_FORMAT_BC1_UNORM, 4, 4, 1, 256, 1,
            8},
        {"Bc3OddSize", textureDesc(DXGI_FORMAT_BC3_UNORM, 20, 12), 0, 0, DXGI_FORMAT_BC3_UNORM, 20, 12, 1, 256, 3, 80},
        // The second layer of a two-layer texture starts on a 512-byte boundary.
        {"ArraySecondLayer", textureDesc(DXGI_FORMAT_R8_UNORM, 10, 10, 1, 2), 1, 2560, DXGI_FORMAT_R8_UNORM, 10, 10, 1,
            256, 10, 10},
        // Depth and stencil planes of D24S8 are copied as 32-bit and 8-bit texels.
        {"Depth24Plane", textureDesc(DXGI_FORMAT_D24_UNORM_S8_UINT, 8, 8), 0, 0, DXGI_FORMAT_R32_TYPELESS, 8, 8, 1, 256,
            8, 32},
        {"Stencil8Plane", textureDesc(DXGI_FORMAT_D24_UNORM_S8_UINT, 8, 8), 1, 2048, DXGI_FORMAT_R8_TYPELESS, 8, 8, 1,
            256, 8, 8},
        {"VolumeLevel1", volume, 1, 256 * 8 * 6, DXGI_FORMAT_R16G16B16A16_FLOAT, 4, 4, 3, 256, 4, 32},
        // A buffer is one row of bytes.
        {"Buffer", bufferDesc(1000), 0, 0, DXGI_FORMAT_UNKNOWN, 1000, 1, 1, 1024, 1, 1000},
    };
    for (const FootprintCase& c : cases) {
        D3D12_PLACED_SUBRESOURCE_FOOTPRINT layouts[64];
        UINT rows[64];
        UINT64 rowSizes[64], total = 0;
        UINT count = c.subresource + 1;
        device->GetCopyableFootprints(&c.desc, 0, count, 0, layouts, rows, rowSizes, &total);
        const D3D12_PLACED_SUBRESOURCE_FOOTPRINT& layout = layouts[c.subresource];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(layout.Offset, c.offset);
        EXPECT_EQ(layout.Footprint.Format, c.format);
        EXPECT_EQ(layout.Footprint.Width, c.width);
        EXPECT_EQ(layout.Footprint.Height, c.height);
        EXPECT_EQ(layout.Footprint.Depth, c.depth);
        EXPECT_EQ(layout.Footprint.RowPitch, c.rowPitch);
        EXPECT_EQ(rows[c.subresource], c.rows);
        EXPECT_EQ(rowSizes[c.subresource], c.rowSize);
        // The total runs to the end of the last row, without its padding.
        UINT64 end =
            layout.Offset + UINT64(c.rowPitch) * c.rows * (c.depth - 1) + UINT64(c.rowPitch) * (c.rows - 1) + c.rowSize;
        EXPECT_EQ(total, end);
    }
}

TEST_F(FootprintTest, BaseOffsetShiftsEveryLayout)
{
    D3D12_RESOURCE_DESC desc = textureDesc(DXGI_FORMAT_R8G8B8A8_UNORM, 16, 16, 2);
    D3D12_PLACED_SUBRESOURCE_FOOTPRINT layouts[2];
    UINT64 total = 0;
    device->GetCopyableFootprints(&desc, 0, 2, 1024, layouts, nullptr, nullptr, &total);
    EXPECT_EQ(layouts[0].Offset, 1024u);
    EXPECT_EQ(layouts[1].Offset, 1024u + 4096u);
    EXPECT_EQ(total, 4096u + 256u * 7 + 32u);
}

TEST_F(FootprintTest, BadArgumentsGiveAllBitsSet)
{
    D3D12_RESOURCE_DESC desc = textureDesc(DXGI_FORMAT_R8G8B8A8_UNORM, 16, 16, 2);
    D3D12_PLACED_SUBRESOURCE_FOOTPRINT layouts[3];
    UINT rows[3];
    UINT64 rowSizes[3], total = 0;
    device->GetCopyableFootprints(&desc, 1, 2, 0, layouts, rows, rowSizes, &total); // only 2 subresources exist
    EXPECT_EQ(total, ~UINT64(0));
    EXPECT_EQ(layouts[0].Offset, ~UINT64(0));
    EXPECT_EQ(rows[1], ~0u);
    EXPECT_EQ(rowSizes[0], ~UINT64(0));
    D3D12_RESOURCE_DESC unknown = textureDesc(DXGI_FORMAT_R1_UNORM, 16, 16);
    device->GetCopyableFootprints(&unknown, 0, 1, 0, layouts, nullptr, nullptr, &total);
    EXPECT_EQ(total, ~UINT64(0));
}

} // namespace
