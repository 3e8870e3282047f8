// A program of the build started as a user starts it, from a working directory of the test's
// choosing, and the window it opens on the X display, found by the program's process id. The
// program's standard output and error go to a file the test names. The test links X11, and
// takes its turn with the other tests that read windows back from the display.
#pragma once

#include "Korvel.Graphics.WindowSystem.SDL2/testing/XWindowPicture.hpp"

#include <X11/Xatom.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Korvel::Graphics::WindowSystem::SDL2 {

class ProgramWindow {
public:
    ProgramWindow(const std::string& program, const std::string& workingDirectory, const std::string& outputFile)
        : outputFile_(outputFile), display_(XOpenDisplay(nullptr))
    {
        if (display_ == nullptr)
            return;
        // A window that goes between finding and reading it must not end the test process.
        previousHandler_ = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        const char* arguments[] = {program.c_str(), nullptr};
        std::vector<const char*> environment;
        for (char** variable = environ; *variable != nullptr; ++variable) {
#ifdef __SANITIZE_ADDRESS__
            // A program reads the first of two equal names: the test's own options would win.
            if (std::string_view(*variable).starts_with("ASAN_OPTIONS="))
                continue;
#endif
            environment.push_back(*variable);
        }
#ifdef __SANITIZE_ADDRESS__
        // A sanitizer build of a program reports at its exit what SDL's D-Bus connection and the
        // Vulkan driver never free, the driver already unloaded (so no suppression can name it).
        environment.push_back("ASAN_OPTIONS=detect_leaks=0");
#endif
        environment.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (output < 0 || chdir(workingDirectory.c_str()) != 0 || dup2(output, 1) < 0 || dup2(output, 2) < 0)
                _exit(127);
            execve(arguments[0], const_cast<char* const*>(arguments), const_cast<char* const*>(environment.data()));
            _exit(127);
        }
    }

    ~ProgramWindow()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (display_ != nullptr) {
            XSetErrorHandler(previousHandler_);
            XCloseDisplay(display_);
        }
    }

    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;

    bool hasDisplay() const
    {
        return display_ != nullptr;
    }

    // Whether the program showed a window of the given extent within the time (and before it
    // ended).
    bool waitForWindow(int width, int height, std::chrono::seconds limit = std::chrono::seconds(60))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (pid_ > 0 && std::chrono::steady_clock::now() < deadline) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = 0;
                return false;
            }
            window_ = shownWindow(width, height);
            if (window_ != 0) {
                width_ = width;
                height_ = height;
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    // What the window shows once it has been moved into the screen's bottom-right corner, where
    // it lies wholly on the screen, and raised above other windows.
    WindowPicture picture()
    {
        const int screenWidth = DisplayWidth(display_, DefaultScreen(display_));
        const int screenHeight = DisplayHeight(display_, DefaultScreen(display_));
        XMoveWindow(display_, window_, std::max(0, screenWidth - width_), std::max(0, screenHeight - height_));
        XRaiseWindow(display_, window_);
        XSync(display_, False);
        // Presentation runs on its own and a busy display shows it late.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return readXWindowPicture(display_, window_, width_, height_);
    }

    // Asks the window to close, as its close button does, and waits for the program to end:
    // its exit code, or -1 when it did not end by itself in time.
    int close(std::chrono::seconds limit = std::chrono::seconds(30))
    {
        if (pid_ <= 0)
            return -1;
        if (window_ != 0) {
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = window_;
            event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
            event.xclient.format = 32;
            event.xclient.data.l[0] = long(XInternAtom(display_, "WM_DELETE_WINDOW", False));
            event.xclient.data.l[1] = CurrentTime;
            XSendEvent(display_, window_, False, NoEventMask, &event);
            XSync(display_, False);
        }
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }

    // What the program has written on its standard output and error so far.
    std::string output() const
    {
        std::ostringstream text;
        text << std::ifstream(outputFile_).rdbuf();
        return text.str();
    }

private:
    // The program's viewable top-level window of that extent, or 0.
    ::Window shownWindow(int width, int height)
    {
        const Atom pidAtom = XInternAtom(display_, "_NET_WM_PID", False);
        ::Window root = 0;
        ::Window parent = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
            return 0;
        ::Window found = 0;
        for (unsigned i = 0; i < count && found == 0; ++i) {
            Atom type = 0;
            int format = 0;
            unsigned long items = 0;
            unsigned long remaining = 0;
            unsigned char* value = nullptr;
            if (XGetWindowProperty(display_, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                    &remaining, &value) == Success &&
                value != nullptr && format == 32 && items == 1 &&
                *reinterpret_cast<unsigned long*>(value) == static_cast<unsigned long>(pid_)) {
                XWindowAttributes attributes;
                if (XGetWindowAttributes(display_, children[i], &attributes) && attributes.map_state == IsViewable &&
                    attributes.width == width && attributes.height == height)
                    found = children[i];
            }
            if (value != nullptr)
                XFree(value);
        }
        if (children != nullptr)
            XFree(children);
        return found;
    }

    std::string outputFile_;
    Display* display_ = nullptr;
    int (*previousHandler_)(Display*, XErrorEvent*) = nullptr;
    pid_t pid_ = -1;
    ::Window window_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace Korvel::Graphics::WindowSystem::SDL2
