#include "screens/settings_snapshot.h"

#include <array>
#include <cstring>

namespace screens {
namespace {

using records::install_state;

constexpr unsigned install_state_offset = records::tail_offset + offsetof(records::settings_tail, install_state);

} // namespace

settings_snapshot::settings_snapshot() : copy(sizeof Data) {
    if (copy)
        pc::far_write(copy.at(), Data);
}

bool settings_snapshot::differs() const {
    const auto* present = reinterpret_cast<const std::uint8_t*>(&Data);
    std::array<std::uint8_t, 304> piece;
    static_assert(sizeof Data % sizeof piece == 0);
    for (unsigned offset = 0; offset < sizeof Data; offset += sizeof piece) {
        pc::far_read(piece, copy.at(offset));
        if (std::memcmp(piece.data(), present + offset, sizeof piece) != 0)
            return true;
    }
    return false;
}

void settings_snapshot::restore() const { pc::far_read(Data, copy.at()); }

void settings_snapshot::renew() {
    const auto earlier = pc::far_read<install_state>(copy.at(install_state_offset));
    pc::far_write(copy.at(), Data);
    pc::far_write(copy.at(install_state_offset), earlier);
}

void settings_snapshot::forget_installation() {
    pc::far_write(copy.at(install_state_offset), install_state::not_installed);
}

} // namespace screens
