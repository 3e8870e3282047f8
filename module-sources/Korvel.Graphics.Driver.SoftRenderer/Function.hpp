// A type-erased callable of one signature: empty, a plain function pointer, or a closure that
// lives in 32 inline bytes (size at most 32, alignment at most 8) or else in a heap block of
// exactly its size. A closure object is self-describing: its first word is its closure class
// (type descriptor and invoke entry), the captured callable follows.
#pragma once

#include "Korvel.Core/Allocation.hpp"
#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"
#include "Korvel.Core/Raise.hpp"
#include "Korvel.Core/TypeDescriptor.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <utility>

namespace Korvel::Graphics::Driver::SoftRenderer {

template <class Signature>
class Function;

namespace Detail {

[[noreturn]] void raiseInvalidFunctionCall();
[[noreturn]] void raiseUnsupportedFunctionCopy();

// A zeroed block for a heap closure, aligned as the closure needs.
void* allocateClosureBlock(std::uint64_t size, std::uint64_t alignment);

template <class R, class... Args>
struct ClosureClass {
    Core::TypeDescriptor descriptor; // of the whole closure object
    R (*invoke)(void* closure, Args... args);
};

template <class Callable, class R, class... Args>
struct ClosureObject {
    const ClosureClass<R, Args...>* closureClass;
    Callable callable;

    static R invoke(void* closure, Args... args)
    {
        return static_cast<ClosureObject*>(closure)->callable(std::forward<Args>(args)...);
    }

    static constexpr ClosureClass<R, Args...> classRecord = {
        Core::Detail::TypeDescriptorHolder<ClosureObject>::value, &ClosureObject::invoke};
};

template <class R, class... Args>
const ClosureClass<R, Args...>* closureClassOf(const void* closure)
{
    const ClosureClass<R, Args...>* closureClass;
    std::memcpy(&closureClass, closure, sizeof closureClass);
    return closureClass;
}

} // namespace Detail

template <class R, class... Args>
class Function<R(Args...)> {
public:
    enum State : std::uint8_t { Empty = 0, Pointer = 1, Inline = 2, Heap = 3 };

    static constexpr std::uint64_t inlineCapacity = 32;
    static constexpr std::uint64_t inlineAlignment = 8;

    using PlainFunction = R (*)(Args...);

    Function() = default;

    Function(PlainFunction function)
    {
        if (function != nullptr) {
            state_ = Pointer;
            std::memcpy(storage_, &function, sizeof function);
        }
    }

    // A callable without captures is kept as its plain function.
    template <class Callable>
    requires(!std::is_same_v<std::decay_t<Callable>, Function> && std::is_invocable_r_v<R, Callable&, Args...>)
        Function(Callable&& callable)
    {
        if constexpr (std::is_convertible_v<Callable, PlainFunction>) {
            *this = Function(static_cast<PlainFunction>(callable));
        } else {
            // Wrappers copy their closures (assignment, vectors): a move-only callable would
            // only fail when first copied.
            static_assert(std::is_copy_constructible_v<std::decay_t<Callable>>, "closures must be copyable");
            using Closure = Detail::ClosureObject<std::decay_t<Callable>, R, Args...>;
            // The closure is built once here, then placed by its descriptor like any other.
            Closure closure{&Closure::classRecord, std::forward<Callable>(callable)};
            assignStorage(&closure);
        }
    }

    Function(const Function& other) { copyAssign(other); }
    Function(Function&& other) { moveAssign(other); }
    ~Function() { destroy(); }

    Function& operator=(const Function& other)
    {
        copyAssign(other);
        return *this;
    }
    Function& operator=(Function&& other)
    {
        moveAssign(other);
        return *this;
    }

