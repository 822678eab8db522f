# The loop in which a scan spends its time: it passes over every cell of the screen once for each watch string.
    .code16

# unsigned find_character(far_pointer cells, unsigned count, wanted_character wanted)
routine find_character
    pushw %si
    pushl %eax
    popw %si
    popw %fs
    xchgl %ecx, %edx
    movl %ecx, %eax
    testb %dh, %dh
    jnz 2f

1:  cmpb %dl, %fs:(%si)
    leaw 2(%si), %si
    loopne 1b
    jmp 4f

2:  pushw %ax
3:  lodsw %fs:(%si), %ax
    orb %dh, %al
    cmpb %dl, %al
    loopne 3b
    popw %ax

4:  jne 5f
    subw %cx, %ax
    decw %ax
5:  popw %si
    ret
