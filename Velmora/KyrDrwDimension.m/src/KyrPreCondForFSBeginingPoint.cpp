#include "KyrPreCondForFSBeginingPoint.h"

#include "KyrCell.h"
#include "KyrFace.h"
#include "KyrIBRepAccess.h"
#include "KyrIDrwAxisLine.h"
#include "KyrIDrwCenterLine.h"
#include "KyrIPathObject.h"
#include "KyrInternalCheck.h"
#include "KyrLists.h"
#include "KyrOmxBaseVector.h"
#include "KyrPlane.h"

namespace {
KyrCheckSource("Velmora\\KyrDrwDimension.m\\src\\KyrPreCondForFSBeginingPoint");
}  // namespace

int KyrPreCondForPath2DLineFSBeginingPoint(KyrBaseUnknown* object) {
    if (!object) return 0;
    KyrIPathObject_var path(object);
    if (!KyrCheckPointer(path.get(), KYR_CHECK_NULL_HANDLER)) return 0;
    KyrOmxBaseVector elements;
    if (FAILED(path->GetPath(elements)) || elements.Size() == 0) return 0;
    // Only the element the path ends on counts.
    KyrBaseUnknown* last = elements[elements.Size() - 1];
    if (!last) return 0;
    return KyrIDrwAxisLine_var(last) || KyrIDrwCenterLine_var(last) ? 1 : 0;
}

int KyrPreCondForRSurFSBeginingPoint(KyrBaseUnknown* object) {
    if (!object) return 0;
    KyrIBRepAccess_var access(object);
    if (!KyrCheckPointer(access.get(), KYR_CHECK_NULL_HANDLER)) return 0;
    KyrListValKyrBaseUnknown_var cells;
    if (FAILED(access->GetCells(cells)) || cells.Size() != 1) return 0;
    KyrCell_var cell(cells[1].get());
    if (!cell) return 0;
    // The geometry of a face is its surface.
    KyrFace_var face(cell.get());
    KyrBaseUnknown_var surface;
    if (!face || FAILED(face->GetSurface(surface)) || !surface) return 0;
    return surface->IsAKindOf("KyrPlane") ? 1 : 0;
}
