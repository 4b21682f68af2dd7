/*
 * Brings the annotations, dimensions and weldings of a drawing in line with a newly imported
 * standard. BeforeImport stores what the old standard said, and AfterImport reads the new one and
 * compares the two, so they have to run in that order around the import. AfterImport first
 * corrects orientations and frame names, then rebuilds the features, and finishes with the
 * cumulated systems and the weldings. The stored thicknesses, cumulated settings and display names
 * are the state that the helper methods compare against. Most steps run when the relevant setting
 * differs between the two standards, which leaves unaffected elements alone.
 */
#include "KyrDftLegacyStdImportOp.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "KyrDftWeldingConversions.h"
#include "KyrDibTolerances.h"
#include "KyrDibVisuEventsToolbox.h"
#include "KyrDrwDimServices.h"
#include "KyrEnvironment.h"
#include "KyrIDftAnnDataFromStd.h"
#include "KyrIDftArrow.h"
#include "KyrIDftDimCumulate.h"
#include "KyrIDftWelding.h"
#include "KyrIDrwAnnotation.h"
#include "KyrIDrwAnnotationComponent.h"
#include "KyrIDrwCumulatedDimSystem.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwPrivateText.h"
#include "KyrIDrwStandard.h"
#include "KyrIDrwTable.h"
#include "KyrIDrwText.h"
#include "KyrIDrwThread.h"
#include "KyrISpecAttrAccess.h"
#include "KyrISpecObject.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"
#include "KyrMathVector2D.h"

KyrCheckSource("Velmora\\KyrAnnDftInfra.m\\src\\KyrDftLegacyStdImportOp");

