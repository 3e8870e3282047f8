// The reference-counted interface base and the smart pointer that holds interfaces.
#pragma once

#include "D3D12OnVulkan/PlatformTypes.hpp"

#include <type_traits>
#include <utility>

// Interfaces form single-inheritance chains; answers() says whether an identifier names the
// interface itself or one of its bases, which is all QueryInterface needs.
#define D3D12ON_VULKAN_INTERFACE(Name, Base)                   \
    static constexpr IID interfaceId = makeInterfaceId(#Name); \
    static constexpr bool answers(REFIID id)                   \
    {                                                          \
        return id == interfaceId || Base::answers(id);         \
    }

struct IUnknown {
    static constexpr IID interfaceId = makeInterfaceId("IUnknown");
    static constexpr bool answers(REFIID id) { return id == interfaceId; }

    virtual HRESULT QueryInterface(REFIID riid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

template <class Interface>
constexpr const IID& interfaceIdOf()
{
    return Interface::interfaceId;
}

template <class Interface>
void** asObjectSlot(Interface** slot)
{
    return reinterpret_cast<void**>(slot);
}

// IID_PPV_ARGS(&pointer) or IID_PPV_ARGS(comPointer.put()): the identifier of the pointed-to
// interface and the slot the created object is written to.
#define IID_PPV_ARGS(slot) \
    interfaceIdOf<std::remove_pointer_t<std::remove_pointer_t<decltype(slot)>>>(), asObjectSlot(slot)

// Owns one reference of an interface.
template <class Interface>
class ComPointer {
public:
    ComPointer() = default;
    ComPointer(std::nullptr_t) { }
    ComPointer(Interface* object) : object_(object)
    {
        if (object_)
            object_->AddRef();
    }
    ComPointer(const ComPointer& other) : ComPointer(other.object_) { }
    ComPointer(ComPointer&& other) noexcept : object_(std::exchange(other.object_, nullptr)) { }
    template <class Other, class = std::enable_if_t<std::is_convertible_v<Other*, Interface*>>>
    ComPointer(const ComPointer<Other>& other) : ComPointer(static_cast<Interface*>(other.get()))
    {
    }
    ~ComPointer() { reset(); }

    ComPointer& operator=(ComPointer other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    // Takes over a reference that the caller already owns.
    static ComPointer adopt(Interface* object)
    {
        ComPointer pointer;
        pointer.object_ = object;
        return pointer;
    }

    Interface* get() const { return object_; }
    Interface* operator->() const { return object_; }
    Interface& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

    // Releases the held object and gives the slot for a creating call to fill.
    Interface** put()
    {
        reset();
        return &object_;
    }

    Interface* detach() { return std::exchange(object_, nullptr); }

    void reset()
    {
        if (Interface* object = std::exchange(object_, nullptr))
            object->Release();
    }

    template <class Other>
    HRESULT as(ComPointer<Other>& other) const
    {
        if (!object_)
            return E_POINTER;
        return object_->QueryInterface(interfaceIdOf<Other>(), asObjectSlot(other.put()));
    }

    friend bool operator==(const ComPointer& a, const ComPointer& b) { return a.object_ == b.object_; }

private:
    Interface* object_ = nullptr;
};
