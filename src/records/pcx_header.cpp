/*
 * Reads or overwrites just the header at the start of a picture file.
 */
#include "records/pcx_header.h"

#include "pc/file.h"

namespace records {

bool pcx_read_header(const char* name, pcx_header& header) {
    const pc::file file(name);
    // A picture that is not showable still passes.
    return file && file.read(header) && header.verdict() != pcx_verdict::damaged;
}

bool pcx_write_header(const char* name, const pcx_header& header) {
    pc::file file(name, pc::file_mode::update);
    return file && file.write(header) && file.close();
}

} // namespace records
