# Makes DOSBox's DOS as strict as a real one.
# - The InDOS flag is up during a call, to say that DOS must not be entered again. Calls that do so are counted.
# - The console functions, 01h to 0Ch, ask the BIOS for keys and work apart from the file functions, which resident
#   programs may use inside them after all. While one of them waits for a key, DOS says so by calling INT 28h.
# - Drive A can be not ready, or write-protected. DOS then asks the critical-error handler, INT 24h, what to do.
# - The user can answer Abort to that question, and a Ctrl-Break that the BIOS has noted ends the program that waits
#   for a key, or, as in FreeDOS, the program that next calls DOS for anything but its vectors and its PSP.
# - Like older FreeDOS kernels, it can read a line from the console through a handle (3Fh) itself, calling INT 28h
#   while it waits for each key, though DOS's file functions are then in use.
    .include "guest.inc"
    begin install

# Shared with the rig: `strict_dos` in guests.h.
reentries:      .word 0
critical_errors: .word 0
drive_ready:    .byte 1
user_answer:    .byte 3         # to the critical-error question: Fail
breaks:         .word 0         # Ctrl-Breaks acted on
drive_a_error:  .byte 2         # what a drive A that is not ready raises; FreeDOS raises 12, general failure, if empty
idle_in_handle_reads: .byte 0   # 3Fh from standard input calls INT 28h while it waits
breaks_at_every_call: .byte 0   # a noted Ctrl-Break is acted on at the next call, not only in a wait for a key
drive_a_write_protected: .byte 0

in_console:     .byte 0         # the call in progress is a console function
pending_scan_code: .byte 0
old_dos:        .long 0
in_dos:         .long 0         # the flag's address; the critical-error flag is the byte before it

# Applies an instruction to one of DOS's two flags, and leaves the processor's flags alone.
.macro change_flag instruction, offset=0
    pushfw
    pushw %ds
    pushw %bx
    ldsw %cs:in_dos, %bx
    \instruction \offset(%bx)
    popw %bx
    popw %ds
    popfw
.endm

on_dos:
    on_function pass_on, 0x25, 0x33, 0x34, 0x35, 0x50, 0x51, 0x62   # safe at any time
    callw count_reentry
    on_function pass_on, 0x00, 0x31, 0x4b, 0x4c                     # these start and end programs
    change_flag incb
    cmpb $0, %cs:breaks_at_every_call
    je 1f
    pushw %ax
    callw act_on_break
    popw %ax
1:  cmpb $last_console_function, %ah
    jbe console_call
    sti
try_call:
    cmpb $read_handle, %ah
    je handle_read
    cmpb $0, %cs:drive_ready
    jne 1f
    callw test_for_drive_a
    je drive_not_ready
1:  cmpb $0, %cs:drive_a_write_protected
    je 2f
    callw test_for_change_on_drive_a
    je drive_write_protected
2:  call_handler old_dos
leave_dos:
    change_flag decb
    return_with_flags
pass_on:
    ljmpw *%cs:old_dos

    last_console_function = 0x0c
count_reentry:
    pushw %ds
    pushw %bx
    ldsw %cs:in_dos, %bx
    movb (%bx), %bl
    cmpb $last_console_function, %ah
    jbe 1f
    subb %cs:in_console, %bl
1:  cmpb $0, %bl
    jle 2f
    incw %cs:reentries
2:  popw %bx
    popw %ds
    retw

# ---- The console

# Which stack a call works on is settled before interrupts are allowed again, and for as long as DOS is entered.
console_call:
    incb %cs:in_console
    sti
    callw serve_console
    cli
    pushfw
    decb %cs:in_console
    popfw
    jmp leave_dos

serve_console:
    on_function read_echoed, 0x01
    on_function direct_console, 0x06
    on_function read_character, 0x07, 0x08
    on_function read_line, 0x0a
    on_function input_status, 0x0b
    call_handler old_dos
    retw

read_echoed:
    callw read_character
    jmp echo

