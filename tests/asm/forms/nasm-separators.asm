; NASM: "_" between the digits of a binary literal with its suffix.
	db 0_0_000100b, 0000_0100_b, 0100_0001B
	db 4_Dh, 0x_4D, 1_0
	dw 0000_0001_0000_0010b
