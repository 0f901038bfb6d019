/* GNU as on x86: ".word" is 2 bytes; ".align" counts bytes. */
	.word 0x1234
	.byte 1
	.align 1
	.byte 2
	.align 0
	.byte 3
