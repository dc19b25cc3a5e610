#include "engine/core/log.h"
int main() { engine::Log("Skyline"); }
