// One family of the immediate renderer's uniform blocks: the block being built, the distinct
// blocks of the frame in first-use order, one resource binding per block index (kept across
// frames, binding i always addressing block i) and the GPU buffer they are uploaded to.
#pragma once

#include "Common/ImmediateBufferCreation.hpp"

#include <cassert>
#include <cstdio>
#include <unordered_map>
#include <vector>

namespace OrixCommon {

template <class Block>
class StateBlockBuffer {
public:
    static constexpr uint32_t blockSize = Block::blockSize;

    explicit StateBlockBuffer(orix::ref<orix::shader_signature> signature) : signature(std::move(signature)) { }

    const Block& current() const { return currentBlock; }

    // Copies the block when it differs from the current one.
    void set(const Block& block)
    {
        if (block == currentBlock)
            return;
        currentBlock = block;
        changed = true;
    }
    // Changes the current block in place; the change marks it, compared or not.
    template <class Change>
    void modify(Change change)
    {
        change(currentBlock);
        changed = true;
    }
    // The same for a single field: written and marked only when it differs.
    template <class Field, class Value>
    void setField(Field Block::*field, const Value& value)
    {
        if (currentBlock.*field == value)
            return;
        currentBlock.*field = value;
        changed = true;
    }

    bool isChanged() const { return changed; }

    // The frame begins with the default block and no blocks of its own.
    void beginFrame()
    {
        currentBlock = Block::defaults();
        changed = true;
        currentIndex = 0;
        states.clear();
        stateIndices.clear();
    }

    // The binding of the current block, which is added to the frame's blocks when it is new.
    // Empty when the binding cannot be made (the signature's bank is exhausted).
    orix::ref<orix::shader_resource_binding> getOrCreateStateBinding()
    {
        if (changed || states.empty()) {
            if (const auto found = stateIndices.find(currentBlock); found != stateIndices.end()) {
                currentIndex = found->second;
            } else {
                if (!ensureResourceBinding(states.size()))
                    return {};
                states.push_back(currentBlock);
                currentIndex = states.size() - 1;
                stateIndices.emplace(currentBlock, currentIndex);
            }
            changed = false;
        }
        return resourceBindings[currentIndex];
    }

    // Grows the GPU buffer when the frame's blocks do not fit (re-binding every binding to
    // the new buffer), then uploads them. 0, -12 when no buffer can be made, or the upload's
    // result.
    orix_error uploadStates(orix::device& device)
    {
        if (!uniformBuffer || capacity < states.size()) {
            const uint64_t newCapacity = immediateBufferCapacity(states.size());
            uniformBuffer =
                createImmediateBuffer(device, newCapacity * blockSize, ORIX_BUFFER_USAGE_UNIFORM_BUFFER, blockSize);
            if (!uniformBuffer) {
                capacity = 0;
                return ORIX_OUT_OF_MEMORY;
            }
            capacity = newCapacity;
            for (size_t i = 0; i < resourceBindings.size(); ++i)
                bindBlock(i);
        }
        if (states.empty())
            return ORIX_OK;
        return uniformBuffer->uploadBufferData(
            0, static_cast<uint32_t>(states.size() * blockSize), static_cast<const void*>(states.data()));
    }

    // What the frame holds, for inspection.
    size_t stateCount() const { return states.size(); }
    size_t currentStateIndex() const { return currentIndex; }
    uint64_t bufferCapacity() const { return capacity; }
    const orix::ref<orix::buffer>& buffer() const { return uniformBuffer; }

private:
    // Makes the binding of block index when it does not exist yet; false when the signature
    // refuses it.
    bool ensureResourceBinding(size_t index)
    {
        if (index < resourceBindings.size())
            return true;
        assert(index == resourceBindings.size());
        orix::ref<orix::shader_resource_binding> binding =
            orix::adoptHandle(signature->createShaderResourceBinding(Block::bank));
        if (!binding) {
            std::fputs("Fatal error: failed to allocate a required shader resource binding\n", stderr);
            return false;
        }
        resourceBindings.push_back(std::move(binding));
        // A block beyond the current buffer is bound when the flush grows the buffer.
        if (uniformBuffer && index < capacity)
            bindBlock(index);
        return true;
    }

    void bindBlock(size_t index)
    {
        resourceBindings[index]->bindUniformBufferRange(
            0, uniformBuffer, static_cast<uint32_t>(index * blockSize), blockSize);
    }

    orix::ref<orix::shader_signature> signature;
    Block currentBlock = Block::defaults();
    bool changed = false;
    uint64_t capacity = 0;
    size_t currentIndex = 0;
    std::vector<Block> states;
    std::unordered_map<Block, size_t> stateIndices;
    std::vector<orix::ref<orix::shader_resource_binding>> resourceBindings;
    orix::ref<orix::buffer> uniformBuffer;
};

} // namespace OrixCommon
