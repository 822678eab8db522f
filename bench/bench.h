#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bench {

/// One line of the table. Less is better.
struct figure {
    std::string name;
    double measured;
    std::string unit;
    std::optional<double> limit = {};
    std::optional<double> aim = {};
};

using figures = std::vector<figure>;

/// Each topic's file defines one of these at namespace scope, which puts its figures in the table.
struct topic {
    topic(std::string title, figures (*measurement)());

    std::string name;
    figures (*measure)();
};

} // namespace bench
