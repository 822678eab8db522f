/*
 * Builds a readable report from the settings, the EMS driver and the resident part, and hands it
 * line by line to a sink. The sections run in a fixed order and add pieces of text to one shared
 * `report`, which holds back an unfinished line until a later piece ends it. The settings are
 * loaded first, since the sections read `Data`. The same text can therefore go to the screens or,
 * through a small sink of its own, to standard output.
 */
#include "core/status.h"

#include "core/config_file.h"
#include "core/key_names.h"
#include "core/messages.h"
#include "core/resident_link.h"
#include "pc/ems.h"
#include "runtime/ascii.h"

#include <algorithm>
#include <array>

namespace core {
namespace {

using records::adaptor_kind;
using records::option;

/// The first segment past the 640 KB of conventional memory, where a memory manager can open blocks of its own.
constexpr std::uint16_t upper_memory = 0xA000;

/// Gathers pieces of text into the lines that a sink wants.
class report {
public:
    explicit report(line_sink& sink) : sink(sink) {}

    // A piece may hold part of a line or several lines; each argument is wrapped for the
    // formatter, so that the work itself is compiled only once.
    template <typename... Arguments> void add(runtime::pattern<Arguments...> pattern, const Arguments&... arguments) {
        add_formatted(pattern.characters, {runtime::to_format_argument(arguments)...});
    }

private:
    void add_formatted(const char* pattern, message_arguments arguments) {
        runtime::append_formatted(unsent.buffer(), pattern, arguments);
        std::string_view rest = unsent;
        // With "a\nb\nc" waiting, the sink gets "a" and "b", and "c" stays for the next piece.
        while (runtime::contains(rest, '\n'))
            sink.put_line(runtime::take_until(rest, '\n'));
        unsent.assign(rest);
    }

    line_sink& sink;
    // Nothing flushes this at the end, so the last piece of a report must end its line.
    runtime::fixed_text<256> unsent;
};

// Puts back the line end that `report` strips.
class standard_output final : public line_sink {
    void put_line(std::string_view line) override { print("%s\n", line); }
};

std::string_view chip_name(records::vga_chip chip) {
    // The order must follow `vga_chip`, whose value is the index. A value past the end is reported
    // as generic.
    static constexpr std::array names{"generic", "Paradise equipped", "Tseng equipped", "Video-7 equipped",
                                      "ATI equipped"};
    return names[unsigned(chip) < names.size() ? unsigned(chip) : 0];
}

void report_adaptor(report& out, const records::video_options& video) {
    out.add("Configured for ");
    switch (video.adaptor.kind()) {
    case adaptor_kind::cga: out.add("a CGA"); break;
    case adaptor_kind::ega: out.add("an EGA"); break;
    case adaptor_kind::vga: out.add("a %dk %s VGA", video.display_memory, chip_name(video.adaptor.chip())); break;
    case adaptor_kind::hercules_color:
    case adaptor_kind::hercules: out.add("a Hercules "); break;
    default: out.add("an unrecognized ");
    }
    out.add(" graphics adaptor.\n");
}

void report_ems(report& out) {
    // The driver is asked for its free pages only when it is present. A page is 16 KB, so 10 free
    // pages make 160.
    const unsigned free = pc::ems_driver_present() ? pc::ems_free_pages() * (pc::ems_page_size / kilobyte) : 0;
    // The settings' `max_ems` caps the figure, so a cap of 0 reports no EMS even where the driver
    // has pages free.
    if (const unsigned usable = std::min<unsigned>(free, Data.max_ems); usable != 0)
        out.add("%dk of EMS is available to Lumivant.\n\n", usable);
    else
        out.add("No EMS is available.\n\n");
}

key_text menu_key_name() {
    // The first entry for the menu wins if the table holds several.
    for (const records::hot_key_entry& key : Data.hot_key_table.entries())
        if (key.function_code == records::hot_key_function::menu)
            return key_name(key);
    return "unassigned";
}

/// As MEM /C counts it: the block that DOS keeps for the resident part with the PSP in front of it and the paragraph
/// of DOS's own header before that, to the nearest kilobyte.
unsigned kilobytes_kept(const records::resident_block& block) {
    constexpr unsigned psp_paragraphs = 256 / pc::paragraph_size;
    constexpr unsigned header_paragraphs = 1;
    // All three terms are in paragraphs of 16 bytes. A `resident_size` of 1000 gives 1 + 16 + 1000
    // = 1017 paragraphs, or 16272 bytes, which is reported as 16k.
    const unsigned paragraphs = header_paragraphs + psp_paragraphs + block.resident_size;
    return nearest_kilobytes(paragraphs * pc::paragraph_size);
}

std::string_view state_of(bool is_on) { return is_on ? "enabled" : "disabled"; }

void report_resident_part(report& out) {
    // Both early returns must come before the reads below, which need a resident part to read
    // from.
    if (!tsr_present() || Data.install_state == records::install_state::not_installed) {
        out.add("The TSR is not installed.\n\n");
        return;
    }
    if (Data.install_state == records::install_state::inactive) {
        out.add("The TSR is in memory but inactive until the machine restarts.\n\n");
        return;
    }
    // Read from the resident part and not from `Data`, because its pop-up menu can flip watch and
    // auto view without the settings knowing.
    const auto live = tsr_read(Data.live_flags);
    const records::resident_block block = tsr_block();
    out.add("The TSR is installed and is using %dk of %s memory.\n", kilobytes_kept(block),
            block.psp >= upper_memory ? "upper" : "conventional");
    out.add("Watch is %s, auto view is %s. The menu hot-key is %s.\n\n", state_of(live.has(option::watch)),
            state_of(live.has(option::auto_view)), menu_key_name());
}

std::string_view suffix_kind_name(records::suffix_kind kind) {
    switch (kind) {
    case records::suffix_kind::text_screen: return "Grabbed Text Screen";
    case records::suffix_kind::picture: return "PCX Image";
    case records::suffix_kind::name_list: return "List of Names";
    }
    // Reached only by a value that is none of the enumerators.
    return "Unknown suffix type";
}

void report_files(report& out) {
    out.add("Files with the following suffixes may be viewed:\n");
    // The letters are padded to three places so that the descriptions line up.
    for (const records::suffix_entry& entry : Data.suffixes())
        out.add("%-3s   %s\n", entry.letters(), suffix_kind_name(entry.suffix_kind));
    out.add("\nThe directories in which Lumivant will look for images are:\n%s\n\n", Data.image_path);
    out.add("Grabbed images will be placed in the ");
    if (Data.grab_dir.view() == ".")
        out.add("current directory.\n");
    else
        out.add("directory %s.\n", Data.grab_dir);
}

} // namespace

void write_status(line_sink& sink) {
    load_config_or_defaults();
    report out(sink);
    if (screens_active())
        out.add("Lumivant (tm) Revision %s\n", product_version);
    if (Data.settings_origin == records::settings_origin::defaults)
        out.add("\n\nThe current configuration holds the default settings.\n");
    else
        out.add("\n\nThe current configuration was loaded from %s.\n", Data.config_path);
    report_adaptor(out, Data.global_options.video);
    report_ems(out);
    report_resident_part(out);
    report_files(out);
}

void show_status() {
    standard_output sink;
    write_status(sink);
}

} // namespace core
