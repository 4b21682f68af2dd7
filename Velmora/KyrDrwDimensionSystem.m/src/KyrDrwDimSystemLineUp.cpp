/*
 * Lays out the members of a dimension system through an engine that is built on first need from
 * the member list and the stored properties, then kept in _engine for later calls. Calls that
 * concern no particular member go through EnsureEngine and forward to the engine. Adding and
 * removing build it differently, because the member list may or may not hold the dimension
 * concerned at that moment. ResetEngine drops the engine, so the next call that needs one reads
 * members and properties afresh.
 */
#include "KyrDrwDimSystemLineUp.h"

#include <cmath>

#include "KyrDrwSystemEngine.h"
#include "KyrExtensionClass.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimSystem.h"
#include "KyrIDrwDimSystemPro.h"
#include "KyrIDrwProperties.h"
#include "KyrIDrwStackedDimSystem.h"

KyrImplementExtension(KyrDrwDimSystemLineUp, DataExtension, KyrBaseUnknown, "DrwDimSystem");

namespace {
constexpr int kDefaultOffsetMode = 1;
constexpr double kDefaultOffset = 10.0;
constexpr int kDefaultAlignment = 1;
constexpr double kDefaultValueOffset = 0.0;
constexpr int kValuePlacementMode = 1;

// Compares the implementation objects, because two interface pointers to one object need not be
// equal. Null matches nothing, not even null.
bool Same(KyrBaseUnknown* a, KyrBaseUnknown* b) {
    return a && b && a->GetImpl() == b->GetImpl();
}
}  // namespace

// The extension owns the engine from Create until here or ResetEngine.
KyrDrwDimSystemLineUp::~KyrDrwDimSystemLineUp() {
    delete _engine;
}

// Returns S_FALSE when an engine already exists and S_OK when one was just built;
// SetValueAlignmentData depends on the difference. leftOut and extra only shape a new engine and
// have no effect on an existing one.
HRESULT KyrDrwDimSystemLineUp::BuildEngine(KyrBaseUnknown* leftOut, KyrBaseUnknown* extra) {
    if (_engine) return S_FALSE;
    KyrIDrwDimSystem_var system(GetImpl());
    KyrIDrwDimSystemPro_var properties(GetImpl());
    if (!system || !properties) return E_FAIL;
    int type = 0;
    if (FAILED(system->GetSystemType(type))) return E_FAIL;
    KyrListValKyrBaseUnknown_var members;
    if (FAILED(system->GetDimensions(members)) || members.Size() == 0) return E_FAIL;
    if (extra) {
        bool found = false;
        for (int i = 1; i <= members.Size() && !found; ++i) found = Same(members[i].get(), extra);
        if (!found) members.Append(KyrBaseUnknown_var(extra));
    }
    unsigned char funnel = 0;
    int alignment = kDefaultAlignment;
    double valueOffset = kDefaultValueOffset;
    properties->GetFunnelMode(funnel);
    properties->GetValueAlignment(alignment);
    properties->GetValueOffset(valueOffset);
    int offsetMode = kDefaultOffsetMode;
    double offset = kDefaultOffset;
    // Only type 2 reads a stored offset mode and gap; the other types go to the engine with mode 1
    // and offset 10.0.
    if (type == 2) {
        if (KyrIDrwStackedDimSystem_var stacked(GetImpl()); stacked) {
            // S_FALSE puts the default back, whatever the getter wrote into its argument.
            if (stacked->GetOffsetMode(offsetMode) == S_FALSE) offsetMode = kDefaultOffsetMode;
            if (stacked->GetGap(offset) == S_FALSE) offset = kDefaultOffset;
        }
    }
    // A stored length that is not a number would spread through every line and funnel: the default stands.
    if (!std::isfinite(offset)) offset = kDefaultOffset;
    if (!std::isfinite(valueOffset)) valueOffset = kDefaultValueOffset;
    // The dimension being added stays out of the engine, which takes it in itself.
    if (leftOut)
        for (int i = members.Size(); i >= 1; --i)
            if (Same(members[i].get(), leftOut)) {
                // With members A, B, C and leftOut C, the engine is created from A and B and
                // receives C through AddDimension.
                members.RemovePosition(i);
                break;
            }
    _engine =
        KyrDrwSystemEngine::Create(members, type, offsetMode, offset, alignment, valueOffset, kValuePlacementMode);
    if (!_engine) return E_FAIL;
    _engine->AddFunnel(funnel);
    return S_OK;
}

// Passes on S_OK or S_FALSE from BuildEngine, so a caller can still tell a new engine from an
// existing one.
HRESULT KyrDrwDimSystemLineUp::EnsureEngine() {
    const HRESULT built = BuildEngine(nullptr, nullptr);
    return FAILED(built) || !_engine ? E_FAIL : built;
}

