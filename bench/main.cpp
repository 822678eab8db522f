// Prints the speed and memory figures: those of every topic, or of the topics whose names contain the argument.

#include "bench.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace bench {
namespace {

constexpr const char* row_format = "%-66s %10s %-12s %9s %9s %s\n";

// The list lives inside the function because topics register from other files' static
// initialisers, whose order across files is not fixed. It is built on first use, so it exists for
// whichever topic comes first.
std::vector<const topic*>& topics() {
    static std::vector<const topic*> all;
    return all;
}

// Rounds to one decimal and drops a zero one: 60 and 60.04 both print as 60, and 4.26 as 4.3.
std::string to_text(std::optional<double> value) {
    if (!value)
        return "";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", *value);
    const std::string number = text;
    return number.ends_with(".0") ? number.substr(0, number.size() - 2) : number;
}

// A figure equal to its limit passes, and one without a limit is never over. The aim is only
// printed.
bool is_over_limit(const figure& row) { return row.limit && row.measured > *row.limit; }

void print(const figure& row) {
    std::printf(row_format, ("  " + row.name).c_str(), to_text(row.measured).c_str(), row.unit.c_str(),
                to_text(row.limit).c_str(), to_text(row.aim).c_str(), is_over_limit(row) ? "OVER" : "");
}

/// Says whether every figure was measured and is within its limit.
bool report(const topic& subject) {
    std::printf("%s\n", subject.name.c_str());
    // A measurement can take long, so the heading is pushed out before it begins.
    std::fflush(stdout);
    try {
        const figures rows = subject.measure();
        std::ranges::for_each(rows, print);
        return std::ranges::none_of(rows, is_over_limit);
    } catch (const std::exception& error) {
        std::printf("  not measured: %s\n", error.what());
        return false;
    }
}

} // namespace

topic::topic(std::string title, figures (*measurement)()) : name(std::move(title)), measure(measurement) {
    topics().push_back(this);
}

} // namespace bench

int main(int count, char** arguments) {
    using namespace bench;
    const std::string wanted = count > 1 ? arguments[1] : "";
    // Registration order depends on how the program is linked; sorting keeps the table's order
    // stable.
    std::ranges::sort(topics(), {}, &topic::name);
    std::printf(row_format, "figure (guest time at 6,000 cycles)", "measured", "", "limit", "aim", "");
    bool all_within_limits = true;
    // The report stands before the && so that a topic still runs after an earlier one has failed.
    for (const topic* subject : topics())
        if (subject->name.find(wanted) != std::string::npos)
            all_within_limits = report(*subject) && all_within_limits;
    return all_within_limits ? 0 : 1;
}
