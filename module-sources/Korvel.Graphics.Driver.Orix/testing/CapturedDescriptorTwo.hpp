// What the process writes to descriptor 2 while it lives: the driver library and its debug
// layer write there directly, past the program's own standard-error stream.
#pragma once
#include <cstdio>
#include <string>

#include <unistd.h>

namespace Korvel::Graphics::Driver::Orix::Testing {

class CapturedDescriptorTwo {
public:
    CapturedDescriptorTwo()
    {
        std::fflush(stderr);
        saved = dup(STDERR_FILENO);
        file = std::tmpfile();
        dup2(fileno(file), STDERR_FILENO);
    }
    ~CapturedDescriptorTwo()
    {
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        std::fclose(file);
    }
    std::string text()
    {
        std::fflush(stderr);
        std::string captured;
        std::rewind(file);
        for (int c; (c = std::fgetc(file)) != EOF;)
            captured += char(c);
        return captured;
    }

private:
    int saved = -1;
    std::FILE* file = nullptr;
};

} // namespace Korvel::Graphics::Driver::Orix::Testing
