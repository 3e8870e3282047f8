// Textures: round trips of every level, caller pitches, 3D slices, the error codes, and full
// views.
#include "OrixDeviceTest.hpp"

#include <cstring>

namespace {

using Textures = OrixDeviceTest;

// Uploads a level in the caller's layout, reads it back in the same layout and compares the
// first rowBytes of every row: the rest of a row is padding that the texture does not keep.
bool roundTrips(orix_texture texture, uint32_t level, uint32_t layer, uint32_t pitch, uint32_t slicePitch,
    uint32_t rowBytes, const Bytes& data)
{
    // A failed transfer is recorded here by EXPECT_EQ and does not by itself change the return
    // value, which speaks for the bytes alone. The row count is data.size() / pitch, so data must
    // hold whole rows; for 3D textures it runs through the rows of all slices, and for block
    // formats a row is a row of blocks.
    EXPECT_EQ(orixUploadTextureData(texture, level, layer, pitch, slicePitch, data.data()), ORIX_OK);
    Bytes readBack(data.size());
    EXPECT_EQ(orixReadTextureData(texture, level, layer, pitch, slicePitch, readBack.data()), ORIX_OK);
    for (size_t row = 0; row < data.size() / pitch; ++row)
        if (std::memcmp(readBack.data() + row * pitch, data.data() + row * pitch, rowBytes) != 0)
            return false;
    return true;
}

TEST_F(Textures, EveryLevelRoundTripsInTheStagingLayout)
{
    // 256 x 256, 128 x 128, ... 1 x 1: rows of 256-byte multiples below width 64.
    orix_texture texture = createTexture(textureDescription(ORIX_TEXTURE_TYPE_2D, 28, 256, 256, 2, 9));
    ASSERT_NE(texture, nullptr);
    for (uint32_t layer = 0; layer < 2; ++layer) {
        for (uint32_t level = 0; level < 9; ++level) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", layer " << layer);
            const uint32_t extent = 256 >> level;
            // Rounds the row up to the next multiple of 256, the row alignment D3D12 asks of
            // texture copies: extent 128 has 512 bytes and stays at 512, extent 32 has 128 and
            // becomes 256, extent 1 has 4 and becomes 256.
            const uint32_t pitch = (extent * 4 + 255) / 256 * 256;
            // The second argument differs for every level and layer pair, for example 31 for level
            // 3 of layer 1.
            const Bytes data = pattern(size_t{pitch} * extent, level * 10 + layer);
            EXPECT_TRUE(roundTrips(texture, level, layer, pitch, pitch * extent, extent * 4, data));
        }
    }
    // Level 1 in the staging layout: 128 x 128 with a pitch of 512.
    const Bytes levelOne = pattern(512 * 128, 99);
    // The slice pitch 65536 is 512 * 128. The level goes up through the whole-level call and comes
    // back through the sub-data call, whose two null pointers select the whole level.
    EXPECT_EQ(orixUploadTextureData(texture, 1, 0, 512, 65536, levelOne.data()), ORIX_OK);
    Bytes readBack(512 * 128);
    EXPECT_EQ(orixReadTextureSubData(texture, 1, 0, 512, 65536, nullptr, nullptr, readBack.data()), ORIX_OK);
    // 128 texels of 4 bytes fill the 512-byte row exactly, so there is no padding and the buffers
    // can be compared whole.
    EXPECT_TRUE(readBack == levelOne);
    EXPECT_EQ(orixReleaseTexture(texture), ORIX_OK);
}