namespace {
const char* const kThickness = "LineThickness.mm";
const char* const kCumulatedReference = "Dimension.CUMLTxtReference";
const char* const kCumulatedPosition = "Dimension.CUMLExtLTxtVPos";
// The keyword the multiple-tolerance refresh itself reads.
const char* const kMultiTolAuto = "Dimension.DIMTolMultiAuto";
const char* const kWeldingDisplay = "Annotation.Welding.WeldingDisplay";
const char* const kStaggeredDisplay = "Annotation.Welding.WeldingStaggeredDisplay";
const char* const kSystemA = "System-A";
const char* const kUsual = "Usual";
const char* const kAlternative = "Alternative";
const char* const kThicknessSwitch = "DRWDimThicknessStdSwitch";
const char* const kNoCumulatedReference = "Unable to retrieve Dimension.CUMLTxtReference parameter value.";
// Standards before this annotation version keep custom frames matched by geometry.
constexpr int kFrameVersion = 190;
// From this annotation version the elementary symbol "Edge" is "EdgeCommon".
constexpr int kWeldingUpgradeVersion = 210;
constexpr int kReducedUpdate = 22;
// Value reference and orientation, dimension-line symbols and representation (the drafting model's codes).
constexpr int kValueOnLine = 0, kValueAbove = 2;
constexpr int kArrowSymbol = 1, kFilledArrowSymbol = 3;
constexpr int kRadiusRepresentation = 1;
// The welding texts emptied when the staggered display changes.
constexpr int kStaggeredTexts[] = {12, 13};

bool IsOneOf(const KyrUnicodeString& name, std::initializer_list<const char*> names) {
    for (const char* candidate : names)
        if (name == KyrUnicodeString(candidate)) return true;
    return false;
}

// The wide name as a text, freed with the C runtime's free.
KyrUnicodeString TakeWide(wchar_t*& wide) {
    KyrUnicodeString text;
    if (wide) text.BuildFromWChar(wide);
    std::free(wide);
    wide = nullptr;
    return text;
}

// The standard's welding display or staggered display, the fallback when it has none.
KyrUnicodeString ReadDisplay(const KyrIDrwStandard_var& standard, const char* keyword, const char* fallback) {
    KyrUnicodeString value(fallback);
    // The fallback is assigned again after a failure, so nothing the failed call may have written
    // gets through. With no standard at all the initial fallback stands.
    if (standard && FAILED(standard->GetStringParameter(keyword, 1, value))) value = fallback;
    return value;
}

// The default vertical value offset of the style family of a dimension type.
HRESULT StyleFamilyOffsetFromStandard(KyrBaseUnknown* standardObject, int type, double& y) {
    KyrIDrwStandard_var standard(standardObject);
    if (!KyrCheckPointer(standard.get(), "")) return E_UNEXPECTED;
    const char* family = nullptr;
    if ((type >= 0 && type <= 3) || (type >= 15 && type <= 19) || type == 22 || type == 23 || type == 26)
        family = "DistanceLengthDimension";
    else if (type == 4 || type == 21)
        family = "AngleDimension";
    else if ((type >= 5 && type <= 8) || type == 24)
        family = "RadiusDimension";
    else if ((type >= 9 && type <= 13) || type == 25)
        family = "DiameterDimension";
    else if (type == 14)
        family = "ChamferDimension";
    if (!family) {
        KyrReportInternalCheck("", "Invalid Dimension type!", kyrCheckSource, __LINE__);
        return E_FAIL;
    }
    const std::string keyword = std::string("Styles.") + family + ".Default.Value.OffsetY";
    if (!KyrCheckBool(SUCCEEDED(standard->GetRealParameter(keyword.c_str(), 1, y)), "")) return E_UNEXPECTED;
    return S_OK;
}

// Keeps a vertical annotation's associative orientation on the side of the geometry it follows.
void UpdateVerticalOrientation(KyrIDrwAnnotation_var annotation) {
    if (!KyrCheckPointer(annotation.get(), KYR_CHECK_NULL_HANDLER)) return;
    KyrIDrwAssociativeOrientation_var link;
    if (FAILED(annotation->GetAssociativeOrientation(link)) || !link) return;
    if (!KyrCheckPointer(KyrISpecAttrAccess_var(link.get()).get(), KYR_CHECK_NULL_HANDLER)) return;
    int mode = 0;
    if (FAILED(link->GetOrientationMode(mode)) || mode > 2) return;
    // The same state is tested again after the refresh. Once it is set, the link needs no further
    // work.
    if (link->GetOrientationState()) return;
    // The annotation gives its angle in degrees, while the tolerance and the limits below are in
    // radians.
    const double a = annotation->GetOrientation() * KyrDegreeToRadian;
    const double t = KyrDibTolerances().GetDibTolerance(4);
    const bool vertical = (a >= KyrPIBY2 - t && a <= KyrPIBY2) || (a >= -KyrPIBY2 && a <= -(KyrPIBY2 - t));
    if (!vertical) return;
    double x = 0.0, y = 0.0;
    annotation->GetPosition(x, y);
    const KyrMathPoint2D position(x, y);
    double parameter = 0.0;
    // The parameter belongs to the annotation's current position and is used again when the
    // geometry is evaluated below.
    link->EvaluateParameter(position, parameter);
    link->RefreshOrientation();
    if (link->GetOrientationState()) return;
    // Remains the zero vector when the geometry is absent or the evaluation fails, which the test
    // further down treats as no direction.
    KyrMathVector2D direction(0.0, 0.0);
    KyrIDrwOrientationGeometry_var geometry;
    if (SUCCEEDED(link->GetOrientationGeometry(geometry)) && geometry) {
        KyrListPtrKyrMathPoint2D points;
        KyrListPtrKyrMathDirection2D directions;
        const int count = link->GetEvaluationCount();
        if (geometry->Evaluate(position, parameter, count, points, directions) && directions.Size() > 0 &&
            directions[1])
            direction = *directions[1];
        // The evaluation hands over allocated points and directions, so both lists are deleted
        // whether or not it succeeded. The first direction has been copied by then.
        for (int i = 1; i <= points.Size(); ++i) delete points[i];
        for (int i = 1; i <= directions.Size(); ++i) delete directions[i];
    }
    // A zero vector has no angle, so the link is left as it is.
    if (direction.GetX() == 0.0 && direction.GetY() == 0.0) return;
    const double b = KyrMathVector2D(1.0, 0.0).GetAngleTo(direction);
    // A negative product means opposite sides: with the annotation at 90 degrees and the geometry
    // at -90, the link is reversed. With both at 90, or the geometry at 0, it is not.
    if (b * a < 0.0) link->ReverseOrientation();
}

// Releases the listed members and gives the frames they were matched with back, on every way out.
struct AfterImportScope {
    KyrDftFrameDictionary frames;
    KyrDftFrameRenaming renaming;
    KyrListValKyrUnicodeString namesByType;
    ~AfterImportScope() {
        frames.ReleaseAll();
        renaming.clear();
        namesByType.RemoveAll();
    }
};

// The members of the container that answer the interface of that name.
KyrListValKyrBaseUnknown_var Members(KyrIContainer* container, const char* interfaceName) {
    KyrListValKyrBaseUnknown_var members;
    container->ListMembersByInterfaceName(interfaceName, members);
    return members;
}
}  // namespace

