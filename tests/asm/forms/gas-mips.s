# GNU as on MIPS: "#" starts a comment; words in the target's order.
	.byte 1, 2	# a comment
	.2byte 0x1234
	.4byte 1
	.long 0x05060708	# GNU as's .long too
	.ascii "AB"; .byte 3, 4	# the section is padded to 16 bytes
