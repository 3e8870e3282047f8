// The scenes of the software renderer's benchmarks: a grid of columns x rows quads (two
// triangles each) over a width x height target, in clip space (w = 1, z = 0.5), coloured by
// position, so that every pixel is covered once and every colour channel is interpolated.
#pragma once

#include "Korvel.Graphics.Driver.SoftRenderer/testing/SoftDrawFixture.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace KorvelBenchmarks {

using Korvel::Graphics::Driver::SoftRenderer::Testing::TestVertex;

struct GridMesh {
    std::vector<TestVertex> vertices;
    std::vector<std::uint32_t> indices;
};

inline GridMesh gridMesh(std::uint32_t width, std::uint32_t height, std::uint32_t columns, std::uint32_t rows)
{
    GridMesh mesh;
    for (std::uint32_t y = 0; y <= rows; ++y) {
        for (std::uint32_t x = 0; x <= columns; ++x) {
            const float px = float(x) * float(width) / float(columns), py = float(y) * float(height) / float(rows);
            mesh.vertices.push_back(
                {{px / (0.5f * float(width)) - 1.0f, py / (0.5f * float(height)) - 1.0f, 0.5f, 1.0f},
                    {float(x) / float(columns), float(y) / float(rows), 0.5f, 1.0f}});
        }
    }
    for (std::uint32_t y = 0; y < rows; ++y) {
        for (std::uint32_t x = 0; x < columns; ++x) {
            const std::uint32_t corner = y * (columns + 1) + x;
            const std::uint32_t below = corner + columns + 1;
            mesh.indices.insert(mesh.indices.end(), {corner, corner + 1, below + 1, corner, below + 1, below});
        }
    }
    return mesh;
}

// The two scenes, as columns and rows of the grid.
constexpr std::uint32_t sceneWidth = 640, sceneHeight = 480;
constexpr std::uint32_t quadColumns = 1, quadRows = 1;
constexpr std::uint32_t meshColumns = 100, meshRows = 50;

// Triangles and pixels per second of wall-clock time (a peer may draw on a thread of its own).
inline void reportSceneRates(benchmark::State& state, const GridMesh& mesh)
{
    state.counters["triangles/s"] =
        benchmark::Counter(double(mesh.indices.size() / 3), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["pixels/s"] =
        benchmark::Counter(double(sceneWidth) * sceneHeight, benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace KorvelBenchmarks
