// What a window's SDL renderer shows, and its comparison with a picture recorded beside a test
// (a PNG file). KORVEL_UPDATE_SCREENSHOTS=1 tells the tests to record their pictures again.
#pragma once

#include "Korvel.Graphics.Core.PNG/PngImageReadWriter.hpp"
#include "Korvel.Graphics.Core.PNG/testing/PngTestSupport.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/Form.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace Korvel::Graphics::WindowSystem::SDL2 {

struct Rgb {
    int r, g, b;
};

inline int largestChannelDifference(Rgb a, Rgb b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

struct WindowPicture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    Rgb at(int x, int y) const { return pixels.at(std::size_t(y) * std::size_t(width) + std::size_t(x)); }
};

// Every pixel of the renderer's output.
inline WindowPicture readRendererPicture(SDL_Renderer* renderer)
{
    WindowPicture picture;
    SDL_GetRendererOutputSize(renderer, &picture.width, &picture.height);
    std::vector<std::uint32_t> argb(std::size_t(picture.width) * std::size_t(picture.height));
    const SDL_Rect all{0, 0, picture.width, picture.height};
    if (SDL_RenderReadPixels(renderer, &all, SDL_PIXELFORMAT_ARGB8888, argb.data(), picture.width * 4))
        ADD_FAILURE() << SDL_GetError();
    for (std::uint32_t pixel : argb)
        picture.pixels.push_back({int(pixel >> 16 & 0xff), int(pixel >> 8 & 0xff), int(pixel & 0xff)});
    return picture;
}

inline void writePngPicture(const WindowPicture& picture, const std::string& path)
{
    PngPicture png;
    png.width = std::uint32_t(picture.width);
    png.height = std::uint32_t(picture.height);
    png.colorType = PNG_COLOR_TYPE_RGB;
    for (const Rgb& p : picture.pixels)
        png.rows.insert(png.rows.end(), {std::uint8_t(p.r), std::uint8_t(p.g), std::uint8_t(p.b)});
    const std::vector<std::uint8_t> bytes = encodePng(png);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline bool updatingRecordedPictures()
{
    const char* update = std::getenv("KORVEL_UPDATE_SCREENSHOTS");
    return update != nullptr && *update == '1';
}

// For comparisons that look at every pixel.
inline bool nothingIgnored(int, int)
{
    return false;
}

// The picture recorded at path; empty when there is none or it is not 8-bit RGB.
inline WindowPicture readRecordedPicture(const std::string& path)
{
    const Core::SharedPointer<Raster::Form> recorded =
        PNG::PngImageReadWriter().readFormFromFileNamed(Basl::String::fromCString(path.c_str()));
    WindowPicture picture;
    if (!recorded || recorded->pixelFormat != Raster::PixelFormat::R8G8B8_UNORM_SRGB)
        return picture;
    picture.width = recorded->extent.x;
    picture.height = recorded->extent.y;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = recorded->row(y) + 3 * x;
            picture.pixels.push_back({p[0], p[1], p[2]});
        }
    return picture;
}

// The pixels unlike the recorded picture by more than the tolerance in some channel, leaving
// out those that ignored(x, y) names; -1 when there is no recorded picture of that size.
template <class Ignored>
int pixelsUnlikeRecorded(const WindowPicture& picture, const std::string& recordedPath, int tolerance, Ignored ignored)
{
    const WindowPicture recorded = readRecordedPicture(recordedPath);
    if (recorded.pixels.empty() || recorded.width != picture.width || recorded.height != picture.height)
        return -1;
    int differing = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (!ignored(x, y))
                differing += largestChannelDifference(picture.at(x, y), recorded.at(x, y)) > tolerance;
    return differing;
}

// The test's comparison with its recorded picture: at most one pixel in a thousand may differ by
// more than the tolerance (24 unless the test says otherwise); what the window showed is written
// beside the build when more do. Records the picture again instead when asked to (and answers
// false, for the test to skip).
template <class Ignored>
bool expectLooksAsRecorded(
    const WindowPicture& picture, const std::string& recordedPath, int tolerance, Ignored ignored)
{
    if (updatingRecordedPictures()) {
        writePngPicture(picture, recordedPath);
        return false;
    }
    const int differing = pixelsUnlikeRecorded(picture, recordedPath, tolerance, ignored);
    const int allowed = picture.width * picture.height / 1000;
    EXPECT_GE(differing, 0) << "no recorded picture of " << picture.width << " x " << picture.height << " at "
                            << recordedPath;
    if (differing > allowed || differing < 0) {
        const std::string name = recordedPath.substr(recordedPath.find_last_of('/') + 1);
        const std::string actual = name.substr(0, name.size() - 4) + ".actual.png";
        writePngPicture(picture, actual);
        ADD_FAILURE() << differing << " pixels unlike " << recordedPath << "; what the window showed is " << actual
                      << " in the build folder";
    }
    return true;
}

template <class Ignored>
bool expectLooksAsRecorded(const WindowPicture& picture, const std::string& recordedPath, Ignored ignored)
{
    return expectLooksAsRecorded(picture, recordedPath, 24, ignored);
}

} // namespace Korvel::Graphics::WindowSystem::SDL2
