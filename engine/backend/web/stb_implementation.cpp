// The stb code the renderer calls (font rasterising, PNG writing): the window build links Debian's
// compiled libstb, the browser build compiles it here from the same headers.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
