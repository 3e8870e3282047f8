// Writes the scene demos' textures into the asset folder given on the command line, as
// uncompressed 32-bit RGBA DDS files: the pool's tiles and their normal map, the basin's floor
// and the sky's cube map. They are drawn here in code, so the tree holds no image files.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Rgba {
    std::uint8_t r, g, b, a;
};

using Image = std::vector<Rgba>;

void put32(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The magic, then the 124-byte header of a texture of one level whose pixels are R, G, B, A bytes.
std::vector<std::uint8_t> ddsHeader(std::uint32_t size, bool cube)
{
    std::vector<std::uint8_t> bytes = {'D', 'D', 'S', ' '};
    put32(bytes, 124);
    put32(bytes, 0x100F); // caps, height, width, pitch, pixel format
    put32(bytes, size);
    put32(bytes, size);
    put32(bytes, size * 4);
    put32(bytes, 0); // depth
    put32(bytes, 0); // mip levels
    for (int i = 0; i < 11; ++i)
        put32(bytes, 0);
    put32(bytes, 32);   // pixel format size
    put32(bytes, 0x41); // RGB with alpha
    put32(bytes, 0);    // no four-character code
    put32(bytes, 32);
    put32(bytes, 0x000000ff);
    put32(bytes, 0x0000ff00);
    put32(bytes, 0x00ff0000);
    put32(bytes, 0xff000000);
    put32(bytes, cube ? 0x1008 : 0x1000); // texture, complex for the six faces
    put32(bytes, cube ? 0xFE00 : 0);      // cube map with all six faces
    for (int i = 0; i < 3; ++i)
        put32(bytes, 0);
    return bytes;
}

bool write(const std::string& path, std::uint32_t size, const std::vector<Image>& faces)
{
    std::vector<std::uint8_t> bytes = ddsHeader(size, faces.size() == 6);
    for (const Image& face : faces)
        for (const Rgba& p : face)
            bytes.insert(bytes.end(), {p.r, p.g, p.b, p.a});
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

std::uint8_t unorm(float value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// A small, repeatable variation per cell.
float cellNoise(int x, int y)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffff) / 65535.0f;
}

constexpr int tileTexels = 64;
constexpr int groutTexels = 3;

// Distance from the texel to the nearest grout line, and the direction towards it (x or y).
void nearestGrout(int x, int y, int& distance, float& dx, float& dy)
{
    const int u = x % tileTexels, v = y % tileTexels;
    const int left = u, right = tileTexels - 1 - u, top = v, bottom = tileTexels - 1 - v;
    distance = std::min({left, right, top, bottom});
    dx = distance == left ? -1.0f : distance == right ? 1.0f : 0.0f;
    dy = dx != 0.0f ? 0.0f : distance == top ? -1.0f : 1.0f;
}

Image tileAlbedo(int size)
{
    Image image(size * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int distance;
            float dx, dy;
            nearestGrout(x, y, distance, dx, dy);
            const float shade = 0.9f + 0.1f * cellNoise(x / tileTexels, y / tileTexels);
            image[y * size + x] = distance < groutTexels
                                      ? Rgba{178, 176, 168, 255}
                                      : Rgba{unorm(0.55f * shade), unorm(0.78f * shade), unorm(0.86f * shade), 255};
        }
    return image;
}

// Flat tiles whose edges slope down into the grout over a few texels.
Image tileNormal(int size)
{
    constexpr int bevelTexels = 6;
    Image image(size * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int distance;
            float dx, dy;
            nearestGrout(x, y, distance, dx, dy);
            float nx = 0.0f, ny = 0.0f, nz = 1.0f;
            if (distance >= groutTexels && distance < groutTexels + bevelTexels) {
                nx = 0.6f * dx;
                ny = -0.6f * dy; // texture rows run down, the normal map's y up
                const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
                nx /= length, ny /= length, nz /= length;
            }
            image[y * size + x] = {unorm(nx * 0.5f + 0.5f), unorm(ny * 0.5f + 0.5f), unorm(nz * 0.5f + 0.5f), 255};
        }
    return image;
}

// Offset rows of small stones in warm greys.
Image floorAlbedo(int size)
{
    constexpr int stone = 32;
    Image image(size * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int row = y / stone;
            const int shifted = x + (row % 2) * stone / 2;
            const int u = shifted % stone, v = y % stone;
            const bool joint = u < 2 || v < 2;
            const float shade = 0.55f + 0.25f * cellNoise(shifted / stone, row);
            image[y * size + x] =
                joint ? Rgba{70, 66, 60, 255} : Rgba{unorm(shade), unorm(shade * 0.93f), unorm(shade * 0.82f), 255};
        }
    return image;
}

// Faces +x, -x, +y, -y, +z, -z; within a face, u runs right and v down.
void cubeDirection(int face, float u, float v, float& x, float& y, float& z)
{
    switch (face) {
    case 0: x = 1, y = -v, z = -u; break;
    case 1: x = -1, y = -v, z = u; break;
    case 2: x = u, y = 1, z = v; break;
    case 3: x = u, y = -1, z = -v; break;
    case 4: x = u, y = -v, z = 1; break;
    default: x = -u, y = -v, z = -1; break;
    }
}

// A clear sky, pale at the horizon and deep blue above, over a dim ground.
std::vector<Image> skyFaces(int size)
{
    std::vector<Image> faces(6, Image(size * size));
    for (int face = 0; face < 6; ++face)
        for (int j = 0; j < size; ++j)
            for (int i = 0; i < size; ++i) {
                float x, y, z;
                cubeDirection(face, (i + 0.5f) / size * 2 - 1, (j + 0.5f) / size * 2 - 1, x, y, z);
                const float height = y / std::sqrt(x * x + y * y + z * z);
                Rgba colour;
                if (height >= 0.0f) {
                    const float t = std::pow(height, 0.6f);
                    colour = {unorm(0.78f - 0.5f * t), unorm(0.86f - 0.4f * t), unorm(0.95f - 0.15f * t), 255};
                } else {
                    const float t = std::min(-height * 4.0f, 1.0f);
                    colour = {unorm(0.55f - 0.25f * t), unorm(0.55f - 0.25f * t), unorm(0.58f - 0.2f * t), 255};
                }
                faces[face][j * size + i] = colour;
            }
    return faces;
}

} // namespace

int main(int argumentCount, char** arguments)
{
    if (argumentCount != 2) {
        std::fprintf(stderr, "usage: %s <texture folder>\n", arguments[0]);
        return 2;
    }
    const std::string folder = arguments[1];
    constexpr int size = 256, skySize = 64;
    const bool written = write(folder + "/tile-albedo.dds", size, {tileAlbedo(size)}) &&
                         write(folder + "/tile-normal.dds", size, {tileNormal(size)}) &&
                         write(folder + "/vexa-floor.dds", size, {floorAlbedo(size)}) &&
                         write(folder + "/skybox.dds", skySize, skyFaces(skySize));
    if (!written)
        std::fprintf(stderr, "%s: could not write the textures into %s\n", arguments[0], folder.c_str());
    return written ? 0 : 1;
}