KyrDftLegacyStdImportOp::KyrDftLegacyStdImportOp(KyrIContainer* container) : KyrDftStdImportOp(container) {
    // Marks every thickness as not read, so the array has defined contents before BeforeImport
    // fills it.
    for (double& thickness : _previousThicknesses) thickness = kMissingThickness;
}

// The parent name is a C runtime buffer that AfterImport normally takes over. It is still held
// here when AfterImport did not run or returned early, and freeing a null pointer is harmless.
KyrDftLegacyStdImportOp::~KyrDftLegacyStdImportOp() {
    std::free(_previousParentName);
    _previousParentName = nullptr;
    _previousFrames.ReleaseAll();
}

// Has to run while the old standard is still in place, because the comparisons in AfterImport rely
// on the values stored here.
HRESULT KyrDftLegacyStdImportOp::BeforeImport() {
    KyrIDrwStandard_var standard = GetDrwStandard();
    KyrIDftAnnDataFromStd_var data(standard.get());
    if (!KyrCheckPointer(data.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    _previousAnnotationVersion = 0;
    data->GetAnnotationVersion(_previousAnnotationVersion);
    // Old frames are loaded below version 190 and new ones from 190 on, so matching has two sides
    // only when the import crosses that version: 180 to 200 matches frames, 180 to 185 finds no
    // new ones and leaves the annotations alone.
    if (_previousAnnotationVersion < kFrameVersion) LoadFrameDefinitions(data, _previousFrames);
    if (!KyrCheckPointer(standard.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    for (int i = 1; i <= kThicknessCount; ++i) {
        double value = 0.0;
        // Standard parameters are numbered from 1 and the array from 0. An index the standard does
        // not give is marked as missing instead of keeping an earlier value.
        _previousThicknesses[i - 1] =
            SUCCEEDED(standard->GetRealParameter(kThickness, i, value)) ? value : kMissingThickness;
    }
    // An unreadable setting counts as 0, here and after the import, so a standard without it
    // before and after is seen as unchanged.
    if (FAILED(standard->GetIntegerParameter(kCumulatedReference, 1, _previousCumulatedReference)))
        _previousCumulatedReference = 0;
    if (FAILED(standard->GetRealParameter(kCumulatedPosition, 1, _previousCumulatedPosition)))
        _previousCumulatedPosition = 0.0;
    // A name still held here was left by an earlier BeforeImport whose result was not consumed. It
    // is freed before the next call overwrites the pointer, which would otherwise leak it.
    if (_previousParentName) {
        KyrReportInternalCheck("", "Bad data member management", kyrCheckSource, __LINE__);
        std::free(_previousParentName);
        _previousParentName = nullptr;
    }
    if (!KyrCheckBool(SUCCEEDED(standard->GetParentName(&_previousParentName)), "")) return E_UNEXPECTED;
    _previousWeldingDisplay = ReadDisplay(standard, kWeldingDisplay, kSystemA);
    _previousStaggeredDisplay = ReadDisplay(standard, kStaggeredDisplay, kUsual);
    return S_OK;
}

// Relies on a completed BeforeImport and consumes the parent name it stored, so a second call
// without a new BeforeImport ends in E_UNEXPECTED.
HRESULT KyrDftLegacyStdImportOp::AfterImport() {
    KyrIDrwStandard_var standard = GetDrwStandard();
    KyrIDftAnnDataFromStd_var data(standard.get());
    if (!KyrCheckPointer(data.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    data->PrepareAnnotationData();
    // The new frames, the renaming and the names by type are given back on every way out.
    AfterImportScope scope;
    int newVersion = 0;
    data->GetAnnotationVersion(newVersion);
    if (newVersion >= kFrameVersion) LoadFrameDefinitions(data, scope.frames);
    MatchFrameDefinitions(_previousFrames, scope.frames, scope.renaming, scope.namesByType);
    if (!KyrCheckBool(_previousParentName != nullptr, "")) return E_UNEXPECTED;
    // From here on the member is null and the text is the remaining copy, which also covers the
    // early return below.
    const KyrUnicodeString previousParent = TakeWide(_previousParentName);
    KyrUnicodeString newName;
    data->GetStandardName(newName);
    KyrIContainer* container = GetDftContainer();
    if (!KyrCheckPointer(container, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;

    const KyrListValKyrBaseUnknown_var members =
        Members(container, KyrIDrwAnnotationComponent::MetaObject()->GetClassName());
    // This pass covers all annotations before anything is rebuilt, so the rebuild that follows
    // works with the final orientations and frame names.
    for (int i = 1; i <= members.Size(); ++i) {
        UpdateVerticalOrientation(KyrIDrwAnnotation_var(members[i].get()));
        UpdateAnnotationFrame(KyrIDrwAnnotation_var(members[i].get()), scope.renaming, scope.namesByType, scope.frames);
    }
    for (int i = 1; i <= members.Size(); ++i) {
        KyrISpecObject_var feature(members[i].get());
        if (!feature) continue;
        // Dimensions are rebuilt at the end of UpdateDimension, so they skip the general Build
        // below.
        if (KyrIDrwDimDimension_var dimension{feature.get()}) {
            UpdateDimension(dimension, previousParent);
            continue;
        }
        if (KyrIDrwText_var(feature.get())) {
            // The father comes with a reference that has to be released. The table test is
            // finished before that, and texts inside a table are not built on their own.
            KyrISpecObject* father = feature->GetFather();
            const bool inTable = father && KyrIDrwTable_var(father);
            if (father) father->Release();
            if (inTable) continue;
        }
        feature->Build();
    }
    // Arrows and threads are not changed here; a modify event is sent so that their display is
    // refreshed.
    for (const char* name : {KyrIDftArrow::MetaObject()->GetClassName(), KyrIDrwThread::MetaObject()->GetClassName()}) {
        const KyrListValKyrBaseUnknown_var shown = Members(container, name);
        for (int i = 1; i <= shown.Size(); ++i)
            if (shown[i]) KyrDibVisuEventsToolbox::DispatchModify(shown[i].get(), CLSID_KyrBaseUnknown);
    }
    const KyrListValKyrBaseUnknown_var systems = Members(container, KyrIDrwDimSystem::MetaObject()->GetClassName());
    // Runs after the dimensions have been updated. A system that is not cumulated returns S_FALSE,
    // which counts as success and does not trigger the check.
    for (int i = 1; i <= systems.Size(); ++i)
        if (KyrIDrwDimSystem_var system{systems[i].get()})
            KyrCheckBool(SUCCEEDED(UpdateCumulatedSystem(system.get())), "");

    const KyrIDrwStandard_var newStandard = GetDrwStandard();
    const KyrUnicodeString newDisplay = ReadDisplay(newStandard, kWeldingDisplay, kSystemA);
    const bool systemChanged = WeldingSystemChanged(previousParent, _previousWeldingDisplay, newName, newDisplay);
    // True when the import crosses version 210: from 200 to 210 it is, from 210 to 220 it is not.
    const bool upgrade = newVersion >= kWeldingUpgradeVersion && _previousAnnotationVersion < kWeldingUpgradeVersion;
    // Mode 1 stands for leaving ISO for ANSI or JIS and mode 2 for the way back. Other pairs, such
    // as JIS to ANSI, keep 0 and need no symbol conversion.
    int mode = 0;
    if (previousParent == KyrUnicodeString("ISO") && IsOneOf(newName, {"ANSI", "JIS"})) mode = 1;
    if (newName == KyrUnicodeString("ISO") && IsOneOf(previousParent, {"ANSI", "JIS"})) mode = 2;
    const char* const weldingName = KyrIDftWelding::MetaObject()->GetClassName();
    // The weldings are listed only if at least one of the three reasons applies, as the search
    // goes through the whole container.
    if (systemChanged || upgrade || mode != 0) {
        const KyrListValKyrBaseUnknown_var weldings = Members(container, weldingName);
        for (int i = 1; i <= weldings.Size(); ++i) {
            KyrIDftWelding_var welding(weldings[i].get());
            if (!welding) continue;
            // The two steps are independent: a change of system swaps the sides, and a mode or
            // version upgrade converts the symbols. When both apply, the swap comes first.
            if (systemChanged) SwapWeldingSides(welding.get());
            if (mode != 0 || upgrade) UpdateWeldingSymbols(welding.get(), upgrade, mode);
        }
    }
    const KyrUnicodeString newStaggered = ReadDisplay(newStandard, kStaggeredDisplay, kUsual);
    const KyrUnicodeString usual(kUsual), alternative(kAlternative);
    // Acts on a switch between the two known values in either direction. Any other value, before
    // or after, leaves the welding texts as they are.
    if ((_previousStaggeredDisplay == usual && newStaggered == alternative) ||
        (_previousStaggeredDisplay == alternative && newStaggered == usual)) {
        const KyrListValKyrBaseUnknown_var weldings = Members(container, weldingName);
        for (int i = 1; i <= weldings.Size(); ++i) {
            KyrIDftWelding_var welding(weldings[i].get());
            if (!welding) continue;
            for (int index : kStaggeredTexts) {
                KyrBaseUnknown_var text;
                welding->GetText(index, text);
                // An index without a text, or one that is no private text, is passed over.
                if (KyrIDrwPrivateText_var privateText{text.get()}) privateText->SetEncodedString(KyrUnicodeString());
            }
            if (KyrISpecObject_var feature{welding.get()}) {
                // The feature is marked out of date before the update is requested, so that the
                // emptied texts are taken into account.
                feature->SetUpToDate(0);
                feature->Update(nullptr);
            }
        }
    }
    return S_OK;
}

// Takes the dimension through independent steps: cumulated offset, conversion between standard
// families, thicknesses and multiple tolerances. Each one checks the parts it needs, and the
// rebuild comes last so that it picks up all the changes.
HRESULT KyrDftLegacyStdImportOp::UpdateDimension(KyrIDrwDimDimension_var dimension, KyrUnicodeString previousParent) {
    if (!KyrCheckPointer(dimension.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwStandard_var standard = GetDrwStandard();
    if (!KyrCheckPointer(standard.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    // Any of these three parts may be null; the blocks below test the ones they use, so a
    // dimension without an extension line still gets its value converted.
    KyrIDrwDimValue_var value = dimension->GetValue();
    KyrIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    KyrIDrwDimExtensionLine_var extension = dimension->GetExtensionLine();
    KyrUnicodeString newParent;
    if (!KyrCheckBool(SUCCEEDED(standard->GetParentName(newParent)), "")) return E_UNEXPECTED;

    KyrIDftDimCumulate_var cumulate(dimension.get());
    if (cumulate && SUCCEEDED(cumulate->IsCumulated())) {
        int reference = 0;
        if (FAILED(standard->GetIntegerParameter(kCumulatedReference, 1, reference))) {
            KyrReportInternalCheck("", kNoCumulatedReference, kyrCheckSource, __LINE__);
            reference = 0;
        }
        // A changed text reference makes the old horizontal offset meaningless, so it goes back to
        // 0 while the vertical offset is kept.
        if (reference != _previousCumulatedReference && value) {
            double x = 0.0, y = 0.0;
            value->GetDecVal(x, y);
            value->SetDecVal(0.0, y);
        }
    }

    // A dimension keeps its value offset and symbols when the parent standard has the same name as
    // before.
    if (!(newParent == previousParent) && value && line) {
        double x = 0.0, y = 0.0;
        // The empty branches form a chain of checks: a failed one is reported and skips the offset
        // replacement alone, while the symbol conversion below still runs. Type 20 is stopped here
        // because it has no style family to read an offset from.
        if (!KyrCheckBool(SUCCEEDED(value->GetDecVal(x, y)), "")) {
        } else if (!KyrCheckBool(dimension->GetDimType() != 20, "")) {
        } else if (!KyrCheckBool(IsOneOf(previousParent, {"ISO", "JIS", "ASME", "ANSI"}), "")) {
        } else if (std::fabs(y - 0.0) < KyrDibTolerances().GetDibTolerance(3)) {
            // Only a vertical offset that is practically zero is replaced by the default of the
            // new standard; an offset of 3 stays. The horizontal value is written back unchanged.
            if (KyrCheckBool(SUCCEEDED(StyleFamilyOffsetFromStandard(standard.get(), dimension->GetDimType(), y)), ""))
                KyrCheckBool(SUCCEEDED(value->SetDecVal(x, y)), "");
        }
        int s1 = 0, s2 = 0;
        // From ASME or ANSI to ISO or JIS, a value on the line with orientation 0 moves above it
        // and filled arrows become plain ones. Symbols 3 and 0 turn into 1 and 0, since each end
        // is converted separately and other symbols are kept. ISO to JIS enters neither branch.
        if (IsOneOf(previousParent, {"ASME", "ANSI"}) && IsOneOf(newParent, {"ISO", "JIS"})) {
            if (value->GetReference() == kValueOnLine && value->GetOrientation() == 0) {
                value->SetReference(kValueAbove);
                value->SetOrientation(0);
            }
            line->GetSymbol(s1, s2);
            if (s1 == kFilledArrowSymbol) s1 = kArrowSymbol;
            if (s2 == kFilledArrowSymbol) s2 = kArrowSymbol;
            line->SetSymbol(s1, s2);
        } else if (IsOneOf(previousParent, {"ISO", "JIS"}) && IsOneOf(newParent, {"ASME", "ANSI"})) {
            // The mirror of the branch above: the value moves from above the line onto it, and
            // symbol 1 becomes 3 at either end.
            if (value->GetReference() == kValueAbove && value->GetOrientation() == 0) {
                value->SetReference(kValueOnLine);
                value->SetOrientation(0);
            }
            line->GetSymbol(s1, s2);
            if (s1 == kArrowSymbol) s1 = kFilledArrowSymbol;
            if (s2 == kArrowSymbol) s2 = kFilledArrowSymbol;
            line->SetSymbol(s1, s2);
            const int type = dimension->GetDimType();
            if ((type >= 5 && type <= 8) || type == 23) {
                line->SetRepresentation(kRadiusRepresentation);
                line->SetOrientationReference(0);
                line->SetOrientation(0);
            }
        }
    }

    // This step is off unless the environment variable is set, and it needs both lines.
    if (KyrGetEnv(kThicknessSwitch) && line && extension) {
        // A thickness the new standard does not give keeps the old one.
        auto remap = [&](double& thickness) {
            double mapped = 0.0;
            // Maps by position and not by size: a thickness closest to entry 2 of the old standard
            // takes entry 2 of the new one, however different that value is.
            if (SUCCEEDED(standard->GetRealParameter(kThickness, NearestValueIndex(thickness), mapped)))
                thickness = mapped;
        };
        int color = 0;
        double thickness = 0.0;
        // The color is read and written back together with the thickness because both go through
        // one call; the color itself does not change.
        line->GetGraphicParameters(color, thickness);
        remap(thickness);
        line->SetGraphicParameters(color, thickness);
        int c1 = 0, c2 = 0;
        double t1 = 0.0, t2 = 0.0;
        line->GetSymbolsGraphicParameters(c1, t1, c2, t2);
        remap(t1);
        remap(t2);
        line->SetSymbolsGraphicParameters(c1, t1, c2, t2);
        extension->GetGraphicParameters(color, thickness);
        remap(thickness);
        extension->SetGraphicParameters(color, thickness);
    }

    int multiTol = 0;
    // A standard that lacks this setting, or sets it to 0, leaves the multiple tolerances
    // untouched.
    if (SUCCEEDED(standard->GetIntegerParameter(kMultiTolAuto, 1, multiTol)) && multiTol != 0)
        KyrDrwDimServices::UpdateMultiTol(dimension, 0);

    KyrIDrwDimDimensionMdl_var model(dimension.get());
    if (!KyrCheckPointer(model.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    model->Build(kReducedUpdate);
    return S_OK;
}

// Lays out a cumulated system again when the text reference or the text position differs from what
// BeforeImport stored. S_FALSE tells the caller that the system is of another kind.
HRESULT KyrDftLegacyStdImportOp::UpdateCumulatedSystem(KyrIDrwDimSystem* system) {
    if (!KyrCheckPointer(system, KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    KyrIDrwDimSystem_var held(system);
    if (!KyrIDrwCumulatedDimSystem_var(held.get())) return S_FALSE;
    KyrIDrwStandard_var standard = GetDrwStandard();
    if (!KyrCheckPointer(standard.get(), KYR_CHECK_NULL_HANDLER)) return E_UNEXPECTED;
    int reference = 0;
    // Falls back to 0 just as BeforeImport does, so a setting missing on both sides does not cause
    // a new layout.
    if (FAILED(standard->GetIntegerParameter(kCumulatedReference, 1, reference))) {
        KyrReportInternalCheck("", kNoCumulatedReference, kyrCheckSource, __LINE__);
        reference = 0;
    }
    double position = 0.0;
    if (!KyrCheckBool(SUCCEEDED(standard->GetRealParameter(kCumulatedPosition, 1, position)), "")) position = 0.0;
    // An exact comparison is enough because both positions are read from the standard's parameter
    // and not computed.
    if (reference == _previousCumulatedReference && position == _previousCumulatedPosition) return S_OK;
    if (!KyrCheckBool(SUCCEEDED(held->UpdateLayout(1)), "")) return E_UNEXPECTED;
    return S_OK;
}

int KyrDftLegacyStdImportOp::NearestValueIndex(double thickness) const {
    int candidate = 1;
    double distance = std::fabs(thickness - _previousThicknesses[0]);
    for (int i = 2; i <= kThicknessCount; ++i) {
        const double previous = _previousThicknesses[i - 1];
        // Entries that are not positive are passed over, and the strict comparison lets the lower
        // index win a tie.
        if (previous > 0.0 && std::fabs(thickness - previous) < distance) {
            candidate = i;
            distance = std::fabs(thickness - previous);
        }
    }
    return candidate;
}
