# Every way into the resident part. A handler with nothing to do passes the interrupt on within a few instructions;
# for all else it calls C++ through `activate`.
#
# These routines lie in the data segment, beside the resident block. So CS reaches the block before any other segment
# register is ours, C++ reaches it as a plain variable, and LVMAIN needs one segment value for block and handlers.
    .code16
    .section .data.handlers, "aw"

# records::resident_block
    print_screen_record = block + 0x06
    keyboard_record = block + 0x1e
    timer_record = block + 0x26
    dos_record = block + 0x2e
    idle_record = block + 0x36
    busy_flags = block + 0x3e
    call_function = block + 0x3f
    call_depth = block + 0x40
    pending = block + 0x41
    indos = block + 0x48
    watch_countdown = block + 0x4e
    watch_method = block + 0x50
    hot_key_method = block + 0x51
    error_trap = block + 0x52

    active = 7                      # in a vector record, which begins with the old vector
    in_dos_call = 0x04
    action_bit = 3
    in_action = 1 << action_bit
    by_keyboard = 0x02
    by_timer = 0x04
    error_seen = 0x02

    bios_segment = 0x40
    bios_video_mode = 0x49
    bios_tick_count = 0x6c

.macro handler name
    .globl \name
\name:
.endm

.macro pass_on record
    ljmpw *%cs:\record
.endm

# Calls the previous handler as the INT instruction would.
.macro call_previous record
    pushfw
    lcallw *%cs:\record
.endm

.macro unless_active record, target
    cmpb $0, %cs:\record + active
    je \target
.endm

.macro if_in_action target
    testb $in_action, %cs:busy_flags
    jnz \target
.endm

.macro run function
    pushl $\function
    callw activate
.endm

.macro serve_pending_action
    cmpb $0, %cs:pending
    je .Lnone\@
    run on_action_pending
.Lnone\@:
.endm

# The moments at which DOS lets a pending action come up that the user can foresee: when the program next calls DOS, and
# when DOS comes back from the call that held the action back, the outermost one. Never while LVMAIN has suspended us.
.macro serve_pending_action_in_dos
    cmpb $0, %cs:pending
    je .Lnone\@
    unless_active idle_record, .Lnone\@
    run on_action_pending
.Lnone\@:
.endm

.macro watch_poll
    subw $1, %cs:watch_countdown
    jnc .Lcounting\@
    callw scan_once_a_tick
.Lcounting\@:
.endm

# ---- Into C++

# Calls the function whose address is on the stack, with AX and DX as its arguments, on the resident stack and with the
# busy bit held. While the bit is held already it calls nothing, so nothing ever nests on that stack.
# Sets the carry flag when the function ran and answered true. All registers and the other flags are kept.
activate:
    btsw $action_bit, %cs:busy_flags
    cmc
    jc 1f
    retw $4
1:  popw %cs:way_back
    popl %cs:function
    pushw %cs:way_back
    movl %esp, %cs:caller_stack
    movw %ss, %cs:caller_stack + 4
    lssl %cs:own_stack, %esp

    # Compiled code counts on a stack pointer that is a multiple of four.
    pushfl
    pushal
    pushw %ds
    pushw %es
    pushw %fs
    pushw %gs
    pushw %cs
    popw %ds
    pushw %cs
    popw %es
    cld
    sti
    movzwl %ax, %eax
    movzwl %dx, %edx
    lcallw *function
    movb %al, answer
    popw %gs
    popw %fs
    popw %es
    popw %ds
    popal
    popfl

    lssl %cs:caller_stack, %esp
    btw $0, %cs:answer
    pushfw
    andb $~in_action, %cs:busy_flags
    popfw
    retw

# Sets the carry flag unless this tick has had its scan.
scan_once_a_tick:
    movw $0, %cs:watch_countdown
    pushw %ds
    pushw %ax
    ldsw %cs:last_tick, %ax
    cmpw bios_tick_count, %ax
    jne 1f
    popw %ax
    popw %ds
    retw
