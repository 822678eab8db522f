# REPEAT 0021 3000 calls INT 21h with AX = 3000h ten thousand times, and prints in hexadecimal the time that took.
    .include "guest.inc"
    begin main

main:
    movw $command_line, %si
    callw parse_word
    movb %bl, call_site + 1
    callw parse_word
    movw %bx, function
    callw make_calls                # untimed: a resident program may have work left over from the command line
    callw start_clock
    callw read_clock
    movl %eax, started
    callw make_calls
    callw read_clock
    subl started, %eax
    roll $16, %eax
    callw print_hex
    roll $16, %eax
    callw print_hex
    exit 0

make_calls:
    movw $10000, calls_left
1:  movw function, %ax
call_site:
    int $0xff
    decw calls_left
    jnz 1b
    retw

# Reads a space and four capital hexadecimal digits at SI into BX.
parse_word:
    incw %si
    movw $4, %cx
1:  lodsb
    subb $'0', %al
    cmpb $9, %al
    jbe 2f
    subb $'A' - '9' - 1, %al
2:  shlw $4, %bx
    orb %al, %bl
    loop 1b
    retw

function:       .word 0
calls_left:     .word 0
started:        .long 0

    .include "clock.inc"
    .include "print_hex.inc"
