// The thirteen standard mouse cursors: index 0 hides the pointer, 1..12 are system shapes.
// Each kind is one process-wide object made on first request, so windows compare cursors by
// identity. The table has no lock: the window-system thread fills and reads it.
#pragma once

#include "Korvel.Core/Shareable.hpp"

#include <cstdint>

namespace Korvel::Graphics::Raster {

class StandardCursor : public Core::Shareable {
    KORVEL_CLASS(StandardCursor, Core::Shareable)

public:
    static constexpr std::uint32_t kindCount = 13;

    virtual bool isStandard() const { return true; }
    virtual bool isHidden() const { return index_ == 0; }
    virtual std::uint32_t index() const { return index_; }

    // Raises IndexOutOfBounds above 12.
    static Core::SharedPointer<StandardCursor> forIndex(std::uint32_t index);
    static Core::SharedPointer<StandardCursor> arrow() { return forIndex(1); }
    static Core::SharedPointer<StandardCursor> ibeam() { return forIndex(2); }
    // A new cursor object of index 0, outside the table.
    static Core::SharedPointer<StandardCursor> create();
    // At-exit clean-up: empties the table in index order; holders keep their cursors.
    static void releaseAll();

private:
    std::uint32_t index_ = 0;
};

} // namespace Korvel::Graphics::Raster