// A null point lays the members out from the base member's present position; a finite point moves
// the base member first.
HRESULT KyrDrwDimSystemLineUp::LineUp(const KyrMathPoint2D* point) {
    if (FAILED(EnsureEngine())) return E_FAIL;
    // A point that is not finite would be written into the base member.
    if (point && (!std::isfinite(point->GetX()) || !std::isfinite(point->GetY()))) return E_INVALIDARG;
    KyrIDrwDimDimension_var base;
    if (point && SUCCEEDED(_engine->GetBaseDimension(base)) && base) {
        // The others are stacked from where the base member's line now passes.
        base->MoveDimLine(*point, 1);
        if (KyrIDrwProperties_var properties(base.get()); properties) {
            int mode = 0;
            properties->RefreshProperties(mode);
        }
    }
    return _engine->LineUp();
}

HRESULT KyrDrwDimSystemLineUp::AlignValues() {
    if (FAILED(EnsureEngine())) return E_FAIL;
    return _engine->AlignValues();
}

// The position is reset to (0, 0) before anything can fail, so a failed call never leaves the
// caller's old value in place.
HRESULT KyrDrwDimSystemLineUp::GetBaseValuePosition(KyrMathPoint2D& position) {
    position = KyrMathPoint2D(0.0, 0.0);
    if (FAILED(EnsureEngine())) return E_FAIL;
    KyrIDrwDimDimension_var base;
    if (FAILED(_engine->GetBaseDimension(base)) || !base) return E_FAIL;
    double point[2] = {0.0, 0.0};
    base->GetValuePosition(point, 0);
    position = KyrMathPoint2D(point[0], point[1]);
    return S_OK;
}

HRESULT KyrDrwDimSystemLineUp::AddFunnel(unsigned char flag) {
    if (FAILED(EnsureEngine())) return E_FAIL;
    return _engine->AddFunnel(flag);
}

// The dimension may already be in the system's list. A new engine is therefore built without it,
// or the engine would hold it before being asked to add it.
HRESULT KyrDrwDimSystemLineUp::AddDimension(KyrBaseUnknown* dimension, unsigned char flag) {
    const HRESULT built = BuildEngine(dimension, nullptr);
    if (FAILED(built) || !_engine) return E_FAIL;
    return _engine->AddDimension(KyrIDrwDimDimension_var(dimension), flag);
}

// The engine has to know a dimension to remove it, so a new engine is built with this one appended
// if the list no longer holds it.
HRESULT KyrDrwDimSystemLineUp::RemoveDimension(KyrBaseUnknown* dimension) {
    if (!_engine) {
        const HRESULT built = BuildEngine(nullptr, dimension);
        if (FAILED(built)) return built;
    }
    return _engine->RemoveDimension(KyrIDrwDimDimension_var(dimension));
}

// On success with a base member the caller gets a counted reference and must release it. Otherwise
// *base is null.
HRESULT KyrDrwDimSystemLineUp::GetBaseDimension(KyrBaseUnknown** base) {
    if (!base) return E_INVALIDARG;
    *base = nullptr;
    if (FAILED(EnsureEngine())) return E_FAIL;
    KyrIDrwDimDimension_var dimension;
    const HRESULT status = _engine->GetBaseDimension(dimension);
    if (dimension) {
        *base = dimension.get();
        (*base)->AddRef();
    }
    return status;
}

HRESULT KyrDrwDimSystemLineUp::SetOffset(double offset) {
    if (FAILED(EnsureEngine())) return E_FAIL;
    return _engine->SetOffset(offset);
}

HRESULT KyrDrwDimSystemLineUp::SetOffsetMode(int mode) {
    if (FAILED(EnsureEngine())) return E_FAIL;
    return _engine->SetOffsetMode(mode);
}

// Clearing the pointer matters as much as the delete: BuildEngine takes a non-null _engine as
// usable. Calling this without an engine does nothing.
HRESULT KyrDrwDimSystemLineUp::ResetEngine() {
    delete _engine;
    _engine = nullptr;
    return S_OK;
}

// Updates only the engine; the values are not stored in the model here. With a newly built engine
// the arguments are not used.
HRESULT KyrDrwDimSystemLineUp::SetValueAlignmentData(int alignment, double offset) {
    const HRESULT built = EnsureEngine();
    if (FAILED(built)) return E_FAIL;
    // A new engine has just read the stored values.
    if (built == S_OK) return S_OK;
    _engine->SetValueAlignmentData(alignment, offset, kValuePlacementMode);
    return S_OK;
}
