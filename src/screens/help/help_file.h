#pragma once

#include "forms/row_store.h"
#include "pc/far_block.h"
#include "runtime/path.h"

// A help file is plain text. Between two lines that begin with %% stands its map, whose lines read
// CHAPTER,PARAGRAPH:TOPIC. The topics follow: a dot and the topic's number, a line for the title, and the text. A line
// that begins with .! is a comment.

namespace screens {

struct help_topic {
    int number = 0;
    runtime::fixed_text<100> title;
    pc::far_pointer text;
    int length = 0;
};

/// The file is open only while it is read, so a child program inherits no handle and its disk may be changed.
class help_file {
public:
    /// A topic's text ends before the line that would make it this long.
    static constexpr int text_limit = 3000;

    explicit help_file(const runtime::path& name) : name(name) {}

    /// False when the file has no map, or there is no memory.
    [[nodiscard]] bool read_map();

    /// The paragraph's topic, or else that of the chapter's paragraph 0, or else 0.
    int find_topic(int chapter, int paragraph) const;

    /// False when the file has no such topic.
    [[nodiscard]] bool load_topic(int number);

    const help_topic& topic() const { return loaded; }

private:
    class reader;

    struct map_entry {
        int chapter;
        int paragraph;
        int topic;
    };

    struct index_entry {
        int topic;
        int position; ///< behind its header line
    };

    bool locate(reader& lines, int number);

    runtime::path name;
    forms::row_store map{sizeof(map_entry)};
    forms::row_store index{sizeof(index_entry)};
    int indexed_up_to = 0; ///< the file position behind the last header that was seen
    pc::far_block text;
    help_topic loaded;
};

} // namespace screens
