# A program that checks whether it was harmed while it waited for one key, which it then prints like KEYS.
# The exit code has a bit for each kind of harm.
#   INTACT B   waits in the BIOS          INTACT E   polls and reads through the enhanced functions
#   INTACT D   reads through DOS          INTACT S   spins, calling nothing until a key has come
    .include "guest.inc"
    begin main

    registers_changed = 0x01
    dos_state_changed = 0x02
    mapping_changed = 0x04
    mouse_changed = 0x08

.macro record_registers area
    .set slot, \area
    .irp register, eax, ebx, ecx, edx, esi, edi, ebp, esp, ds, es, fs, gs
    mov %\register, %cs:slot
    .set slot, slot + 4
    .endr
    pushfw
    popw %cs:slot
    andw $direction_flag, %cs:slot
.endm
    direction_flag = 0x400
    record_size = 50

.macro harmed_unless_equal bit
    je .Lequal\@
    orb $\bit, harm
.Lequal\@:
.endm

main:
    callw set_up_dos
    callw set_up_ems
    callw set_up_mouse

    .set pattern, 0x11223344
    .irp register, eax, ebx, ecx, edx, esi, edi, ebp
    movl $pattern, %\register
    .set pattern, pattern + 0x01010101
    .endr
    orl $0x55660000, %esp
    movw %bx, %ds
    movw %cx, %es
    movw %dx, %fs
    movw %si, %gs
    std
    record_registers before
    callw read_key
    record_registers after
    cld
    movzwl %sp, %esp
    pushw %cs
    popw %ds
    pushw %cs
    popw %es
    callw print_hex

    movw $before + 2, %si       # AX holds the key
    movw $after + 2, %di
    movw $record_size - 2, %cx
    repe cmpsb
    harmed_unless_equal registers_changed
    callw check_dos
    callw check_mouse
    callw check_ems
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

# ---- Its own transfer area, Ctrl-C checking switched on, and being the current process

set_up_dos:
    movw $transfer_area, %dx
    dos 0x1a
    movw $0x3301, %ax
    movb $1, %dl
    int $0x21
    retw

check_dos:
    dos 0x2f
    cmpw $transfer_area, %bx
    harmed_unless_equal dos_state_changed
    dos 0x51
    movw %cs, %ax
    cmpw %ax, %bx
    harmed_unless_equal dos_state_changed
    movw $0x3300, %ax
    int $0x21
    cmpb $1, %dl
    harmed_unless_equal dos_state_changed
    retw

# ---- A marked page in each window of the EMS frame

    windows = 4
    window_paragraphs = 0x400
    mark = 0xa5c0

.macro ems function
    movb $\function, %ah
    int $0x67
.endm

set_up_ems:
    ems 0x41
    movw %bx, frame
    movw $windows, %bx
    ems 0x43
    movw %dx, handle
    xorw %bx, %bx
1:  movb %bl, %al
    ems 0x44
    callw aim_at_window
    movw %ax, %es:0
    incw %bx
    cmpw $windows, %bx
    jb 1b
    retw

check_ems:
    xorw %bx, %bx
1:  callw aim_at_window
    cmpw %ax, %es:0
    harmed_unless_equal mapping_changed
    incw %bx
    cmpw $windows, %bx
    jb 1b
    movw handle, %dx
    ems 0x45
    retw

# Points ES at window BX, and gives its mark in AX.
aim_at_window:
    imulw $window_paragraphs, %bx, %ax
    addw frame, %ax
    movw %ax, %es
    leaw mark(%bx), %ax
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
frame:          .word 0
handle:         .word 0
before:         .fill record_size
after:          .fill record_size
transfer_area:  .fill 43
