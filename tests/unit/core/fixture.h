/*
 * Gives the core tests a fake DOS on which the main program can start, by answering the few
 * interrupt 0x21 functions that it needs. The code under test works on the globals Data and
 * description, so both are cleared for each test. A derived fixture may replace a function
 * afterwards, but must then call tsr_find again, because the search made here has already had its
 * answer.
 */
#pragma once

#include "core/config_file.h"
#include "core/defaults.h"
#include "core/resident_link.h"
#include "fake/dos.h"
#include "records/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace core {

/// A run of the main program in C:\WORK, with an empty environment, no settings and no resident part.
class main_program : public testing::Test, public fake::dos {
protected:
    main_program() {
        constexpr std::uint16_t psp = 0x1000;
        pc::poke16(pc::far_at(psp, pc::psp_environment), psp + 0x10);
        // Drives count from 0, so 2 is C:.
        functions[0x19] = [](pc::registers& call) { call.ax = 2; };
        functions[0x2B] = [](pc::registers& call) { call.ax = 0xFF; };
        functions[0x30] = [](pc::registers& call) { call.ax = 0x1606; };
        functions[0x47] = [this](pc::registers& call) { std::memcpy(at(pc::far_at(call.ds, call.si), 5), "WORK", 5); };
        functions[0x51] = [](pc::registers& call) { call.bx = psp; };
        working_directory = "C:\\WORK\\";
        functions[0x60] = [this](pc::registers& call) {
            const std::string name = name_at(call.ds, call.si);
            const bool has_drive = name.size() > 1 && name[1] == ':';
            // X becomes C:\WORK\X, \X becomes C:\X, and a name with a drive stays as it is.
            const std::string full = has_drive ? name : (name.starts_with('\\') ? "C:" : working_directory) + name;
            std::memcpy(at(pc::far_at(call.es, call.di), full.size() + 1), full.c_str(), full.size() + 1);
        };
        Data = {};
        description.clear();
        tsr_find();
    }

    /// What was printed since the last call, with plain line feeds.
    std::string printed() {
        std::erase(output, '\r');
        return std::exchange(output, "");
    }

    // Compares records whole, including fillers and what follows a text's terminator, so it suits
    // plain data only.
    template <typename Record> static std::string bytes_of(const Record& record) {
        return {reinterpret_cast<const char*>(&record), sizeof record};
    }
};

} // namespace core
