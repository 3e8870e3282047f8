#include "CommandStream.hpp"

#include <algorithm>

namespace D3D12OnVulkan {

void CommandStream::clear()
{
    for (Block& block : blocks_)
        block.used = 0;
    current_ = 0;
    count_ = 0;
}

std::byte* CommandStream::reserve(std::size_t size)
{
    for (; current_ < blocks_.size(); ++current_) {
        Block& block = blocks_[current_];
        if (block.capacity - block.used >= size) {
            std::byte* place = block.bytes.get() + block.used;
            block.used += size;
            return place;
        }
    }
    // Records never span blocks; one larger than a block gets a block of its own size.
    Block block;
    block.capacity = std::max(blockSize, size);
    block.bytes.reset(new std::byte[block.capacity]);
    block.used = size;
    blocks_.push_back(std::move(block));
    current_ = blocks_.size() - 1;
    return blocks_.back().bytes.get();
}

} // namespace D3D12OnVulkan