1:  movw bios_tick_count, %ax
    movw %ax, %cs:last_tick
    popw %ax
    popw %ds
    run on_watch_due
    stc
    retw

# ---- INT 16h: AH = 00h or 10h reads a key, 01h or 11h asks whether one is waiting.

    not_a_read = 0xef
    neither = 0xee

handler int16_hook
1:  unless_active keyboard_record, keyboard_passes
    if_in_action keyboard_passes
    sti
    serve_pending_action
    testb $not_a_read, %ah
    jz read_request

    testb $by_keyboard, %cs:watch_method
    jz 2f
    watch_poll
2:  testb $neither, %ah
    jnz keyboard_passes
    testb $by_keyboard, %cs:hot_key_method
    jz keyboard_passes
    pushw %dx
    movw %ax, %dx
    call_previous keyboard_record
    jnz key_waiting
status_known:
    popw %dx
    lretw $2                        # with the present flags, as the BIOS does

key_waiting:
    run on_key
    jc 3f
    testw %sp, %sp                  # clears the zero flag
    jmp status_known
3:  xorw %ax, %ax
    jmp status_known

keyboard_passes:
    pass_on keyboard_record

read_request:
    testb $by_keyboard, %cs:watch_method
    jz 5f
    # The read may block for long, so the screen is scanned first, even if that means waiting for the next tick.
4:  callw scan_once_a_tick
    jc 5f
    pushw %ax
    incb %ah
    call_previous keyboard_record
    popw %ax
    jz 4b
5:  testb $by_keyboard, %cs:hot_key_method
    jz keyboard_passes
    pushw %dx
    movw %ax, %dx
    call_previous keyboard_record
    run on_key
    jc 6f
    popw %dx
    iretw
6:  movw %dx, %ax                   # a hot key: the program goes on waiting for one of its own
    popw %dx
    jmp 1b

# ---- INT 1Ch: the timer tick, which paces the watch when the settings say so

# The tick counts as one from the start, also for the keyboard calls of the handlers before us.
handler timer_hook
    unless_active timer_record, 1f
    if_in_action 1f
    testb $by_timer, %cs:watch_method
    jz 1f
    incb %cs:serving_tick
    call_previous timer_record
    watch_poll
    decb %cs:serving_tick
    iretw
1:  pass_on timer_record

# ---- INT 21h: DOS

# records/resident_block.h
    private_call_function = 0x2b01
    private_call_cx = 0x4c55
    private_call_dx = 0x4d49
    found = 2

# These do not come back here, or take their caller's segment from the return address.
    terminate = 0x00
    create_psp = 0x26
    keep_resident = 0x31
    execute = 0x4b
    exit = 0x4c

handler int21_hook
    cmpb $keep_resident, %ah
    ja 2f
    je program_ends
    cmpw $private_call_function, %ax
    je set_date
    cmpb $create_psp, %ah
    je dos_passes
    cmpb $terminate, %ah
    je program_ends

# A driver that DOS calls for a key may call DOS again (50h, 51h and 62h are allowed at any time), and so may the
# handlers of its idle call and of critical errors. So each call keeps the mark that it finds, function and depth, on
# the stack and puts it back as it returns, and only the outermost return leaves DOS free.
marked_call:
    unless_active dos_record, dos_passes
    cmpw $0, %cs:call_depth         # and `pending` behind it
    je 4f
    callw let_go_of_a_stale_mark
    serve_pending_action_in_dos
4:  pushw %cs:call_function         # and `call_depth` behind it
    movb %ah, %cs:call_function
    incb %cs:call_depth
    orb $in_dos_call, %cs:busy_flags
    pushw %bp
    movw %sp, %bp
    pushw 8(%bp)                    # the caller's flags, most of which DOS hands back as they are
    movw (%bp), %bp
    lcallw *%cs:dos_record
    popw %cs:discarded
    popw %cs:call_function          # function and depth at once, which no interrupt can come between
    pushfw
    cmpw $0, %cs:call_depth
    jne 6f
    andb $~in_dos_call, %cs:busy_flags
