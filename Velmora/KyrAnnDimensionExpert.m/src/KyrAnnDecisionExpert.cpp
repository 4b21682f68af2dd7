/*
 * Finds which dimension types one to three selections admit, and keeps the description of the
 * first one that proves feasible. sCreateInstance records the selections, the setters fix mode,
 * plane, limiting points and type filter, and GetTypeList then gathers the data, asks for
 * candidates by selection count and has ValidateList try each with a real expert. When no type is
 * preferred, GetTypeList may call itself with other settings, so it keeps a count of its entries.
 * Selections are numbered from 1, while _records is indexed from 0.
 */
#include "KyrAnnDecisionExpert.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "KyrAnn3D2DSelection.h"
#include "KyrAnnDirection.h"
#include "KyrAnnExpert.h"
#include "KyrAnnGeomPrivateToolBox.h"
#include "KyrAnn3DPlanes.h"
#include "KyrAnnServices.h"
#include "KyrDrwDimServices.h"
#include "KyrIAnnApplicativeConnector.h"
#include "KyrDbiUpdateToolbox.h"
#include "KyrDimensionDefinition.h"
#include "KyrError.h"
#include "KyrInternalCheck.h"
#include "KyrMathConstants.h"
#include "KyrTrace.h"

KyrCheckSource("Velmora\\KyrAnnDimensionExpert.m\\src\\KyrAnnDecisionExpert");

namespace {
// The five channels other subsystems share: made once per process, under the guard of a function-local static.
struct SharedChannels {
    KyrTrace eval{"AnnEval", "[AnnEval] ", 0, "STDERR", 1024};
    KyrTrace expert{"AnnExpert", "[AnnExpert] ", 0, "STDERR", 1024};
    KyrTrace wire{"AnnWire", "[AnnWire] ", 0, "STDERR", 1024};
    KyrTrace choose{"CntrChoose", "[CntrChoose] ", 0, "STDERR", 1024};
    KyrTrace section{"CntrSection", "[CntrSection] ", 0, "STDERR", 1024};
};
const SharedChannels& Shared() {
    static const SharedChannels channels;
    return channels;
}
}  // namespace

// The module's trace channels, made at load.
const KyrTrace g_annDecisionExpert("Ann_DecisionExpert", "Traces Dimension Expert follow up", 0, "STDERR", 1024);
// Copying through Shared() builds the channels on first use, so these globals do not depend on the
// order in which other files initialise theirs.
const KyrTrace g_annEval = Shared().eval;
const KyrTrace g_annExpert = Shared().expert;
const KyrTrace g_annWire = Shared().wire;
const KyrTrace g_cntrChoose = Shared().choose;
const KyrTrace g_cntrSection = Shared().section;

namespace {
KyrDibTraIndent& Indent() {
    static KyrDibTraIndent indent;
    return indent;
}

// The candidates in order, blank-separated, as the trace prints them.
std::string CandidateText(const KyrRawCollint& candidates) {
    std::string text;
    for (int type : candidates) {
        if (!text.empty()) text += ' ';
        text += std::to_string(type);
    }
    return text;
}

// The plane of the view a selection was made in: a 3D selection's own, otherwise its view's.
KyrMathPlane ViewPlaneOf(const KyrAnnSelection& selection) {
    KyrMathPlane plane;
    if (const auto* seen = dynamic_cast<const KyrAnn3D2DSelection*>(&selection))
        seen->GetViewPlane(plane);
    else
        KyrAnnGeomPrivateToolBox::GetMathPlane(KyrIAnn2DPresentationContext_var(selection.GetView()), plane);
    return plane;
}
}  // namespace

