// The process-wide list of model importers, filled by the importer modules' initialisers before
// main and released at exit. The registry only keeps them: each importer says by itself which
// extensions it reads.
#pragma once
#include "Brevon.Runtime.Core/ModelImporter.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"
#include "Korvel.Core/Mutex.hpp"
#include "Korvel.Core/ObjectFactory.hpp"

namespace Brevon::Runtime {

class ModelImporterRegistry {
public:
    // No duplicate test.
    void add(Core::SharedPointer<ModelImporter> importer);
    std::uint64_t size();

    // The at-exit clean-up: releases every importer; the registry must not be used afterwards.
    static void destroyAtExit();

private:
    Core::Mutex lock_;
    Basl::Vector<Core::SharedPointer<ModelImporter>> importers_;
};

// Made on first use.
ModelImporterRegistry& modelImporterRegistry();

} // namespace Brevon::Runtime