TEST_F(Textures, CallerPitchesOtherThanTheStagingRowsCopyRowByRow)
{
    // Width 100: rows of 400 bytes in staging rows of 512.
    orix_texture texture = createTexture(textureDescription(ORIX_TEXTURE_TYPE_2D, 28, 100, 20));
    ASSERT_NE(texture, nullptr);
    const Bytes tight = pattern(400 * 20, 1);
    // The caller's slice holds 8000 bytes while the staging rows need 512 * 20 = 10240, so a
    // single block copy would shift every row after the first.
    EXPECT_TRUE(roundTrips(texture, 0, 0, 400, 400 * 20, 400, tight));

    // A wider caller row: only its first 400 bytes are texels; the rest is never copied into the
    // next staging row.
    Bytes wide = pattern(600 * 20, 2);
    EXPECT_EQ(orixUploadTextureData(texture, 0, 0, 600, 600 * 20, wide.data()), ORIX_OK);
    Bytes readBack(400 * 20);
    EXPECT_EQ(orixReadTextureData(texture, 0, 0, 400, 400 * 20, readBack.data()), ORIX_OK);
    // The two buffers have different pitches: row 3 starts at byte 1200 in the tight copy and at
    // byte 1800 in the wide source.
    for (uint32_t row = 0; row < 20; ++row)
        EXPECT_EQ(std::memcmp(readBack.data() + row * 400, wide.data() + row * 600, 400), 0) << "row " << row;
    Bytes wideBack(600 * 20, 0xEE);
    EXPECT_EQ(orixReadTextureData(texture, 0, 0, 600, 600 * 20, wideBack.data()), ORIX_OK);
    // Byte 400 is the first padding byte of row 0. The buffer was filled with 0xEE beforehand, so
    // a read that copied full 600-byte rows would overwrite it.
    EXPECT_EQ(wideBack[400], 0xEE) << "the caller's padding is left alone";

    // A region pointer alone selects the row copy, even in the staging layout.
    const Bytes staged = pattern(512 * 20, 3);
    // The region starts at the origin and no extent is given, so the upload still covers the whole
    // level; only the way it is copied changes.
    const orix_region3d region{0, 0, 0};
    EXPECT_EQ(orixUploadTextureSubData(texture, 0, 0, 512, 512 * 20, &region, nullptr, staged.data()), ORIX_OK);
    Bytes rows(400 * 20);
    EXPECT_EQ(orixReadTextureData(texture, 0, 0, 400, 400 * 20, rows.data()), ORIX_OK);
    // Compares row 1, the first whose offset depends on the pitch: 400 in the tight buffer, 512 in
    // the staged one.
    EXPECT_EQ(std::memcmp(rows.data() + 400, staged.data() + 512, 400), 0);
    EXPECT_EQ(orixReleaseTexture(texture), ORIX_OK);
}

TEST_F(Textures, WholeLevelsOf3DTexturesCarryEverySlice)
{
    orix_texture texture = createTexture(textureDescription(ORIX_TEXTURE_TYPE_3D, 28, 16, 8, 4, 2));
    ASSERT_NE(texture, nullptr);
    // Level 0: 16 x 8 x 4 in rows of 256 bytes; level 1: 8 x 4 x 2.
    const Bytes whole = pattern(256 * 8 * 4, 1);
    // 16 texels make 64 bytes, so 64 of each 256-byte row are compared. The data holds 8 * 4 = 32
    // rows, which takes in all four slices.
    EXPECT_TRUE(roundTrips(texture, 0, 0, 256, 256 * 8, 64, whole));
    const Bytes rows = pattern(32 * 4 * 2, 2);
    // Level 1 uses tight rows of 8 * 4 = 32 bytes, below the 256-byte staging row, so this level
    // also tests the row copy across two slices.
    EXPECT_TRUE(roundTrips(texture, 1, 0, 32, 32 * 4, 32, rows));
    EXPECT_EQ(orixReleaseTexture(texture), ORIX_OK);
}

TEST_F(Textures, BlockCompressedLevelsMoveWholeBlocks)
{
    // 8 x 8 BC1: two rows of two 8-byte blocks; level 3 (1 x 1) is still one block.
    orix_texture texture = createTexture(textureDescription(ORIX_TEXTURE_TYPE_2D, 71, 8, 8, 1, 4));
    ASSERT_NE(texture, nullptr);
    const Bytes blocks = pattern(16 * 2, 1);
    // BC1 packs 4 x 4 texels into a block, so the pitch is 2 * 8 = 16 bytes and the level has 2
    // rows, not 8; the slice pitch is 32.
    EXPECT_TRUE(roundTrips(texture, 0, 0, 16, 32, 16, blocks));
    const Bytes oneBlock = pattern(8, 2);
    // The extent rounds up to a whole block: 1 x 1 still takes 8 bytes as row, slice and data
    // size.
    EXPECT_TRUE(roundTrips(texture, 3, 0, 8, 8, 8, oneBlock));
    EXPECT_EQ(orixReleaseTexture(texture), ORIX_OK);
}