// Returns a new expert that the caller has to delete, or null when the context, the count or a
// selection is refused. All checks come before the allocation, so a refusal has nothing to
// release.
KyrAnnDecisionExpert* KyrAnnDecisionExpert::sCreateInstance(KyrIAnn2DPresentationContext_var context,
                                                            const KyrListPtrKyrAnnSelection& selections,
                                                            const KyrAnnConfiguration& configuration) {
    KyrDibTraAutoInOutAndIndent scope(g_annDecisionExpert, Indent(), "KyrAnnDecisionExpert::sCreateInstance");
    if (!KyrCheckPointer(context.get(), "context")) return nullptr;
    const int count = selections.Size();
    if (!KyrCheckBool(count >= 1 && count <= 3, "1 <= count <= 3")) return nullptr;
    for (KyrAnnSelection* selection : selections)
        if (!KyrCheckPointer(selection, "selection")) return nullptr;

    auto* expert = new KyrAnnDecisionExpert(context.get(), configuration);
    g_annDecisionExpert.TraPrint("%sList of the selections to work on (%d items):\n", scope.Indentation(), count);
    // The records are sized before the loop, which then fills them by reference; resizing later
    // would invalidate such references.
    expert->_records.resize(count);
    for (int i = 1; i <= count; ++i) {
        KyrAnnSelection* selection = selections[i];
        SelectionRecord& record = expert->_records[i - 1];
        expert->_selections.Append(selection);
        selection->GetType(record.annotableType, 1);
        selection->GetInfo(record.info);
    }
    return expert;
}

// A null context leaves _context empty, which ContextKind answers with -1. The view plane is
// computed once here and reused by SetMeasuringMode and CurvilinearPossibleReps.
KyrAnnDecisionExpert::KyrAnnDecisionExpert(KyrBaseUnknown* context, const KyrAnnConfiguration& configuration)
    : _configuration(configuration) {
    if (!KyrCheckPointer(context, "context")) return;
    _context = KyrIAnn2DPresentationContext_var(context);
    KyrAnnGeomPrivateToolBox::GetMathPlane(_context, _viewPlane);
}

KyrAnnDecisionExpert::~KyrAnnDecisionExpert() = default;

double KyrAnnDecisionExpert::LengthTolerance() const {
    return _configuration.GetTolerance(1);
}

int KyrAnnDecisionExpert::ContextKind() const {
    int kind = -1;
    if (!_context || FAILED(_context->GetContextKind(kind))) return -1;
    return kind;
}

