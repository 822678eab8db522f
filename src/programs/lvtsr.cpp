/*
 * Leaves the whole run to the installer and returns its result.
 */
#include "resident/installer/installer.h"

extern "C" [[gnu::used]] int program_main() { return resident::install_resident(); }
