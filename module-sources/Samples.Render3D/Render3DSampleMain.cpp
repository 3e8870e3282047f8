// The 3D sample program. The command line is ignored; standard output and standard error go to
// the debugger output.
#include "Render3DSample.hpp"

#include "Korvel.Core/StandardStreams.hpp"

int korvelMain(int, char**)
{
    Korvel::Core::redirectStandardStreamsToDebugger();
    return Render3DSample::runRender3DSample();
}
