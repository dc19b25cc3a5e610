// The renderer's OpenGL: 3.3 core in the window, OpenGL ES 3.0 (WebGL 2) in the browser; the
// renderer keeps to what both have. Mesa and emscripten export the entry points directly
// (GL_GLEXT_PROTOTYPES is set for the window library), so no loader is needed.
#pragma once

#if SKYLINE_GLES
#include <GLES3/gl3.h>
#else
#include <GL/gl.h>
#include <GL/glext.h>
#endif
