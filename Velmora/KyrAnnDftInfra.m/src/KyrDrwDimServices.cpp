/*
 * Answers questions about drawing dimensions for other code: whether their parents are available,
 * which status codes they carry, which view, type, tolerance, thickness or thread data belongs to
 * them. Most of the functions start from the dimension, fetch the object that holds its
 * references, and decide by which interfaces that object supports. The status codes have a path of
 * their own: GetAnalysisType computes them from the model, the constraint and its parents, stores
 * them in an attribute on the feature, and reads them from there on later calls. No state is kept
 * between calls apart from what is written to the model or that attribute.
 */
#include "KyrDrwDimServices.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "KyrAnnModelToolbox.h"
#include "KyrAnnServices.h"
#include "KyrCntrUtilities.h"
#include "KyrDibTolerances.h"
#include "KyrDrwDimExpertToolbox.h"
#include "KyrDrwEarlyServices.h"
#include "KyrDrwThreadStandardOf.h"
#include "KyrDrwToleranceServices.h"
#include "KyrGetMMThickness.h"
#include "KyrIDftElementWithStandard.h"
#include "KyrIDftStandard.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwAnnBroken.h"
#include "KyrIDrwDimFakeComponent.h"
#include "KyrIDrwDimRepresentation.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecAttribute.h"
#include "KyrSpecKinds.h"
#include "KyrIDrwDimTolerance.h"
#include "KyrIDrwDimValueComponent.h"
#include "KyrI2DConstraint.h"
#include "KyrI2DHybConstraint.h"
#include "KyrI2DPointOnCurve.h"
#include "KyrILinkableObject.h"
#include "KyrI2DWFGeometry.h"
#include "KyrIAnnApplicativeConnector.h"
#include "KyrIAnnDimConstraintGeomHandler.h"
#include "KyrIAnnGeometryConnection.h"
#include "KyrIAnnForeshortenedBeginingPointReference.h"
#include "KyrIAnnPresentation.h"
#include "KyrIAnnReferencedGeometryDatum.h"
#include "KyrIConnector.h"
#include "KyrIDrawItem.h"
#include "KyrIDrwConnector.h"
#include "KyrIDrwStandard.h"
#include "KyrIEarlySpec.h"
#include "KyrEnvironment.h"
#include "KyrError.h"
#include "KyrInternalCheck.h"
#include "KyrMathTransformation.h"
#include "KyrPnx.h"
#include "KyrPrtThread.h"
#include "KyrVizDisplayContext.h"

namespace {
KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrDrwDimServices");

constexpr int kAlphaNumericKind = 2;
constexpr int kCombinedKind = 4;

// The drafting standard the element follows, as KyrIDrwStandard; null when it cannot be reached.
KyrIDrwStandard_var StandardOf(KyrBaseUnknown* element) {
    KyrIDftElementWithStandard_var withStandard(element);
    // The standard is reached in two steps, first the element's own interface and then the drawing
    // view of the standard it returns. Any missing step gives null, and callers then go on with
    // their defaults.
    if (!withStandard) return nullptr;
    KyrIDftStandard* standard = nullptr;
    if (FAILED(withStandard->GetStandard(&standard)) || !standard) return nullptr;
    KyrIDftStandard_var held = KyrAdopt(standard);
    return KyrIDrwStandard_var(held.get());
}

// The standard code of the conversion: a name of at most four characters padded with blanks to three, else
// three blanks.
std::string StandardCode(const KyrUnicodeString& name) {
    std::string code = name.str();
    if (name.GetLengthInChar() > 4) code.clear();
    // Examples: a name of two characters gets one blank, one of three or four stays as it is, and
    // one of five is emptied and becomes three blanks.
    if (code.size() < 3) code.resize(3, ' ');
    return code;
}

// The tolerance code: the designation padded with blanks to four characters; false for a longer one, which
// does not fit the conversion's code.
bool ToleranceCode(const KyrUnicodeString& text, std::string& code) {
    if (text.GetLengthInChar() > 4) return false;
    code = text.str();
    // The padding is counted in characters, not bytes, so a character stored in several bytes
    // still counts as one. Example: "H7" becomes "H7" followed by two blanks.
    code.resize(code.size() + static_cast<size_t>(4 - text.GetLengthInChar()), ' ');
    return true;
}

// Converts the fit tolerance of one value part; answers whether it was a valid designation left unconverted.
bool RefusedAfterConversion(const KyrIDrwDimValueComponent_var& part, double value, const std::string& standard) {
    // A missing part or tolerance, another kind of tolerance and a code that is too long all
    // answer false, so they do not raise the multi-tolerance status.
    if (!part) return false;
    KyrIDrwDimTolerance_var tolerance = part->GetTolerance();
    if (!tolerance) return false;
    const int kind = tolerance->GetToleranceType();
    if (kind != kAlphaNumericKind && kind != kCombinedKind) return false;
    KyrIDrwDimToleranceAlphaNum_var alphaNum(tolerance.get());
    if (!alphaNum) return false;
    std::string code;
    if (!ToleranceCode(alphaNum->GetFirstAlphaTol(), code)) return false;
    double upper = 0.0, lower = 0.0;
    if (SUCCEEDED(KyrDrwToleranceServices::ConvertTolerance(value, code.c_str(), standard.c_str(), upper, lower))) {
        // A successful conversion writes both limits straight into the tolerance; this change of
        // the dimension happens besides the answer the caller reads.
        tolerance->SetUpperValue(upper);
        tolerance->SetLowerValue(lower);
        return false;
    }
    // Reached only when the conversion failed. The designation is then checked by itself, which
    // separates a valid one that has no limits for this value from text that is no designation.
    return KyrDrwToleranceServices::CheckAlphaTolerance(code.c_str(), standard.c_str()) != 0;
}
}  // namespace

