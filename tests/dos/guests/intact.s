# A program that checks whether it was harmed while it waited for one key, which it then prints like KEYS.
# The exit code has a bit for each kind of harm.
#   INTACT B   waits in the BIOS          INTACT E   polls and reads through the enhanced functions
#   INTACT D   reads through DOS          INTACT S   spins, calling nothing until a key has come
    .include "guest.inc"
    begin main
    .include "harm.inc"

    mouse_changed = 0x08

main:
    callw set_up_dos
    callw set_up_ems
    callw set_up_mouse

    pattern_registers
    record_registers before
    callw read_key
    record_registers after
    check_registers before, after
    callw print_hex
    callw check_dos
    callw check_mouse
    callw check_ems
    callw free_ems
    movb harm, %al
    dos 0x4c

read_key:
    movb %cs:command_line + 1, %ah
    on_function enhanced, 'E'
    on_function through_dos, 'D'
    on_function spinning, 'S'
1:  movb $0x00, %ah
    int $0x16
    retw
spinning:
    test_key_buffer
    jz spinning
    jmp 1b
enhanced:
    movb $0x11, %ah
    int $0x16
    jz enhanced
    movb $0x10, %ah
    int $0x16
    retw
through_dos:
    dos 0x08
    movb $0, %ah
    retw

# ---- A mouse that is confined to a few columns

    rightmost = 80

.macro mouse function
    movw $\function, %ax
    int $0x33
.endm

set_up_mouse:
    mouse 0x00
    xorw %cx, %cx
    movw $rightmost, %dx
    mouse 0x07
    retw

check_mouse:
    movw $rightmost * 2, %cx
    xorw %dx, %dx
    mouse 0x04
    mouse 0x03
    cmpw $rightmost, %cx
    harmed_unless_equal mouse_changed
    retw

    .include "print_hex.inc"

harm:           .byte 0
before:         .fill record_size
after:          .fill record_size
