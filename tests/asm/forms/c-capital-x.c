/* C has no escape \X: '\X4' is a constant of two characters. */
const unsigned char x[] = {'\X4'};
