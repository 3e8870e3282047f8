// Load time of a large generated OBJ file (about 30 MB: a grid of positions, texture
// coordinates and normals with quadrangle faces) through the OBJ importer, side by side with
// tinyobjloader reading the same file with triangulation, when it is installed.
#include "Brevon.Runtime.ModelImporters/Obj/ObjModelBuilder.hpp"

#include "Korvel.Core/NativeFileSystem.hpp"

#include <benchmark/benchmark.h>

#ifdef KORVEL_WITH_TINYOBJLOADER
#include <tiny_obj_loader.h>
#endif

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The file lives as long as the program.
class GeneratedObjFile {
public:
    GeneratedObjFile()
    {
        // mkdtemp writes the unique name over the six X's, so this must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/obj-bench-XXXXXX";
        if (::mkdtemp(pattern) == nullptr)
            std::abort();
        folder_ = pattern;
        path_ = folder_ + "/grid.obj";
        write();
    }
    ~GeneratedObjFile() { std::filesystem::remove_all(folder_); }

    const std::string& path() const { return path_; }
    std::uint64_t size() const { return std::filesystem::file_size(path_); }

private:
    // Writes all grid points first and the faces after them, so each face refers only to vertices
    // already defined.
    void write()
    {
        // 480 points a side make 230 400 vertices and 479 x 479 = 229 441 quadrangles.
        constexpr int side = 480;
        std::FILE* file = std::fopen(path_.c_str(), "wb");
        if (file == nullptr)
            std::abort();
        std::fprintf(file, "# generated grid\no grid\n");
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                // Both x and z run from -3 to 479 * 0.0125 - 3 = 2.9875, and y = 0.25xz bends the
                // grid into a saddle.
                const float x = column * 0.0125f - 3.0f;
                const float z = row * 0.0125f - 3.0f;
                const float y = 0.25f * x * z;
                std::fprintf(file, "v %.6f %.6f %.6f\n", x, y, z);
                // Dividing by side - 1 makes the last row and column reach exactly 1.
                std::fprintf(file, "vt %.6f %.6f\n", column / float(side - 1), row / float(side - 1));
                // The slopes of y are 0.25z along x and 0.25x along z, which gives this normal
                // direction; it is written without scaling to unit length.
                std::fprintf(file, "vn %.6f %.6f %.6f\n", -0.25f * z, 1.0f, -0.25f * x);
            }
        }
        for (int row = 0; row + 1 < side; ++row) {
            for (int column = 0; column + 1 < side; ++column) {
                // OBJ indices start at 1, hence the + 1. The first cell gives a = 1, b = 2, c =
                // 482, d = 481, which walks around the quadrangle. One index serves position,
                // texture coordinate and normal because each grid point writes all three together.
                const int a = row * side + column + 1;
                const int b = a + 1;
                const int c = a + side + 1;
                const int d = a + side;
                std::fprintf(file, "f %d/%d/%d %d/%d/%d %d/%d/%d %d/%d/%d\n", a, a, a, b, b, b, c, c, c, d, d, d);
            }
        }
        std::fclose(file);
    }

    std::string folder_;
    std::string path_;
};

const GeneratedObjFile& generatedFile()
{
    // Made by whichever benchmark asks first, outside its timed loop, then shared; its destructor
    // removes the folder at normal program exit.
    static const GeneratedObjFile file;
    return file;
}

void ObjImporter(benchmark::State& state)
{
    const GeneratedObjFile& file = generatedFile();
    const Korvel::Core::FileReference reference =
        Korvel::Core::FileReference::make(*Korvel::Core::nativeFileSystem(), file.path().data(), file.path().size());
    for (auto _ : state) {
        // The builder and the asset are new in each iteration, so the time includes releasing the
        // loaded model.
        auto asset = Brevon::Runtime::ObjModelBuilder().loadFile(reference);
        if (!asset)
            state.SkipWithError("the import failed");
        benchmark::DoNotOptimize(asset);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(ObjImporter)->Unit(benchmark::kMillisecond)->MinTime(2.0);

#ifdef KORVEL_WITH_TINYOBJLOADER
void TinyObjLoader(benchmark::State& state)
{
    const GeneratedObjFile& file = generatedFile();
    for (auto _ : state) {
        tinyobj::attrib_t attributes;
        std::vector<tinyobj::shape_t> shapes;
        std::vector<tinyobj::material_t> materials;
        std::string warning;
        std::string error;
        // The last argument turns on triangulation, so the 229 441 quadrangles come out as 458 882
        // triangles.
        if (!tinyobj::LoadObj(&attributes, &shapes, &materials, &warning, &error, file.path().c_str(), nullptr, true))
            state.SkipWithError("tinyobjloader failed");
        benchmark::DoNotOptimize(shapes);
    }
    // Counted in bytes of the same file as the other importer, so the two rates compare directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(TinyObjLoader)->Unit(benchmark::kMillisecond)->MinTime(2.0);
#endif

} // namespace
