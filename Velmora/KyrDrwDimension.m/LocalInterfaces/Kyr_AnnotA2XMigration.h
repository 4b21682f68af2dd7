// The load-time switch "Kyr_AnnotA2XMigration": defined (with any value, an empty one too) or not, read once
// from the process environment when the library loads. When defined, a 2D annotation representation is drawn
// by the host's own drawing of its primitives.
#pragma once

class Kyr_AnnotA2XMigration {
  public:
    static bool IsDefined();
    Kyr_AnnotA2XMigration() = delete;
};
