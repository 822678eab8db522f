#pragma once

namespace runtime {

/// The base of objects that stand for one piece of work or one resource, and so are neither copied nor moved.
struct pinned {
    pinned() = default;
    pinned(const pinned&) = delete;
    pinned& operator=(const pinned&) = delete;
};

/// Gives a variable another value until the end of the scope.
template <typename T> class scoped_value : pinned {
public:
    scoped_value(T& variable, T value) : variable(variable), previous(variable) { variable = value; }
    ~scoped_value() { variable = previous; }

private:
    T& variable;
    T previous;
};

} // namespace runtime
