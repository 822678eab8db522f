/*
 * Reads a relocatable 32-bit x86 ELF object into pieces, one for each section that takes memory,
 * and the references between them. The pieces are made first, because symbols and references point
 * into them. References to undefined symbols stay open until define_label gives them a target.
 * find then looks places up by symbol or by C++ name.
 */
#include "object_file.h"

#include <cxxabi.h>
#include <elf.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>

namespace lvlink {
namespace {

// Holds the whole file, and its spans and references point into it, so they must not outlive the
// reader; read_piece copies what it keeps.
class elf_reader {
public:
    explicit elf_reader(const std::filesystem::path& path) {
        std::ifstream stream(path, std::ios::binary);
        file.assign(std::istreambuf_iterator<char>(stream), {});
        if (file.size() < sizeof(Elf32_Ehdr) || header().e_type != ET_REL || header().e_machine != EM_386)
            throw std::runtime_error(path.string() + " is no relocatable 32-bit x86 object");
    }

    std::span<const Elf32_Shdr> sections() const { return {at<Elf32_Shdr>(header().e_shoff), header().e_shnum}; }

    template <typename Entry> std::span<const Entry> entries(const Elf32_Shdr& section) const {
        return {at<Entry>(section.sh_offset), section.sh_size / sizeof(Entry)};
    }

    std::string name_of(const Elf32_Shdr& section) const { return text(header().e_shstrndx, section.sh_name); }
    std::string text(std::size_t table, std::size_t index) const {
        return at<char>(sections()[table].sh_offset + index);
    }

private:
    const Elf32_Ehdr& header() const { return *at<Elf32_Ehdr>(0); }
    template <typename T> const T* at(std::size_t offset) const { return reinterpret_cast<const T*>(&file.at(offset)); }

    bytes file;
};

/// The C++ name behind a section name such as .text._ZN2pc5printEv.
std::string readable(const std::string& section_name) {
    const std::size_t start = section_name.find("._Z");
    if (start == std::string::npos)
        return section_name;
    // For .text._Z3foov.part.0 this is _Z3foov. Without a further dot the length is huge, and
    // substr stops at the end.
    const std::string mangled = section_name.substr(start + 1, section_name.find('.', start + 1) - start - 1);
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : section_name;
}

piece read_piece(const elf_reader& elf, const Elf32_Shdr& section) {
    if (section.sh_type == SHT_INIT_ARRAY || elf.name_of(section).starts_with(".ctors"))
        throw std::runtime_error("a global needs a constructor to run; make it constinit");
    // ELF allows an alignment of 0 to mean none, the same as 1.
    piece result{readable(elf.name_of(section)), piece::content::zeros, section.sh_size,
                 std::max(section.sh_addralign, 1U)};
    // SHT_NOBITS sections have no bytes in the file, so just their size is kept.
    if (section.sh_type != SHT_NOBITS) {
        result.kind = section.sh_flags & SHF_EXECINSTR ? piece::content::code : piece::content::data;
        const auto contents = elf.entries<std::uint8_t>(section);
        result.contents.assign(contents.begin(), contents.end());
    }
    result.section = elf.name_of(section);
    return result;
}

// R_386_GOTOFF does not have its usual meaning here: it marks a 32-bit field that belongs to a
// call.
reference::form form_of(const Elf32_Rel& relocation) {
    switch (ELF32_R_TYPE(relocation.r_info)) {
    case R_386_16: return reference::form::word;
    case R_386_32: return reference::form::double_word;
    case R_386_GOTOFF: return reference::form::call;
    case R_386_PC16: return reference::form::near_branch;
    default: throw std::runtime_error("a kind of relocation that real mode has no use for");
    }
}

template <typename Number> Number number_at(const piece& holder, std::uint32_t offset) {
    Number value;
    std::memcpy(&value, &holder.contents.at(offset), sizeof value);
    return value;
}

// SHT_REL entries carry no addend; it stands in the field that is to be filled. A 16-bit one is
// extended with its sign, so the bytes FE FF give -2.
std::int32_t addend_at(const piece& holder, std::uint32_t offset, reference::form kind) {
    const bool is_wide = kind == reference::form::double_word || kind == reference::form::call;
    return is_wide ? number_at<std::int32_t>(holder, offset) : number_at<std::int16_t>(holder, offset);
}

} // namespace

object_file::object_file(const std::filesystem::path& path) {
    const elf_reader elf(path);
    // Keyed by section number, as st_shndx and sh_info name sections by it. Sections without
    // SHF_ALLOC, such as debug information, take no memory and are left out.
    for (std::size_t index = 0; index < elf.sections().size(); ++index)
        if (elf.sections()[index].sh_flags & SHF_ALLOC)
            sections.emplace(index, read_piece(elf, elf.sections()[index]));

    // An undefined symbol has no section here and gets an empty location, which define_label can
    // fill in later.
    const auto location_of = [&](const Elf32_Sym& symbol) {
        const auto section = sections.find(symbol.st_shndx);
        return section == sections.end() ? location{} : location{&section->second, symbol.st_value};
    };

    for (const Elf32_Shdr& section : elf.sections()) {
        if (section.sh_type == SHT_SYMTAB) {
            for (const Elf32_Sym& symbol : elf.entries<Elf32_Sym>(section))
                if (const location place = location_of(symbol); place.within)
                    symbols[elf.text(section.sh_link, symbol.st_name)] = place;
        } else if (section.sh_type == SHT_REL && sections.contains(section.sh_info)) {
            piece& holder = sections.at(section.sh_info);
            // sh_link leads from the relocations to their symbol table, and from there to its
            // strings.
            const Elf32_Shdr& table = elf.sections()[section.sh_link];
            for (const Elf32_Rel& relocation : elf.entries<Elf32_Rel>(section)) {
                const Elf32_Sym& symbol = elf.entries<Elf32_Sym>(table)[ELF32_R_SYM(relocation.r_info)];
                const reference::form kind = form_of(relocation);
                holder.references.push_back({relocation.r_offset, kind, elf.text(table.sh_link, symbol.st_name),
                                             location_of(symbol), addend_at(holder, relocation.r_offset, kind)});
            }
        }
    }
}

// Binds just the references that are still open, so a symbol that the object defines wins over a
// label of the same name. They keep the label's address. find does not look among labels.
piece& object_file::define_label(const std::string& name, piece::content kind) {
    piece& label = labels.emplace_back(piece{name, kind});
    for (auto& [index, section] : sections)
        for (reference& use : section.references)
            if (!use.target.within && use.symbol == name)
                use.target = {&label};
    return label;
}

location object_file::find(const std::string& symbol) const {
    if (const auto found = symbols.find(symbol); found != symbols.end())
        return found->second;
    location named;
    for (const auto& [name, place] : symbols) {
        const piece& function = *place.within;
        // `pc::print` finds `pc::print()`. Symbols inside a function are passed over, and two
        // symbols for one piece count once, but two overloads are an error.
        if (!function.is_code() || place.offset != 0 || function.name.substr(0, function.name.find('(')) != symbol ||
            place.within == named.within)
            continue;
        if (named.within)
            throw std::runtime_error("more than one function is called " + symbol);
        named = place;
    }
    if (!named.within)
        throw std::runtime_error("the program has no symbol " + symbol);
    return named;
}

} // namespace lvlink
