/*
 * Draws a 2D node tree over a rendered target. createOverlayRenderer picks the implementation by
 * device: the software device gets the class below, which records a command that paints through a
 * SoftCanvas, and other devices get the installed renderer.
 */
#include "Brevon.SceneRenderingPipeline.Forward/OverlayRenderer.hpp"

#include "Korvel.Graphics.Driver.SoftRenderer/SoftCommandList.hpp"
#include "Korvel.Graphics.Driver.SoftRenderer/SoftFramebuffer.hpp"

#include "Korvel.Graphics.Core.Scene2D/SoftCanvas.hpp"
#include "Korvel.Graphics.Core.Scene2D/SoftCanvasVisitor.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Brevon::Forward {
namespace {

namespace Soft = Korvel::Graphics::Driver::SoftRenderer;

// Paints on the first colour view of the target when the list runs, after what the list drew
// before.
class SoftOverlayRenderer final : public OverlayRenderer {
    KORVEL_CLASS(SoftOverlayRenderer, OverlayRenderer)

public:
    void draw(const Core::SharedPointer<Driver::StateTracker>& commandList,
        const Core::SharedPointer<Driver::Framebuffer>& target, std::uint32_t, std::uint32_t,
        const Core::SharedPointer<Scene2D::Scene2DNode>& node) override
    {
        // Nothing is recorded unless list and target both belong to the software device, the
        // target has a colour view and there is a node.
        auto* list = dynamic_cast<Soft::SoftCommandList*>(commandList->getImplementationList());
        auto* framebuffer = dynamic_cast<Soft::SoftFramebuffer*>(target.get());
        if (list == nullptr || framebuffer == nullptr || framebuffer->colorViews.isEmpty() || !node)
            return;
        // The command shares ownership of node, so the tree lives until the list has run. It is
        // painted as it is then, so changes made after draw still show.
        list->commands.add(Soft::SoftCommand([framebuffer, node](Soft::SoftExecutionState&) {
            Scene2D::SoftCanvasTarget surface(framebuffer->colorViews.at(0)->surface);
            Core::OwnedPointer<Scene2D::SoftCanvas> canvas = Scene2D::SoftCanvas::create(surface);
            if (!canvas)
                return;
            Scene2D::SoftCanvasVisitor visitor(*canvas);
            node->accept(visitor);
        }));
    }
};

} // namespace

Core::SharedPointer<OverlayRenderer> createOverlayRenderer(const Core::SharedPointer<Driver::RenderingDevice>& device)
{
    // Without a device the result is an empty pointer, which callers have to check for.
    if (!device)
        return {};
    if (device->isSoftRenderer())
        return Core::makeSharedObject<SoftOverlayRenderer>();
    return Driver::createInstalledOverlayRenderer(device);
}

} // namespace Brevon::Forward
