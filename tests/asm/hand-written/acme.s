; Data as people write it for ACME.
font	!byte $4D, %01001101, 77, $ff, 0, 255 ; a comment
	!by "A", 0
	!8	$00,$FF , 1

font_size = 3
sprite: !byte 2, -3, -128
	!BYTE 9
table	!word $1234, -2
	!16 4660
	!le16 $ABCD
	!be16 $1234
	!32 $12345678
	!be32 $12345678
	!WO 1
