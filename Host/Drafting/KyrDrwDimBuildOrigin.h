// The build mode of a drafting dimension (5, 10 full update, 15 after a move or a creation from selections, 17
// after a paste, 20 rebuild, 22 reduced update, 25, 40).
#pragma once

enum KyrDrwDimBuildOrigin : int {};
