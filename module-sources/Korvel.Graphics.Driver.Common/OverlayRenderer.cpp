/*
 * Keeps one process-wide factory pointer, which installing replaces and creating reads.
 */
#include "Korvel.Graphics.Driver.Common/OverlayRenderer.hpp"

#include <atomic>

namespace Korvel::Graphics::Driver {
namespace {

std::atomic<OverlayRendererFactory> installedFactory{nullptr};

} // namespace

void installOverlayRendererFactory(OverlayRendererFactory factory)
{
    installedFactory.store(factory);
}

Core::SharedPointer<OverlayRenderer> createInstalledOverlayRenderer(const Core::SharedPointer<RenderingDevice>& device)
{
    // Loaded once, so that the null check and the call use the same factory even if another thread
    // installs a different one in between.
    OverlayRendererFactory factory = installedFactory.load();
    if (!device || factory == nullptr)
        return {};
    return factory(device);
}

} // namespace Korvel::Graphics::Driver
