/*
 * Creates the shared FreeType library on first use behind a once flag and frees it when the last
 * reference goes.
 */
#include "Korvel.Graphics.Core.FreeType/FreeTypeLibrary.hpp"

#include "Korvel.Core/ObjectFactory.hpp"
#include "Korvel.Core/OnceFlag.hpp"
#include "Korvel.Core/Raise.hpp"

namespace Korvel::Graphics::FreeType {
namespace {

constinit Core::OnceFlag libraryOnce;
constinit Core::SharedPointer<FreeTypeLibrary> theLibrary;

} // namespace

FreeTypeLibrary::~FreeTypeLibrary()
{
    if (handle != nullptr)
        FT_Done_FreeType(handle);
}

Core::SharedPointer<FreeTypeLibrary>& freeTypeLibrary()
{
    Core::onceInitialize(libraryOnce, [] {
        Core::SharedPointer<FreeTypeLibrary> library = Core::makeSharedObject<FreeTypeLibrary>();
        if (FT_Init_FreeType(&library->handle) != 0) {
            // With a null handle the destructor skips FT_Done_FreeType; the global pointer stays
            // empty because the raise comes before the move.
            library->handle = nullptr;
            raiseFreeTypeError();
        }
        theLibrary = std::move(library);
    });
    return theLibrary;
}

void releaseFreeTypeLibrary()
{
    // The move empties the global first; the local then drops the reference on return.
    Core::SharedPointer<FreeTypeLibrary> library = std::move(theLibrary);
}

void raiseFreeTypeError()
{
    Core::raiseError("Got freetype error.");
}

} // namespace Korvel::Graphics::FreeType
