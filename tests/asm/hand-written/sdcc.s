; Data as people write it for SDCC's sdas.
font:	.db 0x4D, 0b01001101, 77, 0xff, 0, 255 ; a comment
	.byte 0x00,0xFF , 1

font_size = 3
sprite: .db 2, -3, -128
	.db 0X4d
; As SDCC's compiler writes data.
	.db #0x30, #0x00, #0xff	; 48, 0, 255
	.db #5
	.dw 0x1234, #0xABCD
	.DW 4660