// On return preferred is -1 when no type came out, -2 when types passed the filter but none proved
// feasible, 1 when validation dropped some, and otherwise the value set with the candidates.
// Refusals before validation return an error with types empty.
HRESULT KyrAnnDecisionExpert::GetTypeList(int& preferred, KyrRawCollint& types, unsigned char secondPass,
                                          unsigned char formatOption) {
    KyrDibTraAutoInOutAndIndent scope(g_annDecisionExpert, Indent(), "KyrAnnDecisionExpert::GetTypeList");
    // The option is kept in a member because the nested passes hand over 0 and would otherwise
    // lose it.
    if (formatOption) _formatOption = 1;
    types.RemoveAll();
    // A pass that stops early leaves the counter raised: past 30 such entries every call is refused.
    if (++_reentry > 30) return E_FAIL;
    preferred = -1;
    const int count = SelectionCount();
    if (count < 1 || count > 3) return E_UNEXPECTED;
    for (KyrAnnSelection* selection : _selections)
        if (!selection) return E_UNEXPECTED;
    KyrAnnSelection* first = Selection(1);
    SelectionRecord& record = _records[0];
    const int trueFlag = _measuringMode == 5 ? 1 : 0;

    // A first selection the host marked for formatting is formatted before anything is read of it.
    if (first->IsFormatPending() && !secondPass)
        if (auto* seen = dynamic_cast<KyrAnn3D2DSelection*>(first)) {
            seen->FormatReliantData(_measuringMode, 0, KyrAnn3DType(0), 0, nullptr, 0);
            KyrAnn2DGeometry formatted;
            seen->Get2DGeometry(formatted, 0);
            record.geometry2D = formatted;
            if (formatted.GetGeometryType() == 0) return E_FAIL;
        }
    // Mode 5 measures in a plane, so it needs 3D selections (annotable type 1) throughout and a
    // plane stored beforehand by SetMeasuringMode.
    if (_measuringMode == 5) {
        for (const SelectionRecord& each : _records)
            if (each.annotableType != 1) return E_FAIL;
        if (!_measuringPlane) return E_FAIL;
    }
    // Fills the 2D and 3D types that the branches below test, and refreshes the annotable type of
    // 3D selections, so it has to run before them.
    ComputeData(secondPass);
    if (_measuringMode == 5 && FAILED(CheckMeasuringPlane())) return E_FAIL;

    // A 2D element in a view whose update is pending is formatted again from its 3D data.
    if (record.annotableType == 0 && !secondPass) {
        int status = 1;
        KyrDbiUpdateToolbox::GetViewUpdateStatus(first->GetView(), status, 0);
        if (status != 0 && status != 3 && status != 6)
            if (auto* seen = dynamic_cast<KyrAnn3D2DSelection*>(first))
                seen->FormatReliantData(_measuringMode, 0, KyrAnn3DType(0), 0, nullptr, 0);
    }
    if (record.annotableType == 0) {
        first->Get2DGeometry(record.geometry2D, trueFlag);
    } else if (record.annotableType == 1) {
        // FormatForPair reads the 2D geometry itself when it formats, so the plain read further
        // down is done only when it declined.
        const bool formatted = count == 2 && FormatForPair(1, secondPass);
        first->GetSurfType(record.surfaceType);
        first->GetEdgeType(record.edgeType);
        first->Get3DWFGeometry(record.geometry3D);
        if (!formatted) first->Get2DGeometry(record.geometry2D, trueFlag);
    } else {
        return E_FAIL;
    }

    // Taken after FormatForPair, which may just have given the first record a 2D type. One
    // selection overwrites this value with its own result, while two or three keep it unless a
    // retry replaces it.
    HRESULT result = record.type2D == 0 ? E_FAIL : S_OK;
    KyrRawCollint candidates;
    if (count == 1) {
        result = GetPossibleTypesFor1Sel(preferred, candidates);
    } else if (count == 2) {
        KyrAnnSelection* second = Selection(2);
        SelectionRecord& other = _records[1];
        // The second selection follows the same rule as the first: formatted data when
        // FormatForPair accepts it, otherwise type and geometry read directly.
        if (!FormatForPair(2, secondPass)) {
            second->Get2DType(other.type2D, trueFlag);
            second->Get2DGeometry(other.geometry2D, trueFlag);
        }
        GetPossibleTypesFor2Sel(preferred, candidates);
    } else {
        GetPossibleTypesFor3Sel(preferred, candidates);
    }
    g_annDecisionExpert.TraPrint("%sCandidates (%d): %s; preferred %d\n", scope.Indentation(), candidates.Size(),
                                 CandidateText(candidates).c_str(), preferred);

    // Feasible types are appended to types, which was emptied on entry, so the sizes ValidateList
    // compares belong to this pass alone.
    ValidateList(candidates, preferred, types);
    if (preferred < 0 && InfoRetryApplies()) result = RetryWithOtherInfos(preferred, types, result);
    // Last resort for one or two selections with 3D data: the whole pass is repeated with
    // secondPass set. The flag closes this branch in the nested call, and it also switches off the
    // early formatting steps there.
    if (preferred < 0 && !secondPass && _measuringMode != 5) {
        bool seen3D = false;
        for (const SelectionRecord& each : _records)
            if (each.annotableType == 1) seen3D = true;
        if (seen3D && count <= 2) result = GetTypeList(preferred, types, 1, 0);
    }
    // Validation can fail without touching preferred, for instance when Filter refuses the list,
    // so an empty list is brought back to -1 here. The value -2 is left alone because it tells the
    // caller that candidates were tried.
    if (types.Size() == 0 && preferred != -2) preferred = -1;
    // A nested pass that gets this far clears the counter as well, so it counts entries since the
    // last complete pass, not the depth of the calls.
    _reentry = 0;
    return result;
}

// Formats one selection of a pair and reads its types and geometry back into the record. It
// applies only to a 3D selection that still has no 2D type, outside mode 5 and in a first pass.
// False means nothing was read, and the caller must fetch the data itself.
bool KyrAnnDecisionExpert::FormatForPair(int index, unsigned char secondPass) {
    KyrAnnSelection* selection = Selection(index);
    SelectionRecord& record = _records[index - 1];
    auto* seen = dynamic_cast<KyrAnn3D2DSelection*>(selection);
    if (!seen || record.annotableType != 1 || record.type2D != 0 || _measuringMode == 5 || secondPass) return false;
    seen->FormatReliantData(_measuringMode, 0, KyrAnn3DType(7), _formatOption, nullptr, 0);
    seen->Get3DType(record.type3D);
    seen->Get2DType(record.type2D, 0);
    seen->Get2DGeometry(record.geometry2D, 0);
    // Needed for the second selection only, as GetTypeList reads the 3D geometry of the first one
    // itself.
    if (index == 2) seen->Get3DWFGeometry(record.geometry3D);
    return true;
}

