// OpenGL 3.3 core entry points. Mesa exports them directly (GL_GLEXT_PROTOTYPES is set for this
// library), so no loader is needed.
#pragma once

#include <GL/gl.h>
#include <GL/glext.h>
