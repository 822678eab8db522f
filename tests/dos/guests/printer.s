# A printer: answers the BIOS printer service, INT 17h, and keeps the bytes in extended memory for the rig.
    .include "guest.inc"
    begin install

# Shared with the rig: `printer` in guests.h.
count:          .long 0
capacity:       .long 0         # the printer stops being ready when it has taken this many bytes
paper:          .long 0         # the address of the first byte
failure:        .byte 0         # the status while not ready
last_port:      .byte 0
busy_until:     .long 0         # the BIOS tick count at which a busy printer is ready again

old_printer:    .long 0
character:      .word 0

# Tells the BIOS's block move, which alone reaches past the first megabyte, from where to where.
move_table:     .fill 16
                .word 0xffff
source:         .long 0
                .word 0, 0xffff
target:         .long 0
                .fill 18
    writable_data = 0x93000000

    ready = 0x90
    busy = 0x10
    timed_out = 0x01
    printer_timeouts = 0x78
on_printer:
    movb %dl, %cs:last_port
    pushl %ebx
    movl %cs:count, %ebx
    cmpl %cs:capacity, %ebx
    jae 2f
    callw wait_while_busy
    jc 4f
    testb %ah, %ah              # only function 0 prints; the others ask for the status
    jnz 1f
    callw keep_character
1:  movb $ready, %ah
    jmp 3f
2:  movb %cs:failure, %ah
    jmp 3f
4:  testb %ah, %ah
    movb $busy, %ah
    jnz 3f
    movb $busy + timed_out, %ah
3:  popl %ebx
    iretw

# Sets CF while the printer is busy. Function 0 first waits for it, as the BIOS does, deaf to the keyboard, for as
# many seconds as the BIOS's variables give the port.
wait_while_busy:
    pushw %es
    pushl %ebx
    pushl %ecx
    movw $bios_segment, %cx
    movw %cx, %es
    movzbw %dl, %bx
    movzbl %es:printer_timeouts(%bx), %ecx
    imull $18, %ecx, %ecx
    addl %es:bios_ticks, %ecx   # when the wait ends
    sti
1:  movl %es:bios_ticks, %ebx
    cmpl %cs:busy_until, %ebx
    jae 2f                      # with CF clear
    testb %ah, %ah
    jnz 3f
    cmpl %ecx, %ebx
    jb 1b
3:  stc
2:  popl %ecx
    popl %ebx
    popw %es
    retw

keep_character:
    pushaw
    pushw %es
    movb %al, %cs:character
    addl %cs:paper, %ebx
    orl $writable_data, %ebx
    movl %ebx, %cs:target
    pushw %cs
    popw %es
    movw $move_table, %si
    movw $1, %cx
    movb $0x87, %ah
    int $0x15
    incl %cs:count
    popw %es
    popaw
    retw

install:
    xorl %eax, %eax
    movw %cs, %ax
    shll $4, %eax
    addl $writable_data + character, %eax
    movl %eax, source
    hook 0x17, on_printer, old_printer

    # A port that the BIOS did not find is one that its printer service pretends to serve.
    pushw %es
    movw $0x40, %ax
    movw %ax, %es
    movw $0x08, %di             # the addresses of LPT1 to LPT3
    movw $port_addresses, %si
    movw $3, %cx
    cld
    rep movsw
    movw $printer_timeouts, %di
    movw $timeouts, %si
    movb $3, %cl
    rep movsb
    popw %es
    stay_resident install

port_addresses: .word 0x378, 0x278, 0x3bc
timeouts:       .byte 20, 20, 20 # seconds, as the BIOS sets them
