// Small uncompressed RGBA8 DDS files written for texture-loading tests.
#pragma once
#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace Brevon::Runtime::Testing {

// A width x height image (six of them for a cube) of one colour.
inline void writeSolidDds(const std::string& path, std::uint32_t width, std::uint32_t height,
    std::array<std::uint8_t, 4> rgba, bool cube = false)
{
    std::vector<std::uint8_t> out;
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(std::uint8_t(v >> (8 * i)));
    };
    u32(0x20534444); // "DDS "
    u32(124);
    u32(0x1007 | 0x8); // caps, height, width, pixel format, pitch
    u32(height);
    u32(width);
    u32(width * 4);
    out.resize(4 + 72);
    u32(32);   // pixel format size
    u32(0x41); // RGB with alpha
    u32(0);
    u32(32);
    for (std::uint32_t mask : {0xffu, 0xff00u, 0xff0000u, 0xff000000u})
        u32(mask);
    u32(0x1000);
    u32(cube ? 0xfe00 : 0); // every cube face
    out.resize(128);
    const std::uint32_t faces = cube ? 6 : 1;
    for (std::uint64_t i = 0; i < std::uint64_t(width) * height * faces; ++i)
        out.insert(out.end(), rgba.begin(), rgba.end());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(out.data()), out.size());
}

} // namespace Brevon::Runtime::Testing
