// GNU as on ARM and AArch64 also takes // as a comment.
table:	.byte 0x10, -16 // a comment as C writes it
	// .byte 0x99 is commented out
