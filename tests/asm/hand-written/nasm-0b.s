; NASM also reads 0b01001101, which YASM does not.
	db 0b01001101, 0B01001101
