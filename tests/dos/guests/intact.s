# A program that checks whether it was harmed while it waited for one key, which it then prints like KEYS.
# The exit code has a bit for each kind of harm.
#   INTACT B   waits in the BIOS          INTACT E   polls and reads through the enhanced functions
#   INTACT P   polls and reads through the BIOS's first functions
#   INTACT S   spins, calling nothing until a key has come
# Through DOS, which gives characters only:
#   INTACT D   waits without echo (08h)   INTACT 7   waits without echo or Ctrl-C (07h)
#   INTACT 1   waits and echoes (01h)     INTACT 6   polls the console directly (06h)
#   INTACT C   polls the input status (0Bh), then reads (07h)
#   INTACT L   reads a line (0Ah)         INTACT H   reads a line from standard input through its handle (3Fh)
# The two that read lines give the line's first character, once Enter has ended it.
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
    on_function polling, 'P'
    on_function spinning, 'S'
    on_function through_dos, 'D'
    on_function dos_without_break, '7'
    on_function dos_with_echo, '1'
    on_function dos_directly, '6'
    on_function dos_status, 'C'
    on_function dos_line, 'L'
    on_function dos_handle, 'H'
1:  movb $0x00, %ah
    int $0x16
    retw
polling:
    movb $0x01, %ah
    int $0x16
    jz polling
    jmp 1b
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
    jmp 2f
dos_without_break:
    dos 0x07
    jmp 2f
dos_with_echo:
    dos 0x01
    jmp 2f
# These keep the registers that they fill.
dos_directly:
    pushw %dx
1:  movb $0xff, %dl
    dos 0x06
    jz 1b
    popw %dx
    jmp 2f
dos_status:
    dos 0x0b
    testb %al, %al
    jz dos_status
    jmp dos_without_break
dos_line:
    pushw %ds
    pushw %dx
    pushw %cs
    popw %ds
    movw $line, %dx
    dos 0x0a
    jmp 3f
dos_handle:
    pushw %ds
    pushw %dx
    pushw %cs
    popw %ds
    pushw %cx
    pushw %bx
    xorw %bx, %bx
    movw $line_length, %cx
    movw $line + 2, %dx
    dos 0x3f
    popw %bx
    popw %cx
3:  movb line + 2, %al
    popw %dx
    popw %ds
2:  movb $0, %ah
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
    line_length = 16
line:           .byte line_length, 0
                .fill line_length
before:         .fill record_size
after:          .fill record_size
