// What a view answers as its 2D presentation context until the 3D annotation integration is built: the kind of
// the view context derived from the view, as views answer it. 3 for a view without sheet that is no 2D detail
// and whose type code is not 14; on a 2D-layout sheet (KyrITlvSheet) 4, or 7 for a 2D detail; elsewhere 6 for a
// 2D detail and 2 for any other view. An object that is no view reports a failed check ("ON POINTER ",
// "NULL handler") and answers E_UNEXPECTED, the kind unwritten.
#pragma once
#include "KyrIAnn2DPresentationContext.h"

namespace TestViewPresentationContext {
// A presentation context over the object (a view, or anything a test wants refused).
KyrIAnn2DPresentationContext_var Over(KyrBaseUnknown* object);
// Makes the session's views ("View") their own presentation context, of the kind above.
void Attach();
}  // namespace TestViewPresentationContext
