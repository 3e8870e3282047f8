// Matrix-vector and matrix-matrix products over arrays, as the renderers and the scene graph
// run them per vertex and per node.
#include "Korvel.Graphics.Core.Math/Float3x3.hpp"
#include "Korvel.Graphics.Core.Math/Float4x4.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace Korvel::Graphics::Math;

constexpr int count = 1024;

Float4x4 sampleMatrix(float seed)
{
    return {{1.0f + seed, 0.1f, 0.2f, 0.0f}, {0.3f, 1.0f, seed, 0.0f}, {0.0f, -seed, 1.0f, 0.0f}, {seed, 2.0f, 3.0f, 1.0f}};
}

void float4x4TimesFloat4(benchmark::State& state)
{
    Float4x4 m = sampleMatrix(0.5f);
    std::vector<Float4> in(count), out(count);
    for (int i = 0; i < count; ++i)
        in[i] = {float(i), float(-i), 0.5f * i, 1.0f};
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            out[i] = m * in[i];
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(float4x4TimesFloat4);

void float4x4TimesFloat4x4(benchmark::State& state)
{
    Float4x4 m = sampleMatrix(0.5f);
    std::vector<Float4x4> in(count), out(count);
    for (int i = 0; i < count; ++i)
        in[i] = sampleMatrix(0.001f * i);
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            out[i] = m * in[i];
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(float4x4TimesFloat4x4);

void float3x3TimesFloat3(benchmark::State& state)
{
    Float3x3 m = Float3x3::xRotation(0.3f) * Float3x3::yRotation(0.7f);
    std::vector<Float3> in(count), out(count);
    for (int i = 0; i < count; ++i)
        in[i] = {float(i), float(-i), 0.5f * i};
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            out[i] = m * in[i];
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(float3x3TimesFloat3);

void float3x3TimesFloat3x3(benchmark::State& state)
{
    Float3x3 m = Float3x3::xRotation(0.3f);
    std::vector<Float3x3> in(count), out(count);
    for (int i = 0; i < count; ++i)
        in[i] = Float3x3::yRotation(0.001f * i);
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            out[i] = m * in[i];
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(float3x3TimesFloat3x3);

} // namespace
