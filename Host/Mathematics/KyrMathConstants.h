// Constants of the host mathematics.
#pragma once

constexpr double KyrPI = 3.14159265358979323846;
constexpr double Kyr2PI = 2.0 * KyrPI;
constexpr double KyrPIBY2 = KyrPI / 2.0;
// Multiply degrees by this factor: 90 gives KyrPIBY2, about 1.5708.
constexpr double KyrDegreeToRadian = KyrPI / 180.0;
constexpr double KyrRadianToDegree = 180.0 / KyrPI;