TEST_F(Textures, TransfersAreRefusedWithTheirCodes)
{
    Bytes data(512 * 4);
    orix_texture_description description = textureDescription(ORIX_TEXTURE_TYPE_2D, 28, 4, 4);
    // Leaves out the copy usages, which is what makes the two transfers below invalid operations.
    description.usage = ORIX_TEXTURE_USAGE_SAMPLED;
    orix_texture sampledOnly = createTexture(description);
    ASSERT_NE(sampledOnly, nullptr);
    EXPECT_EQ(orixUploadTextureData(sampledOnly, 0, 0, 16, 64, data.data()), ORIX_INVALID_OPERATION);
    EXPECT_EQ(orixReadTextureData(sampledOnly, 0, 0, 16, 64, data.data()), ORIX_INVALID_OPERATION);
    // The same texture with null data gives the null pointer code, so the pointer is checked ahead
    // of the usage.
    EXPECT_EQ(orixUploadTextureData(sampledOnly, 0, 0, 16, 64, nullptr), ORIX_NULL_POINTER);
    EXPECT_EQ(orixReadTextureData(sampledOnly, 0, 0, 16, 64, nullptr), ORIX_NULL_POINTER);
    // Mapping reports its refusal as a null pointer, having no result code to return; unmapping
    // names it as unimplemented.
    EXPECT_EQ(orixMapTextureLevel(sampledOnly, 0, 0, ORIX_MAPPING_READ, nullptr), nullptr);
    EXPECT_EQ(orixUnmapTextureLevel(sampledOnly), ORIX_UNIMPLEMENTED);
    EXPECT_EQ(orixReleaseTexture(sampledOnly), ORIX_OK);

    // Two layers and two levels, so index 2 is the first one past the end for both.
    orix_texture texture = createTexture(textureDescription(ORIX_TEXTURE_TYPE_2D, 28, 4, 4, 2, 2));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(orixUploadTextureData(texture, 2, 0, 16, 64, data.data()), ORIX_OUT_OF_BOUNDS) << "no level 2";
    EXPECT_EQ(orixReadTextureData(texture, 0, 2, 16, 64, data.data()), ORIX_OUT_OF_BOUNDS) << "no layer 2";
    EXPECT_EQ(orixReleaseTexture(texture), ORIX_OK);

    // BC4 has no block size in the backend's table.
    orix_texture unsupported = createTexture(textureDescription(ORIX_TEXTURE_TYPE_2D, 80, 8, 8));
    // Creating the texture needs no block size and succeeds; the lack of one shows only when a
    // transfer has to work out its rows.
    ASSERT_NE(unsupported, nullptr);
    EXPECT_EQ(orixUploadTextureData(unsupported, 0, 0, 16, 32, data.data()), ORIX_UNSUPPORTED);
    EXPECT_EQ(orixReleaseTexture(unsupported), ORIX_OK);

    EXPECT_EQ(orixCreateTexture(device, nullptr), nullptr);
    EXPECT_EQ(createTexture(textureDescription(0, 28, 4, 4)), nullptr);
    EXPECT_EQ(createTexture(textureDescription(6, 28, 4, 4)), nullptr);
}

TEST_F(Textures, DepthAndRenderTargetsAreCreated)
{
    orix_texture_description depth = textureDescription(ORIX_TEXTURE_TYPE_2D, ORIX_TEXTURE_FORMAT_D32_FLOAT, 32, 32);
    depth.usage = ORIX_TEXTURE_USAGE_DEPTH_ATTACHMENT;
    depth.main_usage = ORIX_TEXTURE_USAGE_DEPTH_ATTACHMENT;
    // Depth alone and depth that is also sampled are created in turn, with the main usage left at
    // depth attachment for both.
    for (orix_texture_usage_mask extra : {0u, unsigned{ORIX_TEXTURE_USAGE_SAMPLED}}) {
        depth.usage = ORIX_TEXTURE_USAGE_DEPTH_ATTACHMENT | extra;
        orix_texture texture = createTexture(depth);
        EXPECT_NE(texture, nullptr) << "usage " << depth.usage;
        EXPECT_EQ(orixReleaseTexture(texture), ORIX_OK);
    }
    orix_texture_description target = textureDescription(ORIX_TEXTURE_TYPE_2D, 28, 64, 64);
    target.usage = ORIX_TEXTURE_USAGE_COLOR_ATTACHMENT | ORIX_TEXTURE_USAGE_COPY_SOURCE;
    target.main_usage = ORIX_TEXTURE_USAGE_COLOR_ATTACHMENT;
    orix_texture texture = createTexture(target);
    ASSERT_NE(texture, nullptr);
    Bytes pixels(64 * 64 * 4);
    // Nothing has been drawn, so only the result code is checked and not the pixels. The texture's
    // main usage is colour attachment, so the read has to work from a texture that is not kept as
    // a copy source.
    EXPECT_EQ(orixReadTextureData(texture, 0, 0, 256, 256 * 64, pixels.data()), ORIX_OK);
    EXPECT_EQ(orixReleaseTexture(texture), ORIX_OK);
}

