// The entry of every test program; the generated start-up table has run the module
// initialisers before this is called.
#include <gmock/gmock.h>

int korvelMain(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