# DL = FFh asks for a character without waiting: ZF = 1 when there is none.
    no_wait = 0xff
direct_console:
    cmpb $no_wait, %dl
    je poll_character
    call_handler old_dos
    retw

input_status:
    movb $0, %al
    callw character_waits
    jz 1f
    movb $0xff, %al
1:  retw

# DS:DX holds the line's room, then its length, then its characters.
    enter_key = 13
read_line:
    pushaw
    movw %dx, %si
    xorw %bx, %bx
1:  callw read_character
    movb %al, 2(%bx, %si)
    cmpb $enter_key, %al
    je 2f
    leaw 1(%bx), %cx
    cmpb (%si), %cl
    jae 1b
    incw %bx
    callw echo
    jmp 1b
2:  movb %bl, 1(%si)
    callw echo
    popaw
    retw

# Like read_character, but sets the zero flag at once when no key waits.
poll_character:
    callw character_waits
    jnz 1f
    movb $0, %al
    retw
1:  callw read_character
    testw %sp, %sp                  # clears the zero flag
    retw

# Clears the zero flag when a character waits.
character_waits:
    cmpb $0, %cs:pending_scan_code
    jne 1f
    pushw %ax
    movb $0x01, %ah
    int $0x16
    popw %ax
1:  retw

# Gives the next character in AL. A key without one comes as 0, then its scan code.
read_character:
    pushw %bx
    movb %ah, %bh
    movb $0, %al
    xchgb %al, %cs:pending_scan_code
    testb %al, %al
    jnz 2f
1:  callw act_on_break
    int $0x28
    movb $0x01, %ah
    int $0x16
    jz 1b
    movb $0x00, %ah
    int $0x16
    testb %al, %al
    jnz 2f
    movb %ah, %cs:pending_scan_code
2:  movb %bh, %ah
    popw %bx
    retw

echo:
    pushaw
    movb $0x0e, %ah
    movw $7, %bx
    int $0x10
    popaw
    retw

# ---- A line from the console through a handle, as older kernels read it

# BX is the handle, CX the room at DS:DX. Gives the line's length, with its CR and LF, in AX.
    read_handle = 0x3f
    standard_input = 0
    backspace = 8
    line_feed = 10
handle_read:
    cmpb $0, %cs:idle_in_handle_reads
    je 1f
    cmpw $standard_input, %bx
    je 2f
1:  call_handler old_dos
    jmp leave_dos
2:  pushw %cx
    pushw %di
    movw %dx, %di
    addw %dx, %cx
    subw $2, %cx                    # where the characters end, with room behind for CR and LF
3:  callw read_character
    testb %al, %al
    jnz 4f
    callw read_character            # the scan code of a key without a character
    jmp 3b
4:  cmpb $enter_key, %al
    je 6f
    cmpb $backspace, %al
    jne 5f
    cmpw %dx, %di
    je 3b
    decw %di
    callw echo
    jmp 3b
5:  cmpw %cx, %di
    jae 3b
    movb %al, (%di)
    incw %di
    callw echo
    jmp 3b
6:  movw $enter_key + (line_feed << 8), (%di)
    callw echo
    movb $line_feed, %al
    callw echo
    leaw 2(%di), %ax
    subw %dx, %ax
    popw %di
    popw %cx
    clc
    jmp leave_dos

# ---- The drive

# Sets the zero flag when the call in the registers needs drive A.
test_for_drive_a:
    on_function by_number, 0x1c, 0x32, 0x36, 0x47
    on_function by_path, 0x39, 0x3a, 0x3b, 0x3c, 0x3d, 0x41, 0x43, 0x4e, 0x56, 0x5a, 0x5b
    retw
by_number:
    testb %dl, %dl
    jz by_current_drive
    cmpb $1, %dl
    retw
# Sets the zero flag when the call in the registers would change what drive A holds.
test_for_change_on_drive_a:
    on_function by_path, 0x39, 0x3a, 0x3c, 0x41, 0x56, 0x5a, 0x5b
    retw
