/*
 * Holds the single definition of the absolute axis system, built by the default constructor.
 */
#include "KyrMathAxis.h"

const KyrMathAxis KyrMathOIJK;
