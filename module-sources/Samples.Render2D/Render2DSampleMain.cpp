// The 2D sample program. The command line is ignored; standard output and standard error go to
// the debugger output.
#include "Render2DSample.hpp"

#include "Korvel.Core/StandardStreams.hpp"

int korvelMain(int, char**)
{
    Korvel::Core::redirectStandardStreamsToDebugger();
    return Render2DSample::runRender2DSample();
}
