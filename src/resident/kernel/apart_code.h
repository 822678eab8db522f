#pragma once

#include <cstdint>

// The actions' own code lies apart from the code that stays: in the program file, behind the image that DOS loads. The
// linker leads every way into it through a stub among the code that stays. The installer puts it in the resident
// part's EMS pages behind the screen's, which an action maps into the upper half of the page frame before it begins;
// where they cannot be had, it lies in conventional memory behind the code that stays.

namespace resident {

/// The EMS pages that the code needs of its own.
unsigned apart_code_pages();

/// The paragraphs that the code takes in conventional memory while it loads.
unsigned apart_code_paragraphs();

/// The paragraphs of code loaded into conventional memory that it keeps once it has moved: the positions of its segment
/// words stay behind, and so does the code for pictures in EMS unless `for_ems_pictures`.
unsigned apart_code_paragraphs_kept(bool for_ems_pictures);

/// Reads the code from the program file, into our EMS pages behind the first when `into_ems`, or else to `segment`, and
/// fits it to run there. False when the file cannot be read.
[[nodiscard]] bool load_apart_code(const char* program_file, bool into_ems, std::uint16_t segment);

/// Maps our EMS pages that hold the code, where they do, into the page frame. False when that fails, or when no
/// `saved_ems_mapping` lives: the code cannot be entered then. The mapping holds while that one lives, since the kit
/// maps the pages back after it borrows their windows.
[[nodiscard]] bool map_apart_code();

/// Fits code in conventional memory to run at `segment`, where `stay_with_apart_code` is to move `paragraphs` of it.
void aim_apart_code_at(std::uint16_t segment, unsigned paragraphs);

/// Ends the installer as a resident program that keeps `paragraphs` of memory. When `opens`, code in conventional
/// memory first moves down as aimed, and the busy bit goes last, since an action may begin at once. It lies among the
/// code that stays, since what it moves over may be the code that called it.
[[noreturn]] void stay_with_apart_code(unsigned paragraphs, std::uint8_t exit_code, bool opens);

} // namespace resident
