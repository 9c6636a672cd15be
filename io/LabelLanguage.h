#pragma once

// The label language lives with the data that carries it (model/Language.h); the layers that
// say things in it include it from here.
#include "model/Language.h"
