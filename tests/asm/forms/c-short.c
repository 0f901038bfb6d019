/* C arrays of short, in the target's byte order (x86-64: little-endian). */
const short a[] = {0x1234, -1};
const unsigned short b[2] = {1};
const signed short c[] = {-32768};
const short int d[] = {2};
const unsigned short int e[] = {65535};
static const short unsigned f[] = {0x0102};
