// The leak checker stops every thread at exit to scan them, and beside the software GL driver's
// threads its tracer crashes (every time on two cores under ctest), failing window tests that
// passed. The window tests run without it; everything else keeps it. A flag given in ASAN_OPTIONS
// still wins over this default.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
