# GNU as on RISC-V: "#" starts a comment; words low byte first.
	.byte 1, 2	# a comment
	.2byte 0x1234
	.4byte 1; .byte 3
	.byte 4, 5, 6	# the section is padded to 4 bytes
