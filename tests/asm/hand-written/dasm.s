; Data as people write it for DASM.
font	dc.b $4D, %01001101, 77, $ff, 0, 255 ; a comment
	DC.B "AB", 0
	byte	$00,$FF , 1
	.byte 5

font_size = 3
size2 equ 4
sprite: dc.b 2, -3, -128
table:	dc.w $1234, -2
	dc.l $12345678
	DC.W 4660
