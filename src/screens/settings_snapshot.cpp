#include "screens/settings_snapshot.h"

namespace screens {
namespace {

using records::install_state;

constexpr unsigned install_state_offset = records::tail_offset + offsetof(records::settings_tail, install_state);

} // namespace

void settings_snapshot::renew_settings() {
    const auto earlier = pc::far_read<install_state>(copy.at(install_state_offset));
    renew();
    pc::far_write(copy.at(install_state_offset), earlier);
}

void settings_snapshot::forget_installation() {
    pc::far_write(copy.at(install_state_offset), install_state::not_installed);
}

} // namespace screens
