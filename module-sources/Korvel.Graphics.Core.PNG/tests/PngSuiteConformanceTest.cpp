// PngSuite, read in place from the shared corpora when they are present: every valid image
// must decode to its reference pixels (RGBA, 8 bits; 16-bit images compared by their high
// bytes), every corrupt x* file must give nothing and say why. Textures, decoded straight into
// their own storage, must hold the same bytes as the forms.
#include "Korvel.Graphics.Core.PNG/PngImageReadWriter.hpp"

#include "Korvel.Core/testing/CapturedStandardError.hpp"
#include "Korvel.Core/testing/CorpusFiles.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/Form.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/TextureData.hpp"

#include "Korvel.Core/MemoryStream.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Korvel::Graphics::PNG::PngImageReadWriter;
using Korvel::Graphics::Raster::Form;
using Korvel::Graphics::Raster::PixelFormat;
using Korvel::Graphics::Raster::TextureData;

const std::filesystem::path suite = corporaDirectory / "png";

// Reads a reference file without a JSON parser: each run of decimal digits becomes one number and
// other bytes merely end a run, so [[0,255],[17,4]] gives 0, 255, 17, 4. Signs, fractions and
// exponents are not understood (1.5 would give 1 and 5). A number is stored when the byte after it
// is seen, so the text must not end in a digit; the closing bracket of an array sees to that.
std::vector<std::uint32_t> jsonNumbers(const std::filesystem::path& path)
{
    std::vector<std::uint32_t> numbers;
    std::uint32_t value = 0;
    bool inNumber = false;
    for (std::uint8_t c : fileBytes(path)) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            inNumber = true;
        } else if (inNumber) {
            numbers.push_back(value);
            value = 0;
            inNumber = false;
        }
    }
    return numbers;
}

// The form's pixels as RGBA samples of the form's own depth.
std::vector<std::uint32_t> asRgba(const Form& form)
{
    std::vector<std::uint32_t> out;
    for (int y = 0; y < form.extent.y; ++y) {
        // Each row starts afresh from row(y), because padding may lie between the last pixel of
        // one row and the next row.
        const std::uint8_t* p = form.row(y);
        for (int x = 0; x < form.extent.x; ++x) {
            // Joins two bytes, low byte first: 0x34, 0x12 gives 0x1234. The index counts samples
            // from p, which is captured by reference and so follows the pixel being read.
            const auto wide = [&](int sample) { return p[2 * sample] | std::uint32_t(p[2 * sample + 1]) << 8; };
            switch (form.pixelFormat) {
            case PixelFormat::R8_UNORM:
                // Grey fills the three colour samples; a format without alpha gets the opaque
                // value of its own depth, 255 here and 65535 for 16 bits.
                out.insert(out.end(), {p[0], p[0], p[0], 255});
                p += 1;
                break;
            case PixelFormat::R8G8_UNORM:
                out.insert(out.end(), {p[0], p[0], p[0], p[1]});
                p += 2;
                break;
            case PixelFormat::R8G8B8_UNORM_SRGB:
                out.insert(out.end(), {p[0], p[1], p[2], 255});
                p += 3;
                break;
            case PixelFormat::R8G8B8A8_UNORM_SRGB:
                out.insert(out.end(), {p[0], p[1], p[2], p[3]});
                p += 4;
                break;
            case PixelFormat::R16_UNORM:
                out.insert(out.end(), {wide(0), wide(0), wide(0), 65535});
                p += 2;
                break;
            case PixelFormat::R16G16_UNORM:
                out.insert(out.end(), {wide(0), wide(0), wide(0), wide(1)});
                p += 4;
                break;
            case PixelFormat::R16G16B16A16_UNORM:
                out.insert(out.end(), {wide(0), wide(1), wide(2), wide(3)});
                p += 8;
                break;
            // An unlisted format yields an empty list, which differs from any reference that holds
            // numbers and so shows up as a mismatch.
            default: return {};
            }
        }
    }
    return out;
}

TEST(PngSuiteConformance, EveryFileDecodesOrIsRefused)
{
    if (!std::filesystem::is_directory(suite / "png"))
        GTEST_SKIP() << "PngSuite not found under " << suite;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(suite / "png"))
        if (entry.path().extension() == ".png")
            files.push_back(entry.path());
    // Directory iteration has no specified order; sorting keeps failure reports comparable from
    // run to run.
    std::sort(files.begin(), files.end());

    int validPassed = 0, validTotal = 0, corruptPassed = 0, corruptTotal = 0;
    for (const auto& path : files) {
        const std::string name = path.stem().string();
        CapturedStandardError error;
        // Both readers run under one capture, so for a corrupt file a message from either is
        // enough, though both must return nothing.
        auto form = readFileWith<PngImageReadWriter>(path, &PngImageReadWriter::readFormFromStream);
        auto texture = readFileWith<PngImageReadWriter>(path, &PngImageReadWriter::readTextureDataFromStream);
        // The stem cannot be empty: a file called just .png has no extension by the rules of
        // std::filesystem and was not collected.
        if (name[0] == 'x') {
            ++corruptTotal;
            const bool refused = !form && !texture && error.text().find("PNG read error: ") != std::string::npos;
            EXPECT_TRUE(refused) << name << " was not refused with a message";
            corruptPassed += refused;
            continue;
        }
        ++validTotal;
        if (!form) {
            ADD_FAILURE() << name << " did not decode: " << error.text();
            continue;
        }
        const bool same = asRgba(*form) == jsonNumbers(suite / "json" / (name + ".json"));
        EXPECT_TRUE(same) << name << " differs from its reference";
        // The form's padding is zero, so the texture's must be too.
        const bool sameTexture =
            texture && texture->pixelFormat == PixelFormat(form->pixelFormat).asLinear().value &&
            texture->data.size() == form->pixels.size() &&
            std::equal(form->pixels.data(), form->pixels.data() + form->pixels.size(), texture->data.data());
        // A null texture counts as a mismatch. The sizes are compared before std::equal runs,
        // which would otherwise read past a shorter texture. The format expected is the linear
        // counterpart of the form's, while the bytes must be identical.
        EXPECT_TRUE(sameTexture) << name << " decodes to another texture than form";
        validPassed += same && sameTexture;
    }
    std::printf("PngSuite: %d of %d valid images match, %d of %d corrupt files refused\n", validPassed, validTotal,
        corruptPassed, corruptTotal);
}

} // namespace
