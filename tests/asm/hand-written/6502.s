; Data as people write it for 64tass and xa, strings of one character
font:	.byte $4D, %01001101, 77, $ff, 0, 255 ; a comment
	.BYTE "A", 0, 'A'
	.byte	$00,$FF , 1

font_size = 3
sprite: .byte 2
	.byte "a", ";", "b"
pointers: .word $1234, 4660, %0101101001001101