// Tells whether clearing or changing the infos could still help. In a pair, the info of 1 need not
// belong to the conic: a record with type2D 3 and info 0 beside one with type2D 2 and info 1
// qualifies. Three selections never do.
bool KyrAnnDecisionExpert::InfoRetryApplies() const {
    auto conic = [](const SelectionRecord& r) { return r.type2D == 3 || r.type2D == 4; };
    auto line = [](const SelectionRecord& r, int surface) {
        return r.type2D == 2 && r.surfaceType == surface && r.info == 1;
    };
    if (_records.size() == 2) {
        const SelectionRecord &a = _records[0], &b = _records[1];
        if ((conic(a) || conic(b)) && (a.info == 1 || b.info == 1)) return true;
        return line(a, 2) || line(b, 2);
    }
    return _records.size() == 1 && line(_records[0], 3);
}

// Works in two stages, each a full nested GetTypeList: first mode 2 in place of mode 1, then all
// infos set to 0. The second stage runs only if preferred is still negative after the first.
HRESULT KyrAnnDecisionExpert::RetryWithOtherInfos(int& preferred, KyrRawCollint& types, HRESULT result) {
    const int failed = preferred;
    const int count = SelectionCount();
    std::vector<KyrAnnInfo> remembered(count);
    auto remember = [&] {
        for (int i = 0; i < count; ++i) remembered[i] = _records[i].info;
    };
    if (_measuringMode == 1) {
        remember();
        // Along the view's y axis, the representation mode with it: an expert refuses a measuring mode along an
        // axis that its representation mode does not share.
        const KyrDrwDimRepresentationMode representation = _representationMode;
        _measuringMode = KyrDrwDimMeasuringMode(2);
        _representationMode = KyrDrwDimRepresentationMode(2);
        // The nested pass sees mode 2, so if it retries in turn it skips this branch and goes
        // straight to the cleared infos.
        result = GetTypeList(preferred, types, 0, 0);
        _measuringMode = KyrDrwDimMeasuringMode(1);
        _representationMode = representation;
        // The infos are read back because the nested pass may have changed them. One difference is
        // enough to discard its answer: preferred returns to the failed value, which sends the
        // search on to the second stage.
        for (int i = 0; i < count; ++i) {
            Selection(i + 1)->GetInfo(_records[i].info);
            if (_records[i].info != remembered[i]) {
                Selection(i + 1)->SetInfo(_records[i].info, 0);
                preferred = failed;
            }
        }
    }
    if (preferred < 0) {
        remember();
        // Selection and record are cleared together so that they stay in step. Each branch of
        // InfoRetryApplies asks for an info of 1, so zeroed records no longer call for this retry.
        for (int i = 0; i < count; ++i) {
            Selection(i + 1)->SetInfo(KyrAnnInfo(0), 0);
            _records[i].info = KyrAnnInfo(0);
        }
        result = GetTypeList(preferred, types, 0, 0);
        // The cleared infos stay in place when they led to a type; only a failure puts the
        // remembered ones back.
        if (preferred < 0)
            for (int i = 0; i < count; ++i) {
                Selection(i + 1)->SetInfo(remembered[i], 0);
                _records[i].info = remembered[i];
            }
    }
    // A retry that answered with a type found is the expert's second-pass result.
    if (SUCCEEDED(result) && preferred > 0) _status = 1;
    return result;
}

// Formats the 3D selections and reads the types of each selection into its record. The work runs
// inside KyrGuarded, and a failure reported by the guard is answered with E_FAIL whatever result
// holds.
HRESULT KyrAnnDecisionExpert::ComputeData(unsigned char secondPass) {
    if (_measuringMode == 5 && !KyrCheckPointer(_measuringPlane.get(), "measuring plane")) return E_UNEXPECTED;
    // Three selections outside mode 5 are formatted with hint 7 here; a pair gets the same hint
    // later, in FormatForPair, and only where the 2D type is still 0.
    const KyrAnn3DType hint = KyrAnn3DType(_measuringMode != 5 && SelectionCount() == 3 ? 7 : 0);
    const int trueFlag = _measuringMode == 5 ? 1 : 0;
    HRESULT result = S_OK;
    const HRESULT guarded = KyrGuarded([&] {
        GkxTkCompatCtx context;
        for (int i = 1; i <= SelectionCount(); ++i) {
            KyrAnnSelection* selection = Selection(i);
            if (!selection) {
                result = E_FAIL;
                // Leaves the lambda only; the error travels out through result, which is captured
                // by reference.
                return;
            }
            SelectionRecord& record = _records[i - 1];
            selection->SetSecondInfo(3);
            if (record.annotableType == 1) {
                if (auto* seen = dynamic_cast<KyrAnn3D2DSelection*>(selection))
                    seen->FormatReliantData(_measuringMode, secondPass, hint, _formatOption, _measuringPlane.get(), 0);
                // Read after the formatting so that the record describes the formatted selection.
                selection->GetType(record.annotableType, 1);
                selection->Get3DType(record.type3D);
                selection->GetCuttingProfile(record.cuttingProfile, 0);
                record.cuttingProfileFlag = selection->GetCuttingProfileFlag();
            }
            selection->Get2DType(record.type2D, trueFlag);
        }
    });
    return FAILED(guarded) ? E_FAIL : result;
}

