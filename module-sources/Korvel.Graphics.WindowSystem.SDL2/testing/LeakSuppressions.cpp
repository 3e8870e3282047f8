// SDL_Init connects to D-Bus, whose library keeps a read buffer it never frees; the leak checker
// of sanitizer builds is told to pass over it.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
