# The XMS driver is called through an entry point of its own, which the multiplex interrupt tells.
    .code16

# far_pointer xms_driver()
routine xms_driver
    pushl %ebx
    pushw %es
    movw $0x4300, %ax               # is there a driver?
    int $0x2f
    cmpb $0x80, %al
    movl $0, %eax
    jne 1f
    movw $0x4310, %ax               # its entry point, in ES:BX
    int $0x2f
    pushw %es
    pushw %bx
    popl %eax
1:  popw %es
    popl %ebx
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