namespace {
KyrMathPlane Transformed(const KyrMathTransformation& transformation, const KyrMathPlane& plane) {
    return KyrMathPlane(transformation * plane.GetOrigin(), transformation * KyrMathVector(plane.GetFirstDirection()),
                        transformation * KyrMathVector(plane.GetSecondDirection()));
}
}  // namespace

// Accepts a selection whose geometry lies in the measuring plane, or an edge of type 2 or 3 whose
// support plane stands perpendicular to it. A cutting profile is refused outright, while surface
// type 4 and a lone selection pass without the plane test.
HRESULT KyrAnnDecisionExpert::CheckMeasuringPlane() {
    const int count = SelectionCount();
    for (int i = 1; i <= count; ++i) {
        KyrAnnSelection* selection = Selection(i);
        SelectionRecord& record = _records[i - 1];
        KyrISpecObject_var profile;
        if (SUCCEEDED(selection->GetCuttingProfile(profile, 0)) && profile) return E_FAIL;
        selection->Get3DWFGeometry(record.geometry3D);
        selection->GetSurfType(record.surfaceType);
        if (record.surfaceType == 4 || count < 2) continue;
        // Each selection starts from a fresh copy, since the inverse transformations below bring
        // the plane into that selection's own coordinates. The aligned transformation is undone
        // before the assembly one, and changing that order would give another plane.
        KyrMathPlane plane = *_measuringPlane;
        KyrMathTransformation transformation;
        if (SUCCEEDED(selection->GetAlignedTransfo(transformation)))
            plane = Transformed(transformation.Inverse(), plane);
        if (SUCCEEDED(selection->GetAssemblyTransfo(transformation)))
            plane = Transformed(transformation.Inverse(), plane);
        if (record.geometry3D.IsIncluded(plane, LengthTolerance())) continue;
        selection->GetEdgeType(record.edgeType);
        KyrMathPlane support;
        const int type3D = record.geometry3D.GetGeometryType();
        const bool across = (record.edgeType == 2 || record.edgeType == 3) && (type3D == 3 || type3D == 4) &&
                            SUCCEEDED(record.geometry3D.GetSupportPlane(support)) &&
                            KyrMathVector(support.GetNormal()).IsOrthogonal(plane.GetNormal(), LengthTolerance());
        if (!across) {
            // Marks this particular refusal in _status; the refusal for a cutting profile leaves
            // the status as it was.
            _status = -1;
            return E_FAIL;
        }
    }
    return S_OK;
}

// Keeps the candidates that the dimension mode admits and whose line orientation is accepted, in
// their order. An unknown type under dimension modes 1 to 4 refuses the whole list instead of
// being dropped: with mode 1, {0, 3, 4} can keep at most 0 and 4, but {0, 13} fails.
HRESULT KyrAnnDecisionExpert::Filter(const KyrRawCollint& candidates, KyrRawCollint& kept) {
    auto known = [](int type) {
        return (type >= 0 && type <= 12) || type == 14 || type == 15 || (type >= 22 && type <= 26);
    };
    auto admitted = [this](int type) {
        switch (_dimMode) {
            case 1:
            case 3:
            case 4:
                return type == 0 || type == 1 || type == 4;
            case 2:
                for (int allowed : {0, 4, 7, 10, 11, 12, 25, 26})
                    if (type == allowed) return true;
                return false;
            default:
                return true;
        }
    };
    for (int type : candidates) {
        if (_dimMode > 6 || (_dimMode >= 1 && _dimMode <= 4 && !known(type))) return E_FAIL;
        if (!KyrCheckBool(_measuringMode != 0, "measuring mode")) return E_FAIL;
        int measuring = _measuringMode;
        // Types 3 and 22 are tested with measuring mode 3 in place of 1 or 2. The change is made
        // on a local copy, so the expert's own mode stays as set.
        if ((type == 3 || type == 22) && (measuring == 1 || measuring == 2)) measuring = 3;
        KyrDimensionDefinition definition(type);
        const bool accepted =
            definition.SetDimLineOrientation(KyrDrwDimMeasuringMode(measuring), _representationMode, nullptr, 0.0) >= 0;
        // In a context of kind 3, mode 5 leaves just types 3 and 22.
        if (_measuringMode == 5 && ContextKind() == 3 && type != 3 && type != 22) continue;
        if (admitted(type) && accepted) kept.Append(type);
    }
    return S_OK;
}

