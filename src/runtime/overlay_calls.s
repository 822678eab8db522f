# The way into an overlay and the way back. Both keep every register, since the compiler knows which ones a function
# leaves alone and does not know that these stand between it and its caller.
    .code16

# Called by a stub, so two far addresses lie on the stack: that of the rest of the stub, and the stub's caller's.
# enter_overlay turns the first into the function's and the second into that of overlay_exit.
routine overlay_entry
    pushl %eax
    pushl %edx
    pushl %ecx
    leal 12(%esp), %eax
    call enter_overlay
    popl %ecx
    popl %edx
    popl %eax
    ret

routine overlay_exit
    pushl %eax
    pushl %edx
    pushl %ecx
    call leave_overlay
    popl %ecx
    popl %edx
    xchgl %eax, (%esp)
    ret
