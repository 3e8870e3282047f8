// The class record of every object: superclass chain, instance size and the routines that
// create, copy, move and finalize instances without knowing their static type.
#pragma once

#include <cstdint>
#include <new>
#include <type_traits>

namespace Korvel::Core {

struct TypeDescriptor {
    const TypeDescriptor* superclass; // null for a root class
    std::uint64_t instanceSize;
    std::uint64_t alignment;
    void (*initializer)(void* object);                   // prepares a zeroed instance; may be null
    void (*copy)(void* destination, const void* source); // null: instances copy byte for byte
    void (*move)(void* destination, void* source);       // may be null
    void (*finalizer)(void* object);

    // True when this is the class itself or one of its subclasses.
    bool isKindOf(const TypeDescriptor& other) const;
};

static_assert(sizeof(TypeDescriptor) == 7 * 8, "every field of a descriptor is one 64-bit word");

// A heap copy of source (null when the allocation fails): initializer, then copy, else a byte
// copy of instanceSize bytes.
void* newInstanceFromDescriptor(const TypeDescriptor& descriptor, const void* source);
void copyInitializeByDescriptor(const TypeDescriptor& descriptor, const void* source, void* destination);
void moveInitializeByDescriptor(const TypeDescriptor& descriptor, void* source, void* destination);

namespace Detail {

// Raises UnsupportedFeature: the class has no copy.
[[noreturn]] void refuseCopy();

template <class T>
struct TypeDescriptorHolder {
    static constexpr bool hasInitializer = std::is_default_constructible_v<T> && !std::is_abstract_v<T>;

    static constexpr const TypeDescriptor* superclass()
    {
        if constexpr (!requires { typename T::Superclass; })
            return nullptr;
        else if constexpr (std::is_void_v<typename T::Superclass>)
            return nullptr;
        else
            return &TypeDescriptorHolder<typename T::Superclass>::value;
    }

    static constexpr auto initializer()
    {
        if constexpr (hasInitializer)
            return +[](void* object) { ::new (object) T(); };
        else
            return static_cast<void (*)(void*)>(nullptr);
    }

    // The routines construct in place: an initialized destination (default-constructed by the
    // initializer) is destroyed first. Plain records have none and copy byte for byte; classes
    // that cannot be copied refuse at run time.
    static void prepareDestination(void* destination)
    {
        if constexpr (hasInitializer)
            static_cast<T*>(destination)->~T();
    }

    static constexpr auto copy()
    {
        if constexpr (std::is_trivially_copyable_v<T> || std::is_abstract_v<T>)
            return static_cast<void (*)(void*, const void*)>(nullptr);
        else if constexpr (std::is_copy_constructible_v<T>)
            return +[](void* destination, const void* source) {
                prepareDestination(destination);
                ::new (destination) T(*static_cast<const T*>(source));
            };
        else
            return +[](void*, const void*) { refuseCopy(); };
    }

    static constexpr auto move()
    {
        if constexpr (std::is_trivially_copyable_v<T> || std::is_abstract_v<T> || !std::is_move_constructible_v<T>)
            return static_cast<void (*)(void*, void*)>(nullptr);
        else
            return +[](void* destination, void* source) {
                prepareDestination(destination);
                ::new (destination) T(static_cast<T&&>(*static_cast<T*>(source)));
            };
    }

    // Constant-initialised: descriptors exist before any code runs.
    static constexpr TypeDescriptor value = {
        superclass(),
        sizeof(T),
        alignof(T),
        initializer(),
        copy(),
        move(),
        [](void* object) { static_cast<T*>(object)->~T(); },
    };
};

} // namespace Detail

// The descriptor of class T; T names its superclass as T::Superclass (void, or no such name,
// for a root class).
template <class T>
const TypeDescriptor& typeDescriptorFor()
{
    return Detail::TypeDescriptorHolder<T>::value;
}

} // namespace Korvel::Core
