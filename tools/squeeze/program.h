#pragma once

#include "instruction.h"

#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace lvsqueeze {

struct function {
    std::string name;
    std::string preamble; ///< all text between the function before and this one's first instruction
    std::vector<instruction> body;

    /// Whether it can be entered other than by the calls in this program's text: by a pointer, or from assembly.
    bool is_exposed = false;

    /// Whether assembly can enter it by name, with anything in the upper half of EBP.
    bool is_global = false;

    /// Whether it begins by making EBP its frame pointer.
    bool has_frame() const;

    /// For each instruction, the ones that can follow it.
    std::vector<std::vector<std::size_t>> successors() const;
};

/// The compiler's output for a whole program. Data, and functions whose flow cannot be followed, stay mere text.
struct program {
    std::vector<function> functions;
    std::string closing_text;

    static program read(std::istream& source);
    void write(std::ostream& target) const;

    /// The index of the function that a call leads to; none for a routine that is not among `functions`.
    std::optional<std::size_t> callee(const instruction& call) const;

    /// Adds a routine that the program's functions are to share, or those that lie apart.
    void add_routine(const std::string& name, std::vector<instruction> body, bool lies_apart = false);

    /// Whether the value is the address of data, and so below 64K.
    bool is_data_address(const operand& value) const;

    /// Whether the function lies in a segment of its own, apart from the rest of the program's code, so that every call
    /// that enters or leaves it is far.
    bool lies_apart(const std::string& name) const { return apart.contains(name); }

    std::map<std::string, std::size_t> index_of;
    std::set<std::string> data_labels;
    std::set<std::string> apart;
};

} // namespace lvsqueeze
