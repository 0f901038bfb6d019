/* C told: the user's headers add no bytes outside an initializer. */
#include "font.h"
#include <stdint.h>
const uint8_t font[] = {1, 2, 3};
#include "font.h" /* again, after the data */
const unsigned char tail[] = {4};
