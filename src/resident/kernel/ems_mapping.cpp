#include "resident/kernel/ems_mapping.h"

#include "pc/ems.h"
#include "records/settings.h"

namespace resident {
namespace {

/// The driver has room for one saved mapping under our handle, so only the outermost save reaches it.
std::uint8_t ems_mapping_depth = 0;

} // namespace

saved_ems_mapping::saved_ems_mapping()
    : saved(ems_mapping_depth > 0 || (Data.ems_present && pc::ems_save_mapping(Data.ems_handle))) {
    if (saved)
        ++ems_mapping_depth;
}

saved_ems_mapping::~saved_ems_mapping() {
    if (saved && --ems_mapping_depth == 0)
        pc::ems_restore_mapping(Data.ems_handle);
}

bool ems_mapping_held() { return ems_mapping_depth > 0; }

void release_ems_page() {
    if (Data.ems_present)
        pc::ems_release(Data.ems_handle);
    Data.ems_present = false;
}

} // namespace resident
