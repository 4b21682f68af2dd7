/*
 * Reads the coordinates of a coordinate dimension from parameters stored under attribute names,
 * and supplies its type name and number format. The 3D reading reuses the 2D one and adds z only
 * when the "Type3D" attribute is set. The numerical properties class finds the format by querying
 * the same object for KyrIDrwDimFormat.
 */
#include "KyrDrwCoordDimension.h"

#include "KyrExtensionClass.h"
#include "KyrIParmAsStored.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrSysLog.h"

KyrCheckSource("Velmora\\KyrAnnLgcAnnot.m\\src\\KyrDrwCoordDimension");

KyrImplementExtension(KyrDrwCoordDimension, CodeExtension, KyrDrwSimpleTextAdapter, "DrwCoordDimension");
KyrImplementExtension(KyrDrwCoordDimensionFormat, CacheExtension, KyrBaseUnknown, "DrwCoordDimension");
KyrImplementExtension(KyrDrwCoordDimensionNumProperties, CacheExtension, KyrDrwNumericalPropertiesAdpater,
                      "DrwCoordDimension");

namespace {
// These names are the keys under which the x and y parameters are looked up, so changing one makes
// that coordinate read 0 on existing drawings.
const KyrString kLitDimensionedX("LitDimensionedX");
const KyrString kLitDimensionedY("LitDimensionedY");
const KyrUnicodeString kFormatProperty("DrwCoordDimFormatProperty");

// A coordinate dimension always has its attribute access.
KyrISpecAttrAccess_var Access(KyrBaseUnknown* feature) {
    KyrISpecAttrAccess_var access(feature);
    if (!access) KyrFatalError("NULL_var!=coordDimSA", __FILE__, __LINE__);
    return access;
}

// The value of the stored parameter of that name, 0 when the coordinate dimension holds none. A value that is no
// stored parameter comes from a damaged or foreign drawing: it is reported and reads 0.
double GetLiteralValue(KyrISpecAttrAccess* access, const char* name) {
    KyrISpecAttrKey_var key = KyrAdopt(access->GetAttrKey(name));
    if (!key) return 0.0;
    KyrISpecObject_var held = KyrAdopt(access->GetSpecObject(key, 0));
    if (!held) return 0.0;
    KyrIParmAsStored_var param(held.get());
    // The null test on held above covers an empty attribute and stays silent; only an object of
    // the wrong kind gets reported here.
    if (!KyrCheckPointer(param.get(), "NULL_var != param")) return 0.0;
    return param->GetStoredValue();
}
}  // namespace

KyrString KyrDrwCoordDimension::GetType() {
    static const KyrString type("AnnCoordDimension");
    return type;
}

void KyrDrwCoordDimension::GetCoordinates2D(double& x, double& y) {
    KyrISpecAttrAccess_var access = Access(GetImpl());
    // The interface answers no status: a coordinate that cannot be read is reported and reads 0.
    x = GetLiteralValue(access, kLitDimensionedX.CastToCharPtr());
    y = GetLiteralValue(access, kLitDimensionedY.CastToCharPtr());
}

void KyrDrwCoordDimension::GetCoordinates3D(double& x, double& y, double& z) {
    GetCoordinates2D(x, y);
    KyrISpecAttrAccess_var access = Access(GetImpl());
    KyrISpecAttrKey_var type3D = KyrAdopt(access->GetAttrKey("Type3D"));
    // z is set before the test, so a 2D dimension gives 0 and not the caller's old value.
    z = 0.0;
    if (type3D && access->GetOctet(type3D) != 0) z = GetLiteralValue(access, "LitDimensionedZ");
}

HRESULT KyrDrwCoordDimension::IsType3D(bool& is3D) {
    KyrISpecAttrAccess_var access = Access(GetImpl());
    KyrISpecAttrKey_var type3D = KyrAdopt(access->GetAttrKey("Type3D"));
    // The key is tested first, so GetOctet is not called without one; a dimension lacking the
    // attribute counts as 2D. GetCoordinates3D applies the same test, and the two must agree or z
    // would contradict this answer.
    is3D = type3D && access->GetOctet(type3D) != 0;
    return S_OK;
}

KyrDrwCoordDimensionFormat::KyrDrwCoordDimensionFormat() : KyrAnnFormatProperty(kFormatProperty) {}

// The property type is ignored, since one format serves them all. The output is cleared before the
// query, so the caller finds null on failure; on success Detach passes the reference on, and the
// caller has to release it.
HRESULT KyrDrwCoordDimensionNumProperties::GetDimFormat(NumPropType, KyrIDrwDimFormat** format) {
    if (!format) return E_INVALIDARG;
    *format = nullptr;
    KyrIDrwDimFormat_var own(GetImpl());
    if (!KyrCheckPointer(own.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    *format = own.Detach();
    return S_OK;
}

int KyrDrwCoordDimensionNumProperties::CheckDescriptionType(NumPropType, int displayType) {
    // Display type 1 gives 0 and every other value gives 1, whatever the property type.
    return displayType == 1 ? 0 : 1;
}
