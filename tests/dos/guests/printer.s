# A printer: answers the BIOS printer service, INT 17h, and keeps the bytes in extended memory for the rig.
    .include "guest.inc"
    begin install

# Shared with the rig: `printer` in guests.h.
count:          .long 0
capacity:       .long 0         # the printer stops being ready when it has taken this many bytes
paper:          .long 0         # the address of the first byte
failure:        .byte 0         # the status while not ready
last_port:      .byte 0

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
on_printer:
    movb %dl, %cs:last_port
    pushl %ebx
    movl %cs:count, %ebx
    cmpl %cs:capacity, %ebx
    jae 2f
    testb %ah, %ah              # only function 0 prints; the others ask for the status
    jnz 1f
    callw keep_character
1:  movb $ready, %ah
    jmp 3f
2:  movb %cs:failure, %ah
3:  popl %ebx
    iretw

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
    popw %es
    stay_resident install

port_addresses: .word 0x378, 0x278, 0x3bc
