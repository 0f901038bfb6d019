@ GNU as on ARM: ".align 1" pads to an even address.
	.byte 1
	.align 1
	.byte 2, 3
