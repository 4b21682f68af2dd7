#pragma once
#include "KyrMathPoint2D.h"