// Tries each filtered candidate by running an expert for it and appends those that succeed to
// feasible, which should arrive empty. The candidates come by value, so the caller's list is
// unchanged.
HRESULT KyrAnnDecisionExpert::ValidateList(KyrRawCollint candidates, int& preferred, KyrRawCollint& feasible) {
    const int count = SelectionCount();
    if (candidates.Size() == 0 || count < 1 || count > 3) return E_FAIL;
    KyrRawCollint kept;
    if (FAILED(Filter(candidates, kept))) return E_FAIL;
    if (kept.Size() == 0) {
        preferred = -1;
        return E_FAIL;
    }
    const KyrMathPlane viewPlane = ViewPlaneOf(*Selection(1));
    _preferredAssociativities.clear();
    _preferredDescription.reset();
    // Three slots are enough because a larger count was refused above; unused ones stay null.
    KyrAnnAnnotable* annotables[3] = {nullptr, nullptr, nullptr};
    for (int i = 1; i <= count; ++i) annotables[i - 1] = Selection(i);

    for (int type : kept) {
        // A value of 20 lets each type through, and a check for type 3 also admits type 22.
        if (_typeToCheck != 20 && _typeToCheck != type && !(_typeToCheck == 3 && type == 22)) continue;
        if (_curvilinearOnly && type != 3) continue;
        // One expert at a time: each is deleted before the next is made.
        std::unique_ptr<KyrAnnExpert> expert(KyrAnnExpert::Create(KyrDrwDimType(type), viewPlane, count, annotables,
                                                                  5.0, KyrDimPositioningDomain(1),
                                                                  AnnPositioningMode(1), _configuration));
        if (!expert) continue;
        // Set to true only after both the direction and the run succeed, so a trial that stops
        // midway counts as not feasible and the loop goes on to the next type.
        bool feasibleType = false;
        KyrGuarded([&] {
            GkxTkCompatCtx context;
            double direction[2] = {1.0, 0.0};
            if (_measuringDirection) {
                direction[0] = _measuringDirection->GetX();
                direction[1] = _measuringDirection->GetY();
            }
            // Limiting points and line direction have to be in place before Run, which computes
            // with them; the && also keeps Run from starting on a refused direction.
            if (_limitingPoints) expert->SetLimitingPoints(_limitingPoints.get());
            expert->SetPerfoMode();
            if (SUCCEEDED(expert->SetLineDirection(_measuringMode, _representationMode, direction, nullptr)) &&
                expert->Run())
                feasibleType = true;
        });
        if (!feasibleType) continue;
        feasible.Append(type);
        // Only the first feasible type fills the description and associativities; later ones just
        // lengthen the list.
        if (!_preferredDescription) {
            _preferredDescription = std::make_unique<KyrAnnDescription>(type, KyrAnnConfiguration(-1, 0, 1, 0));
            expert->GetDescription(*_preferredDescription);
            _preferredAssociativities.resize(count);
            for (int i = 1; i <= count; ++i) expert->GetAssociativity(i, _preferredAssociativities[i - 1]);
        }
        if (type == 4 && _preferredDescription) {
            // The sector is complemented on the angle's own value: the kept description may be another type's.
            _angleSector = KyrDrwDimAngleSector(expert->GetComputedAngleSector());
            KyrAnnDescription angle(4, KyrAnnConfiguration(-1, 0, 1, 0));
            expert->GetDescription(angle);
            // A value of 4.0 exceeds KyrPI and switches to the complementary sector, while 2.0
            // keeps the computed one.
            if (angle.GetValue() > KyrPI) KyrAnnServices::GetComplementaryAngleSector(_angleSector, _angleSector);
        }
    }
    // The comparison uses the unfiltered candidates, so a type dropped by Filter counts too: from
    // {0, 1, 4} with 1 filtered out, {0, 4} is shorter and preferred becomes 1. If all three are
    // feasible, the incoming value stands.
    if (feasible.Size() == 0)
        preferred = -2;
    else if (feasible.Size() < candidates.Size())
        preferred = 1;
    return S_OK;
}

