/*
 * Lock-free strong and weak counting for handles: release destroys the object at strong count 0,
 * then drops the strong side's weak count, which frees the record once no weak reference is left.
 */
#include "CInterface/RefCounter.hpp"

#include "CInterface/DispatchTable.hpp"

namespace orix {

ref_counter::ref_counter(base_interface* object)
    : dispatch_(&orix_icd_dispatch), object_(object), strongCount_(1), weakCount_(1)
{
    object->setRefCounter(this);
}

orix_error ref_counter::retain()
{
    int32_t count = strongCount_.load(std::memory_order_acquire);
    // A failed exchange reloads count, so the zero test runs again on the fresh value.
    do {
        if (count == 0)
            return ORIX_INVALID_OPERATION;
    } while (
        !strongCount_.compare_exchange_weak(count, count + 1, std::memory_order_acq_rel, std::memory_order_acquire));
    return ORIX_OK;
}

orix_error ref_counter::release()
{
    int32_t count = strongCount_.load(std::memory_order_acquire);
    do {
        if (count == 0)
            return ORIX_INVALID_OPERATION;
    } while (
        !strongCount_.compare_exchange_weak(count, count - 1, std::memory_order_acq_rel, std::memory_order_acquire));
    // count still holds the value before the exchange, so 1 means this call took it to 0.
    if (count == 1) {
        // object_ keeps its dangling value: nothing reads it once the strong count is 0.
        delete object_;
        // Comes after the delete, so the record still exists while the object's destructor runs.
        weakRelease();
    }
    return ORIX_OK;
}

void ref_counter::weakRetain()
{
    weakCount_.fetch_add(1, std::memory_order_acq_rel);
}

void ref_counter::weakRelease()
{
    if (weakCount_.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete this;
}

bool ref_counter::weakLock()
{
    return retain() == ORIX_OK;
}

} // namespace orix
