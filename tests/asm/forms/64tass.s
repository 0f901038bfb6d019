; 64tass: "_" between digits.
	.byte %0000_1111, $4_D, 1_0
	.word $12_34