HRESULT KyrAnnDecisionExpert::SetMode(KyrDrwDimMode mode) {
    // The range is not tested here: Filter refuses values above 6, so such a mode shows up as a
    // failed validation later.
    _dimMode = mode;
    return S_OK;
}

HRESULT KyrAnnDecisionExpert::SetDimTypeToCheck(const KyrDrwDimType& type) {
    _typeToCheck = type;
    return S_OK;
}

HRESULT KyrAnnDecisionExpert::SetLimitingPoints(KyrAnnLimitingPoints* points) {
    // Null is accepted and leaves earlier points in place; otherwise the expert keeps a copy of
    // its own.
    if (!points) return S_OK;
    _limitingPoints = std::make_unique<KyrAnnLimitingPoints>(*points);
    return S_OK;
}

// The element a true-3D measure of the selection is taken on: its draw item, or its geometry without one; an
// applicative connector first gives the selection the data of what it wraps.
KyrBaseUnknown_var KyrAnnDecisionExpert::MeasuredElement(int index) {
    KyrAnnSelection* selection = Selection(index);
    if (!KyrCheckPointer(selection, "selection")) return KyrBaseUnknown_var();
    auto element = [selection] {
        KyrBaseUnknown_var found;
        // A call that succeeds but yields no item also falls back to the geometry.
        if (FAILED(selection->GetDrawItem(found)) || !found) selection->GetGeometry(found, -1);
        return found;
    };
    KyrBaseUnknown_var found = element();
    if (found && KyrIAnnApplicativeConnector_var(found.get())) {
        // Filling the connector's data can change what the selection holds, so the annotable type
        // and the element are both read again. The type matters because mode 5 is refused for
        // records whose type is not 1.
        selection->FillDataForAnnApplicativeConnector(2);
        selection->GetType(_records[index - 1].annotableType, 1);
        found = element();
    }
    return found;
}

// Modes 1 to 3 use the same number for the representation, mode 4 needs a direction, and mode 5
// has to find a measuring plane from one or two selections.
HRESULT KyrAnnDecisionExpert::SetMeasuringMode(KyrDrwDimMeasuringMode mode, KyrAnnDirection* direction) {
    if (!KyrCheckBool(SelectionCount() > 0, "selections")) return E_UNEXPECTED;
    if (!KyrCheckPointer(Selection(1), "selection")) return E_UNEXPECTED;
    // The old plane is dropped whichever mode is asked for. If a new request for mode 5 is then
    // refused, GetTypeList stops on the missing plane instead of measuring in an outdated one.
    _measuringPlane.reset();
    switch (mode) {
        case 1:
        case 2:
        case 3:
            _measuringMode = mode;
            _representationMode = KyrDrwDimRepresentationMode(mode);
            return S_OK;
        case 4:
            if (!direction) return E_FAIL;
            _measuringMode = mode;
            _representationMode = KyrDrwDimRepresentationMode(4);
            if (!_measuringDirection) _measuringDirection = std::make_unique<KyrMathVector2D>(0.0, 0.0);
            return direction->GetDirection(*_measuringDirection);
        case 5:
            break;
        default:
            return E_FAIL;
    }
    KyrMathPlane plane;
    if (SelectionCount() == 1) {
        const KyrBaseUnknown_var element = MeasuredElement(1);
        const int answer = KyrAnn3DPlanes::GetRefPlane(_viewPlane, element.get(), nullptr, _configuration, plane);
        // An answer of 0 supplies a plane from the element itself; 1 leads to the curvilinear
        // fallback below, and only when the variable is active. Other answers are refused.
        if (answer == 0) {
            _curvilinearOnly = 0;
            _measuringPlane = std::make_unique<KyrMathPlane>(plane);
            _measuringMode = KyrDrwDimMeasuringMode(5);
            _representationMode = KyrDrwDimRepresentationMode(5);
            return S_OK;
        }
        if (answer == 1 && KyrDrwDimServices::CheckVariableActivation("Kyr_TDE_LA")) {
            // No plane of its own: a curvilinear length in the view plane is all that is left.
            _curvilinearOnly = 1;
            _measuringPlane = std::make_unique<KyrMathPlane>(_viewPlane);
            _measuringMode = KyrDrwDimMeasuringMode(5);
            _representationMode = KyrDrwDimRepresentationMode(3);
            return S_OK;
        }
        return E_FAIL;
    }
    if (SelectionCount() == 2) {
        const KyrBaseUnknown_var first = MeasuredElement(1), second = MeasuredElement(2);
        // A pair needs a common plane: a nonzero answer is refused, with no curvilinear fallback.
        if (KyrAnn3DPlanes::GetRefPlane(_viewPlane, first.get(), nullptr, second.get(), nullptr, _configuration,
                                        plane) != 0)
            return E_FAIL;
        _measuringPlane = std::make_unique<KyrMathPlane>(plane);
        _measuringMode = KyrDrwDimMeasuringMode(5);
        _representationMode = KyrDrwDimRepresentationMode(5);
        return S_OK;
    }
    // Three selections have no mode 5.
    return E_FAIL;
}

