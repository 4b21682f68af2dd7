// The representation mode of a dimension line (the hundreds of its representation word).
#pragma once

enum KyrDrwDimRepresentationMode : int {};
