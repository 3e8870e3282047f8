// The game sample program. The command line is ignored; standard output and standard error go
// to the debugger output.
#include "GameSample.hpp"

#include "Korvel.Core/StandardStreams.hpp"

int korvelMain(int, char**)
{
    Korvel::Core::redirectStandardStreamsToDebugger();
    return GameSample::runGameSample();
}
