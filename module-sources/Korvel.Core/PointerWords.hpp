// The two words {control block, object} that strong and weak pointers share, and the order in
// which a variable lets go of its block: the new words are stored first, then the previous
// block is released, so that a finalizer that reaches the variable finds it already changed.
#pragma once

#include "Korvel.Core/ControlBlock.hpp"

#include <cstdint>
#include <utility>

namespace Korvel::Core::Detail {

template <class T, void (*releaseBlock)(ControlBlock*)>
class PointerWords {
public:
    PointerWords(const PointerWords&) = delete;
    PointerWords& operator=(const PointerWords&) = delete;

    void reset() noexcept { replace(nullptr, nullptr); }

    // Gives up the variable's count without dropping it: the caller takes it over.
    ControlBlock* detach() noexcept
    {
        object_ = nullptr;
        return std::exchange(block_, nullptr);
    }

    bool isEmpty() const noexcept { return block_ == nullptr; }
    ControlBlock* controlBlock() const noexcept { return block_; }
    std::int64_t strongCount() const noexcept { return block_ ? block_->strong.load() : 0; }
    std::int64_t weakCount() const noexcept { return block_ ? block_->weak.load() : 0; }

protected:
    constexpr PointerWords() noexcept = default;
    // Takes over a count that the caller has already added.
    PointerWords(ControlBlock* block, T* object) noexcept : block_(block), object_(object) { }
    PointerWords(PointerWords&& other) noexcept
        : block_(std::exchange(other.block_, nullptr)), object_(std::exchange(other.object_, nullptr))
    {
    }
    ~PointerWords() { reset(); }

    void replace(ControlBlock* block, T* object) noexcept
    {
        ControlBlock* previous = block_;
        block_ = block;
        object_ = object;
        releaseBlock(previous);
    }

    // Moves other's words here (other is left empty) and releases the previous block.
    void takeFrom(PointerWords& other) noexcept
    {
        T* object = other.object_;
        replace(other.detach(), object);
    }

    ControlBlock* block_ = nullptr;
    T* object_ = nullptr;
};

} // namespace Korvel::Core::Detail
