#include "instruction.h"

#include <algorithm>
#include <charconv>

namespace lvsqueeze {
namespace {

std::string_view trimmed(std::string_view text, std::string_view unwanted = " \t") {
    text.remove_prefix(std::min(text.find_first_not_of(unwanted), text.size()));
    return text.substr(0, text.find_last_not_of(unwanted) + 1);
}

/// Splits at the commas outside parentheses.
std::vector<std::string_view> split(std::string_view list) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = 0, depth = 0; at <= list.size(); ++at) {
        if (at == list.size() || (list[at] == ',' && depth == 0)) {
            parts.push_back(trimmed(list.substr(start, at - start)));
            start = at + 1;
        } else if (list[at] == '(' || list[at] == ')') {
            depth = list[at] == '(' ? depth + 1 : depth - 1;
        }
    }
    return parts;
}

bool fits_in_byte(const operand& value) { return value.number() && *value.number() >= -128 && *value.number() < 128; }

/// Beyond the byte that says how the operand is addressed.
int address_size(const operand& place) {
    const bool is_wide = is_wide_register(place.base) || is_wide_register(place.index);
    const int prefixes = !place.segment.empty() + is_wide + (is_wide && (!place.index.empty() || place.base == "esp"));
    if (place.base.empty() || !fits_in_byte(place))
        return prefixes + (is_wide ? 4 : 2);
    return prefixes + (place.number() != 0 || place.base.ends_with("bp"));
}

} // namespace

std::string lower_half(const std::string& name) { return is_wide_register(name) ? name.substr(1) : name; }

operand operand::parse(std::string_view source) {
    if (source.starts_with('$'))
        return {form::immediate, std::string(source.substr(1))};
    const std::size_t colon = source.find(':');
    if (source.starts_with('%') && colon == std::string_view::npos)
        return of_register(std::string(source.substr(1)));

    operand place{form::in_memory};
    if (colon != std::string_view::npos) {
        place.segment = trimmed(source.substr(0, colon), "%");
        source.remove_prefix(colon + 1);
    }
    const std::size_t registers = std::min(source.find("(%"), source.find("(,"));
    place.text = source.substr(0, registers);
    if (registers != std::string_view::npos) {
        std::vector<std::string_view> parts = split(trimmed(source.substr(registers), "()"));
        parts.resize(3);
        place.base = trimmed(parts[0], "%");
        place.index = trimmed(parts[1], "%");
        place.scale = parts[2];
    }
    return place;
}

std::string operand::print() const {
    if (!is_memory())
        return (is_register() ? '%' : '$') + text;
    std::string printed = segment.empty() ? text : '%' + segment + ':' + text;
    if (base.empty() && index.empty())
        return printed;
    printed += base.empty() ? "(" : "(%" + base;
    printed += index.empty() ? "" : ",%" + index;
    printed += scale.empty() ? "" : ',' + scale;
    return printed + ')';
}

std::optional<std::int64_t> operand::number() const {
    std::int64_t value = 0;
    const char* const end = text.data() + text.size();
    if (is_register() || std::from_chars(text.data(), end, value).ptr != end)
        return std::nullopt;
    return value;
}

instruction instruction::parse(std::string_view source) {
    source = trimmed(source);
    // A repeat prefix and its string instruction count as one mnemonic.
    const std::size_t gap =
        source.starts_with("rep") ? source.size() : std::min(source.find_first_of(" \t"), source.size());
    instruction parsed{std::string(source.substr(0, gap))};
    if (gap < source.size())
        for (const std::string_view part : split(source.substr(gap)))
            parsed.operands.push_back(operand::parse(part));
    return parsed;
}

instruction instruction::branch(std::string mnemonic, std::string target) {
    return {std::move(mnemonic), {{operand::form::in_memory, std::move(target)}}};
}

std::string instruction::print() const {
    std::string printed = is_label() ? mnemonic : '\t' + mnemonic;
    for (const operand& each : operands)
        printed += (&each == &operands.front() ? " " : ", ") + each.print();
    return printed;
}

bool instruction::mentions(std::string_view wide_register) const {
    const auto is_it = [&](const std::string& name) {
        return name == wide_register || name == wide_register.substr(1);
    };
    return std::ranges::any_of(operands, [&](const operand& each) {
        return (each.is_register() && is_it(each.text)) || is_it(each.base) || is_it(each.index);
    });
}

int instruction::size() const {
    if (is_label())
        return 0;
    if (is_jump() || is_call())
        return is_jump() ? 2 : mnemonic == "callw" ? 3 : 5;

    const bool is_move = mnemonic.starts_with("mov") && mnemonic.size() == 4;
    const bool has_escape = mnemonic.starts_with("set") || mnemonic.starts_with("rep") ||
                            (mnemonic.starts_with("mov") && mnemonic.size() == 6);
    const int width = mnemonic.ends_with('l') ? 4 : mnemonic.ends_with('w') ? 2 : 1;
    int bytes = 1 + has_escape + (width == 4);
    int places = 0;
    bool has_memory = false;
    for (const operand& each : operands) {
        if (each.is_immediate())
            bytes += !is_move && fits_in_byte(each) ? 1 : width;
        else if (each.is_memory())
            bytes += address_size(each);
        places += !each.is_immediate();
        has_memory |= each.is_memory();
    }
    const bool register_in_opcode =
        places == 1 && !has_memory &&
        (is_move || mnemonic.starts_with('p') || mnemonic.starts_with("inc") || mnemonic.starts_with("dec"));
    return bytes + (places > 0 && !register_in_opcode);
}

} // namespace lvsqueeze
