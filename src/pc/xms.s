# The XMS driver is called through an entry point of its own, which the multiplex interrupt tells.
    .code16

# bool find_xms_driver(far_pointer& entry)
routine find_xms_driver
    pushw %bx
    pushw %si
    pushw %es
    movw %ax, %si
    movw $0x4300, %ax               # is there a driver?
    int $0x2f
    cmpb $0x80, %al
    movb $0, %al
    jne 1f
    movw $0x4310, %ax               # its entry point, in ES:BX
    int $0x2f
    movw %bx, (%si)
    movw %es, 2(%si)
    movb $1, %al
1:  popw %es
    popw %si
    popw %bx
    ret

# int xms_allocate(far_pointer driver, unsigned kilobytes)
routine xms_allocate
    pushl %ebx
    pushl %eax
    movw %sp, %bx
    movb $0x09, %ah
    lcallw *(%bx)
    cmpw $1, %ax
    popl %eax
    movzwl %dx, %eax
    je 1f
    orl $-1, %eax
1:  popl %ebx
    ret
