#pragma once

#include "rig/image.h"
#include "rig/keys.h"
#include "rig/process.h"

#include <memory>

struct _XDisplay; // NOLINT(bugprone-reserved-identifier): Xlib's own name, declared here to keep its macros out

namespace rig {

struct point {
    int x;
    int y;
};

enum class button { left = 1, middle = 2, right = 3 };
enum class stroke { up, down };

/// An unseen X server with one window on it, at the top left corner: the keyboard, mouse and monitor of a PC.
class display {
public:
    explicit display(const std::filesystem::path& directory);

    const std::string& name() const { return name_; }

    /// Keeps the keys going to the window when it shrinks from under the pointer.
    void focus_window();
    point window_size() const;
    image grab_window() const;

    void send_key(key_symbol key, stroke direction);
    void send_button(button which, stroke direction);
    void move_pointer_to(point place);
    void move_pointer_by(point distance);

    /// Returns when the window's owner has been sent all the events so far.
    void deliver();

private:
    unsigned long window() const;

    process server_;
    std::string name_;
    std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> connection_;
};

} // namespace rig
