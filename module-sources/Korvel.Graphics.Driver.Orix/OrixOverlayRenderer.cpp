/*
 * Draws a Scene2D tree by handing it to a mesh renderer that is created once per overlay renderer
 * and given a new size and state tracker on each draw. The factory at the end makes one only for
 * an Orix device.
 */
#include "Korvel.Graphics.Driver.Orix/OrixOverlayRenderer.hpp"

#include "Korvel.Graphics.Driver.Orix/OrixRenderingDevice.hpp"
#include "Korvel.Graphics.Driver.Orix/Scene2DMeshRenderer.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DNode.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Driver::Orix {
namespace {

// One per frame slot of a view: the mesh renderer's buffers are rewritten by every draw.
class OrixOverlayRenderer final : public OverlayRenderer {
    KORVEL_CLASS(OrixOverlayRenderer, OverlayRenderer)

public:
    // Leaves meshRenderer empty, so draw must not be called on an object built this way.
    OrixOverlayRenderer() = default;
    // The zero extent is a placeholder, since draw sets the real one before it renders.
    explicit OrixOverlayRenderer(const Core::SharedPointer<RenderingDevice>& device)
        : meshRenderer(Scene2DMeshRenderer::create(device, {0, 0}))
    {
    }

    void draw(const Core::SharedPointer<StateTracker>& commandList, const Core::SharedPointer<Framebuffer>&,
        std::uint32_t width, std::uint32_t height, const Core::SharedPointer<Scene2D::Scene2DNode>& node) override
    {
        // Extent and state tracker come before render, because both may differ from the previous
        // draw's.
        meshRenderer->setExtent({std::int32_t(width), std::int32_t(height)});
        meshRenderer->setStateTracker(commandList);
        meshRenderer->render(node);
    }

private:
    Core::SharedPointer<Scene2DMeshRenderer> meshRenderer;
};

} // namespace

Core::SharedPointer<OverlayRenderer> createOrixOverlayRenderer(const Core::SharedPointer<RenderingDevice>& device)
{
    if (dynamic_cast<OrixRenderingDevice*>(device.get()) == nullptr)
        return {};
    return Core::makeSharedObject<OrixOverlayRenderer>(device);
}

} // namespace Korvel::Graphics::Driver::Orix