unsigned char KyrDrwDimServices::CheckVariableActivation(const char* name) {
    if (!name) return 0;
    char* value = nullptr;
    KyrGetEnvValue(name, &value);
    // Only the presence of the variable counts, not its content: a variable set to 0 still answers
    // 1. The string belongs to this function and is freed here.
    if (!value) return 0;
    std::free(value);
    return 1;
}

// A dimension is part of a system when its direct father is one; ancestors further up are not
// searched. The answer is the system itself, or null.
KyrIDrwDimSystem_var KyrDrwDimServices::DimensionInASystem(const KyrIDrwDimDimension_var& dimension) {
    if (!dimension) return nullptr;
    KyrISpecObject_var feature(dimension.get());
    if (!feature) return nullptr;
    KyrISpecObject_var father = KyrAdopt(feature->GetFather());
    if (!father) return nullptr;
    return KyrIDrwDimSystem_var(father.get());
}

void KyrDrwDimServices::DumpObjKO(KyrString, KyrBaseUnknown_var) {}

KyrSmartPtr<KyrIEarlySpec> KyrDrwDimServices::GetDimensionEarly(KyrBaseUnknown* dimension) {
    return KyrDrwEarlyServices::GetDimensionEarly(dimension);
}

KyrIAnn2DPresentationContext_var KyrDrwDimServices::GetView(const KyrIDrwDimDimension_var& dimension) {
    KyrIAnn2DPresentationContext_var view;
    if (!dimension) return view;
    // The toolbox is asked first, and its answer is used only when it both succeeds and gives a
    // view. Otherwise view is emptied again, so that nothing left over from the first try can be
    // returned.
    if (SUCCEEDED(KyrAnnModelToolbox::Get2DPresentationContext(dimension.get(), view)) && view) return view;
    view = nullptr;
    KyrIAnnPresentation_var presentation(dimension.get());
    // A failed second try also empties the view, so a caller gets either a view from a successful
    // call or null.
    if (presentation && FAILED(presentation->Get2DPresentationContext(view))) view = nullptr;
    return view;
}

namespace {
// The parents of the constraint types that name two or one; -1 for the others.
int TwoOrOneParents(int constraintType) {
    // Constraint type 16 is not listed here; AppendParentCodes and GetExpectedNbParents count
    // three for it before they ask. The answer -1 must not be used as a count, so callers raise it
    // to 0 or test for a positive number.
    switch (constraintType) {
        case 2:
        case 7:
        case 8:
        case 17:
        case 18:
            return 2;
        case 6:
        case 13:
        case 19:
            return 1;
        default:
            return -1;
    }
}

// The object holding the dimension's references (geometry connection, constraint, parameter or representation);
// null when the dimension has none.
KyrBaseUnknown_var ReferenceHolder(KyrIDrwDimDimension* dimension) {
    KyrBaseUnknown* holder = nullptr;
    // The holder can be of several sorts, so callers ask it for the interface they need and treat
    // a null answer as another sort of holder.
    if (FAILED(dimension->GetConstraintOrParameter(holder)) || !holder) return nullptr;
    return KyrAdopt(holder);
}
}  // namespace

