// GNU as on 64-bit ARM: "//" starts a comment; words low byte first.
	.byte 1, 2	// a comment
	.2byte 0x1234
	.4byte 1; .byte 3
