// The Orix handle a wrapper owns: one reference, added when the wrapper takes the handle and
// released when the wrapper goes. Wrappers never reference the device object, so they may
// outlive it; the driver keeps what their handles need alive on its side.
#pragma once

#include "orix/orix_binding.hpp"

#include "Korvel.Core/ObjectFactory.hpp"

namespace Korvel::Graphics::Driver::Orix {

template <class Handle>
class OrixHandleOwner {
public:
    using HandleType = Handle;

    const OrixOwnedHandle<Handle>& handle() const { return handle_; }
    // Adds a reference of its own; the caller keeps (and later releases) its one.
    void holdHandle(const OrixOwnedHandle<Handle>& handle) { handle_ = handle; }

protected:
    OrixHandleOwner() = default;
    ~OrixHandleOwner() = default;
    void releaseHandle() { handle_.reset(); }

private:
    OrixOwnedHandle<Handle> handle_;
};

// The handle of an object when it is a wrapper of this module, else no handle (a foreign or an
// empty object reaches the driver as null).
template <class Wrapper, class Interface>
const OrixOwnedHandle<typename Wrapper::HandleType>& handleOf(const Core::SharedPointer<Interface>& object)
{
    static const OrixOwnedHandle<typename Wrapper::HandleType> none;
    const auto* wrapper = dynamic_cast<const Wrapper*>(object.get());
    return wrapper != nullptr ? wrapper->handle() : none;
}

// A new wrapper holding the created handle, or empty when the driver created nothing.
template <class Wrapper, class Handle, class... Arguments>
Core::SharedPointer<Wrapper> wrapCreated(const OrixOwnedHandle<Handle>& created, Arguments&&... arguments)
{
    if (!created)
        return {};
    Core::SharedPointer<Wrapper> wrapper = Core::makeSharedObject<Wrapper>(std::forward<Arguments>(arguments)...);
    wrapper->holdHandle(created);
    return wrapper;
}

} // namespace Korvel::Graphics::Driver::Orix