namespace {
void AppendOnce(KyrRawCollint& codes, int code) {
    // Locate answers 0 for a code that is absent. Each code therefore appears once, at the place
    // where it was first added, whatever number of conditions give it.
    if (codes.Locate(code) == 0) codes.Append(code);
}

// The codes stored in "StatusAttr": position 1 counts them, the codes follow. A count beyond the list (a
// damaged list) reads only the codes the list holds; an empty list holds none.
void ReadStoredCodes(KyrISpecAttribute* status, KyrRawCollint& codes) {
    int size = status->GetListSize();
    if (size < 1) return;
    // Example: a list of 2, 9, 1 gives the codes 9 and 1. A list of 5, 9 claims five codes but
    // holds one, so the count is cut to 1 and only 9 is read.
    int count = std::min(status->GetInteger(1), size - 1);
    for (int position = 2; position <= count + 1; ++position) AppendOnce(codes, status->GetInteger(position));
}

// Whether the dimension and its constraint were made in two documents (a dimension on a 3D constraint).
bool InAnotherDocument(KyrIDrwDimDimension* dimension, const KyrBaseUnknown_var& holder) {
    KyrILinkableObject_var own(dimension), other(holder.get());
    // Anything that cannot be determined answers false, so code 7 is added only when both
    // documents are known and differ.
    if (!own || !other || !KyrISpecObject_var(holder.get())) return false;
    KyrBaseUnknown_var ownDocument = KyrAdopt(own->GetDocument());
    KyrBaseUnknown_var otherDocument = KyrAdopt(other->GetDocument());
    return ownDocument && otherDocument && !ownDocument->IsEqual(otherDocument.get());
}

// Whether the constraint is a 2D constraint of the dimension's own container, which the dimension drives.
bool DrivesItsGeometry(KyrIDrwDimDimension* dimension, const KyrBaseUnknown_var& holder) {
    // Either of the two constraint interfaces will do, but the containers must also be the same
    // one; a constraint living elsewhere does not give code 3.
    if (!KyrI2DConstraint_var(holder.get()) && !KyrI2DHybConstraint_var(holder.get())) return false;
    KyrISpecObject_var own(dimension), other(holder.get());
    if (!own || !other) return false;
    KyrBaseUnknown_var ownContainer = KyrAdopt(own->GetFeatContainer());
    KyrBaseUnknown_var otherContainer = KyrAdopt(other->GetFeatContainer());
    return ownContainer && otherContainer && ownContainer->IsEqual(otherContainer.get());
}

// The codes the constraint's parents give: 0 for a draw item, and for a parent on furtive geometry 0, 1 or 9 by
// creation type (8, 9, others); 1 for a dimension of creation type 3 whose constraint has no element. Answers
// whether every parent is available.
// The elements are the constraint's first three, as OnHiddenGeometry took them.
bool AppendParentCodes(const KyrIAnnDimConstraintGeomHandler_var& constraint, const KyrBaseUnknown_var elements[3],
                       int creationType, KyrRawCollint& codes) {
    const int type = constraint->GetConstraintType();
    // The count comes from the constraint type, not from the elements found. A type outside the
    // table gives 0, the loop does not run, and noElement stays true.
    const int count = type == 16 ? 3 : std::max(0, TwoOrOneParents(type));
    bool allAvailable = true, noElement = true;
    int verdict = 0;
    for (int index = 1; index <= count; ++index) {
        const KyrBaseUnknown_var& element = elements[index - 1];
        if (!element) continue;
        noElement = false;
        const int code = KyrDrwDimServices::IsParentAvailable(element);
        if (code == 4) allAvailable = false;
        // A later element with code 3 or 6 replaces the verdict of an earlier one. The loop stops
        // once both a missing parent and a verdict are known.
        if (code == 3 || code == 6) verdict = code;
        if (!allAvailable && verdict != 0) break;
    }
    // Example: for constraint type 2 with parents answering 3 and 4, code 0 is added here and the
    // function answers false, which makes the caller add code 1.
    if (creationType == 3 && noElement) AppendOnce(codes, 1);
    if (verdict == 3) AppendOnce(codes, 0);
    // Example: for a parent answering 6, creation type 8 gives code 0, type 9 gives code 1, and
    // any other type gives code 9.
    if (verdict == 6) AppendOnce(codes, creationType == 8 ? 0 : (creationType == 9 ? 1 : 9));
    return allAvailable;
}

// Whether the dimension stands on geometry its generated view hides, among the constraint's three elements
// (taken into elements, which the parent codes read next).
bool OnHiddenGeometry(KyrIDrwDimDimension* dimension, const KyrIAnnDimConstraintGeomHandler_var& constraint,
                      KyrBaseUnknown_var elements[3]) {
    // All three elements are fetched whatever the constraint type, and they stay in the caller's
    // array, so this must run before AppendParentCodes reads it.
    for (int index = 1; index <= 3; ++index) elements[index - 1] = KyrAdopt(constraint->GetConstrainedElement(index));
    return SUCCEEDED(KyrDrwDimServices::IsDimOnHideGeometry(KyrIDrwDimDimension_var(dimension), elements[0],
                                                            elements[1], elements[2], 1));
}

// The codes of a dimension as its model, holder and value give them.
HRESULT ComputeDimensionCodes(KyrIDrwDimDimension* dimension, KyrRawCollint& codes, KyrBaseUnknown_var& holder) {
    // Adds the codes in a fixed order, and that order is the one later stored and returned.
    // Several conditions can give the same code, which AppendOnce keeps single. The holder is
    // handed back because GetAnalysisType still needs it to decide on code 8.
    KyrIDrwDimDimensionMdl_var model(dimension);
    if (!KyrCheckPointer(model, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    holder = ReferenceHolder(dimension);
    int creationType = model->GetCreationType();
    // Asked only for creation type 0; for other types a constraint in another document gives no
    // code here.
    if (creationType == 0 && InAnotherDocument(dimension, holder)) AppendOnce(codes, 7);
    if (creationType == 6) AppendOnce(codes, 11);
    bool allAvailable = true;
    if (KyrIAnnDimConstraintGeomHandler_var constraint{holder.get()}) {
        KyrBaseUnknown_var elements[3];
        if (OnHiddenGeometry(dimension, constraint, elements)) AppendOnce(codes, 10);
        allAvailable = AppendParentCodes(constraint, elements, creationType, codes);
    } else if (KyrIAnnGeometryConnection_var connection{holder.get()}) {
        KyrBaseUnknown_var resolved;
        // A geometry connection has no parents to count, so it is judged only by whether it can
        // still be resolved.
        if (FAILED(connection->GetResolvedConnection(resolved))) AppendOnce(codes, 9);
    }
    // Type 5 is one of the types an isolation writes, so a curvilinear dimension gets this code
    // after it has been isolated.
    if (creationType == 5) AppendOnce(codes, 9);
    if (model->HasImpossibleUpdateColor(nullptr) || !allAvailable) AppendOnce(codes, 1);
    if (KyrIDrwDimValue_var value = dimension->GetValue())
        if (KyrIDrwDimFakeComponent_var fake = value->GetFakeComponent())
            if (fake->GetFakeMode() != 0) AppendOnce(codes, 2);
    int measuringMode = 0, representationMode = 0;
    // The modes may have been touched by a failed call, so the measuring mode is put back to 0 and
    // cannot pass for mode 5 below.
    if (FAILED(model->GetMeasuringRepresentationModes(measuringMode, representationMode))) measuringMode = 0;
    if (measuringMode == 5 || dimension->GetDimType() == 23) AppendOnce(codes, 5);
    if (DrivesItsGeometry(dimension, holder)) AppendOnce(codes, 3);
    return S_OK;
}

// Whether the constraint (or whatever holds the dimension's references) is up to date; a host error raised by
// the question, or no feature to ask, counts as up to date.
bool HolderUpToDate(const KyrBaseUnknown_var& holder) {
    KyrISpecObject_var feature(holder.get());
    if (!feature) return true;
    // Preset to up to date, so an error raised by the question leaves this answer standing.
    int upToDate = 1;
    KyrGuarded([&] { upToDate = feature->IsUpToDate(); });
    return upToDate != 0;
}
}  // namespace

namespace {
// The constraint's stored list of that name, or null.
// The constraint's attribute of that name when its values are of that kind (a list of them, or one); an attribute
// holding values of another kind is read as missing, not as zeros.
KyrISpecAttribute_var StoredList(const KyrISpecObject_var& constraint, const char* name, int kind) {
    KyrISpecAttribute_var stored = KyrAdopt(constraint->GetAttribute(name));
    if (!stored) return nullptr;
    const int held = stored->GetType() == KyrSpecKindList ? stored->GetListType() : stored->GetType();
    return held == kind ? stored : nullptr;
}
}  // namespace

// Copies the stored integers and reals into the associativity, position by position. Positions the
// lists do not reach keep what the caller put there, except integer 6. Without a constraint
// nothing is changed.
void KyrDrwDimServices::GetCstAssocData(KyrISpecObject_var constraint, KyrAnnAssociativity& associativity) {
    if (!constraint) return;
    if (KyrISpecAttribute_var ints = StoredList(constraint, "DfAssocData1Int", KyrSpecKindInteger)) {
        int size = ints->GetListSize();
        for (int position = 1; position <= std::min(size, 6); ++position)
            associativity.SetInt(position, ints->GetInteger(position));
        // Example: with four stored integers, positions 1 to 4 are copied, position 5 is left
        // alone and position 6 becomes 1. This applies only when the integer list exists.
        if (size < 6) associativity.SetInt(6, 1);
    }
    if (KyrISpecAttribute_var reals = StoredList(constraint, "DfAssocData1Double", KyrSpecKindDouble)) {
        int size = reals->GetListSize();
        for (int position = 1; position <= std::min(size, 4); ++position)
            associativity.SetReal(position, reals->GetDouble(position));
    }
}

// Splits the one stored list between the two ends of a distance: entries 1 and 3 belong to the
// first end, entries 2 and 4 to the second.
void KyrDrwDimServices::GetCstAssocDataForDistanceDim(KyrISpecObject_var constraint, KyrAnnAssociativity& first,
                                                      KyrAnnAssociativity& second) {
    if (!constraint) return;
    KyrISpecAttribute_var ints = StoredList(constraint, "DfAssocData1Int", KyrSpecKindInteger);
    int size = ints ? ints->GetListSize() : 0;
    if (size >= 1) first.SetInt(2, ints->GetInteger(1));
    if (size >= 2) second.SetInt(2, ints->GetInteger(2));
    // Entries 3 and 4 are read when either end has the value 5, not only for the end that has it.
    // Example: 5, 1, 2, 0 gives the first end 5 and 2.0, and the second end 1 and 0.0.
    if (first.GetInt(2) == 5 || second.GetInt(2) == 5) {
        if (size >= 3) first.SetReal(3, ints->GetInteger(3));
        if (size >= 4) second.SetReal(3, ints->GetInteger(4));
    }
    // Here the real comes from the list of doubles and not from the integers, and only the first
    // end can receive it.
    if (first.GetInt(2) == 10) {
        KyrISpecAttribute_var reals = StoredList(constraint, "DfAssocData1Double", KyrSpecKindDouble);
        if (reals && reals->GetListSize() >= 1) first.SetReal(3, reals->GetDouble(1));
    }
}

// Gives the status codes of an annotation, from the stored list when there is one and recompute is
// 0, otherwise computed afresh and stored. The caller's list is emptied first, so old entries do
// not mix with the answer.
HRESULT KyrDrwDimServices::GetAnalysisType(const KyrBaseUnknown_var& element, KyrRawCollint& codes, int recompute) {
    codes.RemoveAll();
    KyrISpecObject_var feature(element.get());
    if (!KyrCheckPointer(feature, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrISpecAttribute_var status = KyrAdopt(feature->GetAttribute("StatusAttr"));
    if (recompute == 0 && status) {
        KyrIDrwDimDimensionMdl_var model(element.get());
        // Asked live even on the stored path, so a colour set after the last computation still
        // shows as code 1; it then stands first in the list.
        if (model && model->HasImpossibleUpdateColor(nullptr)) AppendOnce(codes, 1);
        ReadStoredCodes(status, codes);
        return S_OK;
    }
    KyrBaseUnknown_var holder;
    if (KyrIDrwDimDimension_var dimension{element.get()}) {
        HRESULT computed = ComputeDimensionCodes(dimension.get(), codes, holder);
        if (FAILED(computed)) return computed;
    } else {
        // An element that is not a dimension gets a single code, and its holder stays null.
        AppendOnce(codes, KyrIDrwAnnBroken_var(element.get()) ? 4 : 6);
    }
    if (!status) {
        status = KyrAdopt(feature->AddAttribute("StatusAttr", KyrSpecKindList, 2, KyrSpecKindInteger));
    } else {
        KyrRawCollint stored;
        ReadStoredCodes(status, stored);
        // Code 8 is not produced by the computation. It can only be carried over from the stored
        // list, and only while the holder is out of date; once the holder is up to date, or there
        // is none, the code disappears.
        if (stored.Locate(8) != 0 && !HolderUpToDate(holder)) AppendOnce(codes, 8);
    }
    KyrISpecAttrAccess_var access(element.get());
    KyrISpecAttrKey* key = access && status ? access->GetAttrKey("StatusAttr") : nullptr;
    // The codes are already in the caller's list, so an element that cannot store them still gets
    // a full answer.
    if (!key) return S_OK;
    access->UnsetAttributeValue(key);
    // The count goes in before the codes because ReadStoredCodes takes the first entry as the
    // count. Example: the codes 9 and 1 are stored as 2, 9, 1. The old values must be unset first,
    // or they would stay in the list.
    access->SetInteger(key, codes.Size());
    for (int code : codes) access->SetInteger(key, code);
    return S_OK;
}

int KyrDrwDimServices::IsDimAvailableForBuild(const KyrIDrwDimDimension_var& dimension) {
    bool fromParentCheck = false;
    return IsDimAvailableForBuild(dimension, fromParentCheck);
}

// Answers -1 without a dimension or model, 6 for creation type 5, the toolbox's parent answer when
// the holder is a feature or a parameter of the new kind, 5 when it is a representation, and 0
// otherwise. The flag tells callers that the number comes from the parent check and not from this
// function.
int KyrDrwDimServices::IsDimAvailableForBuild(const KyrIDrwDimDimension_var& dimension, bool& fromParentCheck) {
    fromParentCheck = false;
    if (!KyrCheckPointer(dimension, KYR_CHECK_NULL_HANDLER)) return -1;
    KyrIDrwDimDimensionMdl_var model(dimension.get());
    if (!KyrCheckPointer(model, KYR_CHECK_NULL_HANDLER)) return -1;
    // Tested before the holder is fetched, so such a dimension counts as 6 whatever it refers to.
    if (model->GetCreationType() == 5) return 6;
    KyrBaseUnknown_var holder = ReferenceHolder(dimension.get());
    if (KyrISpecObject_var(holder.get()) || (KyrIPnxParm_var(holder.get()) && KyrPnx_IsNewLitt(holder.get()))) {
        fromParentCheck = true;
        return KyrDrwDimExpertToolbox::AreParentsAvailable(dimension.get(), 0);
    }
    return KyrIDrwDimRepresentation_var(holder.get()) ? 5 : 0;
}

// Answers 0 when the dimension has no constraint handler or no container, and also for constraint
// types the shared table does not list.
int KyrDrwDimServices::GetParentsNbr(KyrIDrwDimDimension* dimension) {
    if (!KyrCheckPointer(dimension, "")) return 0;
    KyrIAnnDimConstraintGeomHandler_var handler(ReferenceHolder(dimension).get());
    KyrISpecObject_var feature(dimension);
    KyrBaseUnknown_var container = feature ? KyrAdopt(feature->GetFeatContainer()) : nullptr;
    if (!handler || !container) return 0;
    for (int index = 1; index <= 3; ++index) KyrAdopt(handler->GetConstrainedElement(index));
    return std::max(0, TwoOrOneParents(handler->GetConstraintType()));
}

// Sorts a parent by the first interface that fits, so the order of the tests is part of the result
// for an object that supports several. Code 4 means there is nothing usable behind the parent, and
// AppendParentCodes also acts on 3 and 6.
int KyrDrwDimServices::IsParentAvailable(const KyrBaseUnknown_var& parent) {
    if (KyrIDrwConnector_var connector{parent.get()}) {
        KyrIConnector_var feature(parent.get());
        if (!feature) return 0;
        KyrListValKyrBaseUnknown_var pointed;
        // A connector whose geometry cannot be listed points at nothing.
        if (FAILED(KyrGuarded([&] { feature->GetPointedElements("KyrGeometry", pointed, 0); })))
            pointed = KyrListValKyrBaseUnknown_var();
        // A connector that points at nothing is unavailable, whatever sort of connector it is.
        if (pointed.Size() == 0) return 4;
        int code = 2;
        // Compared with S_OK itself, so another success code does not count as furtive. This test
        // comes first, so a connector that meets both conditions answers 6 and not 1.
        if (KyrCntrUtilities::IsOnFurtiveGeom(connector.get()) == S_OK)
            code = 6;
        else if (KyrAnnServices::IsTechnoLinkCntr(parent.get(), nullptr, nullptr))
            code = 1;
        // One empty entry makes the whole connector unavailable, even when the others still exist.
        // The list counts from 1.
        for (int i = 1; i <= pointed.Size(); ++i)
            if (!pointed[i]) return 4;
        return code;
    }
    if (KyrIAnnReferencedGeometryDatum_var(parent.get())) return 2;
    if (KyrIAnnApplicativeConnector_var(parent.get())) return 2;
    if (KyrI2DPointOnCurve_var point{parent.get()}) {
        KyrBaseUnknown_var curve;
        return SUCCEEDED(point->GetCurve(curve)) ? 1 : 4;
    }
    if (KyrI2DWFGeometry_var(parent.get())) return 1;
    if (KyrIDrawItem_var(parent.get())) return 3;
    // A parent that exists but fits none of the tests gives 5; a null one fails every query above
    // and ends here with 4.
    return parent ? 5 : 4;
}

// The constraint type decides first, and the dimension type is used only when the constraint type
// says nothing. Example: constraint type 6 gives 1 for any dimension type, while an unlisted
// constraint type with dimension type 7 gives 2.
int KyrDrwDimServices::GetExpectedNbParents(int constraintType, KyrDrwDimType dimensionType) {
    if (constraintType == 16) return 3;
    int byConstraint = TwoOrOneParents(constraintType);
    if (byConstraint > 0) return byConstraint;
    switch (static_cast<int>(dimensionType)) {
        case 0:
        case 1:
        case 4:
        case 7:
        case 11:
        case 26:
            return 2;
        case 2:
        case 3:
        case 5:
        case 6:
        case 8:
        case 9:
        case 10:
        case 12:
        case 15:
        case 22:
        case 23:
            return 1;
        case 14:
            return 3;
        default:
            return 0;
    }
}

HRESULT KyrDrwDimServices::IsValidAsForeShortenedBeginingPointReference(KyrBaseUnknown* object, unsigned char& valid) {
    // Cleared before the pointer test, so the caller reads 0 after an error as well. An object
    // that does not qualify is no error: the answer is S_OK with valid at 0.
    valid = 0;
    if (!KyrCheckPointer(object, "")) return E_INVALIDARG;
    if (KyrIAnnForeshortenedBeginingPointReference_var(object)) valid = 1;
    return S_OK;
}

// The reverse is not unique, since constraint types 7 and 19 both give dimension type 4, the angle
// type of the isolation code. Constraint types without an entry give 20.
KyrDrwDimType KyrDrwDimServices::GetDimType(int constraintType) {
    switch (constraintType) {
        case 2:
            return KyrDrwDimType(0);
        case 6:
            return KyrDrwDimType(2);
        case 7:
        case 19:
            return KyrDrwDimType(4);
        case 13:
            return KyrDrwDimType(5);
        case 16:
            return KyrDrwDimType(14);
        default:
            return KyrDrwDimType(20);
    }
}

HRESULT KyrDrwDimServices::IsTransfoIdentity(KyrMathTransformation* transformation) {
    if (!transformation) return E_FAIL;
    const double tolerance = KyrDibTolerances().GetDibTolerance(3);
    double matrix[9];
    transformation->GetMatrix(matrix);
    // The diagonal of an identity adds up to 3. A quarter turn about one axis gives 1 and is
    // refused here, as is a mirror through a plane.
    if (std::fabs(matrix[0] + matrix[4] + matrix[8] - 3.0) > tolerance) return E_FAIL;
    if (std::sqrt(transformation->GetTranslation().SquareNorm()) > tolerance) return E_FAIL;
    // The sum of the diagonal alone does not prove an identity: a shear can also reach 3. The
    // isometry test rules out such matrices.
    return transformation->IsIsometry() ? S_OK : E_FAIL;
}

// Converts the fit tolerances of the main and the dual value by the standard in use, and records
// in the model which of them could not be converted. It runs only when the standard asks for it
// through its parameter.
HRESULT KyrDrwDimServices::UpdateMultiTol(const KyrIDrwDimDimension_var& dimension, unsigned char reset) {
    if (!dimension) return E_FAIL;
    KyrIDrwDimDimensionMdl_var model(dimension.get());

    KyrUnicodeString standardName;
    int automatic = 0;
    if (KyrIDrwStandard_var standard = StandardOf(dimension.get())) {
        if (FAILED(standard->GetName(standardName))) standardName = KyrUnicodeString();
        if (FAILED(standard->GetIntegerParameter("Dimension.DIMTolMultiAuto", 1, automatic))) automatic = 0;
    }
    if (automatic == 0) {
        // With the automatic conversion off, an old status stays in the model unless the caller
        // asks for a reset.
        if (reset && model) model->SetMultiTolStatus(0);
        return S_OK;
    }
    const std::string standardCode = StandardCode(standardName);

    KyrIDrwDimValue_var value = dimension->GetValue();
    if (!KyrCheckPointer(value.get(), KYR_CHECK_NULL_HANDLER)) return E_FAIL;
    double number = value->GetValue();
    // Doubled for the conversion only, the stored value is not changed. Example: a shown value of
    // 12.5 in this mode is converted as 25.
    if (dimension->GetSymmetryMode() == 1) number *= 2.0;

    int state = 0;
    if (RefusedAfterConversion(value->GetMainComponent(), number, standardCode)) state = 2;
    // The status tells the parts apart: 0 for none, 1 for the dual part only, 2 for the main part
    // only, 3 for both. Example: a refused main part sets 2, and a refused dual part then raises
    // it to 3. Both parts are always tried, since each call may also write limits.
    if (RefusedAfterConversion(value->GetDualComponent(), number, standardCode)) state = state == 0 ? 1 : 3;
    if (model) model->SetMultiTolStatus(state);
    return S_OK;
}

// Finds the position, counted from 1, of the thickness nearest to the one given. The standard of
// the element is asked first; if it cannot answer, the caller's table, the display context or the
// general table is searched, in that order of preference. A table passed in must hold
// KyrThicknessCount entries.
int KyrDrwDimServices::ConvertThickness(KyrBaseUnknown* element, float thickness, float* table,
                                        KyrVizDisplayContext* context) {
    constexpr int kNothingMatched = KyrThicknessCount;
    // A thickness that is not a number would fail every comparison, and an infinite one is near to
    // nothing, so both get the same answer as no match.
    if (!std::isfinite(thickness)) return kNothingMatched;
    int index = 0;
    if (element) {
        if (KyrIDrwStandard_var standard = StandardOf(element)) {
            // When the standard answers, its answer is final: an index of 0 means no match and
            // does not lead on to the tables.
            if (SUCCEEDED(standard->NearestThicknessIndex(thickness, index)))
                return index == 0 ? kNothingMatched : index;
            // The failed call may have written an index, which would otherwise pass for a match
            // after the search.
            index = 0;
        }
    }
    float best = static_cast<float>(KyrDibTolerances::GetTolerance(0));
    for (int position = 1; position <= KyrThicknessCount; ++position) {
        const float entry = table ? table[position - 1]
                                  : (context ? context->GetThicknessInMM(position) : KyrGetMMThickness(position, 1));
        const float difference = std::fabs(thickness - entry);
        // The starting value is the largest accepted difference, and a later entry must be
        // strictly nearer. Example: for 0.5 between entries of 0.25 and 0.75, the earlier entry is
        // kept.
        if (difference < best) {
            best = difference;
            index = position;
        }
    }
    return index == 0 ? kNothingMatched : index;
}

// Reads the thread data from the feature itself, from the thread standard found for it, or through
// the pattern that repeats it. The three outputs are written only after a source has been
// accepted, so a failed call leaves the caller's values as they were.
HRESULT KyrDrwDimServices::GetThreadKeyOrDescriptionFrom3DSpec(KyrISpecObject_var feature, KyrUnicodeString& key,
                                                               KyrUnicodeString& description, unsigned char& flag) {
    if (!KyrCheckPointer(feature.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    if (KyrIPrtTechResThread_var thread{feature.get()}) {
        thread->GetThreadFlag(flag);
        thread->GetThreadDescription(description);
        thread->GetThreadKey(key);
        return S_OK;
    }

    KyrIPrtThreadStandard_var standard = KyrDrwThreadStandardOf(feature.get());
    if (!standard) {
        // From a pattern to the element it repeats, on through patterns of patterns; a pattern met twice ends
        // the walk.
        std::vector<KyrBaseUnknown*> walked;
        KyrIPrtPattern_var pattern(feature.get());
        while (pattern && !standard) {
            // The implementation pointer is compared, because two interface pointers to the same
            // pattern can differ.
            KyrBaseUnknown* identity = pattern->GetImpl(0);
            for (KyrBaseUnknown* seen : walked)
                if (seen == identity) return E_FAIL;
            walked.push_back(identity);
            KyrBaseUnknown_var repeated = KyrAdopt(pattern->GetPatternedElement());
            // The repeated element is asked for both interfaces: a standard ends the walk with
            // success, another pattern continues it, and neither ends it without a standard.
            standard = repeated.get();
            pattern = repeated.get();
        }
    }
    if (!standard) return E_FAIL;
    int defined = 0;
    // A standard that can be read but is not defined is refused, so its empty description and key
    // do not reach the caller.
    if (FAILED(standard->CheckDefinition(defined)) || defined == 0) return E_FAIL;
    // The answer code itself is the information: success means a standard designation, and a
    // failure is no error here but gives 0.
    flag = SUCCEEDED(standard->IsStandardDesignation()) ? 1 : 0;
    standard->GetDescription(description);
    standard->GetKey(key);
    return S_OK;
}
