#include "KyrEDrwDftCoordDimension.h"

#include <new>

#include "KyrExtensionClass.h"
#include "KyrIDftCoordDimension.h"
#include "KyrIDrwText.h"
#include "KyrInternalCheck.h"
#include "KyrKeySetDraftCatalog.h"

KyrCheckSource("Velmora\\KyrAnnDftLegacy.m\\src\\KyrEDrwDftCoordDimension");

KyrImplementExtension(KyrEDrwDftCoordDimension, DataExtension, KyrDrwSimpleTextDummyAdapter, "DftCoordDimension");

namespace {
// The position of the next line feed from a character position forward; the length when there is none, a
// search from past the end included.
int NextLineFeed(const KyrUnicodeString& text, int length, int from) {
    if (from > length) return length;
    int found = text.SearchSubString("\n", from);
    return found < 0 ? length : found;
}
}  // namespace

KyrIDrwSubText_var KyrEDrwDftCoordDimension::GetSubText(int index) {
    KyrISpecAttrAccess_var access = FeatureAccess(kyrCheckSource);
    if (!access) return nullptr;
    if (index < 1 || index > 3) {
        KyrReportInternalCheck("", "CoordDimension has 3 subtexts", kyrCheckSource, __LINE__);
        return nullptr;
    }
    KyrIDrwText_var drwText(GetImpl(0));
    if (!KyrCheckPointer(drwText.get(), KYR_CHECK_NULL_HANDLER)) return nullptr;
    const KyrUnicodeString text = drwText->GetString(0, 0);
    // The ends of the first three lines, in characters; each range goes to the text range as it is computed, past
    // the end of the text included.
    const int n = text.GetLengthInChar();
    const int e1 = NextLineFeed(text, n, 0);
    const int e2 = NextLineFeed(text, n, e1 + 1);
    const int e3 = NextLineFeed(text, n, e2 + 1);
    const int starts[] = {0, e1 + 2, e2 + 2};
    const int ends[] = {e1, e2, e3 + 1};
    KyrISpecAttrKey* key = KyrKeySetDraftCatalog::GetKeyDrwTextRTFString();
    return AsSubText(new (std::nothrow) KyrDftTextRange(access, key, 0, starts[index - 1], ends[index - 1]),
                     kyrCheckSource);
}

void KyrEDrwDftCoordDimension::GetCoordinates3D(double& x, double& y, double& z) {
    KyrIDftCoordDimension_var coord(GetImpl(0));
    if (!KyrCheckPointer(coord.get(), KYR_CHECK_NULL_HANDLER)) return;
    int type = 0;
    coord->GetTypeAndCoordinates(type, x, y, z);
}

void KyrEDrwDftCoordDimension::GetCoordinates2D(double& x, double& y) {
    double z = 0.0;
    GetCoordinates3D(x, y, z);
}

// The caller's answer is a flag: the feature's type is read into an integer that starts from it.
HRESULT KyrEDrwDftCoordDimension::IsType3D(bool& is3D) {
    KyrIDftCoordDimension_var coord(GetImpl(0));
    if (!KyrCheckPointer(coord.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    int type = is3D ? 1 : 0;
    double x = 0.0, y = 0.0, z = 0.0;
    coord->GetTypeAndCoordinates(type, x, y, z);
    is3D = type != 0;
    return S_OK;
}
