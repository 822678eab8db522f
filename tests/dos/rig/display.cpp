/*
 * Starts an Xvfb server as a child process and acts as a client of it. Keys, buttons and pointer
 * moves go in through the XTest extension, and pictures come out of the root window's top left
 * corner, where the emulator's window has to be. Input calls only queue their events in Xlib, so
 * `deliver` has to follow before the guest can be expected to react. The window is looked up
 * afresh whenever it is needed, and no id is stored.
 */
#include "rig/display.h"

#include "rig/wait.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <algorithm>
#include <csignal>

namespace rig {
namespace {

constexpr point monitor{1024, 768};

// With `-displayfd 1` the display number goes to standard output, where `announced_name` reads it.
// `-noreset` keeps the server's state when its last client leaves, and `-r` turns off key repeat.
process::options server_options(const std::filesystem::path& directory) {
    const std::string geometry = std::to_string(monitor.x) + "x" + std::to_string(monitor.y) + "x24";
    return {.command = {"Xvfb", "-displayfd", "1", "-screen", "0", geometry, "-nolisten", "tcp", "-noreset", "-r",
                        "-nocursor", "-s", "0", "-extension", "GLX"},
            .directory = directory,
            .stop_signal = SIGTERM};
}

/// The server picks a free display number, and prints it when it is ready.
std::string announced_name(const process& server) {
    // Only the line end shows that the number is complete, since "1" could be the start of "10".
    const auto announced = [&] {
        server.require_running();
        return server.output().ends_with('\n');
    };
    wait_until(announced, "Xvfb to start");
    return ":" + std::to_string(std::stoi(server.output()));
}

XWindowAttributes attributes_of(Display* connection, Window window) {
    // The zeros matter: if the window has just gone, the call fails without filling this in, and a
    // map_state of 0 means not viewable.
    XWindowAttributes attributes{};
    XGetWindowAttributes(connection, window, &attributes);
    return attributes;
}

Window visible_window(Display* connection) {
    Window ignored = None;
    // If the query yields nothing, the null pointer and zero count make an empty range, and the
    // result is None.
    Window* windows = nullptr;
    unsigned count = 0;
    XQueryTree(connection, DefaultRootWindow(connection), &ignored, &ignored, &windows, &count);
    const std::unique_ptr<Window, int (*)(void*)> owner(windows, XFree);
    const Window* found = std::find_if(
        windows, windows + count, [&](Window each) { return attributes_of(connection, each).map_state == IsViewable; });
    return found == windows + count ? None : *found;
}

} // namespace

// The members depend on each other in the order of their declaration: the server prints the name,
// and the name opens the connection. Destruction runs backwards, so the connection closes before
// the server goes.
display::display(const std::filesystem::path& directory)
    : server_(server_options(directory)), name_(announced_name(server_)),
      connection_(XOpenDisplay(name_.c_str()), XCloseDisplay) {
    if (!connection_)
        throw failure("cannot open display " + name_);
    // A window may go while it is being asked about, and Xlib's own answer to that is to exit.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

unsigned long display::window() const {
    Window found = None;
    wait_until([&] { return (found = visible_window(connection_.get())) != None; }, "the emulator's window");
    return found;
}

void display::focus_window() {
    XSetInputFocus(connection_.get(), window(), RevertToPointerRoot, CurrentTime);
    deliver();
}

point display::window_size() const {
    const XWindowAttributes attributes = attributes_of(connection_.get(), window());
    // Asking XGetImage for an area that reaches beyond the root window is an error, so the size is
    // capped at the monitor's.
    return {std::min(attributes.width, monitor.x), std::min(attributes.height, monitor.y)};
}

image display::grab_window() const {
    const auto [width, height] = window_size();
    XImage* grabbed = XGetImage(connection_.get(), DefaultRootWindow(connection_.get()), 0, 0,
                                static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (grabbed == nullptr)
        throw failure("cannot read the emulator's window");
    image result(width, height, [&](int x, int y) {
        // A pixel holds red, green and blue from the top down: 0x123456 gives 0x12, 0x34 and 0x56.
        const auto level = [pixel = XGetPixel(grabbed, x, y)](int shift) {
            return static_cast<std::uint8_t>(pixel >> shift);
        };
        return colour{level(16), level(8), level(0)};
    });
    XDestroyImage(grabbed);
    return result;
}

void display::send_key(key_symbol key, stroke direction) {
    XTestFakeKeyEvent(connection_.get(), XKeysymToKeycode(connection_.get(), key), direction == stroke::down,
                      CurrentTime);
}

void display::send_button(button which, stroke direction) {
    XTestFakeButtonEvent(connection_.get(), static_cast<unsigned>(which), direction == stroke::down, CurrentTime);
}

void display::move_pointer_to(point place) {
    XTestFakeMotionEvent(connection_.get(), 0, place.x, place.y, CurrentTime);
}

void display::move_pointer_by(point distance) {
    XTestFakeRelativeMotionEvent(connection_.get(), distance.x, distance.y, CurrentTime);
}

void display::deliver() {
    // The server may answer us before it writes to other clients; by its second answer it has done both.
    XSync(connection_.get(), False);
    XSync(connection_.get(), False);
}

} // namespace rig
