#pragma once

#include <string_view>

namespace core {

constexpr std::string_view product_version = "(Beta 0.9)";

constexpr unsigned kilobyte = 1024;

/// A size as MEM gives it, and the user's guide after it: to the nearest kilobyte.
constexpr unsigned nearest_kilobytes(unsigned bytes) { return (bytes + kilobyte / 2) / kilobyte; }

/// Takes a report line by line. A line is plain text without its line end, and may be wider than the screen.
class line_sink {
public:
    virtual void put_line(std::string_view line) = 0;

protected:
    ~line_sink() = default;
};

/// The report on the configuration, the hardware and the resident part. Inside the screens it begins with the version.
void write_status(line_sink& sink);

/// The same report on standard output.
void show_status();

} // namespace core
