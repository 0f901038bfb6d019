; gpasm on the PIC18: bytes, and words low byte first.
	db 1, 2
	db "AB", 0x4D, 0
	dw 0x1234
