// What a list view shows: a count of elements and the element at an index. VectorListDataSource
// keeps its elements in a vector.
#pragma once

#include "Glimra/GlimraNamespaces.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"
#include "Korvel.Core/Shareable.hpp"

#include <cstdint>

namespace Glimra {

class ListDataSource : public Core::Shareable {
    KORVEL_CLASS(ListDataSource, Core::Shareable)

public:
    virtual std::uint64_t count() = 0;
    // Empty past the end.
    virtual Core::SharedPointer<Core::Object> elementAt(std::uint64_t index) = 0;
};

class VectorListDataSource final : public ListDataSource {
    KORVEL_CLASS(VectorListDataSource, ListDataSource)

public:
    static Core::SharedPointer<VectorListDataSource> create();

    std::uint64_t count() override { return elements.size(); }
    Core::SharedPointer<Core::Object> elementAt(std::uint64_t index) override
    {
        return index < elements.size() ? elements[index] : Core::SharedPointer<Core::Object>();
    }

    Basl::Vector<Core::SharedPointer<Core::Object>> elements;
};

} // namespace Glimra
