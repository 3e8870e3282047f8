/*
 * Sets up the window system and the device and drives the frames. Each tick discards leftover
 * command lists and ticks the live applications; if one is active, it waits for the slot's fence,
 * prepares, records, submits and presents, then signals the fence and moves to the next slot.
 * Applications are registered under the lock as weak references, which a tick turns into strong
 * ones before calling them. The frame index, fences and pending lists are used without that lock.
 */
#include "Brevon.Runtime.Core/Engine.hpp"

#include "Brevon.Runtime.Core/Application.hpp"
#include "Brevon.Runtime.Core/EngineTickHandler.hpp"
#include "Brevon.Runtime.Core/ResourceCache.hpp"

#include "Korvel.Graphics.WindowSystem/WindowSystemRegistry.hpp"

#include "Korvel.Graphics.Driver.Interface/CommandQueue.hpp"
#include "Korvel.Graphics.Driver.Interface/GraphicsDriver.hpp"
#include "Korvel.Graphics.Driver.Interface/GraphicsDriverRegistry.hpp"

#include "Korvel.Core/ObjectFactory.hpp"
#include "Korvel.Core/Raise.hpp"

namespace Brevon::Runtime {
namespace {

constexpr std::int64_t targetFramesPerSecond = 60;

using ApplicationList = Basl::Vector<Core::SharedPointer<Application>>;

} // namespace

Core::SharedPointer<Engine> Engine::create()
{
    return Core::makeSharedObject<Engine>();
}

bool Engine::setup()
{
    Core::SharedPointer<WindowSystem::WindowSystem> windowSystem =
        WindowSystem::WindowSystemRegistry::instance().createDefaultWindowSystem();
    if (!windowSystem)
        return false;
    Driver::GraphicsDriver* driver = Driver::getDefaultGraphicsDriver();
    // Stays empty when there is no driver; setupWith then returns false, but only after storing
    // the window system.
    Core::SharedPointer<Driver::RenderingDevice> device;
    if (driver != nullptr)
        device = driver->getMainDevice();
    return setupWith(std::move(windowSystem), std::move(device));
}

bool Engine::setupWith(
    Core::SharedPointer<WindowSystem::WindowSystem> windowSystem, Core::SharedPointer<Driver::RenderingDevice> device)
{
    windowSystem_ = std::move(windowSystem);
    if (windowSystem_)
        windowSystem_->setTargetFrameRate(targetFramesPerSecond);
    if (!device)
        return false;
    device_ = std::move(device);
    setNdcToTextureMatrix(device_->hasSameNdcAndTextureOrigin());
    resourceCache_ = ResourceCache::create();
    resourceCache_->setup(Core::strongFromSelf(this));
    return true;
}

void Engine::setNdcToTextureMatrix(bool sameNdcAndTextureOrigin)
{
    const float ySign = sameNdcAndTextureOrigin ? 0.5f : -0.5f;
    // The offsets sit in the last group. With a ySign of -0.5 the corner (-1, 1) maps to (0, 0),
    // with 0.5 to (0, 1); depth passes through unchanged.
    ndcToTextureMatrix_ = {
        {0.5f, 0.0f, 0.0f, 0.0f}, {0.0f, ySign, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.5f, 0.5f, 0.0f, 1.0f}};
}

void Engine::registerApplication(const Core::WeakPointer<Application>& application)
{
    Core::MutexLock guard(lock_);
    registeredApplications_.add(application);
}

void Engine::unregisterApplication(const Core::WeakPointer<Application>& application)
{
    Core::MutexLock guard(lock_);
    for (std::uint64_t i = 0; i < registeredApplications_.size(); ++i) {
        // Control blocks identify the object without locking it, so an entry whose application is
        // already gone can still be found.
        if (registeredApplications_[i].controlBlock() == application.controlBlock()) {
            // Closes the gap by moving later entries down one place, which keeps the order in
            // which applications are ticked: A, B, C without A becomes B, C.
            for (std::uint64_t j = i; j + 1 < registeredApplications_.size(); ++j)
                registeredApplications_[j] = std::move(registeredApplications_[j + 1]);
            registeredApplications_.resize(registeredApplications_.size() - 1);
            return;
        }
    }
    Core::raiseError("Failed to find element in Vector");
}

Basl::Vector<Core::WeakPointer<Application>> Engine::registeredApplications()
{
    Core::MutexLock guard(lock_);
    // The copy is made before the guard releases the lock.
    return registeredApplications_;
}

void Engine::addPendingCommandList(const Core::SharedPointer<Driver::CommandList>& commandList)
{
    pendingCommandLists_.add(commandList);
}

void Engine::releaseResourceCache()
{
    resourceCache_.reset();
}

std::uint32_t Engine::runMainLoop()
{
    // An engine set up without a window system has its frames driven by hand: no loop to run.
    if (!windowSystem_)
        return 1;
    tickHandler_ = EngineTickHandler::create();
    tickHandler_->engine = Core::WeakPointer<Engine>(Core::strongFromSelf(this));
    windowSystem_->addListener(tickHandler_);
    const int result = windowSystem_->runMainLoop();
    windowSystem_->removeListener(tickHandler_);
    // A negative result wraps around: -1 becomes 4294967295.
    return static_cast<std::uint32_t>(result);
}

void Engine::onTick(const WindowSystem::TickEvent& tick)
{
    // Lists appended since the last submission never reach the queue.
    pendingCommandLists_.clear();

    // The lock is held for the copy only: applications may register or unregister while they run.
    ApplicationList live;
    {
        Core::MutexLock guard(lock_);
        // Entries whose application is gone are skipped but stay in the list.
        for (const Core::WeakPointer<Application>& entry : registeredApplications_)
            if (Core::SharedPointer<Application> application = entry.lock())
                live.add(std::move(application));
    }
    for (std::uint64_t i = 0; i < live.size(); ++i)
        live[i]->onTick(tick);

    // Activity is asked after the ticks, so an application that changes it in its own tick is
    // treated accordingly in this frame.
    ApplicationList active;
    for (std::uint64_t i = 0; i < live.size(); ++i)
        if (live[i]->isActive())
            active.add(live[i]);
    // Without an active application the slot does not advance and no fence is touched.
    if (active.isEmpty())
        return;

    const std::uint32_t slot = currentFrameSlot(*this);
    // Slot reuse waits for the GPU to pass the signal of three rendered frames ago.
    if (frameFences_[slot])
        frameFences_[slot]->waitOnClient();
    for (std::uint64_t i = 0; i < active.size(); ++i)
        active[i]->prepareViews();
    for (std::uint64_t i = 0; i < active.size(); ++i)
        active[i]->recordViewCommandLists();
    // Comes after all applications have recorded and before any presents, so the frame's lists are
    // on the queue when its images are shown.
    submitPendingCommandLists();
    for (std::uint64_t i = 0; i < active.size(); ++i)
        active[i]->presentViews();

    // Made on the slot's first use, so the first three rendered frames have nothing to wait for.
    if (!frameFences_[slot])
        frameFences_[slot] = device_->createFence();
    // Signalled behind the frame's lists on the same queue, so passing it means the GPU is done
    // with them.
    if (frameFences_[slot])
        device_->getDefaultCommandQueue()->signalFence(frameFences_[slot]);
    // Slots run 0, 1, 2, 0.
    frameIndex_ = (frameIndex_ + 1) % framesInFlight;
}

void Engine::submitPendingCommandLists()
{
    if (pendingCommandLists_.isEmpty())
        return;
    const Core::SharedPointer<Driver::CommandQueue>& queue = device_->getDefaultCommandQueue();
    for (std::uint64_t i = 0; i < pendingCommandLists_.size(); ++i)
        queue->addCommandList(pendingCommandLists_[i]);
    // Emptied so that a second call does not submit the same lists again.
    pendingCommandLists_.clear();
}

std::uint32_t currentFrameSlot(const Engine& engine)
{
    const std::uint32_t slot = engine.getFrameIndex();
    if (slot >= framesInFlight)
        Core::raiseIndexOutOfBounds();
    return slot;
}

} // namespace Brevon::Runtime
