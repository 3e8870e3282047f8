// The GUI sample program: one toolkit window, run until it is closed. The command line is
// ignored; standard output and standard error go to the debugger output.
#include "GuiSampleWindow.hpp"

#include "Korvel.Core/StandardStreams.hpp"

int korvelMain(int, char**)
{
    Korvel::Core::redirectStandardStreamsToDebugger();
    return GuiSample::runGuiSample();
}
