// A stream over a byte vector that it owns; writing past the end grows the vector.
#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"
#include "Korvel.Core/Stream.hpp"

#include <cstdint>

namespace Korvel::Core {

class GrowableMemoryStream : public Stream {
    KORVEL_ROOT_CLASS(GrowableMemoryStream)

public:
    GrowableMemoryStream() = default;

    const Basl::Vector<std::uint8_t>& bytes() const { return bytes_; }

    std::int64_t position() override { return static_cast<std::int64_t>(position_); }
    bool atEnd() override { return position_ >= bytes_.size(); }
    bool seek(std::int64_t, int) override { return false; }
    // Copies at the position, first growing the vector (new bytes zero) when it is too short.
    std::int64_t write(const void* bytes, std::uint64_t count) override;
    std::int64_t read(void* destination, std::uint64_t count) override;

private:
    std::uint64_t position_ = 0;
    Basl::Vector<std::uint8_t> bytes_;
};

} // namespace Korvel::Core
