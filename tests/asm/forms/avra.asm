; avra: a line of .db of an odd number of bytes gains a zero.
table:	.db 1, 2, 3
	.db "ABC"	; a string too
	.db 4, 5,	; a comma at the end: nothing
	.dw 0x1234
	.db 6, 7
	.db 8		; odd, before words: the zero comes first
	.dw 0x5678
	.db 9, 10
