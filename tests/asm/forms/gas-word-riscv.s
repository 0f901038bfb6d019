/* GNU as on RISC-V: ".word" is 4 bytes; ".align" is a power of two. */
	.word 0x12345678
	.byte 1
	.align 0
	.byte 2
	.byte 3, 4	/* the section is padded to 4 bytes */
