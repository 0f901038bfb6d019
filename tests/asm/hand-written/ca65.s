; Data as people write it for ca65.
font:	.byte $4D, %01001101, 77, $ff, 0, 255 ; a comment
	.BYTE "AB", 0, 'A'
	.byt	$00,$FF , 1

font_size = 3
sprite: .byte 2
@cheap: .byte 3
	.byte "a;b"
pointers: .word $1234, 4660, $FFFE
	.dword $12345678, 1
