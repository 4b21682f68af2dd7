// A scope of the geometric modeler's compatibility mode: geometry computed inside it follows the modeler's older
// rules. Scopes nest; the depth is the process's.
#pragma once

class KyrGkxTkCompatCtx {
public:
    KyrGkxTkCompatCtx() { ++Depth(); }
    ~KyrGkxTkCompatCtx() { --Depth(); }
    KyrGkxTkCompatCtx(const KyrGkxTkCompatCtx&) = delete;
    KyrGkxTkCompatCtx& operator=(const KyrGkxTkCompatCtx&) = delete;
    // Whether a scope is open.
    static bool IsActive() { return Depth() > 0; }

private:
    static int& Depth() {
        static int depth = 0;
        return depth;
    }
};