TEST_F(Textures, FullViewsCoverTheWholeTexture)
{
    orix_texture cube = createTexture(textureDescription(ORIX_TEXTURE_TYPE_CUBE, 28, 16, 16, 2, 3));
    ASSERT_NE(cube, nullptr);
    orix_texture_view_description view{};
    EXPECT_EQ(orixGetTextureFullViewDescription(cube, nullptr), ORIX_NULL_POINTER);
    EXPECT_EQ(orixGetTextureFullViewDescription(cube, &view), ORIX_OK);
    EXPECT_EQ(view.type, ORIX_TEXTURE_TYPE_CUBE);
    EXPECT_EQ(view.format, 28u);
    EXPECT_EQ(view.sample_count, 1u);
    EXPECT_EQ(view.swizzle_r, ORIX_COMPONENT_SWIZZLE_RED);
    EXPECT_EQ(view.swizzle_a, ORIX_COMPONENT_SWIZZLE_ALPHA);
    // The aspect field of a full view carries the texture's usage mask.
    EXPECT_EQ(view.aspect, textureDescription(ORIX_TEXTURE_TYPE_CUBE, 28, 16, 16).usage);
    EXPECT_EQ(view.mip_level_count, 3u);
    // Layers of a cube texture count whole cubes here, whereas the layer argument of a transfer
    // counts single faces.
    EXPECT_EQ(view.layer_count, 2u) << "two cubes: a cube array";
    // The twelve faces of the two cubes are separate layers of the resource.
    const Bytes face = pattern(256 * 16, 11);
    // Face 11 is the last of 2 * 6 = 12, so 12 below is the first index out of bounds. A row has
    // 16 * 4 = 64 bytes of texels in a pitch of 256.
    EXPECT_TRUE(roundTrips(cube, 0, 11, 256, 256 * 16, 64, face));
    EXPECT_EQ(orixUploadTextureData(cube, 0, 12, 256, 256 * 16, face.data()), ORIX_OUT_OF_BOUNDS);

    orix_texture single = createTexture(textureDescription(ORIX_TEXTURE_TYPE_2D, 28, 16, 16));
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(orixGetTextureFullViewDescription(single, &view), ORIX_OK);
    // The count is 0 and not 1 when the texture is no array, so code that loops over layer_count
    // must allow for it.
    EXPECT_EQ(view.layer_count, 0u) << "a single layer";

    orix_texture_view full = orixGetOrCreateFullTextureView(single);
    // The second call hands out the same view with another reference, so full and again are each
    // released at the end although they are equal.
    orix_texture_view again = orixGetOrCreateFullTextureView(single);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(again, full);
    orix_texture viewed = orixGetTextureFromView(full);
    EXPECT_EQ(viewed, single);
    // Looking the texture up through a view returns a new reference. Unless it is given back, the
    // release of single further down would not be the last one and the null checks would fail.
    EXPECT_EQ(orixReleaseTexture(viewed), ORIX_OK);
    EXPECT_EQ(orixCreateTextureView(single, nullptr), nullptr);
    orix_texture_view own = orixCreateTextureView(single, &view);
    ASSERT_NE(own, nullptr);
    // Creating a view makes a new object even when the description equals that of the cached full
    // view.
    EXPECT_NE(own, full);

    // Views keep their texture only weakly.
    EXPECT_EQ(orixReleaseTexture(single), ORIX_OK);
    EXPECT_EQ(orixGetTextureFromView(own), nullptr);
    EXPECT_EQ(orixGetTextureFromView(full), nullptr);
    // Three releases for two views: own once, and the shared full view once for each time it was
    // handed out.
    for (orix_texture_view each : {own, full, again})
        EXPECT_EQ(orixReleaseTextureView(each), ORIX_OK);
    EXPECT_EQ(orixReleaseTexture(cube), ORIX_OK);
}

} // namespace