// Lists the representations a curvilinear length can take, from the first record. It relies on
// GetTypeList having filled that record, since a 2D type of 0 or 1 is refused.
HRESULT KyrAnnDecisionExpert::CurvilinearPossibleReps(KyrRawCollint& representations) {
    if (!KyrCheckBool(!_records.empty(), "selection records")) return E_UNEXPECTED;
    const SelectionRecord& record = _records[0];
    if (record.type2D == 0 || record.type2D == 1) return E_FAIL;
    const bool closed = record.geometry2D.IsClosed() != 0;
    const bool offsetable = record.geometry2D.IsOffsetable() != 0;
    KyrMathPlane support;
    // Only geometry of type 5 has to prove that it has a support plane; other types count as
    // usable.
    const bool usablePlane =
        record.geometry3D.GetGeometryType() != 5 || record.geometry3D.GetSupportPlane(support) >= 0;
    const bool trueDimension = _measuringMode == 5 && ContextKind() != 3;
    const bool switched = KyrDrwDimServices::CheckVariableActivation("Kyr_TDE_LA") != 0;
    // Without the variable, a true dimension offers representation 5 or an empty list, and both
    // answer S_OK.
    if (!switched && trueDimension) {
        if (usablePlane) representations.Append(5);
        return S_OK;
    }
    // The order of appending is the order the caller sees: an open, offsetable curve gives 7, 6,
    // 3, 1, 2, and a closed one that cannot be offset gives 6, 3, 1.
    if (offsetable) representations.Append(7);
    representations.Append(6);
    representations.Append(3);
    representations.Append(1);
    if (!closed) representations.Append(2);
    if (switched && trueDimension && usablePlane) {
        if (!KyrCheckPointer(_measuringPlane.get(), "measuring plane")) return E_UNEXPECTED;
        // The absolute value makes opposite normals count as parallel. Unit normals 60 degrees
        // apart give 0.5 and allow representation 5; perpendicular planes give about 0 and leave
        // it out.
        const double alignment =
            std::fabs(KyrMathVector(_viewPlane.GetNormal()).Dot(KyrMathVector(_measuringPlane->GetNormal())));
        if (alignment > LengthTolerance()) representations.Append(5);
    }
    return S_OK;
}

HRESULT KyrAnnDecisionExpert::GetDescriptionOfPreferencial(KyrAnnDescription& description) const {
    // Nothing is kept until a validation has found a feasible type, and the caller's description
    // is then left untouched.
    if (!_preferredDescription) return E_FAIL;
    description = *_preferredDescription;
    return S_OK;
}

HRESULT KyrAnnDecisionExpert::GetAssociativityOfPreferencial(KyrAnnAssociativity& associativity, int index) const {
    // The index starts at 1 and is checked against the stored list as well as the selections,
    // because the list is sized during validation.
    if (_preferredAssociativities.empty() || index < 1 || index > SelectionCount() ||
        index > int(_preferredAssociativities.size()))
        return E_FAIL;
    associativity = _preferredAssociativities[index - 1];
    return S_OK;
}
