// The process's one FreeType library object. Its mutex serialises glyph rendering and kerning
// of every face; every scalable face holds a reference, so the library outlives its faces.
#pragma once

#include "Korvel.Core/Mutex.hpp"
#include "Korvel.Core/Shareable.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Korvel::Graphics::FreeType {

class FreeTypeLibrary : public Core::Shareable {
    KORVEL_CLASS(FreeTypeLibrary, Core::Shareable)

public:
    FreeTypeLibrary() = default;
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
    ~FreeTypeLibrary() override;

    FT_Library handle = nullptr;
    Core::Mutex mutex;
};

// The global reference, made on the first call; a failing FT_Init_FreeType raises Error
// "Got freetype error." then and on every later call.
Core::SharedPointer<FreeTypeLibrary>& freeTypeLibrary();

// At-exit clean-up: drops the global reference; faces still alive keep the library.
void releaseFreeTypeLibrary();

[[noreturn]] void raiseFreeTypeError();

} // namespace Korvel::Graphics::FreeType
