; DASM: pairs of hexadecimal digits after "hex".
	hex 4D5A 00ff
	HEX 01 ; a comment
	dc.b 2
