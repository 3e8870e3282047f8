// The reference counting and interface lookup shared by every object of the layer.
#pragma once

#include "D3D12OnVulkan/Unknown.hpp"

#include <atomic>

namespace D3D12OnVulkan {

template <class Interface>
class ComObject : public Interface {
public:
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (!Interface::answers(riid)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        *object = static_cast<Interface*>(this);
        return S_OK;
    }

    ULONG AddRef() override { return references_.fetch_add(1, std::memory_order_relaxed) + 1; }

    ULONG Release() override
    {
        ULONG left = references_.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    ComObject() = default;
    virtual ~ComObject() = default;

private:
    std::atomic<ULONG> references_{1};
};

// Hands a new object (holding its first reference) out through a creating call's riid and slot.
// Without a slot the call only reports that creation would succeed.
template <class Object>
HRESULT handOut(ComPointer<Object> object, REFIID riid, void** slot)
{
    if (!slot)
        return S_FALSE;
    *slot = nullptr;
    return object->QueryInterface(riid, slot);
}

} // namespace D3D12OnVulkan
