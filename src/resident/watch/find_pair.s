# The loop in which a scan spends its time: it passes over every cell of the screen once for each watch string.
    .code16

# unsigned find_pair(far_pointer cells, unsigned count, wanted_pair wanted)
routine find_pair
    pushw %si
    pushw %bx
    pushl %edx
    pushl %eax
    popw %si
    popw %fs
    pushl %ecx
    movw %dx, %cx
    popw %dx                        # the first character and its ignored bits
    popw %bx                        # the second's

1:  testb %dh, %dh
    jnz 3f
2:  cmpb %dl, %fs:(%si)
    leaw 2(%si), %si
    loopne 2b
    jmp 4f
3:  lodsw %fs:(%si), %ax
    orb %dh, %al
    cmpb %dl, %al
    loopne 3b

4:  jne 6f
    movb %fs:(%si), %al
    orb %bh, %al
    cmpb %bl, %al
    je 5f
    jcxz 6f
    jmp 1b

5:  incw %cx                        # the cell that matched has not been passed
6:  popl %eax
    subw %cx, %ax
    popw %bx
    popw %si
    ret
