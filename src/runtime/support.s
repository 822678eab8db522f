# What the compiler expects of a C library. Arguments come in EAX, EDX and ECX; pointers and sizes fit in 16 bits.
    .code16

routine memmove
    cmpw %dx, %ax
    jbe memcpy
    pushw %si
    pushw %di
    movw %dx, %si
    movw %ax, %di
    addw %cx, %si
    addw %cx, %di
    decw %si
    decw %di
    std
    rep movsb
    cld
    jmp 1f

    .globl memcpy
memcpy:
    pushw %si
    pushw %di
    movw %dx, %si
    movw %ax, %di
    shrw %cx
    rep movsw
    adcw %cx, %cx
    rep movsb
1:  popw %di
    popw %si
    ret

routine memset
    pushw %di
    movw %ax, %di
    xchgl %eax, %edx
    rep stosb
    xchgl %eax, %edx
    popw %di
    ret

routine memcmp
    pushw %si
    pushw %di
    movw %ax, %si
    movw %dx, %di
    xorl %eax, %eax                 # leaves "equal" in the flags for a count of 0
    repe cmpsb
    je 1f
    sbbl %eax, %eax
    orb $1, %al
1:  popw %di
    popw %si
    ret

routine memchr
    pushw %di
    movw %ax, %di
    xchgw %ax, %dx
    jcxz 1f
    repne scasb
    leal -1(%di), %eax
    je 2f
1:  xorl %eax, %eax
2:  popw %di
    ret

routine strlen
    pushw %di
    movw %ax, %di
    xorl %eax, %eax
    movw $-1, %cx
    repne scasb
    movw $-2, %ax
    subw %cx, %ax
    popw %di
    ret

# Fills the places of pure virtual functions in the tables of abstract classes, which nothing calls through.
routine __cxa_pure_virtual
    ret

# A call through a pointer: the compiler calls one of these, which goes on to the far address in its register.
.irp register, eax, ebx, ecx, edx, esi, edi, ebp
routine __x86_indirect_thunk_\register
    pushl %\register
    ret
.endr