by_path:
    pushw %bx
    movw %dx, %bx
    movw (%bx), %bx
    orb $'a' - 'A', %bl
    cmpb $':', %bh
    jne 1f
    cmpb $'a', %bl
    popw %bx
    retw
1:  popw %bx
by_current_drive:
    pushw %ax
    movb $0x19, %ah
    call_handler old_dos
    testb %al, %al
    popw %ax
    retw

    reading_directory_of_a = 0x3c00     # and Ignore, Retry and Fail are allowed
    writing_directory_of_a = 0x3d00
    writing = 0x01
    write_protect = 0
    retry = 1
    abort = 2
    path_not_found = 3
    failed_in_critical_error = 83
drive_not_ready:
    pushaw
    movw $reading_directory_of_a, %ax
    movzbw %cs:drive_a_error, %di
    callw raise_critical_error
    cmpb $retry, %al
    popaw
    je try_call
# Like real DOS, this takes Ignore as Fail when it is a directory that cannot be read.
    on_function no_such_drive, 0x1c, 0x32, 0x36
    movw $path_not_found, %ax
    stc
    jmp leave_dos
no_such_drive:
    movw $0xffff, %ax
    jmp leave_dos

drive_write_protected:
    pushaw
    movw $writing_directory_of_a, %ax
    movw $write_protect, %di
    callw raise_critical_error
    cmpb $retry, %al
    popaw
    je try_call
    movw $failed_in_critical_error, %ax
    stc
    jmp leave_dos

# Asks INT 24h about the error in AX and DI, and gives its answer in AL. Abort ends the program.
raise_critical_error:
    incw %cs:critical_errors
    change_flag decb
    change_flag incb, -1
    movw %cs, %bp
    movw $block_device, %si
    int $0x24
    change_flag decb, -1
    cmpb $abort, %al
    je end_program
    change_flag incb
    retw
end_program:
    exit 255

block_device:   .word 0xffff, 0xffff, 0

# What the user sees when a program has no handler of its own. The answer is Fail unless the rig says otherwise.
ask_user:
    pushw %si
    movw $not_ready, %si
    testb $writing, %ah
    jz 1f
    movw $write_protected, %si
1:  callw say
    movw $question, %si
    callw say
    popw %si
    movb %cs:user_answer, %al
    iretw
not_ready:      .asciz "\r\nNot ready reading drive A"
write_protected: .asciz "\r\nWrite protect error writing drive A"
question:       .asciz "\r\nAbort, Retry, Fail?"

# Writes the text at CS:SI.
say:
    lodsb %cs:(%si), %al
    testb %al, %al
    jz 1f
    callw echo
    jmp say
1:  retw

# ---- Aborts and breaks
# Like FreeDOS, this looks at the BIOS's Ctrl-Break flag while it waits for a key, or at every call when asked to, and
# calls INT 23h when it is set.
# Unless the program has a handler of its own, that ends it.
    bios_break_flag = 0x71
    break_pressed = 0x80
act_on_break:
    pushw %ds
    pushw $bios_segment
    popw %ds
    testb $break_pressed, bios_break_flag
    jz 1f
    andb $~break_pressed, bios_break_flag
    incw %cs:breaks
    pushw %si
    movw $break_echo, %si
    callw say
    popw %si
    change_flag decb
    int $0x23
    change_flag incb
1:  popw %ds
    retw
break_echo:     .asciz "^C\r\n"

end_on_break:
    exit 255
# ---- end of aborts and breaks

    inherited_critical_handler = 0x12   # in the PSP: DOS sets INT 24h from here when the program ends
    inherited_break_handler = 0x0e      # and INT 23h from here
install:
    dos 0x34
    movw %bx, in_dos
    movw %es, in_dos + 2
    movw $ask_user, inherited_critical_handler
    movw %cs, inherited_critical_handler + 2
    movw $end_on_break, inherited_break_handler
    movw %cs, inherited_break_handler + 2
    hook 0x21, on_dos, old_dos
    stay_resident install