5:  popfw
    lretw $2
6:  cmpb $0, %cs:call_depth
    jne 5b                          # within a call that goes on
    andb $~in_dos_call, %cs:busy_flags
    serve_pending_action_in_dos
    jmp 5b

# A call that DOS never returns from, as when it ends the program amid one, leaves its mark behind. A DOS that counts
# its calls in InDOS counts none only outside them, or while a critical-error handler runs, when it keeps actions out
# by itself; so a call that finds the count at 0 has no call of ours around it. Under a DOS that counts none of its
# calls, no call is taken to lie inside another.
let_go_of_a_stale_mark:
    cmpb $0, %cs:call_depth
    je 1f
    pushw %ds
    pushw %bx
    ldsw %cs:indos, %bx
    cmpb $0, (%bx)
    popw %bx
    popw %ds
    jne 1f
    movb $0, %cs:call_depth
    andb $~in_dos_call, %cs:busy_flags
1:  retw

2:  cmpb $exit, %ah
    je program_ends
    cmpb $execute, %ah
    jne marked_call
# What is pending over the program that starts another comes up first, or, when that program has ended already, is dropped.
    serve_pending_action_in_dos
    jmp dos_passes
# An action that is pending over this program must not come up over the next one.
program_ends:
    cmpb $0, %cs:pending
    je dos_passes
    run on_program_end
dos_passes:
    pass_on dos_record

set_date:
    cmpw $private_call_cx, %cx
    jne marked_call
    cmpw $private_call_dx, %dx
    jne marked_call
    testw %bx, %bx
    jz 3f
    xchgw %ax, %bx
    run on_request
    xchgw %ax, %bx
    iretw
3:  movb $found, %al
    pushw %cs
    popw %es
    movw $block, %dx
    iretw

# ---- INT 28h: DOS waits for a key

handler idle_hook
    unless_active idle_record, 1f
    cmpb $0, %cs:pending
    je 1f
    run on_dos_idle
1:  pass_on idle_record

# ---- INT 05h: Print Screen

    last_color_text_mode = 3
    mono_text_mode = 7

handler print_screen_handler
    unless_active print_screen_record, 2f
    if_in_action 1f
    run on_print_screen
    jnc 2f
    iretw

    # The resident stack is in use, so a graphics screen is printed by the action itself, when it waits for a key.
1:  pushw %ds
    pushw $bios_segment
    popw %ds
    cmpb $mono_text_mode, bios_video_mode
    je 3f
    cmpb $last_color_text_mode, bios_video_mode
3:  popw %ds
    jbe 2f
    movb $1, %cs:print_screen_wanted
    iretw
2:  pass_on print_screen_record

# ---- Traps, in place during an action and while the installer holds its hooks

    may_fail = 0x08
    ignore = 0
    fail = 3

# INT 24h. An ignored error would pass for success, so that answer is given only where DOS offers no other but Abort.
handler critical_error_trap
    orb $error_seen, %cs:error_trap
    movw %di, %cs:last_critical_error
    movb %al, %cs:last_critical_error + 1
    movb $ignore, %al
    testb $may_fail, %ah
    jz 1f
    movb $fail, %al
# INT 1Bh: Ctrl-Break
handler break_trap
1:  iretw

# INT 23h: Ctrl-C. Only the installer acts on the note, by giving up.
handler ctrl_c_trap
    movb $1, %cs:ctrl_c_noted
    iretw

    .globl own_stack, print_screen_wanted, last_critical_error, ctrl_c_noted
own_stack:      .space 6
caller_stack:   .space 6
function:       .long 0
way_back:       .word 0
last_tick:      .word 0, bios_segment   # one instruction loads both
discarded:      .word 0
answer:         .byte 0
print_screen_wanted: .byte 0
ctrl_c_noted:   .byte 0
last_critical_error: .byte 0, 0         # the code and the drive