    // Destroys the current content, then copies the closure inline or onto the heap.
    void assignStorage(const void* closure)
    {
        destroy();
        const Core::TypeDescriptor& descriptor = Detail::closureClassOf<R, Args...>(closure)->descriptor;
        void* destination;
        if (descriptor.instanceSize <= inlineCapacity && descriptor.alignment <= inlineAlignment) {
            destination = storage_;
            std::memset(destination, 0, descriptor.instanceSize);
            state_ = Inline;
        } else {
            destination = Detail::allocateClosureBlock(descriptor.instanceSize, descriptor.alignment);
            std::memcpy(storage_, &destination, sizeof destination);
            state_ = Heap;
        }
        try {
            Core::copyInitializeByDescriptor(descriptor, closure, destination);
        } catch (...) {
            // A copy that raised leaves nothing to finalize.
            if (state_ == Heap)
                Core::freeAllocation(destination);
            std::memset(storage_, 0, sizeof storage_);
            state_ = Empty;
            throw;
        }
    }

    void copyAssign(const Function& source)
    {
        if (&source == this)
            return;
        switch (source.state_) {
        case Empty: destroy(); return;
        case Pointer:
            destroy();
            std::memcpy(storage_, source.storage_, sizeof(PlainFunction));
            state_ = Pointer;
            return;
        case Inline:
        case Heap: assignStorage(source.closureAddress()); return;
        default: Detail::raiseUnsupportedFunctionCopy();
        }
    }

    void moveAssign(Function& source)
    {
        if (&source == this)
            return;
        destroy();
        switch (source.state_) {
        case Empty: return;
        case Pointer:
        case Heap:
            // The pointer (function or heap block) changes hands; nothing is allocated.
            std::memcpy(storage_, source.storage_, sizeof(void*));
            state_ = source.state_;
            std::memset(source.storage_, 0, sizeof(void*));
            source.state_ = Empty;
            return;
        case Inline: {
            const Core::TypeDescriptor& descriptor = Detail::closureClassOf<R, Args...>(source.storage_)->descriptor;
            std::memset(storage_, 0, descriptor.instanceSize);
            Core::moveInitializeByDescriptor(descriptor, source.storage_, storage_);
            state_ = Inline;
            source.destroy();
            return;
        }
        default: Detail::raiseUnsupportedFunctionCopy();
        }
    }

    void destroy()
    {
        if (state_ == Heap || state_ == Inline) {
            void* closure = closureAddress();
            const Core::TypeDescriptor& descriptor = Detail::closureClassOf<R, Args...>(closure)->descriptor;
            if (descriptor.finalizer != nullptr)
                descriptor.finalizer(closure);
            if (state_ == Heap)
                Core::freeAllocation(closure);
        }
        std::memset(storage_, 0, sizeof storage_);
        state_ = Empty;
    }

    R call(Args... args) const
    {
        switch (state_) {
        case Pointer: {
            PlainFunction function;
            std::memcpy(&function, storage_, sizeof function);
            return function(std::forward<Args>(args)...);
        }
        case Inline:
        case Heap: {
            void* closure = closureAddress();
            return Detail::closureClassOf<R, Args...>(closure)->invoke(closure, std::forward<Args>(args)...);
        }
        default: Detail::raiseInvalidFunctionCall();
        }
    }

    R operator()(Args... args) const { return call(std::forward<Args>(args)...); }

    State state() const { return static_cast<State>(state_); }
    bool isEmpty() const { return state_ == Empty; }
    // The closure object, inline or on the heap; null for the other states.
    void* closureAddress() const
    {
        if (state_ == Inline)
            return const_cast<unsigned char*>(storage_);
        if (state_ == Heap) {
            void* block;
            std::memcpy(&block, storage_, sizeof block);
            return block;
        }
        return nullptr;
    }

private:
    std::uint8_t state_ = Empty;
    alignas(8) unsigned char storage_[inlineCapacity] = {};
};

// The recorded commands of a software command list: grown by moving, shrunk by destroying.
template <class Signature>
using FunctionVector = Basl::Vector<Function<Signature>>;

} // namespace Korvel::Graphics::Driver::SoftRenderer
