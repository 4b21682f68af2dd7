// What the layout of a dimension system reads that the library did not write: up to 16 members with arbitrary
// stored points (coincident, huge, not finite), the stored type, positioning octet, gap and value offset, and the
// layout code "SREFDI" of the drawing's standard. The line-up, the alignment of the values, one dimension added and
// one member removed answer statuses of their sets, raise no fatal check, and write no coordinate that is not
// finite into a member whose stored points were reasonable; references are balanced.
#include <cmath>
#include <vector>

#include "DimensionBuilder.h"
#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "KyrDrwView.h"
#include "KyrIDrwDimDimension.h"
#include "KyrIDrwDimDimensionMdl.h"
#include "KyrIDrwDimExtensionLineLinear.h"
#include "KyrIDrwDimFunnel.h"
#include "KyrIDrwDimLineUp.h"
#include "KyrIDrwDimSystem.h"
#include "KyrISpecAttrAccess.h"
#include "KyrKeySetDraftCatalog.h"
#include "LegacyStandardBuilder.h"
#include "TestDrawing.h"

namespace {
bool Either(HRESULT status, HRESULT a, HRESULT b) {
    return status == a || status == b;
}

// Points small enough that no sum or product of the layout can overflow.
bool Reasonable(double v) {
    return std::isfinite(v) && std::fabs(v) < 1e100;
}

bool FiniteMember(KyrIDrwDimDimension* member) {
    double a[2] = {0, 0}, b[2] = {0, 0}, c[2] = {0, 0};
    if (KyrIDrwDimDimensionLine_var line = member->GetDimensionLine(); line) line->GetPoints(a, b, c);
    double v[2] = {0, 0};
    member->GetValuePosition(v, 0);
    for (double x : {a[0], a[1], b[0], b[1], c[0], c[1], v[0], v[1]})
        if (!std::isfinite(x)) return false;
    KyrIDrwDimExtensionLineLinear_var extension(member->GetExtensionLine().get());
    if (extension && extension->HasFunnel())
        if (KyrIDrwDimFunnel_var funnel = extension->GetFunnel(); funnel)
            for (double x : {funnel->GetWidth(), funnel->GetHeight(), funnel->GetAngle()})
                if (!std::isfinite(x)) return false;
    return true;
}

void Run(const uint8_t* data, size_t size) {
    KyrHostSession session;
    FuzzInput input(data, size);
    const uint8_t type = input.Take<uint8_t>(), positioning = input.Take<uint8_t>();
    const uint8_t layoutCode = input.Take<uint8_t>(), count = input.Take<uint8_t>() % 17;
    const double gap = input.Take<double>(), offset = input.Take<double>();

    TestDrawing drawing("Fuzz");
    auto* view = dynamic_cast<KyrDrwView*>(drawing.view->GetImpl());
    FUZZ_REQUIRE(view && view->CreateDressUp());
    // Layout code 0 leaves the standard without "SREFDI" of its own.
    if (layoutCode != 0) LegacyStandardBuilder(drawing.LegacyModel()).Integers("SREFDI", {layoutCode - 1}, 2, 26);
    KyrISpecObject_var system = drawing.Instanciate("DrwDimSystem");
    FUZZ_REQUIRE(system);
    KyrISpecAttrAccess_var access(system.get());
    FUZZ_REQUIRE(access);
    access->SetOctet(KyrKeySetDraftCatalog::GetKeyDrwDimSystemSystemType(), type % 6);
    access->SetOctet(KyrKeySetDraftCatalog::GetKeyDrwDimSystemPositioningMode(), positioning);
    access->SetDouble(KyrKeySetDraftCatalog::GetKeyDrwDimSystemPositioningGap(), gap);
    access->SetDouble(KyrKeySetDraftCatalog::GetKeyDrwDimSystemValueOffset(), offset);
    KyrISpecAttrKey* list = KyrKeySetDraftCatalog::GetKeyDrwDimSystemDimensionList();
    std::vector<KyrIDrwDimDimension_var> members;
    std::vector<bool> reasonable;
    for (int i = 0; i < count && !input.Empty(); ++i) {
        const uint8_t kind = input.Take<uint8_t>();
        double p[10];
        bool ok = true;
        for (double& v : p) {
            v = input.Take<double>();
            ok = ok && Reasonable(v);
        }
        static const int types[] = {0, 1, 4, 2};
        KyrISpecObject_var member = DimensionBuilder::NewDressedDimension(drawing, types[kind % 4], false).feature;
        if (!member) continue;
        KyrIDrwDimDimensionMdl_var(member.get())->SetMeasuringRepresentationModes(3, 3);
        KyrIDrwDimDimension_var dimension(member.get());
        double d1[2] = {p[0], p[1]}, d2[2] = {p[2], p[3]}, d3[2] = {p[4], p[5]};
        dimension->GetDimensionLine()->SetPoints(d1, d2, d3);
        double e1[2] = {p[6], p[7]}, e2[2] = {p[8], p[9]}, e3[2] = {0, 0};
        dimension->GetExtensionLine()->SetPoints(e1, e2, e3);
        if (kind & 0x10) dimension->GetValue()->SetValue(p[0]);
        access->SetSpecObject(list, member.get(), 0);
        members.push_back(dimension);
        reasonable.push_back(ok);
    }

    KyrIDrwDimLineUp_var lineUp(system.get());
    FUZZ_REQUIRE(lineUp);
    try {
        FUZZ_REQUIRE(Either(lineUp->LineUp(0), S_OK, E_FAIL));
        FUZZ_REQUIRE(Either(lineUp->AlignValues(), S_OK, E_FAIL));
        KyrISpecObject_var added = DimensionBuilder::NewDressedDimension(drawing, 0, false).feature;
        if (added) {
            access->SetSpecObject(list, added.get(), 0);
            FUZZ_REQUIRE(Either(lineUp->AddDimension(added.get(), type & 0x80 ? 1 : 0), S_OK, E_FAIL));
        }
        if (!members.empty())
            FUZZ_REQUIRE(Either(lineUp->RemoveDimension(members[members.size() / 2].get()), S_OK, E_FAIL));
        FUZZ_REQUIRE(Either(lineUp->SetValueAlignmentData(positioning >> 4 & 7, offset), S_OK, E_FAIL));
        FUZZ_REQUIRE(Either(lineUp->AlignValues(), S_OK, E_FAIL));
        FUZZ_REQUIRE(lineUp->ResetEngine() == S_OK);
        for (size_t i = 0; i < members.size(); ++i)
            if (reasonable[i]) FUZZ_REQUIRE(FiniteMember(members[i].get()));
    } catch (const KyrFatalErrorRaised&) {
        FUZZ_REQUIRE(!"fatal check");
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSession();
    // The first run of an input may make what lives as long as the process (interned keys, meta classes): the
    // count is compared over a second run.
    Run(data, size);
    const long live = KyrBaseUnknown::LiveCount();
    Run(data, size);
    FUZZ_REQUIRE(KyrBaseUnknown::LiveCount() == live);
    return 0;
}
