#pragma once

// The mix's table is the model's; readers and writers take it from there.
#include "model/MixFields.h"
