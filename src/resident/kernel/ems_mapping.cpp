#include "resident/kernel/ems_mapping.h"

#include "pc/ems.h"
#include "records/settings.h"

namespace resident {
namespace {

/// The driver has room for one saved mapping under our handle, so only the outermost save reaches it.
std::uint8_t ems_mapping_depth = 0;

} // namespace

bool hold_ems_mapping() {
    const bool held = ems_mapping_depth > 0 || (Data.ems_present && pc::ems_save_mapping(Data.ems_handle));
    if (held)
        ++ems_mapping_depth;
    return held;
}

void let_go_of_ems_mapping() {
    if (--ems_mapping_depth == 0)
        pc::ems_restore_mapping(Data.ems_handle);
}

bool ems_mapping_held() { return ems_mapping_depth > 0; }

saved_ems_mapping::saved_ems_mapping() : saved(hold_ems_mapping()) {}

saved_ems_mapping::~saved_ems_mapping() {
    if (saved)
        let_go_of_ems_mapping();
}

void release_ems_page() {
    if (Data.ems_present)
        pc::ems_release(Data.ems_handle);
    Data.ems_present = false;
}

} // namespace resident
