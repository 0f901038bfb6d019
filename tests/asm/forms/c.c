/* C as headers and sketches write their data. */
#ifndef FONT_H
#define FONT_H
#include <stdint.h>
#define FONT_SIZE 4
const PROGMEM uint8_t font[FONT_SIZE] = {0x4D, 0b0101, -3};
const uint8_t matrix[2][3] = {
    {1, 2, 3},
    {4},
};
const unsigned char tail[] __attribute__((aligned(1))) = { /* c */ 7, 8, };  // last
const char text[] = {'\n', '\x41', '\101', '\'', '\\', '\0', '"'};
/* A flat initializer fills its last row; a macro defined again has its last value. */
const uint8_t rows[][2] = {1, 2, 3};
#define TAIL 2
#define TAIL 3
const uint8_t tail_of_macro[TAIL] = {9};
#endif
