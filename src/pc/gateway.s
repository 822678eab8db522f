# void interrupt(service number, registers& values): the one place where software interrupts are made.
# It keeps nothing but its stack frame, so an interrupt handler may enter it again.
    .code16

# pc::registers
.struct 0
value_ax: .space 2
value_bx: .space 2
value_cx: .space 2
value_dx: .space 2
value_si: .space 2
value_di: .space 2
value_bp: .space 2
value_ds: .space 2
value_es: .space 2
value_flags:

routine interrupt
    # A BIOS may change even the upper halves of registers that it does not answer in.
    pushal
    pushw %dx
    pushw $answered

    movw $services - 3, %bx
1:  addw $3, %bx
    cmpb %al, %cs:1(%bx)
    jne 1b
    pushw %bx

    movw %dx, %bp
    movw value_ax(%bp), %ax
    movw value_bx(%bp), %bx
    movw value_cx(%bp), %cx
    movw value_dx(%bp), %dx
    movw value_si(%bp), %si
    movw value_di(%bp), %di
    movw value_ds(%bp), %ds
    movw value_es(%bp), %es
    movw value_bp(%bp), %bp
    retw                            # into the service's entry below, and from there on to `answered`

answered:
    pushw %bp
    movw %sp, %bp
    movw 2(%bp), %bp
    popw value_bp(%bp)
    pushfw
    popw value_flags(%bp)
    movw %ax, value_ax(%bp)
    movw %bx, value_bx(%bp)
    movw %cx, value_cx(%bp)
    movw %dx, value_dx(%bp)
    movw %si, value_si(%bp)
    movw %di, value_di(%bp)
    movw %ds, value_ds(%bp)
    movw %es, value_es(%bp)

    popw %ax
    movw %ss, %ax
    movw %ax, %ds
    movw %ax, %es
    movzwl %sp, %esp
    cld
    popal
    ret

# pc::service. The interrupt's number is part of the instruction, so each has its own, the busiest first.
services:
.irp number, 0x10, 0x67, 0x21, 0x16, 0x17, 0x33, 0x28, 0x29, 0x11
    int $\number
    retw
.endr
