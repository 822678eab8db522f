# Block operations on far memory. A far pointer comes as one register: segment above, offset below.
    .code16

# void far_copy(far_pointer target, far_pointer source, size_t bytes)
routine far_copy
    pushw %si
    pushw %di
    pushw %ds
    pushw %es
    pushl %eax
    popw %di
    popw %es
    pushl %edx
    popw %si
    popw %ds
    movb %cl, %al
    shrl $2, %ecx
    rep movsl
    movb %al, %cl
    andb $3, %cl
    rep movsb
    popw %es
    popw %ds
    popw %di
    popw %si
    ret

# void far_fill8(far_pointer target, uint8_t value, size_t count)
routine far_fill8
    movb %dl, %dh
    shrl %ecx                       # the odd byte waits in the carry flag
    jmp 1f

# void far_fill16(far_pointer target, uint16_t value, size_t count)
    .globl far_fill16
far_fill16:
    clc
1:  pushw %di
    pushw %es
    pushl %eax
    popw %di
    popw %es
    xchgw %ax, %dx
    rep stosw
    jnc 2f
    stosb
2:  popw %es
    popw %di
    ret
