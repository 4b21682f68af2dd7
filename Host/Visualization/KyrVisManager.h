// The host's visualisation manager: it goes on decoding a pick path below the representation an extension
// decoded. Present unless a test takes it away for its session; the decodes are recorded and answer the status
// the session sets (S_OK unless set).
#pragma once
#include <vector>

#include "KyrPathElement.h"
#include "KyrPickPath.h"

class KyrVisManager {
  public:
    // The manager of the session, null when absent.
    static KyrVisManager* GetVisManager();
    // Whether the session has a manager (present unless set).
    static void SetPresent(bool present);
    // The status DecodeNextGraphicElement answers in this session.
    static void SetDecodeStatus(HRESULT status);

    // Decodes the rest of the pick path into the path element: recorded (path, size of the path element then).
    HRESULT DecodeNextGraphicElement(const KyrPickPath& path, KyrPathElement& element);
    struct Decode {
        const KyrPickPath* path;
        KyrPathElement* element;
        int elementSize;
    };
    // The decodes of this session, in order (nothing held).
    static const std::vector<Decode>& Decodes();
};
