// The part that every element of a model asset shares: its position in its asset's list, its
// name from the file and a weak reference to the asset, so that elements never keep their
// asset alive.
#pragma once

#include "Korvel.Core/Basl-Nofreestanding-Collections/String.hpp"
#include "Korvel.Core/Shareable.hpp"

#include <cstdint>

namespace Brevon::Runtime {

class ModelAsset;

class ModelAssetElement : public Korvel::Core::Shareable {
    KORVEL_CLASS(ModelAssetElement, Korvel::Core::Shareable)

public:
    // The asset, or an empty reference once it is gone.
    Korvel::Core::SharedPointer<ModelAsset> getModelAsset() const { return modelAsset.lock(); }

    // Position in the asset's list when the element was added; 0 for elements in no list.
    std::uint64_t index = 0;
    Basl::String name;
    Korvel::Core::WeakPointer<ModelAsset> modelAsset;
};

} // namespace Brevon::Runtime
