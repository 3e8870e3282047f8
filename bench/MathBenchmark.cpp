// Matrix-vector and matrix-matrix products over arrays, as the renderers and the scene graph
// run them per vertex and per node; with glm installed, glm's 4 x 4 products beside ours.
#include "Korvel.Graphics.Core.Math/Float3x3.hpp"
#include "Korvel.Graphics.Core.Math/Float4x4.hpp"

#include "PeerRatios.hpp"

#include <benchmark/benchmark.h>

#if KORVEL_BENCHMARK_WITH_GLM
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#endif

#include <vector>

namespace {

using namespace Korvel::Graphics::Math;

// Both arrays in products() have this many elements, and the item count is multiplied by it, so
// the reported rate is per product, not per pass.
constexpr int count = 1024;

Float4x4 sampleMatrix4(float seed)
{
    // The seed enters four entries: 0.5 gives {1.5, 0.1, 0.2, 0}, {0.3, 1, 0.5, 0}, {0, -0.5, 1,
    // 0}, {0.5, 2, 3, 1}.
    return {
        {1.0f + seed, 0.1f, 0.2f, 0.0f}, {0.3f, 1.0f, seed, 0.0f}, {0.0f, -seed, 1.0f, 0.0f}, {seed, 2.0f, 3.0f, 1.0f}};
}

Float3x3 sampleMatrix3(float seed)
{
    return Float3x3::xRotation(0.3f) * Float3x3::yRotation(seed);
}

// m · operand for `count` operands per iteration; makeOperand(i) builds the i-th one.
template <typename Matrix, typename MakeOperand>
void products(benchmark::State& state, Matrix m, MakeOperand makeOperand)
{
    using Operand = decltype(makeOperand(0));
    std::vector<Operand> in(count);
    // The element type follows from the product, so one template serves vector and matrix
    // operands; decltype evaluates nothing, so the still default-made in[0] is not read.
    std::vector<decltype(m * in[0])> out(count);
    // The operands are built before the timed loop, so their construction is not measured.
    for (int i = 0; i < count; ++i)
        in[i] = makeOperand(i);
    for (auto _ : state) {
        for (int i = 0; i < count; ++i)
            out[i] = m * in[i];
        // The inputs never change, so the compiler could drop or hoist the products; exposing the
        // array and clobbering memory forces the stores in each iteration.
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

Float4 sampleVector4(int i)
{
    return {float(i), float(-i), 0.5f * i, 1.0f};
}

void float4x4TimesFloat4(benchmark::State& state)
{
    products(state, sampleMatrix4(0.5f), sampleVector4);
}
BENCHMARK(float4x4TimesFloat4)->Repetitions(5);

void float4x4TimesFloat4x4(benchmark::State& state)
{
    products(state, sampleMatrix4(0.5f), [](int i) { return sampleMatrix4(0.001f * i); });
}
BENCHMARK(float4x4TimesFloat4x4)->Repetitions(5);

#if KORVEL_BENCHMARK_WITH_GLM
// The same values in glm's column-major types.
glm::vec4 asGlm(Float4 v)
{
    return {v.x, v.y, v.z, v.w};
}

glm::mat4 asGlm(const Float4x4& m)
{
    // glm's constructor takes columns, so c0 to c3 must go in this order for both libraries to
    // multiply the same values.
    return {asGlm(m.c0), asGlm(m.c1), asGlm(m.c2), asGlm(m.c3)};
}

void glmMat4TimesVec4(benchmark::State& state)
{
    // The conversion runs inside makeOperand, ahead of the timing, which leaves only glm's
    // multiplication in the loop.
    products(state, asGlm(sampleMatrix4(0.5f)), [](int i) { return asGlm(sampleVector4(i)); });
}
BENCHMARK(glmMat4TimesVec4)->Repetitions(5);

void glmMat4TimesMat4(benchmark::State& state)
{
    products(state, asGlm(sampleMatrix4(0.5f)), [](int i) { return asGlm(sampleMatrix4(0.001f * i)); });
}
BENCHMARK(glmMat4TimesMat4)->Repetitions(5);

// Initialising this constant registers the pairs; the strings repeat the benchmark functions'
// names, so renaming a function means changing its string too.
const bool peersRegistered = [] {
    KorvelBenchmarks::comparePeers("float4x4TimesFloat4", "glvIqq2AmjafEbg3");
    KorvelBenchmarks::comparePeers("float4x4TimesFloat4x4", "glrJva0IkhqyPsm9");
    return true;
}();
#endif

void float3x3TimesFloat3(benchmark::State& state)
{
    products(state, sampleMatrix3(0.7f), [](int i) { return Float3{float(i), float(-i), 0.5f * i}; });
}
BENCHMARK(float3x3TimesFloat3);

void float3x3TimesFloat3x3(benchmark::State& state)
{
    products(state, sampleMatrix3(0.7f), [](int i) { return sampleMatrix3(0.001f * i); });
}
BENCHMARK(float3x3TimesFloat3x3);

} // namespace
