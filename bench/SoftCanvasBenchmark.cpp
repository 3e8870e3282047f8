// The software 2D canvas on a 512 x 512 surface: fills through the direct row path and the
// triangle path, and text through cached DejaVuSans glyphs (run from the build root).
#include "Korvel.Graphics.Core.Scene2D/Scene2DRectangleNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/Scene2DTextNode.hpp"
#include "Korvel.Graphics.Core.Scene2D/SoftCanvasVisitor.hpp"

#include "Korvel.Graphics.Core.FreeType/FreeTypeFontFace.hpp"

#include "Korvel.Graphics.Core.Raster/PixelFormat.hpp"
#include "Korvel.Graphics.Core.Raster/Raster/Form.hpp"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

using namespace Korvel::Graphics;
using Korvel::Core::SharedPointer;

constexpr int side = 512;
// strlen gives 109 for this text, counting the tab, the CR and the LF, and cachedText reports that
// many items per iteration.
const char paragraph[] = "The quick brown fox jumps over the lazy dog.\tAV To Wa\r\n"
                         "Pack my box with five dozen liquor jugs; 0123456789 !?";

// The caller states how many pixels one drawing is worth: the fills pass 2 x 512 x 512 = 524288,
// the text passes 262144. Nothing here checks the figure against what is drawn.
void drawRepeatedly(benchmark::State& state, const SharedPointer<Scene2D::Scene2DNode>& tree, double pixelsPerDrawing)
{
    SharedPointer<Raster::Form> form = Raster::Form::create({side, side}, Raster::PixelFormat::R8G8B8A8_UNORM);
    // The surface is taken from the form, so the form is held in a local that outlives the loop.
    Scene2D::SoftCanvasTarget target(Raster::PixelSurface::fromForm(*form));
    for (auto _ : state) {
        Scene2D::drawScene2DTree(target, Math::Color{0, 0, 0, 1}, tree);
        // Letting the row pointer escape and then clobbering memory makes the compiler treat the
        // pixels as read, so no drawing can be dropped as a dead store.
        benchmark::DoNotOptimize(form->row(0));
        benchmark::ClobberMemory();
    }
    // kIsRate divides by the elapsed time, so the value handed over is the total for the whole
    // run, not a rate.
    state.counters["pixels"] =
        benchmark::Counter(pixelsPerDrawing * double(state.iterations()), benchmark::Counter::kIsRate);
}

void solidFill(benchmark::State& state)
{
    drawRepeatedly(state,
        Scene2D::Scene2DRectangleNode::create(Math::Rectangle::minMax({0, 0}, {side, side}), {1, 0, 0, 1}),
        2.0 * side * side);
}
BENCHMARK(solidFill);

void fourColourFill(benchmark::State& state)
{
    auto node = Scene2D::Scene2DRectangleNode::create(Math::Rectangle::minMax({0, 0}, {side, side}), {1, 0, 0, 1});
    // One corner that differs from the other three is enough to stop the rectangle being a single
    // colour.
    node->colors.maxXMaxY = {0, 0, 1, 1};
    drawRepeatedly(state, node, 2.0 * side * side);
}
BENCHMARK(fourColourFill);

void cachedText(benchmark::State& state)
{
    auto typeface = FreeType::FreeTypeFontFace::openFile("resources/fonts/dejavu/ttf/DejaVuSans.ttf");
    // The font path is relative to the working directory. The return is needed because
    // SkipWithError only marks the run as failed and does not leave the function.
    if (!typeface) {
        state.SkipWithError("DejaVuSans.ttf not found under the working directory");
        return;
    }
    auto face = typeface->faceForSize(14);
    auto text = Scene2D::Scene2DTextNode::createAtPoint(paragraph, std::strlen(paragraph), {4, 4}, face, {1, 1, 1, 1});
    drawRepeatedly(state, text, double(side) * side);
    state.SetItemsProcessed(state.iterations() * std::int64_t(std::strlen(paragraph)));
}
BENCHMARK(cachedText);

void measureText(benchmark::State& state)
{
    auto typeface = FreeType::FreeTypeFontFace::openFile("resources/fonts/dejavu/ttf/DejaVuSans.ttf");
    if (!typeface) {
        state.SkipWithError("DejaVuSans.ttf not found under the working directory");
        return;
    }
    auto face = typeface->faceForSize(14);
    // Built before the loop, so that the conversion from the C string is not timed with the
    // measuring.
    const Basl::String text = Basl::String::fromCString(paragraph);
    for (auto _ : state)
        benchmark::DoNotOptimize(face->boundsOfString(text));
    state.SetItemsProcessed(state.iterations() * std::int64_t(text.size()));
}
BENCHMARK(measureText);

} // namespace
