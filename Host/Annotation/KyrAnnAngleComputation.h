// How an angle dimension computes its angle from its geometry (the octet GeometricAngleMode of a dimension).
#pragma once

enum KyrAnnAngleComputation : int {};
