#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lvsqueeze {

/// An operand in the assembler's AT&T notation. Register names are kept without their percent sign.
struct operand {
    enum class form { in_register, immediate, in_memory };

    form kind;
    std::string text; ///< the register, the value, or the displacement; a branch's target reads as a displacement
    std::string segment;
    std::string base;
    std::string index;
    std::string scale;

    static operand parse(std::string_view source);
    static operand of_register(std::string name) { return {form::in_register, std::move(name)}; }
    static operand of_number(std::int64_t value) { return {form::immediate, std::to_string(value)}; }

    std::string print() const;

    bool is_register() const { return kind == form::in_register; }
    bool is_register(std::string_view name) const { return is_register() && text == name; }
    bool is_immediate() const { return kind == form::immediate; }
    bool is_memory() const { return kind == form::in_memory; }

    /// The value or displacement, unless it depends on a symbol.
    std::optional<std::int64_t> number() const;

    bool operator==(const operand&) const = default;
};

/// A line of a function: an instruction, with its destination last, or a label.
struct instruction {
    std::string mnemonic; ///< for a label, its name and colon
    std::vector<operand> operands;

    static instruction parse(std::string_view source);
    static instruction branch(std::string mnemonic, std::string target);

    std::string print() const;

    bool is_label() const { return mnemonic.ends_with(':'); }
    bool is_call() const { return mnemonic == "call" || mnemonic == "callw"; }
    bool is_return() const { return mnemonic == "ret" || mnemonic == "retw"; }
    bool is_jump() const { return !is_label() && mnemonic.starts_with('j'); }
    const std::string& target() const { return operands.front().text; }

    /// Whether an operand names this 32-bit register or its lower half.
    bool mentions(std::string_view wide_register) const;

    /// The bytes that it takes in a 16-bit segment; a jump is taken to be short.
    int size() const;

    bool operator==(const instruction&) const = default;
};

constexpr bool is_wide_register(std::string_view name) { return name.size() == 3 && name.front() == 'e'; }

/// AX for EAX, and so on; any other name as it is.
std::string lower_half(const std::string& name);

} // namespace lvsqueeze
