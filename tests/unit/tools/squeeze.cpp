// Every scenario runs squeezed code; these are the cases in which the squeezer must hold back.

#include "squeeze/passes.h"

#include <gtest/gtest.h>

#include <sstream>

namespace lvsqueeze {
namespace {

/// A function from its instructions, separated by semicolons.
std::string text_of(const std::string& name, const std::string& instructions) {
    std::string text = "\t.type " + name + ", @function\n" + name + ":\n";
    std::istringstream list(instructions);
    // Skipping white space before each instruction allows the blank after a semicolon. It also
    // ends the loop after a trailing `; `, since nothing is left to read, so no empty instruction
    // comes out.
    for (std::string line; std::getline(list >> std::ws, line, ';');)
        text += (line.ends_with(':') ? "" : "\t") + line + '\n';
    return text + "\t.size " + name + ", .-" + name + '\n';
}

/// A program whose `entry` is called from assembly, and may call `helper`.
program program_of(const std::string& entry, const std::string& helper) {
    // The order of the text fixes the indices that the tests use: functions[0] is `entry` and
    // functions[1] is `helper`. Only `entry` is declared global.
    std::istringstream source("\t.data\ntable:\n\t.text\n\t.globl entry\n" + text_of("entry", entry) +
                              text_of("helper", helper));
    return program::read(source);
}

// Undoes text_of, so that results compare with strings in the same notation: the tab that print
// puts before all but labels is cut off.
std::string listing(const function& listed) {
    std::string text;
    for (const instruction& line : listed.body)
        text += (text.empty() ? "" : "; ") + line.print().substr(line.is_label() ? 0 : 1);
    return text;
}

TEST(squeeze, narrows_only_what_no_reader_can_tell) {
    const struct {
        const char* why;
        // A row without its own helper gets one that just returns and so reads no register.
        std::string given, expected, helper = "ret";
    } cases[] = {
        {"an address needs 16 bits", "leal 4(%eax), %ebx; movb (%ebx), %al; popl %ebx; ret",
         "leaw 4(%eax), %bx; movb (%bx), %al; popl %ebx; ret"},
        {"a sum is no address", "leal 4(%ebx), %eax; ret", "leal 4(%ebx), %eax; ret"},
        {"the flags are read", "addl %edx, %ebx; setc %al; popl %ebx; ret",
         "addl %edx, %ebx; setc %al; popl %ebx; ret"},
        {"the callee needs the lower half", "movl %esi, %edx; call helper; xorl %edx, %edx; ret",
         "movw %si, %dx; call helper; xorl %edx, %edx; ret", "movb %dl, table; ret"},
        {"the value outlives the call", "movl %esi, %edx; call helper; ret", "movl %esi, %edx; call helper; ret"},
        {"assembly may need it all", "movl %esi, %edx; call far_copy; xorl %edx, %edx; ret",
         "movl %esi, %edx; call far_copy; xorl %edx, %edx; ret"},
        {"data lies below 64K, code does not", "xorl %eax, %eax; movl $table, %eax; movl $helper, %eax; ret",
         "xorw %ax, %ax; movw $table, %ax; movl $helper, %eax; ret"},
        {"zeros over zeros", "movzbl %cl, %eax; cmpl $9, %eax; seta %dl; movl $7, %eax; ret",
         "movzbl %cl, %eax; cmpw $9, %ax; seta %dl; movw $7, %ax; ret"},
        {"a signed test would differ", "movzwl %cx, %eax; cmpl $9, %eax; setg %dl; ret",
         "movzwl %cx, %eax; cmpl $9, %eax; setg %dl; ret"},
        {"one way in has no zeros", "je .L1; movzbl %cl, %eax; .L1:; testl %eax, %eax; sete %dl; ret",
         "je .L1; movzbl %cl, %eax; .L1:; testl %eax, %eax; sete %dl; ret"},
    };
    for (const auto& [why, given, expected, helper] : cases) {
        // The passes change the program in place, so each row reads a new one. A row whose text
        // stays the same shows that none of the three touched `entry`.
        program whole = program_of(given, helper);
        narrow_addresses(whole);
        narrow_unread_halves(whole);
        narrow_zero_halves(whole);
        EXPECT_EQ(listing(whole.functions[0]), expected) << why;
    }
}

// Far calls leave four bytes of return address, near ones two. With the saved %ebp cut to %bp as
// well, an argument at 8(%ebp), past 4 + 4 bytes, moves to 4(%ebp), past 2 + 2. Locals lie below
// the frame pointer, so -4(%ebp) stays.
TEST(squeeze, gives_a_near_frame_only_to_a_function_that_no_pointer_leads_to) {
    const std::string helper = "pushl %ebp; movl %esp, %ebp; movl 8(%ebp), %eax; movl -4(%ebp), %edx; leave; ret";

    program called = program_of("call helper; ret", helper);
    shrink_frames(called, true);
    EXPECT_EQ(listing(called.functions[0]), "callw helper; ret");
    EXPECT_EQ(listing(called.functions[1]),
              "pushw %bp; movw %sp, %bp; movl 4(%ebp), %eax; movl -4(%ebp), %edx; leavew; retw");

    // A call through the pointer may come with a far return address, so `helper` must keep its far
    // return. The direct call pushes %cs before a near call, which leaves the same four bytes, and
    // the argument stays at 8(%ebp).
    program pointed_to = program_of("call helper; movl $helper, %eax; ret", helper);
    shrink_frames(pointed_to, true);
    EXPECT_EQ(listing(pointed_to.functions[0]), "pushw %cs; callw helper; movl $helper, %eax; ret");
    EXPECT_EQ(listing(pointed_to.functions[1]),
              "pushl %ebp; movw %sp, %bp; movl 8(%ebp), %eax; movl -4(%ebp), %edx; leave; ret");
}

TEST(squeeze, keeps_every_call_between_the_code_that_lies_apart_and_the_rest_far) {
    const std::string helper = "pushl %ebp; movl %esp, %ebp; movl 8(%ebp), %eax; leave; ret";
    // pushw %cs with a near call works only within a segment, so whichever of the two lies apart,
    // the call to `helper` stays far. The call to far_copy is shortened only when `entry` stays
    // with the assembly.
    for (const bool entry_lies_apart : {false, true}) {
        program whole = program_of("call helper; call far_copy; ret", helper);
        whole.apart.insert(entry_lies_apart ? "entry" : "helper");
        shrink_frames(whole, true);
        // Assembly lies with the code that stays.
        EXPECT_EQ(listing(whole.functions[0]),
                  entry_lies_apart ? "call helper; call far_copy; ret" : "call helper; pushw %cs; callw far_copy; ret");
        EXPECT_EQ(listing(whole.functions[1]), "pushl %ebp; movw %sp, %bp; movl 8(%ebp), %eax; leave; ret");
    }

    // A function that both segments call is near when enough calls from its own segment pay for an entry from the
    // other.
    for (const int calls_within : {3, 4}) {
        std::string calls;
        for (int call = 0; call < calls_within; ++call)
            calls += "call helper; ";
        std::istringstream source("\t.text\n\t.globl entry\n" + text_of("entry", calls + "ret") +
                                  text_of("helper", "movl $1, %eax; ret") + text_of("viewer", "call helper; ret"));
        program both = program::read(source);
        both.apart.insert("viewer");
        shrink_frames(both, true);
        const bool is_near = calls_within == 4;
        EXPECT_TRUE(listing(both.functions[0]).starts_with(is_near ? "callw helper;" : "pushw %cs; callw helper;"));
        // The far entry takes viewer's far call, calls `helper` near and then returns far, so each
        // return pops what its own call pushed. That puts a second return address on the stack,
        // which this helper, taking no arguments from there, does not notice.
        EXPECT_EQ(listing(both.functions[1]),
                  is_near ? "movl $1, %eax; retw; .Lfar_entry_helper:; callw helper; lretw" : "movl $1, %eax; ret");
        EXPECT_EQ(listing(both.functions[2]), is_near ? "call .Lfar_entry_helper; ret" : "call helper; ret");
    }

    // Runs are shared within a segment only, each with a routine there.
    const std::string run = "movl $1, %eax; movl $2, %edx; movl $3, %ecx; movl $4, %ebx; addl %edx, %eax; ";
    // `entry` holds the run twice and `helper` once. The one in `helper` has no second within its
    // own segment, so it must stay written out although the same run is shared elsewhere.
    program whole = program_of(run + run + "ret", run + "ret");
    whole.apart.insert("helper");
    share_repeated_runs(whole);
    // An ASSERT, since functions[2], the new routine, is read below.
    ASSERT_EQ(whole.functions.size(), 3U);
    EXPECT_EQ(listing(whole.functions[1]), run.substr(0, run.size() - 2) + "; ret");
    EXPECT_FALSE(whole.lies_apart(whole.functions[2].name));
}

} // namespace
} // namespace lvsqueeze
