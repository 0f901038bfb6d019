/* GNU as on ARM: ".word" is 4 bytes. */
	.word 0x12345678
	.byte 1, 2
