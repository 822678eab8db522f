#pragma once

#include "fake/machine.h"
#include "pc/file.h"

#include <limits>
#include <map>
#include <set>
#include <string>

namespace fake {

/// A machine whose DOS has files, memory blocks and a standard output. A test adds any other function that it needs.
struct dos : machine {
    dos();

    /// By upper-case name, exactly as the program spells it: there are no directories.
    std::map<std::string, std::string> files;
    /// Upper case, with a closing backslash: a name that begins with it is spelled without it.
    std::string working_directory;
    /// Character devices, which DOS opens under their names as well; nothing may read or write them.
    std::set<std::string> devices;
    std::size_t free_disk_space = std::numeric_limits<std::size_t>::max();
    std::string output;

    struct open_file {
        std::string name;
        std::size_t position = 0;
    };
    std::map<std::uint16_t, open_file> handles;

    /// The size in paragraphs of each allocated block, by its segment.
    std::map<std::uint16_t, unsigned> blocks;
    unsigned end_of_memory = 0xA000;

    /// By the function number in AH.
    std::map<std::uint8_t, std::function<void(pc::registers&)>> functions;

    static void fail(pc::registers& call, pc::dos_error error);
    std::string name_at(std::uint16_t segment, std::uint16_t offset);

private:
    void open(pc::registers& call);
    void read(pc::registers& call);
    void write(pc::registers& call);
    void seek(pc::registers& call);
    void rename(pc::registers& call);
    void allocate(pc::registers& call);
    void release(pc::registers& call);
    std::uint8_t* guard_of(std::uint16_t block);

    std::set<std::uint16_t> guarded; ///< the blocks that the program allocated
};

} // namespace fake
