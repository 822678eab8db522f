#include "program.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <ostream>
#include <utility>

namespace lvsqueeze {
namespace {

std::map<std::string, std::size_t> labels_of(const std::vector<instruction>& body) {
    std::map<std::string, std::size_t> labels;
    for (std::size_t at = 0; at < body.size(); ++at)
        if (body[at].is_label())
            labels[body[at].mnemonic.substr(0, body[at].mnemonic.size() - 1)] = at;
    return labels;
}

/// Inline assembly may bring directives, several statements to a line or labels of its own.
bool can_be_followed(const std::vector<instruction>& body) {
    const auto labels = labels_of(body);
    return std::ranges::none_of(body, [&](const instruction& line) {
        if (line.is_label())
            return !line.mnemonic.starts_with(".L");
        return line.mnemonic.starts_with('.') || line.mnemonic.starts_with("loop") ||
               line.print().find_first_of(";*") != std::string::npos ||
               (line.is_jump() && !labels.contains(line.target()));
    });
}

void collect_names(const std::string& text, std::set<std::string>& names) {
    const auto is_in_name = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
    for (auto end = text.begin(); end != text.end();) {
        const auto start = std::find_if(end, text.end(), is_in_name);
        end = std::find_if_not(start, text.end(), is_in_name);
        names.emplace(start, end);
    }
}

class reader {
public:
    explicit reader(std::istream& source) : source(source) {}

    program read() {
        for (std::string line; std::getline(source, line);) {
            text += line + '\n';
            if (line == announced + ':')
                read_function();
            else if (line.ends_with(':'))
                note_label(line.substr(0, line.size() - 1));
            else
                note_directive(line);
        }
        result.closing_text = text;
        resolve_names();
        return result;
    }

private:
    void note_label(const std::string& name) {
        if (!is_in_code)
            result.data_labels.insert(name);
    }

    void note_directive(const std::string& line) {
        if (line.starts_with("\t.string") || line.starts_with("\t.ascii"))
            return;
        const instruction directive = instruction::parse(line);
        const std::string& kind = directive.mnemonic;
        if (kind == ".section" || kind == ".text" || kind == ".data" || kind == ".bss")
            is_in_code = line.find(".text") != std::string::npos;
        else if (kind == ".type" && directive.operands.back().text == "@function")
            announced = directive.target();
        else if (kind == ".set")
            aliases[directive.target()] = directive.operands.back().text;
        else if (kind == ".globl" || kind == ".weak")
            globals.insert(directive.target());
        else if (kind != ".size" && kind != ".type" && kind != ".local")
            collect_names(line, named);
    }

    void read_function() {
        std::string original;
        std::vector<instruction> body;
        for (std::string line; std::getline(source, line) && !line.starts_with("\t.size");) {
            original += line + '\n';
            if (instruction parsed = instruction::parse(line.substr(0, line.find('#'))); !parsed.mnemonic.empty())
                body.push_back(std::move(parsed));
        }
        if (!can_be_followed(body)) {
            text += original;
            collect_names(original, named);
            return;
        }
        for (const instruction& line : body)
            if (!line.is_call())
                collect_names(line.print(), named);
        result.index_of[announced] = result.functions.size();
        result.functions.push_back({announced, std::exchange(text, {}), std::move(body)});
    }

    void resolve_names() {
        for (const auto& [alias, name] : aliases) {
            std::string original = name;
            while (aliases.contains(original))
                original = aliases.at(original);
            if (result.index_of.contains(original))
                result.index_of[alias] = result.index_of.at(original);
            else if (result.data_labels.contains(original))
                result.data_labels.insert(alias);
        }
        for (const auto& [name, index] : result.index_of) {
            result.functions[index].is_global |= globals.contains(name);
            result.functions[index].is_exposed |= globals.contains(name) || named.contains(name);
        }
    }

    std::istream& source;
    program result;
    std::string text;
    std::string announced; ///< the function that the last .type directive named
    bool is_in_code = false;
    std::map<std::string, std::string> aliases;
    std::set<std::string> globals;
    std::set<std::string> named; ///< what is named other than as the target of a call
};

} // namespace

bool function::has_frame() const {
    const auto first = std::ranges::find_if_not(body, &instruction::is_label);
    return body.end() - first >= 2 && first[0] == instruction::parse("pushl %ebp") &&
           first[1] == instruction::parse("movl %esp, %ebp");
}

std::vector<std::vector<std::size_t>> function::successors() const {
    const auto labels = labels_of(body);
    std::vector<std::vector<std::size_t>> following(body.size());
    for (std::size_t at = 0; at < body.size(); ++at) {
        if (body[at].is_jump())
            following[at].push_back(labels.at(body[at].target()));
        if (body[at].mnemonic != "jmp" && !body[at].is_return() && at + 1 < body.size())
            following[at].push_back(at + 1);
    }
    return following;
}

program program::read(std::istream& source) { return reader(source).read(); }

void program::write(std::ostream& target) const {
    for (const function& each : functions) {
        target << each.preamble;
        for (const instruction& line : each.body)
            target << line.print() << '\n';
    }
    target << closing_text;
}

std::optional<std::size_t> program::callee(const instruction& call) const {
    const auto found = index_of.find(call.target());
    return found == index_of.end() ? std::nullopt : std::optional(found->second);
}

void program::add_routine(const std::string& name, std::vector<instruction> body, bool lies_apart) {
    if (lies_apart)
        apart.insert(name);
    functions.push_back({name, "\t.section .text." + name + ",\"ax\"\n" + name + ":\n", std::move(body)});
}

bool program::is_data_address(const operand& value) const {
    return data_labels.contains(value.text.substr(0, value.text.find('+')));
}

} // namespace lvsqueeze
