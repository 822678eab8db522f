# A program to pop up over again and again, which keeps checking that nothing harmed it: its registers, its DOS state,
# a pattern in its memory, its screen below the top line and its EMS pages. It counts the keys it reads. A digit N
# puts "Picture: PN" on its top line; Esc ends it with the count of keys in hexadecimal, and the exit code has a bit
# for each kind of harm. In turn it polls the BIOS, checking between polls, waits in the BIOS, and waits in DOS.
    .include "guest.inc"
    begin main

# Shared with the rig, which looks at them while the program runs.
harm:           .byte 0
                .byte 0
keys:           .word 0

    .include "harm.inc"

    memory_changed = 0x10
    screen_changed = 0x20

    escape = 27
    ways = 3
    idle_spins = 2000

main:
    callw set_up_dos
    callw set_up_ems
    callw set_up_memory
    callw paint_screen
next_key:
    callw check_all
    movw keys, %ax              # the way to wait comes by turns
    xorw %dx, %dx
    movw $ways, %cx
    divw %cx
    movw %dx, %bx
    shlw $1, %bx
    movw way_table(%bx), %ax
    movw %ax, way

    pattern_registers
    record_registers before
    callw *%cs:way
    record_registers after
    check_registers before, after
    testw %ax, %ax
    jz next_key
    incw keys
    cmpb $escape, %al
    je finish
    cmpb $'1', %al
    jb next_key
    cmpb $'9', %al
    ja next_key
    callw show_name
    jmp next_key

finish:
    callw check_all
    callw free_ems
    movw $count_text, %dx
    dos 0x09
    movw keys, %ax
    decw %ax                    # Esc is not counted
    callw print_hex
    movb harm, %al
    dos 0x4c

way_table:      .word poll_once, wait_in_bios, wait_in_dos

# Each way gives the key in AX, or 0 when none has come yet. The registers hold their pattern meanwhile.
poll_once:
    movw $idle_spins, %cs:spins
1:  decw %cs:spins              # a while in which the clock ticks over the pattern
    jnz 1b
    movb $0x01, %ah
    int $0x16
    jz 2f
    movb $0x00, %ah
    int $0x16
    retw
2:  xorw %ax, %ax
    retw

wait_in_bios:
    movb $0x00, %ah
    int $0x16
    retw

wait_in_dos:
    dos 0x08
    movb $0, %ah
    retw

check_all:
    callw check_dos
    callw check_ems
    callw check_memory
    callw check_screen
    retw

# ---- Memory: a pattern and its copy

    pattern_words = 0x2000
    pattern_step = 0x9e37

set_up_memory:
    pushw %cs
    popw %es
    movw $pattern, %di
    movw $pattern_words, %cx
    xorw %ax, %ax
1:  stosw
    addw $pattern_step, %ax
    loop 1b
    movw $pattern, %si
    movw $pattern_copy, %di
    movw $pattern_words, %cx
    rep movsw
    retw

check_memory:
    pushw %cs
    popw %es
    movw $pattern, %si
    movw $pattern_copy, %di
    movw $pattern_words, %cx
    repe cmpsw
    harmed_unless_equal memory_changed
    retw

# ---- The screen: every cell below the top line differs from its neighbours, and is kept in a copy

    text_segment = 0xb800
    line_bytes = 160
    checked_cells = 80 * 24

.macro aim_at_screen
    pushw $text_segment
    popw %es
    movw $line_bytes, %di
    movw $shadow, %si
    movw $checked_cells, %cx
.endm

paint_screen:
    aim_at_screen
    movw $0x0141, %ax           # an A in blue
1:  movw %ax, (%si)
    addw $2, %si
    stosw
    incb %al
    cmpb $'Z', %al
    jbe 2f
    movb $'A', %al
    incb %ah
2:  loop 1b
    retw

check_screen:
    aim_at_screen
    repe cmpsw
    harmed_unless_equal screen_changed
    retw

# Writes the name of the picture, in the digit in AL, at the start of the top line.
show_name:
    movb %al, name_digit
    pushw $text_segment
    popw %es
    xorw %di, %di
    movw $name_text, %si
    movb $0x07, %ah
1:  lodsb
    testb %al, %al
    jz 2f
    stosw
    jmp 1b
2:  retw

    .include "print_hex.inc"

name_text:      .ascii "Picture: P"
name_digit:     .asciz "0 "
count_text:     .ascii "\r\nKeys: $"
way:            .word 0
spins:          .word 0
before:         .fill record_size
after:          .fill record_size

# The rest of the segment, short of the stack.
shadow = .
pattern = shadow + checked_cells * 2
pattern_copy = pattern + pattern_words * 2
