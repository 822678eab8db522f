// lvlink OBJECT LAYOUT EXE MAP: makes a DOS executable, and a map of it, from a program in one relocatable object.
// lvlink --apart OBJECT LAYOUT LIST: names the sections of the functions that lie apart, one a line, for lvsqueeze.

#include "exe_file.h"

#include <fstream>
#include <iomanip>
#include <iostream>

namespace lvlink {
namespace {

void list(std::ostream& map, const group& listed) {
    map << '\n' << listed.name << ": " << listed.size << " bytes at " << listed.start << '\n';
    for (const piece* item : listed.pieces)
        map << std::setw(7) << item->position << std::setw(7) << item->size << "  " << item->name << '\n';
}

std::uint32_t size_of(const std::vector<group>& groups) {
    std::uint32_t size = 0;
    for (const group& counted : groups)
        size += counted.size;
    return size;
}

/// A summary line, then each piece's position, size and name. Data positions are offsets in the data segment.
void write_map(std::ostream& map, const std::string& name, const program& linked) {
    map << name << ": " << size_of(linked.code) << " bytes of code";
    if (!linked.overlays.empty())
        map << " and " << size_of(linked.overlays) << " in " << linked.overlays.size() << " overlays";
    map << ", " << linked.data.size << " of 65536 in the data segment (" << linked.stack_size << " of them stack)\n";
    for (const std::vector<group>* groups : {&linked.code, &linked.overlays})
        for (const group& code : *groups)
            list(map, code);
    list(map, linked.data);
}

void list_apart(const std::vector<std::filesystem::path>& paths) {
    object_file object(paths[1]);
    const program linked = lay_out(object, read_layout(paths[2]));
    std::ofstream list(paths[3]);
    for (const group& overlay : linked.overlays)
        for (const piece* function : overlay.pieces)
            list << function->section << '\n';
    if (!list.flush())
        throw std::runtime_error("cannot write " + paths[3].string());
}

void link(const std::vector<std::filesystem::path>& paths) {
    if (paths.size() == 4 && paths[0] == "--apart")
        return list_apart(paths);
    if (paths.size() != 4)
        throw std::runtime_error("usage: lvlink OBJECT LAYOUT EXE MAP, or lvlink --apart OBJECT LAYOUT LIST");
    object_file object(paths[0]);
    const program linked = lay_out(object, read_layout(paths[1]));
    const bytes contents = make_exe(linked);

    std::ofstream exe(paths[2], std::ios::binary);
    exe.write(reinterpret_cast<const char*>(contents.data()), std::streamsize(contents.size()));
    std::ofstream map(paths[3]);
    write_map(map, paths[2].filename(), linked);
    if (!exe.flush() || !map.flush())
        throw std::runtime_error("cannot write " + paths[2].string() + " and its map");
}

} // namespace
} // namespace lvlink

int main(int count, char** arguments) {
    try {
        lvlink::link({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        std::cerr << "lvlink: " << error.what() << '\n';
        return 1;
    }
}
