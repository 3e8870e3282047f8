// The root object of the 3D runtime. It owns the window system, the main rendering device and
// the resource cache, and keeps the bookkeeping of the frame road: the applications that take
// part in it, the current frame slot, one fence per slot and the command lists waiting to be
// submitted. Applications hold their engine strongly, the engine holds them weakly.
#pragma once
#include "Brevon.Runtime.Core/RuntimeNamespaces.hpp"

#include "Korvel.Graphics.WindowSystem/TickEvent.hpp"
#include "Korvel.Graphics.WindowSystem/WindowSystem.hpp"

#include "Korvel.Graphics.Driver.Interface/CommandList.hpp"
#include "Korvel.Graphics.Driver.Interface/Fence.hpp"
#include "Korvel.Graphics.Driver.Interface/RenderingDevice.hpp"

#include "Korvel.Graphics.Core.Math/Float4x4.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"
#include "Korvel.Core/Mutex.hpp"
#include "Korvel.Core/WeakPointer.hpp"

#include <array>
#include <cstdint>

namespace Brevon::Runtime {

class Application;
class EngineTickHandler;
class ResourceCache;

// Frames the CPU may record ahead of the GPU; every per-frame resource exists this many times.
inline constexpr std::uint32_t framesInFlight = 3;

class Engine : public Core::Shareable {
    KORVEL_CLASS(Engine, Core::Shareable)

public:
    static Core::SharedPointer<Engine> create();

    // The best window system at 60 frames per second, the default graphics driver's main device
    // and the resource cache. False when one of the first two is missing; what was set before
    // stays until the engine is released.
    bool setup();
    // The same with a window system and device of the caller's choice; the window system may be
    // empty for an engine whose frames are driven by hand.
    bool setupWith(Core::SharedPointer<WindowSystem::WindowSystem> windowSystem,
        Core::SharedPointer<Driver::RenderingDevice> device);

    const Core::SharedPointer<WindowSystem::WindowSystem>& getWindowSystem() const { return windowSystem_; }
    const Core::SharedPointer<Driver::RenderingDevice>& getDevice() const { return device_; }
    const Core::SharedPointer<ResourceCache>& getResourceCache() const { return resourceCache_; }
    std::uint32_t getFrameIndex() const { return frameIndex_; }
    // Normalized device coordinates to the device's texture coordinates: x' = x/2 + 1/2, y' = ±y/2
    // + 1/2 (+ when both origins agree); all zero before setup reaches the device.
    Math::Float4x4 getNdcToTextureMatrix() const { return ndcToTextureMatrix_; }

    // Appends without a duplicate test.
    void registerApplication(const Core::WeakPointer<Application>& application);
    // Removes the first entry of the same object; raises "Failed to find element in Vector" when
    // there is none.
    void unregisterApplication(const Core::WeakPointer<Application>& application);
    // A copy of the registration list, dead entries included.
    Basl::Vector<Core::WeakPointer<Application>> registeredApplications();

    // Lists are submitted in append order with the frame in which they were appended.
    void addPendingCommandList(const Core::SharedPointer<Driver::CommandList>& commandList);
    std::uint64_t pendingCommandListCount() const { return pendingCommandLists_.size(); }
    // Drops the engine's share of the resource cache, which holds the engine in turn.
    void releaseResourceCache();

    // Runs the window system's loop with the engine's tick handler listening; its result, or 1
    // without a window system.
    std::uint32_t runMainLoop();
    // One pass of the frame road.
    void onTick(const WindowSystem::TickEvent& tick);
    void submitPendingCommandLists();

    const Core::SharedPointer<Driver::Fence>& frameFence(std::uint32_t slot) const { return frameFences_.at(slot); }
    const Core::SharedPointer<EngineTickHandler>& tickHandler() const { return tickHandler_; }

private:
    void setNdcToTextureMatrix(bool sameNdcAndTextureOrigin);

    Core::SharedPointer<WindowSystem::WindowSystem> windowSystem_;
    Core::SharedPointer<Driver::RenderingDevice> device_;
    Core::SharedPointer<ResourceCache> resourceCache_;
    Core::Mutex lock_; // guards registeredApplications_ only
    Basl::Vector<Core::WeakPointer<Application>> registeredApplications_;
    std::uint32_t frameIndex_ = 0;
    std::array<Core::SharedPointer<Driver::Fence>, framesInFlight> frameFences_;
    Basl::Vector<Core::SharedPointer<Driver::CommandList>> pendingCommandLists_;
    Math::Float4x4 ndcToTextureMatrix_;
    Core::SharedPointer<EngineTickHandler> tickHandler_;
};

// The engine's frame index as a slot of the per-frame arrays; raises IndexOutOfBounds for an
// index outside them, which a sound engine never has.
std::uint32_t currentFrameSlot(const Engine& engine);

} // namespace Brevon::Runtime
