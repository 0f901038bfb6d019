; sdas: local labels of digits and "$".
10$:	.db 1, 2
	.ascii "AB"
	.asciz "C"
20$:	.db 3
