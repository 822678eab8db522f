# Where DOS enters the program. The EXE header has already made SS the data segment.
    .code16

routine _start
    # Up to the refusal these are 8086 instructions. Only an 80386 lets a program set flag bits 12 to 14 and keeps
    # bit 15 clear: an 8086 holds all four at 1, an 80286 at 0.
    .arch i8086
    pushfw
    popw %cx
    movw %cx, %ax
    andb $0x0f, %ah
    orb $0x70, %ah
    pushw %ax
    popfw
    pushfw
    popw %ax
    pushw %cx
    popfw
    andb $0xf0, %ah
    cmpb $0x70, %ah
    je 1f
    pushw %cs
    popw %ds
    movw $refusal, %dx
    movb $0x09, %ah                 # print up to the dollar sign
    int $0x21
    movw $0x4c01, %ax               # end with exit code 1
    int $0x21
refusal:
    .ascii "Lumivant needs an 80386 or later.\r\n$"

    # Compiled code needs DS = ES = SS, a zero upper half of ESP and a clear direction flag.
    .arch i386
1:  pushw %ss
    popw %ds
    pushw %ss
    popw %es
    movzwl %sp, %esp
    cld
    movw $zeroed_data_start, %di
    movw $stack_bottom, %cx
    subw %di, %cx
    xorb %al, %al
    rep stosb
    call program_main
    movb $0x4c, %ah                 # end with the exit code in AL
    int $0x21
