; Data as people write it for AVR assemblers: program memory holds words,
; so each line holds an even number of bytes.
font:	.db 0x4D, $5A, 0b01001101, 77 ; a comment
	.DB 0xff, 0, -3, -128	; -3 and -128 are stored as two's complement
	.db "AB", 1, 2
	.equ font_size = 12
sine:	.db 0,3 , 6,9
	.dw 0x1234, 4660, -2
