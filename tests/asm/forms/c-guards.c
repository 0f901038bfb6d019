/* Guards of one definition: an attribute defined to nothing where nothing
   else defines it, and left as it was where the text defined it before. */
#ifndef FONT_H
#define FONT_H
#ifndef PROGMEM
#define PROGMEM
#endif
#define FLASH
#ifndef FLASH
#define FLASH __attribute__((section(".progmem")))
#endif
#define SIZE 3
#ifndef SIZE
#define SIZE 5
#endif
const unsigned char font[SIZE] PROGMEM = {1, 2};
const FLASH unsigned char more[] FLASH = {4};
#endif
